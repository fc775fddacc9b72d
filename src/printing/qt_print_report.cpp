/*
 * Carries one print from the dialog to the printer. The dialog writes into program.printing and
 * also gives back an answer; PrintReport turns that answer into a choice and a copy count and
 * passes them to RunPrint with references to Program's records.
 */
#include "printing/qt_print_report.h"

#include "matlist/page_frame.h"
#include "printing/frmPrtSel.h"
#include "shell/program.h"
#include "ui/qt_text_printer.h"

#include <QApplication>

namespace qv {

PrinterFactory printerFactoryOf(const Program& program)
{
    if (program.makePrinter)
        return program.makePrinter;
    // The factory keeps a bare pointer, so program.folder must outlive it. The directory is looked
    // up at each call, and without a folder the current path is used.
    const DataFolder* folder = program.folder.get();
    return [folder]() -> std::unique_ptr<TextPrinter> {
        return std::make_unique<ui::QtTextPrinter>(folder ? folder->directory() : std::filesystem::current_path());
    };
}

PrintOutcome PrintReport(std::string_view kind, Program& program, const PrintReportServices& services)
{
    const PrintKind printKind = PrintKindOf(kind);
    // Cleared before the dialog opens, so the sections of an earlier print cannot carry over.
    program.printing.PrintSelectMask = 0;

    PrintDialogAnswer answer;
    {
        frmPrtSel dialog(program.printing, services.forms, services.selectPrinter, QApplication::activeWindow());
        // For other kinds the presets stay at their defaults, unchecked and enabled.
        SectionBoxPresets presets{};
        if (printKind == PrintKind::Estimate) {
            // The finish-option list (15) and the stories list (28) of the loaded screens.
            const SpecScreens& screens = program.specScreens;
            presets = EstimateSectionPresets(program.estimates.CurrentEstimate.CheckFlags, screens.list(15).selection,
                                             screens.list(28).selection);
        }
        dialog.prepare(printKind, presets);
        dialog.showModal();
        // Taken before unload() and before the dialog is destroyed, as the steps below need it.
        answer = dialog.answer();
        dialog.unload();
    }
    const int choice = WorksheetChoice(printKind, answer);
    const int copies = CopyCount(answer.copiesText);
    if (choice == -1)
        return PrintOutcome::NothingPrinted;

    const PrintSources sources{
        .folder = *program.folder,
        .settings = program.settings,
        .customers = program.customers,
        .estimates = program.estimates,
        .companyInfo = program.CompanyInfo,
        .prices = program.prices,
        .adjustments = program.adjustments,
        .screens = program.specScreens,
        .makePrinter = printerFactoryOf(program),
        .showMessage = services.forms.showMessage,
        .messageTitle = services.forms.messageTitle,
        .printDate = services.printDate.empty() ? PageHeaderDate() : services.printDate,
    };
    return RunPrint(printKind, choice, copies, program.printing, sources);
}

}  // namespace qv

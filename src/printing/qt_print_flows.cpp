/*
 * Puts the loading and unloading around each print and leaves the dialog and the document to
 * PrintReport. The two lists need no preparation; the worksheet and the picker's estimate fill
 * program.specScreens first and empty it afterwards, while a print from the screens uses what is
 * already loaded. runPrintPicker only shows the checklist: its print runs through the hook that
 * withPrintHooks sets to printShownEstimate. All flows share the one Program, so the estimate
 * copied back here is the one PrintReport reads.
 */
#include "printing/qt_print_flows.h"

#include "entry/enable_rules.h"
#include "entry/qt_entry_flow.h"
#include "entry/screens_to_estimate.h"
#include "entry/spec_screens_load.h"
#include "shell/program.h"
#include "ui/form.h"
#include "ui/twips.h"

#include <QWidget>

namespace qv {

namespace {

void tell(const PrintReportServices& services, std::string message)
{
    // An empty message or an unset callback shows nothing, so callers can pass a load's message
    // without testing it.
    if (!message.empty() && services.forms.showMessage)
        services.forms.showMessage(message);
}

// A window shrunk while it prints, as it was afterwards.
class ShrunkWhilePrinting {
public:
    // The size is taken in the initialiser list, before the body shrinks the window. The window
    // must outlive this object.
    ShrunkWhilePrinting(QWidget& window, int heightTwips) : window_(window), size_(window.size())
    {
        window_.resize(window_.width(), ui::twipsToPixels(heightTwips));
    }
    ~ShrunkWhilePrinting()
    {
        // The minimized and maximized states are cleared first, so the saved size is applied to a
        // normal window.
        window_.setWindowState(window_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        window_.resize(size_);
    }
    // A copy would restore the window a second time, so copying is ruled out.
    ShrunkWhilePrinting(const ShrunkWhilePrinting&) = delete;
    ShrunkWhilePrinting& operator=(const ShrunkWhilePrinting&) = delete;

private:
    QWidget& window_;
    QSize size_;
};

}  // namespace

void runCustomerListPrint(Program& program, const PrintReportServices& services)
{
    PrintReport("Customer_List", program, services);
}

void runEstimateListPrint(Program& program, const PrintReportServices& services)
{
    PrintReport("Est_List", program, services);
}

void runWorksheetPrint(Program& program, const PrintReportServices& services)
{
    const SpecScreensLoadRequest request{.estMenuTag = program.shell.pctEstMenuTag,
                                         .printMenuTag = program.shell.pctPrintMenuTag,
                                         .customerName = {},
                                         .planNumber = {},
                                         .changeMark = {},
                                         .messageTitle = program.settings.MessageTitle};
    const SpecScreensLoadResult load =
        LoadSpecScreens(*program.folder, request, program.estimates.CurrentEstimate, program.specScreens);
    // Told whether or not the load succeeded; only load.loaded decides about printing.
    tell(services, load.message);
    if (load.loaded)
        PrintReport("Worksheet", program, services);
    // Runs after a refused load too. It must follow PrintReport, because the worksheet reads its
    // lines and pick lists from these screens.
    UnloadSpecScreens(program.specScreens);
}

void runPrintPicker(Program& program, const FormServices& services, const EntryHooks& hooks)
{
    EntryFlow flow(program, services, hooks);
    if (!flow.loadCustomerForm())
        return;
    const ChecklistEnd loaded = flow.loadChecklist();
    // The length is asked only once the file is known to be open.
    if (loaded == ChecklistEnd::Hidden || !program.estimates.EstIxFile.isOpen() ||
        program.estimates.EstIxFile.length() <= 1)
        return;
    ChecklistState& picker = program.checklist;
    // These changes belong between loading the checklist and showing it, with refresh() after the
    // last of them so that the form takes them all over.
    picker.cmdchange.visible = false;
    picker.cmdchange.frameVisible = false;
    picker.cmdDelete.visible = false;
    for (ChecklistButton* button : {&picker.cmdnext, &picker.Cmdprev, &picker.cmdFind})
        button->visible = true;
    picker.cmdOkCaption = "&PRINT";
    flow.checklist().refresh();
    flow.checklist().showModal();
}

void printShownEstimate(Program& program, QWidget& checklist, const PrintReportServices& services)
{
    ChecklistState& picker = program.checklist;
    // Set before the request below is built, because the request passes this tag to
    // LoadSpecScreens.
    program.shell.pctEstMenuTag = "Existing";
    const QString caption = checklist.windowTitle();
    checklist.setWindowTitle(QStringLiteral("Plan Number: ") + ui::fromLatin1(picker.txtPlanNbr));
    {
        // The inner block ends the shrinking, and so restores the size, before the old title is
        // put back.
        ShrunkWhilePrinting shrunk(checklist, 0);
        services.forms.status(" Loading Estimate Information...", 0);
        const SpecScreensLoadRequest request{.estMenuTag = program.shell.pctEstMenuTag,
                                             .printMenuTag = program.shell.pctPrintMenuTag,
                                             .customerName = picker.txtCustName,
                                             .planNumber = picker.txtPlanNbr,
                                             .changeMark = picker.cmdchangeTag,
                                             .messageTitle = program.settings.MessageTitle};
        EstimateRecord& estimate = program.estimates.CurrentEstimate;
        const SpecScreensLoadResult load = LoadSpecScreens(*program.folder, request, estimate, program.specScreens);
        tell(services, load.message);
        if (load.loaded) {
            // The order matters: the rules work on the loaded screens, the result is copied into
            // the estimate, and only then does PrintReport read that estimate and the selections
            // of the screens.
            ApplyPlanTypeAndLineRules(program.specScreens, estimate, true);
            program.shell.pctEstMenuTag.clear();
            ScreensToEstimate(program.specScreens, estimate);
            PrintReport("Estimate", program, services);
        }
        // The next print loads the screens again from the estimate then on show.
        UnloadSpecScreens(program.specScreens);
    }
    checklist.setWindowTitle(caption);
}

void printFromScreens(Program& program, QWidget& screens, const PrintReportServices& services)
{
    ShrunkWhilePrinting shrunk(screens, 401);
    services.forms.status("Loading Print Information ...", 0);
    // The print reads CurrentEstimate, so what was entered on the screens must be copied there
    // first. The screens stay loaded afterwards.
    ScreensToEstimate(program.specScreens, program.estimates.CurrentEstimate);
    PrintReport("ESTIMATE", program, services);
}

EntryHooks withPrintHooks(EntryHooks hooks, const PrintReportServices& services)
{
    // Both lambdas hold their own copy of services, so the hooks may outlive the argument. The
    // other hooks passed in are returned unchanged.
    hooks.printShownEstimate = [services](Program& program, QWidget& checklist) {
        printShownEstimate(program, checklist, services);
    };
    hooks.printScreens = [services](Program& program, QWidget& screens) { printFromScreens(program, screens, services); };
    return hooks;
}

}  // namespace qv

/*
 * Turns the answers of the print dialog into printed documents. The functions ahead of the unnamed
 * namespace are plain conversions from text, flags and boxes to the values RunPrint takes.
 * RunPrint then picks one of three helpers by kind. Each helper gathers the records it needs from
 * PrintSources into the input of its document, asks makePrinter for a fresh printer and translates
 * the document's own result into a PrintOutcome.
 */
#include "printing/print_driver.h"

#include "base/text_rules.h"
#include "matlist/materials_list.h"
#include "printing/customer_list.h"
#include "printing/worksheet.h"

#include <algorithm>

namespace qv {

namespace PT = PlanTypeFlags;

PrintKind PrintKindOf(std::string_view kind)
{
    // Upper-casing first makes the match ignore case, so "Est_List" and "EST_LIST" are the same
    // kind. Unknown text becomes Other, for which RunPrint prints nothing.
    const std::string upper = upperLatin1(kind);
    if (upper == "CUSTOMER_LIST")
        return PrintKind::CustomerList;
    if (upper == "EST_LIST")
        return PrintKind::EstimateList;
    if (upper == "WORKSHEET")
        return PrintKind::Worksheet;
    if (upper == "ESTIMATE")
        return PrintKind::Estimate;
    return PrintKind::Other;
}

int CopyCount(std::string_view copiesText)
{
    // The limits are tested on the unrounded value, so the cast to int only sees numbers from 1 to
    // 99. A negative number ends as 1, and "1.5" passes both tests and rounds to 2.
    const double value = leadingNumber(copiesText);
    if (value > 99)
        return 99;
    if (value < 1)
        return 1;
    return static_cast<int>(roundHalfEven(value));
}

SectionBoxPresets EstimateSectionPresets(std::int16_t checkFlags, int finishSelection, int storiesSelection)
{
    const bool slab = hasPlanFlag(checkFlags, PT::SlabMask);
    const bool twoStory = hasPlanFlag(checkFlags, PT::TwoStoryMask);
    const bool crawl = hasPlanFlag(checkFlags, PT::CrawlMask);
    // The first entry of list 15 is the finished choice; no choice is not finished.
    const bool unfinishedSlab = slab && finishSelection != 0;
    const bool moreThanOneStory = storiesSelection != 0;

    constexpr SectionBoxPreset checked{true, true};
    // An unchecked preset is disabled too, so the section cannot be ticked by hand.
    constexpr SectionBoxPreset off{false, false};
    const auto checkedWhen = [&](bool condition) { return condition ? checked : off; };

    // Box 10 is not assigned below and keeps the member defaults of SectionBoxPreset.
    SectionBoxPresets boxes{};
    boxes[0] = checkedWhen(!slab);
    boxes[1] = checked;
    boxes[2] = checkedWhen(twoStory);
    boxes[3] = checkedWhen(twoStory);
    boxes[4] = checked;
    // An unfinished slab overrides the other two conditions. A finished slab of one story without
    // the crawl flag leaves box 5 off but boxes 6 and 7 checked; the crawl flag or a second story
    // is enough to check box 5.
    boxes[5] = checkedWhen(!unfinishedSlab && (moreThanOneStory || crawl));
    boxes[6] = checkedWhen(!unfinishedSlab);
    boxes[7] = checkedWhen(!unfinishedSlab);
    boxes[8] = checked;
    boxes[9] = checked;
    return boxes;
}

std::uint16_t SectionMaskOf(const std::array<bool, SectionBoxCount>& checked)
{
    // Boxes 0 and 4 give 1 + 16 = 17. All eleven give 2047, which fits the 16 bits.
    std::uint16_t mask = 0;
    for (int i = 0; i < SectionBoxCount; ++i)
        if (checked[static_cast<std::size_t>(i)])
            mask = static_cast<std::uint16_t>(mask | (1u << i));
    return mask;
}

int WorksheetChoice(PrintKind kind, const PrintDialogAnswer& answer)
{
    if (!answer.printPressed)
        return -1;
    if (kind != PrintKind::Worksheet)
        return 0;
    // The type sits above the plan boxes, whose sum is at most 4095, so the two parts cannot run
    // into each other. Type 2 with boxes 0 and 3 gives 12288 + 9 = 12297. The clamp keeps a type
    // out of range from reaching higher bits.
    int choice = (std::clamp(answer.worksheetType, 0, 2) + 1) * 4096;
    for (int j = 0; j < PlanDescBoxCount; ++j)
        if (answer.planBoxes[static_cast<std::size_t>(j)])
            choice += 1 << j;
    return choice;
}

namespace {

FramingGradeNames framingGradesOf(const SpecScreens& screens)
{
    FramingGradeNames names;
    // List 0 has to be loaded by now. The shorter of the two lengths ends the copy, and names
    // without an entry keep their default value.
    const std::vector<std::string>& entries = screens.list(0).entries;
    for (std::size_t i = 0; i < names.size() && i < entries.size(); ++i)
        names[i] = entries[i];
    return names;
}

// The customer the list names: CurrentCustomer when it is the estimate's, else an empty record
// (a look-up that found no customer leaves the one read before, whose name must not print).
CustomerRecord customerOf(const EstimateRecord& estimate, const CustomerRecord& current)
{
    if (current.CustNumber == estimate.CustomerNumber)
        return current;
    CustomerRecord empty;
    empty.CustNumber = estimate.CustomerNumber;
    return empty;
}

PrintOutcome printCopies(int copyCount, std::uint16_t mask, const PrintSources& sources)
{
    // Built once before the loop and alive until it ends, so each copy prints from the same grades
    // and customer.
    const FramingGradeNames grades = framingGradesOf(sources.screens);
    CustomerRecord customer = customerOf(sources.estimates.CurrentEstimate, sources.customers.CurrentCustomer);
    const MaterialsListInput input{
        .estimate = sources.estimates.CurrentEstimate,
        .currentCustomer = customer,
        .companyInfo = sources.companyInfo,
        .prices = sources.prices,
        .adjustments = sources.adjustments,
        .framingGrades = grades,
        .folder = sources.folder,
        .showMessage = sources.showMessage,
        .messageTitle = sources.messageTitle,
        .printDate = sources.printDate,
    };
    // n copies are n jobs; a copy that could not print has told the user, and none follows.
    for (int copy = 1; copy <= copyCount; ++copy) {
        // Printer and ReportState are new for each copy, so no position or report state of one job
        // carries over into the next.
        std::unique_ptr<TextPrinter> printer = sources.makePrinter();
        ReportState state;
        switch (PrintMaterialsList(mask, input, *printer, state)) {
        case MaterialsListResult::Printed: break;
        case MaterialsListResult::NoPriceList: return PrintOutcome::NoPriceList;
        case MaterialsListResult::PrinterFailed: return PrintOutcome::PrinterFailed;
        }
    }
    // A copyCount below 1 would also end here without a job; CopyCount rules that out.
    return PrintOutcome::Printed;
}

PrintOutcome printList(PrintKind kind, const PrintDriverState& state, const PrintSources& sources)
{
    // Any kind but EstimateList is taken as the customer list, so the caller must pass only the
    // two list kinds, as RunPrint does.
    const CustomerListInput input{
        .kind = kind == PrintKind::EstimateList ? CustomerListKind::Estimates : CustomerListKind::Customers,
        .fromCustomer = state.PrintFromCust,
        .toCustomer = state.PrintToCust,
        .folder = sources.folder,
        .settings = sources.settings,
        .customers = sources.customers,
        .estimates = sources.estimates,
        .companyInfo = sources.companyInfo,
        .printDate = sources.printDate,
        .showMessage = sources.showMessage,
        .messageTitle = sources.messageTitle,
    };
    std::unique_ptr<TextPrinter> printer = sources.makePrinter();
    switch (PrintCustomerList(*printer, input)) {
    case ListResult::Printed: return PrintOutcome::Printed;
    case ListResult::NoCustomer: return PrintOutcome::NothingPrinted;
    case ListResult::FileFailed: return PrintOutcome::FileFailed;
    case ListResult::PrinterFailed: return PrintOutcome::PrinterFailed;
    }
    return PrintOutcome::NothingPrinted;
}

PrintOutcome printWorksheet(int worksheetChoice, const PrintSources& sources)
{
    // The estimate is handed over to be written to: PrintWorksheet replaces the CheckFlags of
    // CurrentEstimate with the plan bits of the choice.
    const WorksheetInput input{
        .worksheetChoice = worksheetChoice,
        .screens = sources.screens,
        .currentEstimate = sources.estimates.CurrentEstimate,
        .companyInfo = sources.companyInfo,
        .printDate = sources.printDate,
        .showMessage = sources.showMessage,
        .messageTitle = sources.messageTitle,
    };
    std::unique_ptr<TextPrinter> printer = sources.makePrinter();
    return PrintWorksheet(*printer, input) ? PrintOutcome::Printed : PrintOutcome::PrinterFailed;
}

}  // namespace

PrintOutcome RunPrint(PrintKind kind, int worksheetChoice, int copyCount, const PrintDriverState& state,
                      const PrintSources& sources)
{
    // Tested before the kind, so -1 stops every sort of print. Any other choice matters only to
    // the worksheet, just as copyCount and the section mask matter only to the estimate.
    if (worksheetChoice == -1)
        return PrintOutcome::NothingPrinted;
    switch (kind) {
    case PrintKind::Estimate: return printCopies(copyCount, state.PrintSelectMask, sources);
    case PrintKind::CustomerList:
    case PrintKind::EstimateList: return printList(kind, state, sources);
    case PrintKind::Worksheet: return printWorksheet(worksheetChoice, sources);
    case PrintKind::Other: break;
    }
    return PrintOutcome::NothingPrinted;
}

}  // namespace qv

// The materials-list driver: price list first, then the page header, the specifications,
// the sections in their fixed order, the grand total and the footnote.
#include "matlist/materials_list.h"

#include "matlist/page_frame.h"
#include "matlist/sections.h"
#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/customer_record.h"
#include "records/estimate_record.h"
#include "refdata/formula_adjustments.h"
#include "base/text_rules.h"
#include "refdata/price_list.h"

namespace qv {

namespace {

// Without a showMessage callback the text is dropped, so callers can report unconditionally; the
// outcome still reaches the caller through the returned result.
void tell(const MaterialsListInput& input, const std::string& text)
{
    if (!input.showMessage)
        return;
    std::string request = notice(text, input.messageTitle);
    input.showMessage(request);
}

// The mask is not tested here: sections such as the roof pass their own bit to BeginSection. Only
// the story count and the finish test leave out whole groups.
void printSections(ReportContext& report, int stories, bool finishSectionsPrint)
{
    PrintFirstFloorFloorSystem(report);
    PrintFirstFloorWallSystem(report);
    if (stories == 2) {
        PrintSecondFloorFloorSystem(report);
        PrintSecondFloorWallSystem(report);
    }
    PrintRoofSystem(report);
    PrintExteriorTrim(report);
    if (finishSectionsPrint) {
        PrintFlooring(report);
        PrintSheetrock(report);
        PrintInteriorTrim(report);
    }
}

void printGrandTotal(ReportContext& report)
{
    CheckPageBreak(report);
    PrintAt(report, 20, "GRAND TOTAL ----------------");
    PrintMoneyField(report, 68, GrandTotalWidth, report.state.GrandTotal);
    EndPrintLine(report);
    PrintRule(report);
    // Raised by hand before the last CheckPageBreak, so that check already sees the two added
    // lines.
    report.state.LineCount += 2;
    CheckPageBreak(report);
}

}  // namespace

// Anything but 1 to 5 prices like the blank level: the table is never read past its levels.
int PriceLevelColumn(const std::string& priceLevel)
{
    // Halves go to the even number: 2.5 gives column 2, 3.5 gives 4, and 5.5 gives 6, which falls
    // back to column 0. The range is tested before the cast, so a huge number never reaches the
    // int conversion.
    const double level = roundHalfEven(leadingNumber(priceLevel));
    return level >= 1 && level <= 5 ? static_cast<int>(level) : 0;
}

// Only a slab plan whose trimmed option is not exactly FINISHED loses flooring, sheetrock and
// interior trim.
bool FinishSectionsPrint(const EstimateRecord& estimate)
{
    return trimBlanks(estimate.Specs.FinishOption) == "FINISHED" || !IsSlabPlan(estimate.CheckFlags);
}

// Can be called repeatedly: a missing folder or loaded adjustments end it at once. A failed load
// only sets a flag, so printing goes on and PrintMaterialsList reports it after the job.
void EnsureAdjustmentsLoaded(ReportContext& report)
{
    if (report.folder == nullptr || report.adjustments.Loaded)
        return;
    if (!ensureAdjustmentsLoaded(*report.folder, report.adjustments))
        report.adjustmentsUnreadable = true;
}

MaterialsListResult PrintMaterialsList(std::uint16_t mask, const MaterialsListInput& input,
                                       TextPrinter& printer, ReportState& state)
{
    const EstimateRecord estimate = input.estimate;
    // Customer number 0 puts the company's own data in the customer's place. The assignment
    // changes the caller's data and stays in effect even when the price list then fails.
    if (estimate.CustomerNumber == 0)
        input.currentCustomer = input.companyInfo;

    state.PrintSelectMask = mask;
    state.PrintPrices = (mask & PricesBit) != 0;
    // The list is loaded before the job starts, so a missing list prints nothing at all.
    if (state.PrintPrices) {
        const PriceLoadStatus loaded = LoadPriceList(input.folder, input.prices);
        if (!loaded.tablesUsable()) {
            tell(input, describePriceLoad(loaded));
            return MaterialsListResult::NoPriceList;
        }
        // Usable tables with a load problem give a warning, and the list still prints with prices.
        if (!loaded)
            tell(input, describePriceLoad(loaded));
    }

    const int stories = estimate.Specs.Stories;
    const bool finishSectionsPrint = FinishSectionsPrint(estimate);
    // The state belongs to the caller and outlives this call, so totals left from an earlier run
    // would otherwise be added to this one.
    state.PageNumber = 0;
    state.HeaderDone = 0;
    state.GrandTotal = 0;
    state.SectionTotal = 0;

    ReportContext report{
        .estimate = estimate,
        .customer = input.currentCustomer,
        .company = input.companyInfo,
        .prices = input.prices,
        .adjustments = input.adjustments,
        .framingGrades = input.framingGrades,
        .printer = printer,
        .state = state,
        .folder = &input.folder,
        .printDate = input.printDate,
        .priceLevel = PriceLevelColumn(estimate.Specs.PriceLevel),
        .adjustmentsUnreadable = false,
    };
    report.output.begin("Quorvant Materials List");

    PrintPageHeader(report);
    PrintSpecifications(report);
    // A mask with only the specifications bit gets no itemized heading.
    if (report.maskHas(AnySectionBits)) {
        PrintAt(report, 14, " ITEMIZED LIST OF LUMBER & BUILDING SUPPLY MATERIALS");
        EndPrintLine(report);
        CheckPageBreak(report);
    }
    printSections(report, stories, finishSectionsPrint);
    if (state.GrandTotal > 0 && state.PrintPrices)
        printGrandTotal(report);
    if (state.AdjustedOnPage) {
        EndPrintLine(report);
        PrintText(report, AdjustedFootnote);
        EndPrintLine(report);
    }
    // Cleared before StartNewPage, so the page change finds no footnote still pending.
    state.AdjustedOnPage = false;
    StartNewPage(report);
    report.output.endDocument();

    // Tested once, after endDocument, because the printing calls above return no status. This exit
    // skips the adjustments message.
    if (report.printerFailed()) {
        printer.abortDocument();
        tell(input, "The printer reported a failure (" + report.output.status().detail +
                        "). The materials list was not printed.");
        return MaterialsListResult::PrinterFailed;
    }
    if (report.adjustmentsUnreadable)
        tell(input, "The formula adjustments in qvdata04.dat could not be read; "
                    "the list was printed without adjustments.");
    return MaterialsListResult::Printed;
}

}  // namespace qv

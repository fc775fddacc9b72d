/*
 * Frames the printed pages: headers, page breaks, footnote and sub-totals. Text goes out through
 * report.output, which drops everything after a printer failure, while the counters in
 * report.state keep moving. LineCount is kept by hand beside the printing, so a line added here
 * needs its own count. CheckPageBreak compares that count with the limit, prints the footnote if
 * WasteMark asked for it, and calls PrintPageHeader, which starts the count again.
 */
#include "matlist/page_frame.h"

#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/customer_record.h"
#include "records/estimate_record.h"
#include "refdata/formula_adjustments.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace qv {

void PrintText(ReportContext& report, std::string_view text) { report.output.print(text); }

void PrintAt(ReportContext& report, int column, std::string_view text) { report.output.at(column, text); }

void PrintNextZone(ReportContext& report) { report.output.nextZone(); }

void EndPrintLine(ReportContext& report) { report.output.endLine(); }

void PrintRule(ReportContext& report) { report.output.rule(); }

void StartNewPage(ReportContext& report) { report.output.newPage(); }

int PrintColumn(const ReportContext& report) { return report.printer.column(); }

void CountPrintLine(ReportContext& report) { report.state.LineCount += 1; }

void CheckPageBreak(ReportContext& report)
{
    EndPrintLine(report);
    // Two lines: the one the caller has just printed and the empty one ended here. A count of 53
    // becomes 55 and stays on the page; 54 becomes 56 and breaks.
    report.state.LineCount += 2;
    if (report.state.LineCount <= LinesPerPage)
        return;
    // The footnote stands below the last counted line and is not counted itself.
    if (report.state.AdjustedOnPage) {
        EndPrintLine(report);
        PrintText(report, AdjustedFootnote);
        EndPrintLine(report);
    }
    // Cleared only after the footnote test and before the new page, so the next page prints a
    // footnote only for marks of its own.
    report.state.AdjustedOnPage = false;
    StartNewPage(report);
    PrintPageHeader(report);
}

namespace {

void printCompanyBlock(ReportContext& report)
{
    const CustomerRecord& company = report.company;
    PrintRule(report);
    PrintText(report, "  Prepared By: ");
    EndPrintLine(report);
    PrintAt(report, 6, company.CustName);
    EndPrintLine(report);
    PrintAt(report, 6, company.CustAddress1);
    EndPrintLine(report);
    // Set, not added: the date line, the rule, the caption, the name and the first address make
    // five.
    report.state.LineCount = 5;
    // Byte order decides: a field of zero bytes or all blanks is no second line.
    if (company.CustAddress2 > std::string(35, ' ')) {
        PrintAt(report, 6, company.CustAddress2);
        EndPrintLine(report);
        report.state.LineCount += 1;
    }
    PrintAt(report, 6, trimBlanks(company.CustCity) + "   " + company.CustState + "   " + company.CustZip);
    EndPrintLine(report);
    report.state.LineCount += 1;
    PrintAt(report, 6, "Phone: " + company.CustPhone);
    PrintAt(report, 45, "Fax: " + company.CustFax);
    EndPrintLine(report);
    report.state.LineCount += 1;
}

void printCustomerBlock(ReportContext& report)
{
    const CustomerRecord& customer = report.customer;
    PrintAt(report, 6, "CUSTOMER NAME:  " + trimBlanks(customer.CustName));
    EndPrintLine(report);
    report.state.LineCount += 1;
    std::string address = "ADDRESS:        " + trimBlanks(customer.CustAddress1);
    // Unlike the company block, the second address joins the first on one line; when it trims to
    // nothing, no comma is added.
    const std::string secondLine = trimBlanks(customer.CustAddress2);
    if (!secondLine.empty())
        address += ", " + secondLine;
    PrintAt(report, 6, address);
    EndPrintLine(report);
    // Kept: counted twice, once for the first address, once for the line end.
    report.state.LineCount += 2;
    PrintAt(report, 6, "CITY  ST  ZIP:  " + trimBlanks(customer.CustCity) + "  " + trimBlanks(customer.CustState) +
                           "   " + trimBlanks(customer.CustZip));
    EndPrintLine(report);
    report.state.LineCount += 1;
}

void printLine(ReportContext& report, std::string_view text)
{
    PrintText(report, text);
    EndPrintLine(report);
    report.state.LineCount += 1;
}

}  // namespace

// A printer failure stops the header where it is: every later print does nothing.
void PrintPageHeader(ReportContext& report)
{
    ReportState& state = report.state;
    const EstimateRecord& estimate = report.estimate;
    state.PageNumber += 1;
    // Taken once, before HeaderDone changes below, so all the first-page parts of this header
    // follow the same answer.
    const bool firstPage = state.HeaderDone < 1;

    PrintAt(report, 1, report.printDate);
    PrintAt(report, 74, "Page:" + std::to_string(state.PageNumber));
    EndPrintLine(report);
    // Restarts the count after the date line, which a later page therefore leaves uncounted; the
    // company block counts it on the first page.
    state.LineCount = 0;
    if (firstPage)
        printCompanyBlock(report);
    PrintRule(report);
    state.LineCount += 1;
    if (firstPage) {
        printLine(report, "  Plan Information: ");
        printLine(report, "     DATE OF PLAN:   " + trimBlanks(estimate.PlanDate));
    }
    printLine(report, "     PLAN NUMBER:    " + trimBlanks(estimate.PlanNumber));
    printLine(report, "     DESCRIPTION:    " + PlanDescription(estimate.CheckFlags));
    if (firstPage) {
        printCustomerBlock(report);
        state.HeaderDone = 1;
    }
    PrintRule(report);
    state.LineCount += 1;
    EndPrintLine(report);
    // A first page ends here at 18, or 19 with a second company address line; a later page ends at
    // 5.
    state.LineCount += 1;
}

// The mark belongs to the page open at the time of the call. Call it after any page break that
// comes before the marked line, or the footnote lands on the page before.
std::string WasteMark(ReportContext& report, int slot)
{
    if (adjustmentPercent(report.adjustments, slot) != 0) {
        report.state.AdjustedOnPage = true;
        return "*";
    }
    return " ";
}

void PrintSectionSubTotal(ReportContext& report, std::string_view caption, double& total, int& lines)
{
    PrintRule(report);
    PrintAt(report, 20, caption);
    PrintMoneyField(report, 69, SubTotalWidth, total);
    EndPrintLine(report);
    // Zeroed only after printing, so the caller's variable is ready for the next section.
    total = 0;
    PrintRule(report);
    // Rule, caption line and rule. They go to the counter the caller passes, and no page break is
    // checked here.
    lines += 3;
}

std::string PlanDescription(std::int16_t checkFlags)
{
    namespace F = PlanTypeFlags;
    const auto has = [checkFlags](std::int16_t bits) { return hasPlanFlag(checkFlags, bits); };
    std::string text;
    // The foundation tests assign instead of append, so with several bits set the last match wins.
    if (has(F::Slab1Story))
        text = "1S Slab W/ ";
    if (has(F::Slab2Story))
        text = "2S Slab W/ ";
    if (has(F::Crawl1Story))
        text = "1S Crawl W/ ";
    if (has(F::Crawl2Story))
        text = "2S Crawl W/ ";
    // Must follow the 2S tests, whose text it replaces: "2S Crawl W/ " becomes "1-1/2S Crawl W/ ".
    if (has(F::HalfStoryMask) && has(F::Crawl2Story))
        text = "1-1/2S Crawl W/ ";
    if (has(F::HalfStoryMask) && has(F::Slab2Story))
        text = "1-1/2S Slab W/ ";
    if (has(F::AttachedGarage))
        text += "Att Garage, ";
    // A detached garage stands for the whole plan in this one line.
    if (has(F::DetachedGarage))
        text = "Det Garage, ";
    // Still appended after a detached garage, so that garage with a porch reads "Det Garage,
    // Porch(s)".
    if (has(F::AttachedCarport))
        text += "Carport, ";
    if (has(F::AttachedPorch))
        text += "Porch(s), ";
    if (has(F::BrickVeneer))
        text += "Exterior Brick Veneer, ";
    // With no extras the joining "W/ " goes but the blank before it stays: "1S Slab W/ " gives "1S
    // Slab ". At most one of the two cuts applies to a text.
    if (text.ends_with("W/ "))
        text.erase(text.size() - 3);
    if (text.ends_with(", "))
        text.erase(text.size() - 2);
    return text;
}

std::string PageHeaderDate()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    // tm_mon counts from 0 and tm_year from 1900, so a month of 2 and a year of 125 print as 03
    // and 2025.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

}  // namespace qv

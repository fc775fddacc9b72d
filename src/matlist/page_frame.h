// The page frame of the materials list: the printer door with its failure latch, the line
// count, the page break above 55 counted lines with the footnote, the page header, the plan
// description and the sub-total block. It knows no takeoff line (takeoff_line.h) and no section.
#pragma once

#include "matlist/report_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int LinesPerPage = 55;  // a page breaks when the count passes this
inline constexpr std::string_view AdjustedFootnote = "* Indicates formula adjusted +/- from standard";

// The printer door. After a printer failure these do nothing (report.output keeps it).
void PrintText(ReportContext& report, std::string_view text);
// Column n of this line, or of the next line when the position is already past n.
void PrintAt(ReportContext& report, int column, std::string_view text);
void PrintNextZone(ReportContext& report);
void EndPrintLine(ReportContext& report);
// A line of 80 "-".
void PrintRule(ReportContext& report);
void StartNewPage(ReportContext& report);
// The position where the next item starts (1-based).
int PrintColumn(const ReportContext& report);

// LineCount + 1, after a line that is not followed by CheckPageBreak.
void CountPrintLine(ReportContext& report);
// An empty line, LineCount + 2; above 55 the footnote (when due), a new page and its header.
void CheckPageBreak(ReportContext& report);
// PageNumber + 1, then the full first-page block or the short block of a later page.
void PrintPageHeader(ReportContext& report);
// "*" and AdjustedOnPage set when the slot's percentage is not 0; " " otherwise.
std::string WasteMark(ReportContext& report, int slot);
// Rule, caption at 20 with the total at 69 ("###,##0.00" in 10), rule; total = 0; lines + 3.
void PrintSectionSubTotal(ReportContext& report, std::string_view caption, double& total, int& lines);

// The plan type in words, e.g. "1-1/2S Crawl W/ Att Garage"; also used by the estimate list.
std::string PlanDescription(std::int16_t checkFlags);

// Today as the page header prints it: mm-dd-yyyy.
std::string PageHeaderDate();

}  // namespace qv

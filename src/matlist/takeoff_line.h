// The section frame and the takeoff line of the materials list: the adjustment, the printed
// line with its "*" mark and note, the price step, and the number and text helpers sections use.
// It places no page (page_frame.h does) and holds no section's formulas.
//
// A section file reads like its printed list: each line one TakeoffLine call, in printed order.
//
//   void PrintExample(ReportContext& report)
//   {
//       const EstimateSpecs& specs = report.estimate.Specs;
//       const std::string grade = trimBlanks(specs.FramingGrade);
//       const bool excluded = IsSlabPlan(report.estimate.CheckFlags);
//       if (BeginSection(report, FirstFloorFloorBit, excluded, 29, "1st FLOOR - FLOOR SYSTEM")) {
//           const std::string mudSill = trimBlanks(specs.MudSillSize) + "- 14 #2C SYP TREATED";
//           TakeoffLine(report, RoundHalfUp(specs.ExtWallFeet * 1.1 / 14), "pcs.", mudSill, 1,
//                       "(Mud Sill)", mudSill);
//           // A line without a slot: no mark, the note at column 60, no adjustment.
//           TakeoffLine(report, 2, "pcs.", "12'6 VINYL T-CHANNEL", NoSlot, "(Mull)", "12'6 VINYL T-CHANNEL");
//           // A description with a tail at a column of its own, and a key unlike the text.
//           TakeoffLine(report, pounds, "lbs.", {ListingForm(count) + "AG Count", 35, "16d COMMON NAILS"},
//                       14, "(1st Flr. Nails)", "16d COMMON NAILS");
//       }
//       EndSection(report, "1st FLOOR - FLOOR SYSTEM");
//   }
#pragma once

#include "matlist/page_frame.h"
#include "matlist/report_state.h"
#include "base/text_rules.h"
#include "records/estimate_record.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// A line bound to no adjustment slot: not adjusted, no mark, its note at column 60.
inline constexpr int NoSlot = -1;
// A price key that matches nothing (an empty key never matches): the line gets no price line.
inline constexpr std::string_view NoPriceKey = "";

// ---- Rounding words ----
inline double Floor(double x) { return std::floor(x); }
// floor(x + 0.5): halves go up (2.5 -> 3, -2.5 -> -2).
inline double RoundHalfUp(double x) { return std::floor(x + 0.5); }
// The conversion to a whole-number field is roundHalfEven (base/text_rules.h). Never std::round.
// Whole-number division: each side rounded half to even first, the fraction dropped (7 \ 2 = 3).
std::int64_t IntegerDivide(double dividend, double divisor);

// ---- Listing form of a number ----
// A blank (or "-"), the shortest decimal digits, a blank: 12 -> " 12 ", -3 -> "-3 ".
std::string ListingForm(double value);
// The same without the trailing blank: 8 -> " 8" (the form price keys are built with).
std::string NumberText(double value);
// The digits alone: 32 -> "32".
std::string DigitsText(double value);

// ---- Money ----
// value with "#,##0.00": 1234.5 -> "1,234.50", -3 -> "-3.00", 0.125 -> "0.13": cents of the
// 15 significant digits a reader sees, a half cent away from zero (formatPrice).
std::string MoneyText(double value);
// Widths of the three masks: "#,##0.00" 8, "###,##0.00" 10, "####,##0.00" 11.
inline constexpr int UnitPriceWidth = 8;
inline constexpr int SubTotalWidth = 10;
inline constexpr int GrandTotalWidth = 11;
// Prints value right-aligned in the field of width columns starting at column. A wider figure
// prints whole, ending in the field's last column, or right at the position when already past it.
void PrintMoneyField(ReportContext& report, int column, int width, double value);

// ---- Text tests ----
// The other text occurs in it, exactly and case-sensitively.
bool Contains(std::string_view text, std::string_view part);
// The text upper-cased (upperLatin1) first, then Contains.
bool ContainsUpper(std::string_view text, std::string_view part);

// ---- Plan tests on CheckFlags ----
inline bool IsSlabPlan(std::int16_t checkFlags) { return hasPlanFlag(checkFlags, PlanTypeFlags::SlabMask); }
inline bool IsCrawlSpacePlan(std::int16_t checkFlags) { return hasPlanFlag(checkFlags, PlanTypeFlags::CrawlMask); }

// ---- Length classes ----
// Piece length of class index i (0 to 4: element i of a FeetByLength): 8, 10, 12, 14, 16 ft.
// Kept: a single-precision value.
inline float PieceLength(int classIndex) { return 8.0f + 2.0f * static_cast<float>(classIndex); }

// ---- Section frame ----
// Steps 2 to 4: when the mask has bit and the plan does not exclude the section, prints the
// title at column, CheckPageBreak, and returns true; the section then prints its lines.
bool BeginSection(ReportContext& report, std::uint16_t bit, bool planExcludes, int titleColumn,
                  std::string_view title);
// Closing step: the sub total "Sub Total for " + title when SectionTotal > 0 and prices are
// printed; SectionTotal is 0 afterwards, whatever its sign. Call it also for a skipped section.
void EndSection(ReportContext& report, std::string_view title);

// ---- The takeoff line ----
// The description from the next print zone; tail (when tailColumn > 0) starts at tailColumn.
struct TakeoffText {
    std::string text;
    int tailColumn = 0;
    std::string tail;

    TakeoffText(std::string description) : text(std::move(description)) {}
    TakeoffText(const char* description) : text(description) {}
    TakeoffText(std::string description, int column, std::string after)
        : text(std::move(description)), tailColumn(column), tail(std::move(after)) {}
};

// One whole takeoff line: adjusts quantity by slot, prints quantity in listing form with unit,
// the description, the mark at 59 and the note at 60 (no slot: note at 60), runs the price
// step with priceKey when prices are printed, then CheckPageBreak. Returns the adjusted quantity.
double TakeoffLine(ReportContext& report, double quantity, std::string_view unit,
                   const TakeoffText& description, int slot, std::string_view note,
                   std::string_view priceKey);

// The parts of a takeoff line, for the few lines that depart from its form.
// q + floor(q * (pct / 100)) with the slot's percentage; NoSlot leaves q as it is.
double AdjustedQuantity(const ReportContext& report, double quantity, int slot);
// The quantity in listing form with its unit, the next print zone, the description.
void PrintQuantityAndDescription(ReportContext& report, double quantity, std::string_view unit,
                                 const TakeoffText& description);
// At column 59 the mark of slot and the note right after it, or the note at 60 for NoSlot; ends the line.
void PrintMarkAndNote(ReportContext& report, int slot, std::string_view note);
// The price step: when prices are printed and an item's trimmed description equals the
// trimmed key, one price line (SKU, print description, unit price, extended price), counted,
// and the extended price added to SectionTotal and GrandTotal. Nothing otherwise.
void PriceLine(ReportContext& report, double quantity, std::string_view priceKey);

}  // namespace qv

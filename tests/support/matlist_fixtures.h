// Builders for materials-list tests: stored texts and choices, sample estimates, customers and
// price items, and a report fixture owning everything a ReportContext refers to. Runners are in
// matlist_run.h, expected lines and golden files in matlist_lines.h.
#pragma once

#include "matlist/materials_list.h"
#include "matlist/report_state.h"
#include "printing/page_capture_printer.h"
#include "records/customer_record.h"
#include "records/estimate_record.h"
#include "refdata/formula_adjustments.h"
#include "refdata/price_list.h"
#include "support/matlist_lines.h"
#include "support/refdata_builders.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::test {

// Pick-list texts the shipped lists must carry for the 1st floor floor system, as a choice
// text stores them (trimmed, cut at 20). The section tests "PRI", "NONE", the depths
// 9 1/2, 11 7/8, 14, the spacings 16, 19(.2), 24, and the sill widths 4, 6, 8, 10.
namespace ShippedPickTexts {
inline constexpr std::string_view FramingGrade = "#2 SYP";  // list 0, entry 1
inline constexpr std::array<std::string_view, 4> FramingGrades{"#2 SYP", "#2 SPF", "#2 HEM-FIR", "#2 DOUG FIR-LARCH"};
inline constexpr std::array<std::string_view, 4> SawnJoists{"2X6", "2X8", "2X10", "2X12"};  // list 24
// I-joists: cut at 20 characters; the section's repair restores the 19.2 and 11 7/8 names.
inline constexpr std::array<std::string_view, 8> IJoists{
    "9 1/2\" PRI-400 16\"OC", "9 1/2\" PRI-400 19.2\"", "9 1/2\" PRI-400 24\"OC",
    "11 7/8\" PRI-400 16\"O", "11 7/8\" PRI-400 19.2", "11 7/8\" PRI-400 24\"O",
    "14\" PRI-400 16\"OC", "14\" PRI-400 24\"OC"};
inline constexpr std::array<std::string_view, 5> MudSills{"2X4", "2X6", "2X8", "2X10", "NONE"};  // list 23
inline constexpr std::array<std::string_view, 4> Sills{"2X8", "2X10", "4X6", "4X8"};           // list 22
inline constexpr std::array<std::string_view, 3> Girders{"2X8", "2X10", "2X12"};               // list 18
inline constexpr std::array<std::string_view, 3> DropGirders{"2X10", "2X12", "1 3/4X11 7/8 LVL"};  // list 20
}  // namespace ShippedPickTexts

// A stored text field: blank-padded to width (20 for a choice text), cut at width.
std::string stored(std::string_view text, std::size_t width = 20);

// The plan every sample estimate starts from: customer 7, the plan number, plan date
// 12-01-2026 and the plan-type bits; every other field as a new record has it.
EstimateRecord planEstimate(std::string_view planNumber, std::int16_t checkFlags);
// A pick-list choice as the screens store it: the 1-based choice and its text, stored at 20.
void choose(std::int16_t& number, std::string& text, int choice, std::string_view pickText);
// The same with the text at place choice of a list.
template <std::size_t N>
void chooseFrom(std::int16_t& number, std::string& text, const std::array<std::string_view, N>& list, int choice)
{
    choose(number, text, choice, list.at(static_cast<std::size_t>(choice - 1)));
}

CustomerRecord sampleCompany();   // QUORVANT TEST LUMBER CO., no second address line
CustomerRecord sampleCustomer();  // JOHN SAMPLE, customer 7, with a second address line

// One-story crawl space with attached garage, pier and curtain: mud sill, sills in two
// classes, a triple girder with extra-ply footage, a drop girder, 2X10 joists, 1,500 sq ft.
EstimateRecord crawlSpaceEstimate();
// One-story slab with carport, 1,200 sq ft: the floor system prints nothing.
EstimateRecord slabEstimate();
// One-story crawl space on a foundation wall with 9 1/2" 19.2 I-joists and an LVL drop girder.
EstimateRecord iJoistEstimate();

// Owns everything a report refers to; adjustments are loaded, all "0".
struct ReportFixture {
    EstimateRecord estimate = crawlSpaceEstimate();
    CustomerRecord customer = sampleCustomer();
    CustomerRecord company = sampleCompany();
    PriceTables prices;
    FormulaAdjustments adjustments = loadedZeroAdjustments();
    FramingGradeNames grades{"#2 SYP", "#2 SPF", "#2 HEM-FIR", "#2 DOUG FIR-LARCH"};
    PageCapturePrinter printer;
    ReportState state;

    // A report over the fixture: the mask set, PrintPrices from bit 1024, the price level
    // from the estimate, date 12-19-2026.
    ReportContext context(std::uint16_t mask);
    void setAdjustment(int slot, int percent);
    // Each (slot, percent) in turn.
    void setAdjustments(const std::vector<std::pair<int, int>>& slotsAndPercents);
    // Every captured line; a page end shows as the line "<FF>".
    std::vector<std::string> lines() const;

    static FormulaAdjustments loadedZeroAdjustments();
};

// A price item with the same price at every level.
PriceItemSpec samePriceItem(std::string desc, std::string sku, const std::string& price, std::string printDesc);

// The price items the golden documents use (level 2 is the estimate's level).
std::vector<PriceItemSpec> samplePriceItems();

}  // namespace qv::test

// Whole exterior trim sections against golden pages worked out by hand.
#include "matlist/report_state.h"
#include "matlist/sections.h"
#include "support/matlist_run.h"
#include "support/trim_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace qv::test {
namespace {

struct GoldenCase {
    const char* name;
    std::function<EstimateRecord()> house;
    bool priced;
    int startLine;
    std::vector<std::pair<int, int>> adjustments;  // slot, percent
    const char* golden;
};

// The figures behind the golden pages (all in double precision, in the order written):
// - wood brick veneer: FL 180, E 120: blocking floor(16.875) 16, fascia floor(206.99.. + 0.5) 207,
//   freize board 132, window trim floor(70.4 + 0.5) 70, ties floor(712 / 500) + 1 = 2, crown 207,
//   soffit floor(180 / 24 + 0.5) 8, vents floor(16.5 + 0.9) 17; no gable siding under wood.
// - coil brick veneer: FL 150, E 0, R 40: rolls floor(173 / 100) + 1 + (0 + 1) = 3, board 173,
//   freize board 88 keyed "1X10 #2 SYP", trim coil 88 \ 100 + 1 = 1 (not priced: no item),
//   rake floor(13.2) + 1 = 14, soffit (300 / 12) + 1 = 26, gable squares floor(2.5) + 1 = 3.
// - panels: SA 1000, GA 200: 38, 34, 30 pieces; two stories SA2 800: 22 of 4X9; Z feet 101 -> 102
//   gives floor(11.22 + 0.5) 11, two stories 251 -> 252 gives 28.
// - lap with carport: A 1250 on choice 5: floor(146.4) 146 + 10 % = 160; mould floor(184 + 40.5
//   + 0.5) 225; soffit floor(5 + 10.41 + 0.5) 15; lattice 100; box beam 33 - 15 % = 28.
// - vinyl siding: FL 210: board floor(241.49999999999997 + 0.5) 241; soffit floor(680 / 12) + 1
//   57; furring 21 x 15 = 315; squares 13 (+ 10 % = 14); inside corners (10 - 4) + (0 - 4) = 2.
//   Priced from line 18 the siding line brings the count to 56: footnote and page 2 follow.
// - two-story brick veneer: freize board printed "1X8 #2 SPF", priced under "1X8 #2 SYP"; ties
//   floor(1215 / 500) + 1 = 3; gable squares floor(3.2) + 1 = 4.
const std::vector<GoldenCase>& goldenCases()
{
    static const std::vector<GoldenCase> cases{
        {"brick veneer with wood fascia", brickVeneerWoodFasciaHouse, false, 0, {}, "trim_brick_veneer_wood.txt"},
        {"brick veneer with coil fascia and no eaves, priced", brickVeneerCoilFasciaHouse, true, 0, {},
         "trim_brick_veneer_coil_priced.txt"},
        {"panel siding 4X8", [] { return panelSidingHouse(1); }, false, 0, {}, "trim_panel_4x8.txt"},
        {"panel siding 4X9 on two stories", twoStoryPanelSidingHouse, false, 0, {}, "trim_panel_4x9_two_story.txt"},
        {"panel siding 4X10", [] { return panelSidingHouse(3); }, false, 0, {}, "trim_panel_4x10.txt"},
        {"lap siding with carport and porch, wood fascia, adjusted, priced", lapSidingCarportHouse, true, 0,
         {{71, 10}, {67, -15}}, "trim_lap_carport_priced.txt"},
        {"vinyl siding with vinyl fascia", vinylSidingHouse, false, 0, {}, "trim_vinyl_siding.txt"},
        {"vinyl siding priced from line 18, adjusted, breaking the page", vinylSidingHouse, true, 18,
         {{63, 5}, {79, 10}}, "trim_vinyl_siding_priced.txt"},
        {"two-story brick veneer with gable siding, priced", twoStoryGableSidingHouse, true, 0, {},
         "trim_two_story_gable_siding_priced.txt"},
    };
    return cases;
}

// The amount on the golden page's "Sub Total for EXTERIOR TRIM" line ("2,549.50" is 2549.5).
double printedSubTotal(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        if (line.find("Sub Total for EXTERIOR TRIM") == std::string::npos)
            continue;
        std::string amount = line.substr(line.find_last_of(' ') + 1);
        std::erase(amount, ',');
        return std::stod(amount);
    }
    return 0;
}

TEST(PrintExteriorTrimGolden, WholeSectionsMatchTheirGoldenPages)
{
    for (const GoldenCase& c : goldenCases()) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = c.house();
        fixture.prices = priceTables(trimPriceItems());
        fixture.setAdjustments(c.adjustments);
        const std::uint16_t mask = ExteriorTrimBit | (c.priced ? PricesBit : 0);
        const std::vector<std::string> expected = goldenLines(c.golden);
        ASSERT_FALSE(expected.empty()) << "golden file missing: " << c.golden;
        EXPECT_TRUE(sameLines(expected, runSections(fixture, mask, {PrintExteriorTrim}, c.startLine)));
        // The section leaves its total at 0 and the copy's total holds what its sub total printed.
        EXPECT_EQ(0, fixture.state.SectionTotal);
        EXPECT_EQ(c.priced ? printedSubTotal(expected) : 0, fixture.state.GrandTotal);
    }
}

// The priced pages add a price line under each line whose key is listed, and the sub total;
// the same houses unpriced print the takeoff lines alone.
TEST(PrintExteriorTrimGolden, WithoutPricesThePricedPagesLoseOnlyTheirPriceLinesAndSubTotal)
{
    for (const GoldenCase& c : goldenCases()) {
        if (!c.priced || c.startLine != 0)
            continue;
        SCOPED_TRACE(c.name);
        std::vector<std::string> expected;
        const std::vector<std::string> golden = goldenLines(c.golden);
        for (const std::string& line : golden) {
            // Price lines start with four blanks; the sub-total block is its rules and caption.
            if (line.starts_with("    ") && !line.starts_with("     ") && line.size() > 4 && line[4] != ' ')
                continue;
            if (line == std::string(80, '-') || line.find("Sub Total for EXTERIOR TRIM") != std::string::npos)
                continue;
            expected.push_back(line);
        }
        expected.pop_back();  // the empty line after the sub-total block
        ReportFixture fixture;
        fixture.estimate = c.house();
        fixture.prices = priceTables(trimPriceItems());
        fixture.setAdjustments(c.adjustments);
        EXPECT_TRUE(sameLines(expected, runSections(fixture, ExteriorTrimBit, {PrintExteriorTrim}, 0)));
    }
}

}  // namespace
}  // namespace qv::test

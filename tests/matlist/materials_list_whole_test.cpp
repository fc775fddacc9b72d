// Golden pages worked out by hand: the three finish sections in a row, and whole materials lists of complete houses.
#include "matlist/sections.h"

#include "support/finish_fixtures.h"
#include "support/matlist_fixtures.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qv::test {
namespace {

// The figures behind the golden pages (doubles, in the order written):
// - two-story crawl space, from line 45, slot 83 at 10 and 93 at 10, priced at level 2:
//   felt floor(2 + 3 + 0.9975) 5; boards (800 - 200) x 0.025 + 30 + 0.5 floored 45, + Int(4.5)
//   49; underlayment 6 + 9 + 0.5 floored 15, + Int(1.5) 16; oak floor(270 + 0.5) 270.
//   The underlayment brings the count to 56: footnote, page 2, the oak line and the sub total
//   87.50 + 649.25 + 177.60 + 661.50 = 1,575.85. Sheetrock: W 1200 + 1800 + 1440 = 4440,
//   floor(4662 / 48) 97; 800 x 4.1 / 48 + 0.5 floored 68; 950.60 + 666.40. Trim: 136 + 170 +
//   0.5 floored 306; 12 + 119 + 136 + 0.5 floored 267; floor(72.29 + 48.19 + 0.5) 120; 160;
//   floor(28.85 + 19.23 + 0.5) 48 (no price item); 40 + Int(4) 44; 1X2 floor(1.1 x 64) 70;
//   189.72 + 128.16 + 114.00 + 35.20 + 19.80 + 17.50 = 504.38, ending on line 53.
// - two-story slab, unpriced, from line 20: felt floor(2.25 + 0.9975) 3; boards floor(18.75 +
//   0.5) 19; underlayment floor(6.75 + 0.5) 7; oak floor(202.5 + 0.5) 203. W 1400 + 2400 + 1800
//   = 5600, floor(122.5) 122; floor(70.31 + 0.5) 70; garage floor(25.21 + 0.5) 25. Base 153 + 204
//   floored 357; 127.5 + 153 + 0.5 = 281; floor(84.34 + 54.22 + 0.5) 139; 112 + 72 = 184;
//   floor(33.65 + 21.63 + 0.5) 55; 28 + 18 = 46; 1X2 64.
TEST(FinishSectionsGolden, ThreeSectionsInARow)
{
    struct Case {
        const char* name;
        EstimateRecord house;
        bool priced;
        int startLine;
        std::vector<std::pair<int, int>> adjustments;
        const char* golden;
    };
    const Case cases[] = {
        {"two-story crawl space, priced, adjusted, breaking the page after the underlayment",
         finishTwoStoryCrawlHouse(), true, 45, {{83, 10}, {93, 10}}, "finish_two_story_crawl_priced.txt"},
        {"two-story slab with garage, unpriced", finishTwoStorySlabHouse(), false, 20, {},
         "finish_two_story_slab.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = c.house;
        fixture.prices = priceTables(finishPriceItems());
        for (const auto& [slot, percent] : c.adjustments)
            fixture.setAdjustment(slot, percent);
        const std::uint16_t mask = FlooringBit | SheetrockBit | InteriorTrimBit | (c.priced ? PricesBit : 0);
        const auto lines = runFinishSections(fixture, mask, {PrintFlooring, PrintSheetrock, PrintInteriorTrim},
                                             c.startLine);
        const auto golden = goldenLines(c.golden);
        ASSERT_FALSE(golden.empty());
        EXPECT_TRUE(sameLines(golden, lines));
        EXPECT_EQ(fixture.state.SectionTotal, 0);
    }
}

}  // namespace
}  // namespace qv::test

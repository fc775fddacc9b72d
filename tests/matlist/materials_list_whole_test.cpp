// Golden pages worked out by hand: the three finish sections in a row, and whole materials lists of complete houses.
#include "matlist/materials_list.h"
#include "matlist/sections.h"
#include "records/byte_codec.h"

#include "support/finish_fixtures.h"
#include "support/matlist_run.h"
#include "support/refdata_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        fixture.setAdjustments(c.adjustments);
        const std::uint16_t mask = FlooringBit | SheetrockBit | InteriorTrimBit | (c.priced ? PricesBit : 0);
        const auto lines = runSections(fixture, mask, {PrintFlooring, PrintSheetrock, PrintInteriorTrim},
                                             c.startLine);
        EXPECT_TRUE(matchesGolden(c.golden, lines));
        EXPECT_EQ(fixture.state.SectionTotal, 0);
    }
}

}  // namespace
}  // namespace qv::test


namespace qv::test {
namespace {

// Complete houses, every section selected. The figures of the other sections, worked out
// from their rules (doubles in the order written):
// - crawl space: mud sill round(176 / 14) 13, sealer round(3.52) 4 (6" for a 2X6 sill), box
//   sill 13, joists round(40 x 0.9) 36, sheathing round(41.25) 41, nails 12 x 12 = 144 lbs
//   (7056) and 60 lbs (6360); studs 176 and 110, plates round(55) 55, round(23.57) 24,
//   round(18.33) 18, let-in round(8 + 8.33) 16, headers 5, sheathing 1280 / 32 = 40, wrap
//   round(1300 / 1700) 1; truss bracing round(9.375) 9, band round(22.5) 23, roof sheathing
//   round(55.56) 56, clips 200.5 to even 200: 1 box, felt 4, bundles round(53.33) 53, edge
//   round(18.82) 19; blocking 15, fascia and crown round(184) 184, soffit 5, vents
//   floor(13.75 + 0.9) 14. The 8d nails end page 1 at 57 lines; the flooring felt page 2.
// - two-story slab: shoe 10 + 6 = 16 (note at 60, both slots 0), studs 154 and 88, plates
//   39, 15, 12, let-in 15, headers 4, sheathing 35, wrap round(1600 / 1700) 1, garage shoe
//   round(2.75) 3, studs 40, plates 10, board 5, nails 9 x 10 + 5 x 4 = 110 lbs (5390, 97.90)
//   and 42 lbs (4452, 38.64); stringers 3, band round(9.43) 9, bridging round(5.5) 6, joists
//   round(25.5) 26, sheathing round(31.25) 31, nails 81 lbs (3969, 72.09), 27 lbs (2862,
//   24.84); upstairs studs 132 and 66 of 104 5/8, plates 41, 14, 11, let-in 13, sheathing
//   1200 / 32 = 37.5 + 0.5: 38; truss bracing 8, band round(19.69) 20, sheathing round(48.61)
//   49, clips 175.5 to even 176: 1 box, felt 4 (70.00), bundles 47, edge 16; blocking 13,
//   fascia and crown 161, soffit 4, vents 11. Finish: felt 3, boards 20, underlayment 7, oak
//   135; sheetrock floor(74.375) 74, round(76.875) 77 - 4 = 73 (slot 86 at -5), garage 23;
//   base 255 and 204, shelving 114, shoe 152, rod 46, 1X6 38 + 3 = 41, 1X2 70 (slot 93 at
//   10). Pages break after the 14 ft plates, after the 2nd floor floor's sub total, after the
//   flooring title (inside the section) and after the 1X6 cleats (footnote); the 1X2 cleats
//   stand on the last page, so the closing footnote follows the grand total 3,129.13.
// - slab not finished: shoe 10 + 6 = 16, studs 165 and 99, plates 42, 17, 14, let-in
//   round(12 + 7.5) 20, headers round(5 + 3.75) 9, sheathing round(37.5) 38, wrap 0, nails
//   9 x 12 + 3 x 2 = 114 lbs (5586, 101.46) and 40 lbs (4240, 36.80); truss bracing 11, band
//   round(25.31) 25, sheathing round(62.5) 63, clips 225.5 to even 226: 1 box, felt 5 (87.50),
//   bundles 60, edge round(21.18) 21; blocking 16, fascia round(206.99..) 207, crown
//   round(207 + 40.5) 247 (206.99.. + 40.5 stays below 247.5), soffit round(5.63 + 8.33) 14,
//   lattice 80, box beam 33, vents floor(16.5 + 0.9) 17. No finish section: a slab not
//   "FINISHED". Grand total 225.76.
TEST(MaterialsListWholeGolden, CompleteHouses)
{
    struct Case {
        const char* name;
        EstimateRecord house;
        std::uint16_t mask;
        std::vector<std::pair<int, int>> adjustments;
        const char* golden;
    };
    const Case cases[] = {
        {"one-story crawl space, finished, without prices", wholeCrawlFinishedHouse(), 1023, {},
         "house_crawl_finished.txt"},
        {"two-story slab, FINISHED, priced, adjusted lines on the last page", wholeTwoStorySlabHouse(), 2047,
         {{86, -5}, {93, 10}}, "house_two_story_slab_finished_priced.txt"},
        {"one-story slab, not finished, priced: no finish sections", wholeSlabUnfinishedHouse(), 2047, {},
         "house_slab_unfinished_priced.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialsListRun run(c.house, wholeHousePriceItems());
        run.fixture.setAdjustments(c.adjustments);
        EXPECT_EQ(run.print(c.mask), MaterialsListResult::Printed);
        EXPECT_TRUE(matchesGolden(c.golden, run.fixture.lines()));
        EXPECT_EQ(run.fixture.printer.documentsEnded(), 1);
        EXPECT_TRUE(run.messages.empty());
    }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

const std::vector<std::string> SectionTitles{
    "1st FLOOR - FLOOR SYSTEM", "1st FLOOR - WALL SYSTEM", "2nd FLOOR - FLOOR SYSTEM", "2nd FLOOR - WALL SYSTEM",
    "ROOF SYSTEM",              "EXTERIOR TRIM",           "FLOORING",                 "SHEETROCK",
    "INTERIOR TRIM"};

// The section titles in the order the list printed them.
std::vector<std::string> printedTitles(const std::vector<std::string>& lines)
{
    std::vector<std::string> titles;
    for (const auto& line : lines) {
        const std::string text = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        if (std::find(SectionTitles.begin(), SectionTitles.end(), text) != SectionTitles.end())
            titles.push_back(text);
    }
    return titles;
}

TEST(MaterialsListWhole, SectionsInTheDriversOrder)
{
    EstimateRecord house = wholeCrawlFinishedHouse();
    house.CheckFlags = PlanTypeFlags::Crawl2Story;
    house.Specs.Stories = 2;
    house.Specs.FloorFraming2No = 1;
    MaterialsListRun run(house, wholeHousePriceItems());
    // Every section bit, in the mask's own order; exterior trim (256) still comes before flooring (32).
    run.print(AnySectionBits);
    EXPECT_EQ(printedTitles(run.fixture.lines()), SectionTitles);
}

TEST(MaterialsListWhole, FinishSectionsOnlyWhenFinishedOrNotOnASlab)
{
    const std::vector<std::string> all{"FLOORING", "SHEETROCK", "INTERIOR TRIM"};
    const std::vector<std::string> none{};
    struct Case {
        const char* name;
        std::int16_t flags;
        int stories;
        std::string finishOption;  // as stored, 20 characters
        std::vector<std::string> finishTitles;
    };
    const Case cases[] = {
        {"two-story slab, FINISHED", PlanTypeFlags::Slab2Story, 2, stored("FINISHED"), all},
        {"the stored text is trimmed", PlanTypeFlags::Slab2Story, 2, stored("  FINISHED"), all},
        {"case counts", PlanTypeFlags::Slab2Story, 2, stored("Finished"), none},
        {"exact: more text is not FINISHED", PlanTypeFlags::Slab2Story, 2, stored("FINISHED BASEMENT"), none},
        {"UNFINISHED on a slab", PlanTypeFlags::Slab2Story, 2, stored("UNFINISHED"), none},
        {"the shipped other choice on a slab", PlanTypeFlags::Slab2Story, 2,
         stored(FinishPickTexts::FinishOptions[1]), none},
        {"never chosen on a slab", PlanTypeFlags::Slab1Story, 1, unfilledText(20), none},
        {"one-story slab, FINISHED: no flooring of its own", PlanTypeFlags::Slab1Story, 1, stored("FINISHED"),
         {"SHEETROCK", "INTERIOR TRIM"}},
        {"crawl space, UNFINISHED", PlanTypeFlags::Crawl1Story, 1, stored("UNFINISHED"), all},
        {"two-story crawl space, never chosen", PlanTypeFlags::Crawl2Story, 2, unfilledText(20), all},
        {"no foundation bit is not a slab", 0, 1, stored("UNFINISHED"), all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateRecord house = wholeCrawlFinishedHouse();
        house.CheckFlags = c.flags;
        house.Specs.Stories = static_cast<std::int16_t>(c.stories);
        house.Specs.FinishOption = c.finishOption;
        MaterialsListRun run(house, wholeHousePriceItems());
        run.print(FlooringBit | SheetrockBit | InteriorTrimBit | ExteriorTrimBit);
        std::vector<std::string> expected{"EXTERIOR TRIM"};
        expected.insert(expected.end(), c.finishTitles.begin(), c.finishTitles.end());
        EXPECT_EQ(printedTitles(run.fixture.lines()), expected);
    }
}

}  // namespace
}  // namespace qv::test

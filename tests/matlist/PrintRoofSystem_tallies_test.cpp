// The roof-section tallies: rafter and hip lengths, board classes, and what each roof type adds.
#include "matlist/roof_tallies.h"
#include "support/roof_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv::test {
namespace {

// The rafter length is the hypotenuse of the run and its rise: run 12 at 9 in. per foot rises 9
// ft, and sqrt(144 + 81) = 15. The length is then mapped to a board class. A board must be longer
// than the rafter, so a length that equals a board size moves up to the next one.
TEST(RoofTallies, RafterLengthsAndBoardsByPitchAndRun)
{
    struct Case {
        const char* name;
        // Rise in inches for each foot of run, as the length functions take it, not the pitch code
        // stored in a roof section.
        int risePerFoot;
        double runFeet;
        double extraFeet;  // the foot a two-piece rafter adds
        double length;
        int boardFeet;  // 0: no board long enough
    };
    const Case cases[] = {
        {"run 12 at 9/12: 15 ft takes the 16-ft board", 9, 12, 0, 15, 16},
        {"run 16 at 9/12: exactly 20 ft takes the 22-ft board", 9, 16, 0, 20, 22},
        {"lower piece of a two-piece rafter: sqrt(180) + 1", 6, 12, 1, std::sqrt(180.0) + 1, 16},
        {"upper piece: sqrt(80) + 1", 6, 8, 1, std::sqrt(80.0) + 1, 10},
        {"run 0: the 8-ft board", 6, 0, 0, 0, 8},
        {"exactly 8 ft takes 10 ft: run 6.4 at 9/12", 9, 6.4, 0, 8, 10},
        {"run 4 at 3/12 is short of 8 ft", 3, 4, 0, std::sqrt(17.0), 8},
        {"59.4 ft at 12/12 still has the 60-ft board", 12, 42, 0, std::sqrt(2 * 42.0 * 42.0), 60},
        {"run 43 at 12/12: 60.8 ft has no board", 12, 43, 0, std::sqrt(2 * 43.0 * 43.0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double length = RafterLengthFeet(c.risePerFoot, c.runFeet) + c.extraFeet;
        // The tolerance covers the length but not the board below. The cases of exactly 8 and 20
        // ft sit on a class limit, so a change in the floating-point arithmetic that lands a hair
        // under it could pick the shorter board.
        EXPECT_NEAR(length, c.length, 1e-9);
        const int board = BoardLengthClass(length, RafterBoardClasses);
        // Class 0 is the 8-ft board and each class adds 2 ft, so class 4 is 16 ft. A negative
        // class means no board fits, which the table writes as 0.
        EXPECT_EQ(board < 0 ? 0 : 8 + 2 * board, c.boardFeet);
    }
}

// A hip runs diagonally in plan, so its plan length is run x sqrt(2), and the rise is that of the
// common rafter. Run 12 at 6/12 gives sqrt(288 + 36) = 18.
TEST(RoofTallies, HipAndValleyLengthsAndBoards)
{
    struct Case {
        const char* name;
        int risePerFoot;
        double runFeet;
        double length;
        int boardFeet;
    };
    const Case cases[] = {
        {"run 10 at 6/12: rise 5, plan sqrt(200), 15 ft", 6, 10, 15, 16},
        {"run 12 at 6/12: exactly 18 ft takes 20", 6, 12, 18, 20},
        {"run 0: the 8-ft board", 6, 0, 0, 8},
        {"run 39 at 12/12: 67.5 ft on the 68-ft board", 12, 39, 39 * std::sqrt(3.0), 68},
        {"run 40 at 12/12: 69.3 ft has no board", 12, 40, 40 * std::sqrt(3.0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double length = HipValleyLengthFeet(c.risePerFoot, c.runFeet);
        EXPECT_NEAR(length, c.length, 1e-9);
        // Hips and valleys have their own class count, which reaches 68 ft where the rafter
        // classes stop at 60. Passing the rafter count here would leave the 67.5-ft hip without a
        // board.
        const int board = BoardLengthClass(length, HipValleyBoardClasses);
        EXPECT_EQ(board < 0 ? 0 : 8 + 2 * board, c.boardFeet);
    }
}

// Pieces summed over every class, size and grade.
template <int Classes>
int totalPieces(const PieceTally<Classes>& tally)
{
    // The tally is nested by board class, then size, then grade. Comparing this total with a
    // single element shows that no piece landed in another element.
    int total = 0;
    for (const auto& bySize : tally)
        for (const auto& byGrade : bySize)
            for (const int pieces : byGrade)
                total += pieces;
    return total;
}

// Section lengths and runs are in inches and pitch code 3 means 6/12. Rafters come to floor(length
// x 0.82 + 0.5), so 30 ft gives 25, whatever the roof type. Bracing is half the run times three
// quarters of the span, which is 0 when the run is 0.
TEST(RoofTallies, RidgeBracingRafterAndHipTalliesByRoofType)
{
    struct Case {
        const char* name;
        RoofSection section;
        int ridgeFeet;    // of size 0
        int bracingFeet;
        int rafterBoard;  // board feet holding all the rafters, 0 when none
        int rafters;
        int hipBoard;
        int hips;
    };
    const Case cases[] = {
        // 30 ft, run 12 at 6/12: ridge 15, span 15, bracing 6 x 11.25 = 67.5 stored 68.
        {"gable section", roofSection(1, 0, 3, 0, 360, 144), 15, 68, 14, 25, 0, 0},
        {"gable with valley: ridge (L + R) / 2, one valley", roofSection(2, 0, 3, 0, 360, 144), 21, 68, 14, 25, 20, 1},
        // Run 10: ridge 15 - 10 = 5, span 5, bracing 5 x 3.75 = 18.75 stored 19; hips 15 ft.
        {"hip section: ridge L / 2 - R, two hips", roofSection(3, 0, 3, 0, 360, 120), 5, 19, 12, 25, 16, 2},
        {"hip with valley: ridge L / 2, span L / 2 - R", roofSection(4, 0, 3, 0, 360, 120), 15, 19, 12, 25, 16, 2},
        {"shed: no ridge, no bracing, one piece", roofSection(5, 0, 3, 0, 360, 144), 0, 0, 14, 25, 0, 0},
        {"shed with a load-wall run stays one piece", roofSection(5, 0, 3, 0, 360, 240, 96), 0, 0, 24, 25, 0, 0},
        {"hip with run 0: rafters and two hips on 8 ft", roofSection(3, 0, 3, 0, 360, 0), 15, 0, 8, 25, 8, 2},
        {"rafter of 60 ft or more counts nowhere; ridge and bracing still do", roofSection(1, 0, 9, 0, 120, 516), 5,
         81, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // TallyRoofSection adds to what the tallies already hold, so each case needs a fresh,
        // zeroed object.
        RoofTallies tallies;
        TallyRoofSection(c.section, tallies);
        EXPECT_EQ(tallies.RidgeFeet[0], c.ridgeFeet);
        EXPECT_EQ(tallies.BracingFeet, c.bracingFeet);
        EXPECT_EQ(totalPieces<RafterBoardClasses>(tallies.RafterCount), c.rafters);
        // The total is checked first. When a board is expected, its element must then hold the
        // whole total; (14 - 8) / 2 = 3 is the class of the 14-ft board.
        if (c.rafterBoard > 0) {
            EXPECT_EQ(tallies.RafterCount[(c.rafterBoard - 8) / 2][0][0], c.rafters);
        }
        EXPECT_EQ(totalPieces<HipValleyBoardClasses>(tallies.HipValleyCount), c.hips);
        if (c.hipBoard > 0) {
            EXPECT_EQ(tallies.HipValleyCount[(c.hipBoard - 8) / 2][0][0], c.hips);
        }
    }
}

// The load wall splits the 20-ft run into 12 ft below and 8 ft above, and each piece gets one
// extra foot: 14.4 ft goes on 16 ft, class 4, and 9.9 ft on 10 ft, class 1. The ridge is still
// counted once.
TEST(RoofTallies, TwoPieceRaftersCountTheFullSectionTwice)
{
    // Run 20 ft, load wall 8 ft, 6/12, 30 ft long: 25 lower pieces on 16 ft, 25 upper on 10 ft.
    RoofTallies tallies;
    TallyRoofSection(roofSection(1, 2, 3, 1, 360, 240, 96), tallies);
    EXPECT_EQ(tallies.RafterCount[4][1][2], 25);
    EXPECT_EQ(tallies.RafterCount[1][1][2], 25);
    EXPECT_EQ(totalPieces<RafterBoardClasses>(tallies.RafterCount), 50);
    EXPECT_EQ(tallies.RidgeFeet[1], 15);
}

// The tallies hold whole feet, and the running sum is rounded after each section. Adding up the
// fractions first and rounding at the end would turn the two halves into 1 instead of 0, and would
// lose the difference between the last two cases.
TEST(RoofTallies, EveryAdditionRoundsHalfToEvenSoOrderCounts)
{
    // A 1-ft gable adds 0.5 ft of ridge, a 2-ft gable 1 ft.
    const RoofSection halfFoot = roofSection(1, 0, 3, 0, 12, 0);
    const RoofSection wholeFoot = roofSection(1, 0, 3, 0, 24, 0);
    struct Case {
        const char* name;
        std::vector<RoofSection> sections;
        int ridgeFeet;
    };
    const Case cases[] = {
        {"0 + 0.5 stores 0", {halfFoot}, 0},
        {"two halves store 0 twice", {halfFoot, halfFoot}, 0},
        {"half first: 0, then 1", {halfFoot, wholeFoot}, 1},
        {"whole first: 1, then 1.5 stores 2", {wholeFoot, halfFoot}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofTallies tallies;
        for (const auto& section : c.sections)
            TallyRoofSection(section, tallies);
        EXPECT_EQ(tallies.RidgeFeet[0], c.ridgeFeet);
    }
    // Bracing the same way: 67.5 stores 68, and 68 + 67.5 = 135.5 stores 136.
    RoofTallies tallies;
    TallyRoofSection(roofSection(1, 0, 3, 0, 360, 144), tallies);
    TallyRoofSection(roofSection(1, 0, 3, 0, 360, 144), tallies);
    EXPECT_EQ(tallies.BracingFeet, 136);
}

// The limits are types 1 to 5, sizes and grades 0 to 3 and pitch codes 0 to 9. One bad code drops
// the whole section, so no ridge or bracing is left behind from a section whose rafters were
// refused.
TEST(RoofTallies, SectionsWithCodesOutOfRangeAreSkippedWhole)
{
    struct Case {
        const char* name;
        RoofSection section;
        bool tallied;
    };
    const Case cases[] = {
        {"unused element", roofSection(0, 0, 3, 0, 360, 144), false},
        {"type 6", roofSection(6, 0, 3, 0, 360, 144), false},
        {"type 255", roofSection(255, 0, 3, 0, 360, 144), false},
        {"size 4", roofSection(1, 0, 3, 4, 360, 144), false},
        {"grade 4", roofSection(1, 4, 3, 0, 360, 144), false},
        {"pitch 10", roofSection(1, 0, 10, 0, 360, 144), false},
        {"highest codes in range", roofSection(5, 3, 9, 3, 360, 144), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsTalliedRoofSection(c.section), c.tallied);
        RoofTallies tallies;
        TallyRoofSection(c.section, tallies);
        // The valid case is also 30 ft long, hence 25 rafters. They are summed over all the
        // elements because its size, grade and pitch place them far from element 0.
        EXPECT_EQ(totalPieces<RafterBoardClasses>(tallies.RafterCount), c.tallied ? 25 : 0);
        if (!c.tallied) {
            EXPECT_EQ(tallies.BracingFeet, 0);
            EXPECT_EQ(tallies.RidgeFeet, (std::array<std::int32_t, 4>{}));
        }
    }
}

TEST(RoofTallies, TalliesPastTheSixteenBitLimitKeepCounting)
{
    // 64 gables 2730 ft long: 2239 rafters each, 143296 in all, beyond any 16-bit tally.
    std::array<RoofSection, RoofSectionCount> sections;
    // 32760 inches is the largest whole number of feet that stays within 32767.
    sections.fill(roofSection(1, 0, 3, 0, 32760, 144));
    const RoofTallies tallies = TallyRoofSections(sections);
    // Run 12 at 6/12 is 13.4 ft, so the rafters go on the 14-ft board, class 3. The ridge adds
    // half of 2730 ft for each section.
    EXPECT_EQ(tallies.RafterCount[3][0][0], 64 * 2239);
    EXPECT_EQ(tallies.RidgeFeet[0], 64 * 1365);
}

}  // namespace
}  // namespace qv::test

// The roof system lines one by one: each worked example's quantity and its printed text.
#include "matlist/roof_tallies.h"
#include "matlist/sections.h"
#include "records/estimate_record.h"
#include "support/roof_report.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

using test::lineWithNote;
using test::listed;
using test::roofSection;
using test::RoofFixture;
using test::stored;

TEST(PrintRoofSystem, GableSheathingByKindAndArea)
{
    struct Case {
        const char* name;
        int gableArea;
        int wallCoverNo;
        int flags;
        int slot41;
        std::string expected;  // empty: no gable line
    };
    const Case cases[] = {
        {"29 sq ft: floor(31.9 / 32 + 0.5) = 1", 29, 3, 0, 0,
         listed(" 1 pcs.", "4X8- 1/2 REG. INS. BD.", ' ', "(Gable Sheathing)")},
        {"14 sq ft: 0 sheets still print", 14, 3, 0, 0,
         listed(" 0 pcs.", "4X8- 1/2 REG. INS. BD.", ' ', "(Gable Sheathing)")},
        {"no area, no line", 0, 3, 0, 0, ""},
        {"regular board has no slot: never adjusted, no mark", 320, 3, 0, 10,
         listed(" 11 pcs.", "4X8- 1/2 REG. INS. BD.", ' ', "(Gable Sheathing)")},
        {"wall cover 4 takes the wall sheathing", 320, 4, 0, 0,
         listed(" 11 pcs.", "4X8-1/2 OSB", ' ', "(Gable Sheathing)")},
        {"wall cover 5 takes the wall sheathing", 150, 5, 0, 0,
         listed(" 5 pcs.", "4X8-1/2 OSB", ' ', "(Gable Sheathing)")},
        {"brick veneer takes it whatever the wall cover", 320, 1, PlanTypeFlags::BrickVeneer, 0,
         listed(" 11 pcs.", "4X8-1/2 OSB", ' ', "(Gable Sheathing)")},
        {"whole-house vinyl takes it too", 320, 2, PlanTypeFlags::WholeHouseVinyl, 0,
         listed(" 11 pcs.", "4X8-1/2 OSB", ' ', "(Gable Sheathing)")},
        {"wall sheathing adjusted by slot 41", 320, 5, 0, 10,
         listed(" 12 pcs.", "4X8-1/2 OSB", '*', "(Gable Sheathing)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().GableArea = static_cast<std::int16_t>(c.gableArea);
        roof.specs().WallCoverNo = static_cast<std::int16_t>(c.wallCoverNo);
        roof.estimate().CheckFlags = static_cast<std::int16_t>(PlanTypeFlags::Crawl1Story | c.flags);
        roof.setAdjustment(41, c.slot41);
        EXPECT_EQ(lineWithNote(roof.run(), "(Gable Sheathing)"), c.expected);
    }
}

TEST(PrintRoofSystem, NoGableAreaLeavesNoEmptyLineForIt)
{
    RoofFixture roof;
    const auto lines = roof.run();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(34, ' ') + "ROOF SYSTEM");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], listed(" 0 pcs.", "2X4- 16 SPF #2 SYP", ' ', "(Truss Bracing)"));
}

TEST(PrintRoofSystem, CeilingJoistsByClass)
{
    struct Case {
        const char* name;
        FeetByLength feet2x6;
        FeetByLength feet2x8;
        int slot42;
        std::vector<std::string> expected;  // the joist lines in printed order
    };
    const Case cases[] = {
        {"footage 1 gives floor(1.33) = 1", {1, 0, 0, 0, 0}, {}, 0,
         {listed(" 1 pcs.", "2X6- 8 #2 SYP", ' ', "(Ceiling Joist)")}},
        {"footage 10 gives floor(8.8) = 8", {0, 10, 0, 0, 0}, {}, 0,
         {listed(" 8 pcs.", "2X6- 10 #2 SYP", ' ', "(Ceiling Joist)")}},
        {"2x6 by length, then 2x8 by length", {0, 0, 120, 0, 40}, {60, 0, 0, 0, 100}, 0,
         {listed(" 100 pcs.", "2X6- 12 #2 SYP", ' ', "(Ceiling Joist)"),
          listed(" 33 pcs.", "2X6- 16 #2 SYP", ' ', "(Ceiling Joist)"),
          listed(" 50 pcs.", "2X8- 8 #2 SYP", ' ', "(Ceiling Joist)"),
          listed(" 83 pcs.", "2X8- 16 #2 SYP", ' ', "(Ceiling Joist)")}},
        {"slot 42 adjusts every size and length", {0, 0, 0, 100, 0}, {0, 0, 0, 0, 100}, 10,
         {listed(" 91 pcs.", "2X6- 14 #2 SYP", '*', "(Ceiling Joist)"),
          listed(" 91 pcs.", "2X8- 16 #2 SYP", '*', "(Ceiling Joist)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().CeilingJoist2x6Feet = c.feet2x6;
        roof.specs().CeilingJoist2x8Feet = c.feet2x8;
        roof.setAdjustment(42, c.slot42);
        std::vector<std::string> joists;
        for (const auto& line : roof.run()) {
            if (line.ends_with("(Ceiling Joist)"))
                joists.push_back(line);
        }
        EXPECT_EQ(joists, c.expected);
    }
}

TEST(PrintRoofSystem, OneCeilingJoistFootageMakesTheRoofStickFramed)
{
    RoofFixture roof;
    roof.specs().EaveFeet = 100;
    roof.estimate().RoofSections[0] = roofSection(1, 0, 6, 0, 360, 144);
    // Roof sections without any ceiling joist: a truss roof, the sections are not read.
    auto lines = roof.run();
    EXPECT_EQ(lineWithNote(lines, "(Ridge)"), "");
    EXPECT_EQ(lineWithNote(lines, "(Rafter)"), "");
    EXPECT_EQ(lineWithNote(lines, "(Truss Bracing)"), listed(" 9 pcs.", "2X4- 16 SPF #2 SYP", ' ', "(Truss Bracing)"));

    roof.specs().CeilingJoist2x8Feet = {0, 0, 0, 0, 1};
    lines = roof.run();
    EXPECT_EQ(lineWithNote(lines, "(Ridge)"), listed(" 1 pcs.", "2X8- 16 #2 SYP", ' ', "(Ridge)"));
    // 68 bracing feet from the gable and 100 ft of eaves: 4 + 9.
    EXPECT_EQ(lineWithNote(lines, "(Roof Bracing)"), listed(" 13 pcs.", "2X4- 16 SPF #2 SYP", ' ', "(Roof Bracing)"));
    EXPECT_EQ(lineWithNote(lines, "(Truss Bracing)"), "");
}

TEST(RoofTallies, RafterLengthsAndBoardsByPitchAndRun)
{
    struct Case {
        const char* name;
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
        EXPECT_NEAR(length, c.length, 1e-9);
        const int board = BoardLengthClass(length, RafterBoardClasses);
        EXPECT_EQ(board < 0 ? 0 : 8 + 2 * board, c.boardFeet);
    }
}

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
        const int board = BoardLengthClass(length, HipValleyBoardClasses);
        EXPECT_EQ(board < 0 ? 0 : 8 + 2 * board, c.boardFeet);
    }
}

// Pieces summed over every class, size and grade.
template <int Classes>
int totalPieces(const PieceTally<Classes>& tally)
{
    int total = 0;
    for (const auto& bySize : tally)
        for (const auto& byGrade : bySize)
            for (const int pieces : byGrade)
                total += pieces;
    return total;
}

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
        RoofTallies tallies;
        TallyRoofSection(c.section, tallies);
        EXPECT_EQ(tallies.RidgeFeet[0], c.ridgeFeet);
        EXPECT_EQ(tallies.BracingFeet, c.bracingFeet);
        EXPECT_EQ(totalPieces<RafterBoardClasses>(tallies.RafterCount), c.rafters);
        if (c.rafterBoard > 0) {
            EXPECT_EQ(tallies.RafterCount[(c.rafterBoard - 8) / 2][0][0], c.rafters);
        }
        EXPECT_EQ(totalPieces<HipValleyBoardClasses>(tallies.HipValleyCount), c.hips);
        if (c.hipBoard > 0) {
            EXPECT_EQ(tallies.HipValleyCount[(c.hipBoard - 8) / 2][0][0], c.hips);
        }
    }
}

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
    sections.fill(roofSection(1, 0, 3, 0, 32760, 144));
    const RoofTallies tallies = TallyRoofSections(sections);
    EXPECT_EQ(tallies.RafterCount[3][0][0], 64 * 2239);
    EXPECT_EQ(tallies.RidgeFeet[0], 64 * 1365);
}

TEST(PrintRoofSystem, RidgeHipAndRafterLinesOneSizeDeeper)
{
    RoofFixture roof;
    roof.specs().CeilingJoist2x6Feet = {0, 0, 0, 0, 16};
    // 2x10 rafters, grade 1: ridge and hips are 2X12.
    roof.estimate().RoofSections[5] = roofSection(3, 1, 3, 2, 480, 120);
    const auto lines = roof.run();
    // Ridge 20 - 10 = 10 ft: floor(0.625 + 0.5) = 1 board of 16 ft.
    EXPECT_EQ(lineWithNote(lines, "(Ridge)"), listed(" 1 pcs.", "2X12- 16 #2 SYP", ' ', "(Ridge)"));
    EXPECT_EQ(lineWithNote(lines, "(Hip/Valley Rafter)"), listed(" 2 pcs.", "2X12- 16 #2 SPF", ' ', "(Hip/Valley Rafter)"));
    // Run 10 at 6/12: sqrt(125) = 11.18 ft on 12-ft boards, floor(40 x 0.82 + 0.5) = 33.
    EXPECT_EQ(lineWithNote(lines, "(Rafter)"), listed(" 33 pcs.", "2X10- 12 #2 SPF", ' ', "(Rafter)"));
}

TEST(PrintRoofSystem, GradeNamesComeFromTheFramingGradeList)
{
    RoofFixture roof;
    roof.specs().CeilingJoist2x6Feet = {8, 0, 0, 0, 0};
    roof.estimate().RoofSections[0] = roofSection(2, 3, 3, 0, 120, 120);
    roof.report.grades = {"#2 SYP", "#2 SPF", "SELECT", "STRUCT #1"};
    auto lines = roof.run();
    EXPECT_EQ(lineWithNote(lines, "(Rafter)"), listed(" 8 pcs.", "2X6- 12 STRUCT #1", ' ', "(Rafter)"));
    // A list without that entry gives an empty name.
    roof.report.grades = {"#2 SYP", "#2 SPF", "", ""};
    lines = roof.run();
    EXPECT_EQ(lineWithNote(lines, "(Hip/Valley Rafter)"), listed(" 1 pcs.", "2X8- 16", ' ', "(Hip/Valley Rafter)"));
}

TEST(PrintRoofSystem, BracingFromEavesOrEaveRun)
{
    struct Case {
        const char* name;
        bool stickFramed;
        int eaveFeet;
        int eaveRunFeet;
        int slot;  // the slot given 10 %
        std::string expected;
    };
    const Case cases[] = {
        {"eave run 40 when no eaves: E = 80, floor(7.5 + 0.5)", false, 0, 40, 0,
         listed(" 8 pcs.", "2X4- 16 SPF #2 SYP", ' ', "(Truss Bracing)")},
        {"eaves win over the eave run", false, 100, 40, 0,
         listed(" 9 pcs.", "2X4- 16 SPF #2 SYP", ' ', "(Truss Bracing)")},
        {"truss bracing adjusted by slot 46", false, 0, 40, 46,
         listed(" 8 pcs.", "2X4- 16 SPF #2 SYP", '*', "(Truss Bracing)")},
        {"truss bracing ignores slot 47", false, 0, 80, 47,
         listed(" 15 pcs.", "2X4- 16 SPF #2 SYP", ' ', "(Truss Bracing)")},
        {"stick framed, no sections: eaves alone", true, 100, 0, 0,
         listed(" 9 pcs.", "2X4- 16 SPF #2 SYP", ' ', "(Roof Bracing)")},
        {"stick framed with nothing: 0 still prints", true, 0, 0, 0,
         listed(" 0 pcs.", "2X4- 16 SPF #2 SYP", ' ', "(Roof Bracing)")},
        {"roof bracing adjusted by slot 47", true, 0, 80, 47,
         listed(" 16 pcs.", "2X4- 16 SPF #2 SYP", '*', "(Roof Bracing)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        if (c.stickFramed)
            roof.specs().CeilingJoist2x6Feet = {0, 0, 1, 0, 0};
        roof.specs().EaveFeet = static_cast<std::int16_t>(c.eaveFeet);
        roof.specs().EaveRunFeet = static_cast<std::int16_t>(c.eaveRunFeet);
        if (c.slot > 0)
            roof.setAdjustment(c.slot, 10);
        const auto lines = roof.run();
        EXPECT_EQ(lineWithNote(lines, c.stickFramed ? "(Roof Bracing)" : "(Truss Bracing)"), c.expected);
    }
}

// The lines between the bracing line's empty line and the roof sheathing line.
std::vector<std::string> fasciaGroup(const std::vector<std::string>& lines)
{
    std::vector<std::string> group;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].ends_with("Bracing)")) {
            inside = true;
            ++i;  // the bracing line's own empty line
            continue;
        }
        if (lines[i].ends_with("(Roof Sheathing)"))
            break;
        if (inside)
            group.push_back(lines[i]);
    }
    return group;
}

TEST(PrintRoofSystem, FasciaBackingByFasciaSize)
{
    const std::string band = "2X4- 16 SPF #2 SYP";
    struct Case {
        const char* name;
        const char* fasciaSize;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"1X6: floor(14.5625) band pieces", "1X6", {listed(" 14 pcs.", band, ' ', "(Band, Barges)"), ""}},
        {"1X8: 2X4 and 2X6 with an empty line between", "1X8",
         {listed(" 8 pcs.", band, ' ', "(Band, Barges)"), "",
          listed(" 7 pcs.", "2X6- 16 #2 SYP", ' ', "(Band, Barges)"), ""}},
        {"2X6: blocking", "2X6", {listed(" 8 pcs.", band, ' ', "(Blocking)"), ""}},
        {"2X8: blocking", "2X8", {listed(" 8 pcs.", band, ' ', "(Blocking)"), ""}},
        {"2X10: no line but the empty one", "2X10", {""}},
        {"lower case matches nothing", "1x6", {""}},
        {"independent tests: band and blocking, no line between", "1X6 ON 2X8",
         {listed(" 14 pcs.", band, ' ', "(Band, Barges)"), listed(" 8 pcs.", band, ' ', "(Blocking)"), ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().FasciaFeet = 100;
        roof.specs().FasciaSize = stored(c.fasciaSize);
        EXPECT_EQ(fasciaGroup(roof.run()), c.expected);
    }
}

TEST(PrintRoofSystem, FasciaBackingAdjustedBySlots48And50)
{
    RoofFixture roof;
    roof.specs().FasciaFeet = 100;
    roof.specs().FasciaSize = stored("1X8 2X6");
    roof.setAdjustment(48, 50);
    roof.setAdjustment(49, 100);  // not read by the roof
    const std::string band = "2X4- 16 SPF #2 SYP";
    EXPECT_EQ(fasciaGroup(roof.run()),
              (std::vector<std::string>{listed(" 12 pcs.", band, '*', "(Band, Barges)"), "",
                                        listed(" 10 pcs.", "2X6- 16 #2 SYP", '*', "(Band, Barges)"),
                                        listed(" 8 pcs.", band, ' ', "(Blocking)"), ""}));
}

TEST(PrintRoofSystem, SheathingAndClipsByRoofArea)
{
    struct Case {
        const char* name;
        int roofArea;
        int slot52;
        const char* boxes;
    };
    const Case cases[] = {
        {"area 0: no clips, still 1 box", 0, 0, " 1 Box"},
        {"2000: 250.5 stores 250, 1 box", 2000, 0, " 1 Box"},
        {"2000 at 10 %: 275, 2 boxes", 2000, 10, " 2 Boxes"},
        {"2004: 251", 2004, 0, " 2 Boxes"},
        {"2008: 251.5 stores 252", 2008, 0, " 2 Boxes"},
        {"3988: 499", 3988, 0, " 2 Boxes"},
        {"3996: 500 gives floor(2.5) = 2", 3996, 0, " 2 Boxes"},
        {"4988: 624 gives 2", 4988, 0, " 2 Boxes"},
        {"4996: 625 gives 3", 4996, 0, " 3 Boxes"},
        {"32767: 4096 clips, 16 boxes", 32767, 0, " 16 Boxes"},
        {"-100 % leaves 0 clips: 1 box, marked", 4996, -100, " 1 Box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().RoofArea = static_cast<std::int16_t>(c.roofArea);
        roof.setAdjustment(52, c.slot52);
        EXPECT_EQ(lineWithNote(roof.run(), "(Sheathing Clips)"),
                  listed(c.boxes, "PLYCLIPS", c.slot52 == 0 ? ' ' : '*', "(Sheathing Clips)"));
    }
    RoofFixture roof;
    roof.specs().RoofArea = 2000;
    EXPECT_EQ(lineWithNote(roof.run(), "(Roof Sheathing)"), listed(" 69 pcs.", "1/2 CDX", ' ', "(Roof Sheathing)"));
}

TEST(PrintRoofSystem, FeltRollsRoundUpForEveryRoofArea)
{
    struct Case {
        const char* name;
        int roofArea;
        int roofingNo;
        std::string expected;
    };
    const Case cases[] = {
        {"2000 sq ft: 5 rolls of #15", 2000, 1, listed(" 5 ea.", "#15 FELT ROLL", ' ', "(Underlay-Roof)")},
        {"2001 sq ft: 6 rolls", 2001, 1, listed(" 6 ea.", "#15 FELT ROLL", ' ', "(Underlay-Roof)")},
        {"0 sq ft: 0 rolls", 0, 1, listed(" 0 ea.", "#15 FELT ROLL", ' ', "(Underlay-Roof)")},
        {"no roofing chosen counts as bundles", 401, 0, listed(" 2 ea.", "#15 FELT ROLL", ' ', "(Underlay-Roof)")},
        {"roofing by the square: 10 rolls of #30", 2000, 4, listed(" 10 ea.", "#30 FELT ROLL", ' ', "(Underlay-Roof)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().RoofArea = static_cast<std::int16_t>(c.roofArea);
        roof.specs().RoofingNo = static_cast<std::int16_t>(c.roofingNo);
        EXPECT_EQ(lineWithNote(roof.run(), "(Underlay-Roof)"), c.expected);
    }

    // + 0.9975 is the whole-roll ceiling at every area the screens can store.
    RoofFixture roof;
    for (const int roofingNo : {1, 4}) {
        const int perRoll = roofingNo < 4 ? 400 : 200;
        roof.specs().RoofingNo = static_cast<std::int16_t>(roofingNo);
        for (int area = 0; area <= 32767; ++area) {
            roof.specs().RoofArea = static_cast<std::int16_t>(area);
            const std::string felt = lineWithNote(roof.run(), "(Underlay-Roof)");
            const int rolls = (area + perRoll - 1) / perRoll;
            ASSERT_EQ(felt.substr(0, felt.find(" ea.")), " " + std::to_string(rolls)) << "area " << area;
        }
    }
}

TEST(PrintRoofSystem, RoofingAndRoofEdgeByRoofingChoice)
{
    struct Case {
        const char* name;
        int roofingNo;
        const char* roofing;
        std::string roofingLine;
        std::string edgeLine;  // empty: none
    };
    const std::string edge = listed(" 12 pcs.", "10 ft. GALV.-STYLE T", ' ', "(Roof Edge)");
    const Case cases[] = {
        {"choice 1: 3 bundles a square of 90", 1, "25 YR. 3-TAB",
         listed(" 67 bdls.", "25 YR. 3-TAB ROOFING", ' ', "(Shingles)"), edge},
        {"choice 2: 3 bundles", 2, "25 YR. 3-TAB", listed(" 67 bdls.", "25 YR. 3-TAB ROOFING", ' ', "(Shingles)"), edge},
        {"choice 3: 4 bundles", 3, "ARCH. 30 YR.", listed(" 89 bdls.", "ARCH. 30 YR. ROOFING", ' ', "(Shingles)"), edge},
        {"no choice: bundles", 0, "25 YR. 3-TAB", listed(" 67 bdls.", "25 YR. 3-TAB ROOFING", ' ', "(Shingles)"), edge},
        {"choice 4: squares, no roof edge", 4, "METAL 26 GA.", listed(" 22 Sqr.", "METAL 26 GA.", ' ', "(Roof Cover)"),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().RoofArea = 2000;
        roof.specs().FasciaFeet = 100;
        roof.specs().RoofingNo = static_cast<std::int16_t>(c.roofingNo);
        roof.specs().Roofing = stored(c.roofing);
        const auto lines = roof.run();
        const std::string roofingLine = c.roofingNo > 3 ? lineWithNote(lines, "(Roof Cover)") : lineWithNote(lines, "(Shingles)");
        EXPECT_EQ(roofingLine, c.roofingLine);
        EXPECT_EQ(lineWithNote(lines, "(Roof Edge)"), c.edgeLine);
        // The section ends with the roofing line, its empty line, the edge line when ordered and its empty line.
        std::vector<std::string> expectedTail{roofingLine, ""};
        if (!c.edgeLine.empty())
            expectedTail.push_back(c.edgeLine);
        expectedTail.push_back("");
        ASSERT_GE(lines.size(), expectedTail.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expectedTail.size()), lines.end()), expectedTail);
    }
}

TEST(PrintRoofSystem, MaskWithoutTheRoofBitPrintsNothing)
{
    RoofFixture roof;
    roof.specs().RoofArea = 2000;
    EXPECT_TRUE(roof.run(SpecificationsBit | ExteriorTrimBit | PricesBit).empty());
    EXPECT_EQ(roof.report.state.LineCount, 18);
}

}  // namespace
}  // namespace qv

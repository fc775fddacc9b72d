// The roof system lines one by one: each worked example's quantity and its printed text.
#include "matlist/sections.h"
#include "records/estimate_record.h"
#include "support/roof_report.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Sheets are floor(area x 1.1 / 32 + 0.5), so 320 sq ft gives 11. The board is the regular one
// unless the wall cover is 4 or 5 or the plan flags name brick veneer or whole-house vinyl. That
// choice also decides whether slot 41 applies.
TEST(PrintRoofSystem, GableSheathingByKindAndArea)
{
    struct Case {
        const char* name;
        int gableArea;
        int wallCoverNo;
        int flags;
        // Percentage put in adjustment slot 41. It reaches the line when the wall sheathing is
        // used, and 10 % then lifts 11 sheets to 12 and prints the star before the note.
        int slot41;
        std::string expected;  // empty: no gable line
    };
    const Case cases[] = {
        {"29 sq ft: floor(31.9 / 32 + 0.5) = 1", 29, 3, 0, 0,
         takeoffRow(" 1 pcs.", "4X8- 1/2 REG. INS. BD.", " (Gable Sheathing)")},
        {"14 sq ft: 0 sheets still print", 14, 3, 0, 0,
         takeoffRow(" 0 pcs.", "4X8- 1/2 REG. INS. BD.", " (Gable Sheathing)")},
        {"no area, no line", 0, 3, 0, 0, ""},
        {"regular board has no slot: never adjusted, no mark", 320, 3, 0, 10,
         takeoffRow(" 11 pcs.", "4X8- 1/2 REG. INS. BD.", " (Gable Sheathing)")},
        {"wall cover 4 takes the wall sheathing", 320, 4, 0, 0,
         takeoffRow(" 11 pcs.", "4X8-1/2 OSB", " (Gable Sheathing)")},
        {"wall cover 5 takes the wall sheathing", 150, 5, 0, 0,
         takeoffRow(" 5 pcs.", "4X8-1/2 OSB", " (Gable Sheathing)")},
        {"brick veneer takes it whatever the wall cover", 320, 1, PlanTypeFlags::BrickVeneer, 0,
         takeoffRow(" 11 pcs.", "4X8-1/2 OSB", " (Gable Sheathing)")},
        {"whole-house vinyl takes it too", 320, 2, PlanTypeFlags::WholeHouseVinyl, 0,
         takeoffRow(" 11 pcs.", "4X8-1/2 OSB", " (Gable Sheathing)")},
        {"wall sheathing adjusted by slot 41", 320, 5, 0, 10,
         takeoffRow(" 12 pcs.", "4X8-1/2 OSB", "*(Gable Sheathing)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().GableArea = static_cast<std::int16_t>(c.gableArea);
        roof.specs().WallCoverNo = static_cast<std::int16_t>(c.wallCoverNo);
        // The case's flag is combined with a plan type, so the check shows that the flag is found
        // among other bits.
        roof.estimate().CheckFlags = static_cast<std::int16_t>(PlanTypeFlags::Crawl1Story | c.flags);
        roof.setAdjustment(41, c.slot41);
        // lineWithNote gives an empty string when no line carries the note, which is how a case
        // with an empty expected text asserts that the line is absent.
        EXPECT_EQ(lineWithNote(roof.run(), "(Gable Sheathing)"), c.expected);
    }
}

// With no gable area the truss bracing follows the title and its empty line directly. It prints
// with 0 pieces because this roof has no eaves.
TEST(PrintRoofSystem, NoGableAreaLeavesNoEmptyLineForIt)
{
    RoofFixture roof;
    const auto lines = roof.run();
    // This must stop the test on failure, since the checks below index the first three lines.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(34, ' ') + "ROOF SYSTEM");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], takeoffRow(" 0 pcs.", "2X4- 16 SPF #2 SYP", " (Truss Bracing)"));
}

TEST(PrintRoofSystem, CeilingJoistsByClass)
{
    struct Case {
        const char* name;
        FeetByLength feet2x6;
        FeetByLength feet2x8;
        // Percentage for slot 42, applied to the whole piece count with the fraction dropped: 83 x
        // 1.1 = 91.3 prints 91.
        int slot42;
        std::vector<std::string> expected;  // the joist lines in printed order
    };
    const Case cases[] = {
        {"footage 1 gives floor(1.33) = 1", {1, 0, 0, 0, 0}, {}, 0,
         {takeoffRow(" 1 pcs.", "2X6- 8 #2 SYP", " (Ceiling Joist)")}},
        {"footage 10 gives floor(8.8) = 8", {0, 10, 0, 0, 0}, {}, 0,
         {takeoffRow(" 8 pcs.", "2X6- 10 #2 SYP", " (Ceiling Joist)")}},
        {"2x6 by length, then 2x8 by length", {0, 0, 120, 0, 40}, {60, 0, 0, 0, 100}, 0,
         {takeoffRow(" 100 pcs.", "2X6- 12 #2 SYP", " (Ceiling Joist)"),
          takeoffRow(" 33 pcs.", "2X6- 16 #2 SYP", " (Ceiling Joist)"),
          takeoffRow(" 50 pcs.", "2X8- 8 #2 SYP", " (Ceiling Joist)"),
          takeoffRow(" 83 pcs.", "2X8- 16 #2 SYP", " (Ceiling Joist)")}},
        {"slot 42 adjusts every size and length", {0, 0, 0, 100, 0}, {0, 0, 0, 0, 100}, 10,
         {takeoffRow(" 91 pcs.", "2X6- 14 #2 SYP", "*(Ceiling Joist)"),
          takeoffRow(" 91 pcs.", "2X8- 16 #2 SYP", "*(Ceiling Joist)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().CeilingJoist2x6Feet = c.feet2x6;
        roof.specs().CeilingJoist2x8Feet = c.feet2x8;
        roof.setAdjustment(42, c.slot42);
        // Collecting the joist lines in the order they appear lets one comparison check their
        // order, their texts and that there are no extra ones.
        std::vector<std::string> joists;
        for (const auto& line : roof.run()) {
            if (line.ends_with("(Ceiling Joist)"))
                joists.push_back(line);
        }
        EXPECT_EQ(joists, c.expected);
    }
}

// The ceiling joist footages decide between the two kinds of roof. The same fixture is run before
// and after one footage is set, so the joist alone accounts for the change in ridge, rafter and
// bracing lines.
TEST(PrintRoofSystem, OneCeilingJoistFootageMakesTheRoofStickFramed)
{
    RoofFixture roof;
    roof.specs().EaveFeet = 100;
    roof.estimate().RoofSections[0] = roofSection(1, 0, 6, 0, 360, 144);
    // Roof sections without any ceiling joist: a truss roof, the sections are not read.
    auto lines = roof.run();
    EXPECT_EQ(lineWithNote(lines, "(Ridge)"), "");
    EXPECT_EQ(lineWithNote(lines, "(Rafter)"), "");
    EXPECT_EQ(lineWithNote(lines, "(Truss Bracing)"), takeoffRow(" 9 pcs.", "2X4- 16 SPF #2 SYP", " (Truss Bracing)"));

    // A single foot in the last 2x8 element is enough. The two bracing parts are rounded to whole
    // boards before they are added: 68 / 16 = 4.25 gives 4 and the eaves' 9.375 gives 9, while
    // rounding their sum of 13.625 would give 14.
    roof.specs().CeilingJoist2x8Feet = {0, 0, 0, 0, 1};
    lines = roof.run();
    EXPECT_EQ(lineWithNote(lines, "(Ridge)"), takeoffRow(" 1 pcs.", "2X8- 16 #2 SYP", " (Ridge)"));
    // 68 bracing feet from the gable and 100 ft of eaves: 4 + 9.
    EXPECT_EQ(lineWithNote(lines, "(Roof Bracing)"), takeoffRow(" 13 pcs.", "2X4- 16 SPF #2 SYP", " (Roof Bracing)"));
    // The two bracing lines exclude each other, so a stick-framed roof must not print the truss
    // one as well.
    EXPECT_EQ(lineWithNote(lines, "(Truss Bracing)"), "");
}

// The one section sits in element 5 with empty elements before it, so reading must not stop at the
// first unused element.
TEST(PrintRoofSystem, RidgeHipAndRafterLinesOneSizeDeeper)
{
    RoofFixture roof;
    roof.specs().CeilingJoist2x6Feet = {0, 0, 0, 0, 16};
    // 2x10 rafters, grade 1: ridge and hips are 2X12.
    roof.estimate().RoofSections[5] = roofSection(3, 1, 3, 2, 480, 120);
    const auto lines = roof.run();
    // Ridge 20 - 10 = 10 ft: floor(0.625 + 0.5) = 1 board of 16 ft.
    EXPECT_EQ(lineWithNote(lines, "(Ridge)"), takeoffRow(" 1 pcs.", "2X12- 16 #2 SYP", " (Ridge)"));
    // The hips take the section's grade, #2 SPF, but the ridge above prints #2 SYP, because ridge
    // feet are tallied by size without a grade. Run 10 at 6/12 makes each hip 15 ft, hence the
    // 16-ft board.
    EXPECT_EQ(lineWithNote(lines, "(Hip/Valley Rafter)"),
              takeoffRow(" 2 pcs.", "2X12- 16 #2 SPF", " (Hip/Valley Rafter)"));
    // Run 10 at 6/12: sqrt(125) = 11.18 ft on 12-ft boards, floor(40 x 0.82 + 0.5) = 33.
    EXPECT_EQ(lineWithNote(lines, "(Rafter)"), takeoffRow(" 33 pcs.", "2X10- 12 #2 SPF", " (Rafter)"));
}

// The section's grade code is an index into the report's grade list. Code 3 picks the fourth
// entry, which is given an unusual name here so that a fixed name in the printing code would be
// noticed.
TEST(PrintRoofSystem, GradeNamesComeFromTheFramingGradeList)
{
    RoofFixture roof;
    roof.specs().CeilingJoist2x6Feet = {8, 0, 0, 0, 0};
    roof.estimate().RoofSections[0] = roofSection(2, 3, 3, 0, 120, 120);
    roof.report.grades = {"#2 SYP", "#2 SPF", "SELECT", "STRUCT #1"};
    auto lines = roof.run();
    EXPECT_EQ(lineWithNote(lines, "(Rafter)"), takeoffRow(" 8 pcs.", "2X6- 12 STRUCT #1", " (Rafter)"));
    // A list without that entry gives an empty name.
    roof.report.grades = {"#2 SYP", "#2 SPF", "", ""};
    // The hip or valley item is then just the size and length. The line still prints, with the one
    // valley of this roof type, 15 ft long on a 16-ft board.
    lines = roof.run();
    EXPECT_EQ(lineWithNote(lines, "(Hip/Valley Rafter)"), takeoffRow(" 1 pcs.", "2X8- 16", " (Hip/Valley Rafter)"));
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
         takeoffRow(" 8 pcs.", "2X4- 16 SPF #2 SYP", " (Truss Bracing)")},
        {"eaves win over the eave run", false, 100, 40, 0,
         takeoffRow(" 9 pcs.", "2X4- 16 SPF #2 SYP", " (Truss Bracing)")},
        {"truss bracing adjusted by slot 46", false, 0, 40, 46,
         takeoffRow(" 8 pcs.", "2X4- 16 SPF #2 SYP", "*(Truss Bracing)")},
        {"truss bracing ignores slot 47", false, 0, 80, 47,
         takeoffRow(" 15 pcs.", "2X4- 16 SPF #2 SYP", " (Truss Bracing)")},
        {"stick framed, no sections: eaves alone", true, 100, 0, 0,
         takeoffRow(" 9 pcs.", "2X4- 16 SPF #2 SYP", " (Roof Bracing)")},
        {"stick framed with nothing: 0 still prints", true, 0, 0, 0,
         takeoffRow(" 0 pcs.", "2X4- 16 SPF #2 SYP", " (Roof Bracing)")},
        {"roof bracing adjusted by slot 47", true, 0, 80, 47,
         takeoffRow(" 16 pcs.", "2X4- 16 SPF #2 SYP", "*(Roof Bracing)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        // One foot of 2x6 joist is the smallest input that makes the roof stick framed, and it
        // adds nothing to the bracing.
        if (c.stickFramed)
            roof.specs().CeilingJoist2x6Feet = {0, 0, 1, 0, 0};
        roof.specs().EaveFeet = static_cast<std::int16_t>(c.eaveFeet);
        roof.specs().EaveRunFeet = static_cast<std::int16_t>(c.eaveRunFeet);
        // Slot 0 in the table means that no adjustment is set for the case.
        if (c.slot > 0)
            roof.setAdjustment(c.slot, 10);
        const auto lines = roof.run();
        EXPECT_EQ(lineWithNote(lines, c.stickFramed ? "(Roof Bracing)" : "(Truss Bracing)"), c.expected);
    }
}

// The lines between the bracing line's empty line and the roof sheathing line.
std::vector<std::string> fasciaGroup(const std::vector<std::string>& lines)
{
    // The scan has two states. Lines are dropped until a bracing line is met and collected from
    // then on, until the roof sheathing line ends the scan. Empty lines inside the group are kept,
    // because the tests check them too.
    std::vector<std::string> group;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The ending is shared by the truss and the roof bracing notes, so the helper works for
        // both kinds of roof.
        if (lines[i].ends_with("Bracing)")) {
            inside = true;
            // Past the bracing line's price line, when there is one, and its empty line.
            while (i + 1 < lines.size() && !lines[++i].empty()) {
            }
            // Here the index rests on the empty line that closes the bracing, and the loop's own
            // increment steps past it to the first line of the group.
            continue;
        }
        if (lines[i].ends_with("(Roof Sheathing)"))
            break;
        if (inside)
            group.push_back(lines[i]);
    }
    return group;
}

// The fascia size text is searched for each known size, with upper and lower case kept apart, so
// one text can match more than once. The group ends with an empty line even when nothing matched.
// For 1X6, 100 ft gives floor(100 x 2.25 / 16 + 0.5) = 14.
TEST(PrintRoofSystem, FasciaBackingByFasciaSize)
{
    const std::string band = "2X4- 16 SPF #2 SYP";
    struct Case {
        const char* name;
        const char* fasciaSize;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"1X6: floor(14.5625) band pieces", "1X6", {takeoffRow(" 14 pcs.", band, " (Band, Barges)"), ""}},
        {"1X8: 2X4 and 2X6 with an empty line between", "1X8",
         {takeoffRow(" 8 pcs.", band, " (Band, Barges)"), "",
          takeoffRow(" 7 pcs.", "2X6- 16 #2 SYP", " (Band, Barges)"), ""}},
        {"2X6: blocking", "2X6", {takeoffRow(" 8 pcs.", band, " (Blocking)"), ""}},
        {"2X8: blocking", "2X8", {takeoffRow(" 8 pcs.", band, " (Blocking)"), ""}},
        {"2X10: no line but the empty one", "2X10", {""}},
        {"lower case matches nothing", "1x6", {""}},
        {"independent tests: band and blocking, no line between", "1X6 ON 2X8",
         {takeoffRow(" 14 pcs.", band, " (Band, Barges)"), takeoffRow(" 8 pcs.", band, " (Blocking)"), ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().FasciaFeet = 100;
        roof.specs().FasciaSize = stored(c.fasciaSize);
        EXPECT_EQ(fasciaGroup(roof.run()), c.expected);
    }
}

// Slot 48 belongs to the use and not to the board. At 50 % it lifts both band lines, 8 to 12 and 7
// to 10.5, printed as 10, while the blocking made of the same 2X4 keeps its 8 pieces and has no
// star.
TEST(PrintRoofSystem, FasciaBackingAdjustedBySlots48And50)
{
    RoofFixture roof;
    roof.specs().FasciaFeet = 100;
    roof.specs().FasciaSize = stored("1X8 2X6");
    roof.setAdjustment(48, 50);
    roof.setAdjustment(49, 100);  // not read by the roof
    const std::string band = "2X4- 16 SPF #2 SYP";
    EXPECT_EQ(fasciaGroup(roof.run()),
              (std::vector<std::string>{takeoffRow(" 12 pcs.", band, "*(Band, Barges)"), "",
                                        takeoffRow(" 10 pcs.", "2X6- 16 #2 SYP", "*(Band, Barges)"),
                                        takeoffRow(" 8 pcs.", band, " (Blocking)"), ""}));
}

TEST(PrintRoofSystem, PricedFasciaBackingKeepsOnePageBreakCallForTheGroup)
{
    RoofFixture roof;
    roof.specs().FasciaFeet = 100;
    roof.specs().FasciaSize = stored("1X8 2X6");
    // The five prices of each item differ, so the printed 6.25 and 7.00 show that the first one is
    // used.
    roof.report.prices = priceTables({
        {"2X4- 16 SPF #2 SYP", "2416SPF", {"6.25", "6.00", "5.75", "5.50", "5.25"}, "2X4 16' SPF"},
        {"2X6- 16 #2 SYP", "2616", {"7.00", "6.75", "6.50", "6.25", "6.00"}, "2X6 16' #2 SYP"},
    });
    const std::string band = "2X4- 16 SPF #2 SYP";
    // Each price line follows its own takeoff line; the empty lines are the 1X8 pair's call
    // and the call that closes the group, none after the second band line by itself.
    EXPECT_EQ(fasciaGroup(roof.run(RoofSystemBit | PricesBit)),
              (std::vector<std::string>{takeoffRow(" 8 pcs.", band, " (Band, Barges)"),
                                        priceRow("2416SPF", "2X4 16' SPF", "6.25", "50.00"), "",
                                        takeoffRow(" 7 pcs.", "2X6- 16 #2 SYP", " (Band, Barges)"),
                                        priceRow("2616", "2X6 16' #2 SYP", "7.00", "49.00"),
                                        takeoffRow(" 8 pcs.", band, " (Blocking)"),
                                        priceRow("2416SPF", "2X4 16' SPF", "6.25", "50.00"), ""}));
    // 18 + title 2 + truss bracing 3 (0 pieces, priced 0.00) + group 7 (three price lines,
    // two calls) + sheathing, clips, felt, roofing, edge 2 each + sub total 5.
    EXPECT_EQ(roof.report.state.LineCount, 45);
    // 8 x 6.25 + 7 x 7.00 + 8 x 6.25 = 149. The truss bracing is priced for 0 pieces, and the
    // items without a price entry add nothing.
    EXPECT_EQ(roof.report.state.GrandTotal, 149.0);
}

// Clips are area / 8 + 0.5, stored as a whole number with halves going to even. Up to 250 clips
// take one box, 251 to 624 take two and 625 takes three. The areas are chosen to land on both
// sides of these limits.
TEST(PrintRoofSystem, SheathingAndClipsByRoofArea)
{
    struct Case {
        const char* name;
        int roofArea;
        int slot52;
        // The unit is part of the expected text, since it changes from Box to Boxes above one.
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
        // The percentage is applied to the clips before the boxes are worked out: 250 clips at 10
        // % become 275 and need a second box.
        roof.setAdjustment(52, c.slot52);
        EXPECT_EQ(lineWithNote(roof.run(), "(Sheathing Clips)"),
                  takeoffRow(c.boxes, "PLYCLIPS", c.slot52 == 0 ? ' ' : '*', "(Sheathing Clips)"));
    }
    // Sheathing is checked apart from the table because slot 52 belongs to the clips. 2000 x 1.1 /
    // 32 + 0.5 = 69.25 gives 69 sheets.
    RoofFixture roof;
    roof.specs().RoofArea = 2000;
    EXPECT_EQ(lineWithNote(roof.run(), "(Roof Sheathing)"), takeoffRow(" 69 pcs.", "1/2 CDX", " (Roof Sheathing)"));
}

// A roll of #15 covers 400 sq ft and a roll of #30 covers 200. Roofing choices below 4, including
// 0 for none, take #15, and choice 4 takes #30.
TEST(PrintRoofSystem, FeltRollsRoundUpForEveryRoofArea)
{
    struct Case {
        const char* name;
        int roofArea;
        int roofingNo;
        std::string expected;
    };
    const Case cases[] = {
        {"2000 sq ft: 5 rolls of #15", 2000, 1, takeoffRow(" 5 ea.", "#15 FELT ROLL", " (Underlay-Roof)")},
        {"2001 sq ft: 6 rolls", 2001, 1, takeoffRow(" 6 ea.", "#15 FELT ROLL", " (Underlay-Roof)")},
        {"0 sq ft: 0 rolls", 0, 1, takeoffRow(" 0 ea.", "#15 FELT ROLL", " (Underlay-Roof)")},
        {"no roofing chosen counts as bundles", 401, 0, takeoffRow(" 2 ea.", "#15 FELT ROLL", " (Underlay-Roof)")},
        {"roofing by the square: 10 rolls of #30", 2000, 4, takeoffRow(" 10 ea.", "#30 FELT ROLL", " (Underlay-Roof)")},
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
        // One square foot over a full roll is the tightest case: 2001 / 400 + 0.9975 = 6 exactly.
        // Floating-point error could drop such a sum below the whole number, so each area is run
        // instead of a sample.
        for (int area = 0; area <= 32767; ++area) {
            roof.specs().RoofArea = static_cast<std::int16_t>(area);
            const std::string felt = lineWithNote(roof.run(), "(Underlay-Roof)");
            // The expected count uses whole-number division, so it shares no rounding with the
            // formula under test: (2001 + 399) / 400 = 6.
            const int rolls = (area + perRoll - 1) / perRoll;
            // The text before the unit is compared as a whole, so 1 roll cannot pass for 10.
            // ASSERT ends the test at the first wrong area instead of reporting thousands.
            ASSERT_EQ(felt.substr(0, felt.find(" ea.")), " " + std::to_string(rolls)) << "area " << area;
        }
    }
}

// The quantity starts from squares of 90 sq ft: 2000 / 90 = 22.2, times 3 gives 67 bundles and
// times 4 gives 89, while choice 4 orders the 22 squares themselves. Bundle items get ROOFING
// added to the stored name; squares print the name alone.
TEST(PrintRoofSystem, RoofingAndRoofEdgeByRoofingChoice)
{
    struct Case {
        const char* name;
        int roofingNo;
        const char* roofing;
        std::string roofingLine;
        std::string edgeLine;  // empty: none
    };
    const std::string edge = takeoffRow(" 12 pcs.", "10 ft. GALV.-STYLE T", " (Roof Edge)");
    const Case cases[] = {
        {"choice 1: 3 bundles a square of 90", 1, "25 YR. 3-TAB",
         takeoffRow(" 67 bdls.", "25 YR. 3-TAB ROOFING", " (Shingles)"), edge},
        {"choice 2: 3 bundles", 2, "25 YR. 3-TAB",
         takeoffRow(" 67 bdls.", "25 YR. 3-TAB ROOFING", " (Shingles)"), edge},
        {"choice 3: 4 bundles", 3, "ARCH. 30 YR.",
         takeoffRow(" 89 bdls.", "ARCH. 30 YR. ROOFING", " (Shingles)"), edge},
        {"no choice: bundles", 0, "25 YR. 3-TAB", takeoffRow(" 67 bdls.", "25 YR. 3-TAB ROOFING", " (Shingles)"), edge},
        {"choice 4: squares, no roof edge", 4, "METAL 26 GA.", takeoffRow(" 22 Sqr.", "METAL 26 GA.", " (Roof Cover)"),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoofFixture roof;
        roof.specs().RoofArea = 2000;
        // The fascia length is set for choice 4 too, so the missing roof edge there comes from the
        // roofing choice and not from a length of 0.
        roof.specs().FasciaFeet = 100;
        roof.specs().RoofingNo = static_cast<std::int16_t>(c.roofingNo);
        roof.specs().Roofing = stored(c.roofing);
        const auto lines = roof.run();
        // The note on the roofing line depends on the choice as well, so the line is looked up by
        // the note that belongs to it.
        const std::string roofingLine = c.roofingNo > 3 ? lineWithNote(lines, "(Roof Cover)") : lineWithNote(lines, "(Shingles)");
        EXPECT_EQ(roofingLine, c.roofingLine);
        EXPECT_EQ(lineWithNote(lines, "(Roof Edge)"), c.edgeLine);
        // The section ends with the roofing line, its empty line, the edge line when ordered and its empty line.
        std::vector<std::string> expectedTail{roofingLine, ""};
        if (!c.edgeLine.empty())
            expectedTail.push_back(c.edgeLine);
        expectedTail.push_back("");
        // The tail is taken by stepping back from the end, which needs at least that many lines.
        ASSERT_GE(lines.size(), expectedTail.size());
        // Comparing the whole tail also proves that nothing is printed after the roof edge and
        // that choice 4 leaves no second empty line where the edge would be.
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expectedTail.size()), lines.end()), expectedTail);
    }
}

// A price is found by the item text as it is printed, so each expected price line proves which key
// was looked up. The decoy costs 1.00, so a lookup with the bundle name would show in both the
// price line and the total.
TEST(PrintRoofSystem, WallSheathingFeltAndSquaresArePricedByTheirOwnKeys)
{
    RoofFixture roof;
    roof.specs().GableArea = 320;
    roof.specs().WallCoverNo = 5;
    roof.specs().RoofArea = 2000;
    roof.specs().RoofingNo = 4;
    roof.specs().Roofing = stored(RoofPickTexts::Metal);
    roof.report.prices = priceTables({
        samePriceItem("4X8-1/2 OSB", "OSB12", "12.00", "1/2 OSB 4X8"),
        samePriceItem("#30 FELT ROLL", "FELT30", "30.00", "#30 FELT"),
        // Squares are priced by the roofing name alone, never with " ROOFING".
        samePriceItem("METAL 26 GA. ROOFING", "DECOY", "1.00", "WRONG ITEM"),
        samePriceItem("METAL 26 GA.", "MET26", "80.00", "METAL 26 GA PER SQ"),
    });
    const auto lines = roof.run(RoofSystemBit | PricesBit);
    // Returns the line right below the one with the given note. When there is none it returns a
    // message, which makes the failed comparison say what was missing.
    const auto priceLineAfter = [&lines](std::string_view note) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].ends_with(note))
                return lines[i + 1];
        }
        return std::string("no line with ") + std::string(note);
    };
    EXPECT_EQ(priceLineAfter("(Gable Sheathing)"), priceRow("OSB12", "1/2 OSB 4X8", "12.00", "132.00"));
    EXPECT_EQ(priceLineAfter("(Underlay-Roof)"), priceRow("FELT30", "#30 FELT", "30.00", "300.00"));
    EXPECT_EQ(priceLineAfter("(Roof Cover)"), priceRow("MET26", "METAL 26 GA PER SQ", "80.00", "1,760.00"));
    // 11 x 12.00 + 10 x 30.00 + 22 x 80.00 = 2192. The clips and the other lines have no price
    // item here and add nothing.
    EXPECT_EQ(roof.report.state.GrandTotal, 2192.0);
}

// The mask asks for prices and other sections but not for the roof, so the price bit must not
// bring the section out by itself.
TEST(PrintRoofSystem, MaskWithoutTheRoofBitPrintsNothing)
{
    RoofFixture roof;
    roof.specs().RoofArea = 2000;
    EXPECT_TRUE(roof.run(SpecificationsBit | ExteriorTrimBit | PricesBit).empty());
    // 18 is the count a report starts with here, before the title is added, so the skipped section
    // has not moved the page position either.
    EXPECT_EQ(roof.report.state.LineCount, 18);
}

}  // namespace
}  // namespace qv::test

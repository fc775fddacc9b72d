/*
 * Checks the second-floor wall section, first alone and then in sequence with the first-floor
 * walls and the second-floor floor. Most tests start from the two-story crawl plan, change a few
 * fields, run the section through printWalls or a shared example checker, and compare whole
 * printed rows. Bracing gets the closest attention because its choice also changes the sheathing
 * count and the price key. The last tests run full plans against golden lists and push numeric
 * fields to their upper limit.
 */
#include "matlist/sections.h"

#include "support/matlist_run.h"
#include "support/walls_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace qv::test {
namespace {

// One bit for each of the three sections that the golden and field-limit tests run together. Those
// sections print nothing without their bit, so this mask and the list of functions passed to
// runSections have to agree.
constexpr std::uint16_t WallsAndUpperFloors = FirstFloorWallBit | SecondFloorFloorBit | SecondFloorWallBit;

// Leaves prices off unless the caller adds PricesBit. The fixture is changed by the run, which
// lets tests read its line count and its adjustment mark afterwards.
std::vector<std::string> printWalls(ReportFixture& fixture, std::uint16_t mask = SecondFloorWallBit)
{
    return runSections(fixture, mask, {PrintSecondFloorWallSystem});
}

// The two-story crawl's upper floor: 2X6-92 5/8 studs, 140 ft outside, 100 ft inside,
// 4 corners, corner sheets of 1/2 CDX, 7/16 OSB sheathing.
TEST(PrintSecondFloorWallSystem, WorkedExamples)
{
    // Studs are feet x 1.1: 140 gives 154 outside, 100 gives 110 inside. Outside plates are 140 x
    // 5.5 / 16 = 48.1, printed 48. Inside plates are split over two lengths, 100 x 3.3 / 14 = 23.6
    // and 100 x 2.2 / 12 = 18.3, printed 24 and 18. Corner braces are two a corner. Blocking is
    // inside feet / 12, here 8. Sheathing is wall length x wall height / sheet area, less 4 ft of
    // wall at each corner when corner sheets are used: (140 - 16) x 9 / 32 = 34.9, printed 35.
    const std::vector<WorkedExample> examples = {
        {"2X6 92 5/8 with corner sheets: 2X4 interior studs, 9 ft wall, 8 ft OSB sheets", [](EstimateRecord&) {},
         {at(30, "2nd FLOOR - WALL SYSTEM"),
          takeoffRow(" 154 ea.", "2X6-92 5/8 INCH SPF STUDS", " (Wall Studs Ext)"),
          takeoffRow(" 110 ea.", "2X4-92 5/8 INCH SPF STUDS", " (Wall Studs Int)"),
          takeoffRow(" 48 pcs.", "2X6- 16 #2 SYP", " (Shoe, Plates Ext)"),
          takeoffRow(" 24 pcs.", "2X4- 14 SPF #2", " (Shoe, Plates Int)"),
          takeoffRow(" 18 pcs.", "2X4- 12 SPF #2", " (Shoe, Plates Int)"),
          takeoffRow(" 8 pcs.", "1/2 CDX", " (Corner Braces)"),
          takeoffRow(" 8 pcs.", "1X4-12 #2C SYP", " (Bracing, Blk.)"),
          takeoffRow(" 35 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"let-in bracing",
         [](EstimateRecord& e) { choose(e.Specs.BracingNo, e.Specs.Bracing, 1, "1X4 LET-IN BRACING"); },
         {takeoffRow(" 16 pcs.", "1X4 LET-IN BRACING", " (Bracing, Blk.)"),
          takeoffRow(" 39 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {"(Corner Braces)"}},
        {"metal bracing",
         [](EstimateRecord& e) { choose(e.Specs.BracingNo, e.Specs.Bracing, 2, "DIAG. METAL BRACING"); },
         {takeoffRow(" 16 pcs.", "DIAG. METAL BRACING", " (Bracing, Blk.)")},
         {"(Corner Braces)"}},
        {"E 0 still prints studs, plates and sheathing",
         [](EstimateRecord& e) {
             // A zero outside length does not suppress its lines; they print with 0, unlike the
             // inside studs and plates, which disappear when there is no inside wall to frame.
             e.Specs.ExtWallFeet2 = 0;
             // Let-in bracing takes nothing off the sheathing, so the expected sheet count is
             // exactly 0; corner sheets would have made it negative.
             choose(e.Specs.BracingNo, e.Specs.Bracing, 1, "1X4 LET-IN BRACING");
         },
         {takeoffRow(" 0 ea.", "2X6-92 5/8 INCH SPF STUDS", " (Wall Studs Ext)"),
          takeoffRow(" 0 pcs.", "2X6- 16 #2 SYP", " (Shoe, Plates Ext)"),
          takeoffRow(" 0 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"E 100 with 92 studs and OSB, let-in: 28 sheets",
         [](EstimateRecord& e) {
             // With let-in bracing the full length counts: 100 x 9 / 32 = 28.1, printed 28. The
             // next example keeps corner sheets, so 16 ft come off and 84 x 9 / 32 = 23.6 prints
             // as 24.
             e.Specs.ExtWallFeet2 = 100;
             choose(e.Specs.BracingNo, e.Specs.Bracing, 1, "1X4 LET-IN BRACING");
         },
         {takeoffRow(" 28 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"E 100 with corner sheets on 4 corners: 24 sheets", [](EstimateRecord& e) { e.Specs.ExtWallFeet2 = 100; },
         {takeoffRow(" 24 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"104 studs: 104 5/8 inch, 10 ft wall, 2X4 plates of SPF",
         [](EstimateRecord& e) {
             // The stud text sets three things at once: the printed stud, the plate width and the
             // wall height. Here the plates turn to 2X4 in SPF, and the 10 ft wall needs 140 x 10
             // / 32 = 43.75 sheets, printed 44.
             e.Specs.StudType2 = stored("2X4-104 5/8 INCH");
             choose(e.Specs.BracingNo, e.Specs.Bracing, 1, "1X4 LET-IN BRACING");
         },
         {takeoffRow(" 154 ea.", "2X4-104 5/8 INCH SPF STUDS", " (Wall Studs Ext)"),
          takeoffRow(" 48 pcs.", "2X4- 16 SPF #2", " (Shoe, Plates Ext)"),
          takeoffRow(" 44 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"a stud of no known length is the 105 inch one on a 10 ft wall",
         [](EstimateRecord& e) {
             // A length the section does not recognise is replaced by 105 inches in the printed
             // text, for outside and inside studs alike. The 2X6 width is still taken from the
             // text, while the inside studs stay 2X4.
             e.Specs.StudType2 = stored("2X6-116 5/8 INCH");
             choose(e.Specs.BracingNo, e.Specs.Bracing, 1, "1X4 LET-IN BRACING");
         },
         {takeoffRow(" 154 ea.", "2X6-105 INCH SPF STUDS", " (Wall Studs Ext)"),
          takeoffRow(" 110 ea.", "2X4-105 INCH SPF STUDS", " (Wall Studs Int)"),
          takeoffRow(" 44 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"93 studs: 93 inch on a 9 ft wall",
         [](EstimateRecord& e) {
             // Printed as a plain 93 inches and not turned into 92 5/8, though both stand for the
             // same 9 ft wall and give 39 sheets.
             e.Specs.StudType2 = stored("2X4-93 INCH");
             choose(e.Specs.BracingNo, e.Specs.Bracing, 1, "1X4 LET-IN BRACING");
         },
         {takeoffRow(" 154 ea.", "2X4-93 INCH SPF STUDS", " (Wall Studs Ext)"),
          takeoffRow(" 39 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"sheathing that is not OSB: 9 ft sheets",
         [](EstimateRecord& e) {
             // Any sheet of 4X9 covers 36 sq ft, so on a 9 ft wall the count is simply length / 4:
             // 140 / 4 = 35. The prefix changes from 4X8- to 4X9- along with it.
             e.Specs.WallSheathing = stored("1/2 CDX");
             choose(e.Specs.BracingNo, e.Specs.Bracing, 1, "1X4 LET-IN BRACING");
         },
         {takeoffRow(" 35 pcs.", "4X9- 1/2 CDX", " (Wall Sheathing)")},
         {}},
        {"corner sheets with no corners: no brace, no blocking, full sheathing",
         [](EstimateRecord& e) { e.Specs.CornerCount2 = 0; },
         {takeoffRow(" 39 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {"(Corner Braces)", "(Bracing, Blk.)"}},
        {"no bracing chosen: full sheathing",
         [](EstimateRecord& e) { choose(e.Specs.BracingNo, e.Specs.Bracing, 0, ""); },
         {takeoffRow(" 39 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {"(Corner Braces)", "(Bracing, Blk.)"}},
        {"field framed with only knee walls: interior studs and plates, bracing without them",
         [](EstimateRecord& e) {
             // The field-framed flag is what lets knee walls count as inside walls; the plan type
             // is repeated because the assignment replaces all flags.
             e.CheckFlags = PlanTypeFlags::Crawl2Story | PlanTypeFlags::HalfStoryFieldFramed;
             e.Specs.IntWallFeet2 = 0;
             // Studs and plates use inside plus knee wall feet: 0 + 40 gives 44 studs. Blocking
             // uses the inside walls alone, so with none of them its line is dropped while the
             // corner braces remain.
             e.Specs.KneeWallFeet = 40;
         },
         {takeoffRow(" 44 ea.", "2X4-92 5/8 INCH SPF STUDS", " (Wall Studs Int)"),
          takeoffRow(" 9 pcs.", "2X4- 14 SPF #2", " (Shoe, Plates Int)"),
          takeoffRow(" 7 pcs.", "2X4- 12 SPF #2", " (Shoe, Plates Int)"),
          takeoffRow(" 8 pcs.", "1/2 CDX", " (Corner Braces)")},
         {"(Bracing, Blk.)"}},
        {"knee walls of a plan not field framed are not framed",
         [](EstimateRecord& e) {
             e.Specs.IntWallFeet2 = 0;
             // The same 40 ft as in the example before, but without the field-framed flag it is
             // ignored and no inside framing is printed.
             e.Specs.KneeWallFeet = 40;
         },
         {},
         {"(Wall Studs Int)", "(Shoe, Plates Int)"}},
        {"more corner deduction than wall: a negative count, printed as computed",
         [](EstimateRecord& e) {
             // Four corners take off 16 ft, more than the wall has. With 9 ft sheets that is (10 -
             // 16) / 4 = -1.5, printed as -1: the count is neither held at 0 nor left out.
             e.Specs.ExtWallFeet2 = 10;
             e.Specs.WallSheathing = stored("1/2 CDX");
         },
         {takeoffRow("-1 pcs.", "4X9- 1/2 CDX", " (Wall Sheathing)")},
         {}},
    };
    checkWorkedExamples(twoStoryCrawlEstimate, SecondFloorWallBit, {PrintSecondFloorWallSystem}, examples);
}

TEST(PrintSecondFloorWallSystem, BracingIsNeverAdjustedNorMarked)
{
    ReportFixture fixture;
    fixture.estimate = twoStoryCrawlEstimate();
    fixture.estimate.Specs.ExtWallFeet2 = 0;  // no page break: the state shows the marks
    fixture.setAdjustment(0, 0);
    // Slots 36 to 40 stay at 0 and the other slots in this loop get 50 percent, so a changed
    // bracing count or a mark on the page would show that a bracing line had picked up an
    // adjustment.
    for (int slot = 1; slot <= 94; ++slot)
        fixture.setAdjustment(slot, slot >= 36 && slot <= 40 ? 0 : 50);
    auto lines = printWalls(fixture);
    EXPECT_TRUE(printsLine(lines, takeoffRow(" 8 pcs.", "1/2 CDX", " (Corner Braces)")));
    EXPECT_TRUE(printsLine(lines, takeoffRow(" 8 pcs.", "1X4-12 #2C SYP", " (Bracing, Blk.)")));
    // The flag is checked as well as the rows, since a line could print the right count and still
    // mark the page.
    EXPECT_FALSE(fixture.state.AdjustedOnPage);

    ReportFixture adjusted;
    adjusted.estimate = twoStoryCrawlEstimate();
    // The other half of the proof: slot 40 does reach the sheathing line and set the flag. Ten
    // percent of 35 is 3.5, and the fraction is dropped.
    adjusted.setAdjustment(40, 10);  // 35 sheets + 3
    lines = printWalls(adjusted);
    EXPECT_TRUE(printsLine(lines, takeoffRow(" 38 pcs.", "4X8- 7/16 OSB", "*(Wall Sheathing)")));
    EXPECT_TRUE(adjusted.state.AdjustedOnPage);
}

// The bracing lines print one text and are priced under another.
TEST(PrintSecondFloorWallSystem, BracingPriceKeys)
{
    // Each case picks a bracing choice and text, then names the note of the line to look for and
    // the price key expected under it. Choice 3 appears twice because it prints two lines with
    // different keys.
    struct Case {
        const char* name;
        int bracingNo;
        const char* bracing;
        const char* note;
        const char* sku;
    };
    const Case cases[] = {
        {"let-in priced under its own text", 1, "1X4-12 #2 SYP", "(Bracing, Blk.)", "1412SYP"},
        {"metal bracing under the metal brace", 2, "METAL STRAP", "(Bracing, Blk.)", "MB10"},
        {"corner brace under 4X8- and its text", 3, "1/2 CDX", "(Corner Braces)", "CDX48"},
        {"blocking of grade #2C under the #2 item", 3, "1/2 CDX", "(Bracing, Blk.)", "1412SYP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = twoStoryCrawlEstimate();
        // Number and text are set together: the number decides which lines are printed and the
        // text is what they show, which for choice 2 is not the text used to find the price.
        choose(fixture.estimate.Specs.BracingNo, fixture.estimate.Specs.Bracing, c.bracingNo, c.bracing);
        fixture.prices = priceTables(wallsPriceItems());
        const auto lines = printWalls(fixture, SecondFloorWallBit | PricesBit);
        EXPECT_TRUE(pricedUnder(lines, c.note, c.sku));
    }
}

TEST(PrintSecondFloorWallSystem, MaskBitClearPrintsNothing)
{
    ReportFixture fixture;
    fixture.estimate = twoStoryCrawlEstimate();
    // Every other bit is set, so the result must be empty because of this section's own bit and
    // not for want of any other.
    EXPECT_TRUE(printWalls(fixture, 0xFFFF & ~SecondFloorWallBit).empty());
    EXPECT_EQ(fixture.state.LineCount, 20);
}

// The three wall and upper-floor sections in the driver's order, against lists worked out by hand.
TEST(PrintSecondFloorWallSystem, GoldenUpperFloorPlans)
{
    struct Case {
        const char* golden;
        EstimateRecord (*plan)();
        bool priced;
        // Pairs of slot and percentage, used to show adjusted and unadjusted lines in the same
        // golden list.
        std::vector<std::pair<int, int>> adjustments;
    };
    const Case cases[] = {
        {"walls_two_story_crawl.txt", twoStoryCrawlEstimate, false, {}},
        {"walls_two_story_crawl_priced.txt", twoStoryCrawlEstimate, true, {{30, 5}, {40, 10}}},
        {"walls_attic_trusses.txt", atticTrussEstimate, false, {{23, 15}}},
        {"walls_field_framed_priced.txt", fieldFramedEstimate, true, {{35, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        ReportFixture fixture;
        fixture.estimate = c.plan();
        fixture.prices = priceTables(wallsPriceItems());
        fixture.setAdjustments(c.adjustments);
        // Prices are loaded for every case, but only this bit makes them print, so the unpriced
        // cases also show that loaded tables alone change nothing.
        const std::uint16_t mask = WallsAndUpperFloors | (c.priced ? PricesBit : 0);
        // The order of the functions is part of what is compared: all three share one fixture, so
        // each section continues on the page where the last one stopped.
        const auto lines = runSections(fixture, mask, {PrintFirstFloorWallSystem, PrintSecondFloorFloorSystem,
                                                       PrintSecondFloorWallSystem});
        EXPECT_TRUE(matchesGolden(c.golden, lines));
    }
}

// Every measurement at 32767 on a field-framed plan (interior and knee walls 65,534 ft).
TEST(PrintSecondFloorWallSystem, TopOfTheFieldRangesPrintsEveryLine)
{
    struct Case {
        const char* name;
        int bracingNo;
        std::vector<std::string> printed;
    };
    // These rows are the same for both bracing cases. Inside and knee walls add up to 65,534 ft,
    // which no longer fits a signed 16-bit number: x 1.1 gives 72087 studs.
    const std::vector<std::string> studsAndPlates = {
        takeoffRow(" 36044 ea.", "2X6-92 5/8 INCH SPF STUDS", " (Wall Studs Ext)"),
        takeoffRow(" 72087 ea.", "2X4-92 5/8 INCH SPF STUDS", " (Wall Studs Int)"),
        takeoffRow(" 11264 pcs.", "2X6- 16 #2 SYP", " (Shoe, Plates Ext)"),
        takeoffRow(" 15447 pcs.", "2X4- 14 SPF #2", " (Shoe, Plates Int)"),
        takeoffRow(" 12015 pcs.", "2X4- 12 SPF #2", " (Shoe, Plates Int)"),
    };
    // Corner sheets take 4 ft from each of 32767 corners, far more than the wall has: (32767 -
    // 131068) x 9 / 32 = -27647. Let-in bracing puts braces and blocking on one line, 65534 +
    // 2730.6 = 68265, and leaves the sheathing at 9216.
    const Case cases[] = {
        {"corner sheets", 3,
         {takeoffRow(" 65534 pcs.", "1/2 CDX", " (Corner Braces)"),
          takeoffRow(" 2731 pcs.", "1X4-12 #2C SYP", " (Bracing, Blk.)"),
          takeoffRow("-27647 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")}},
        {"let-in bracing", 1,
         {takeoffRow(" 68265 pcs.", "1/2 CDX", " (Bracing, Blk.)"),
          takeoffRow(" 9216 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        EstimateRecord& e = fixture.estimate;
        e = twoStoryCrawlEstimate();
        e.CheckFlags = PlanTypeFlags::Crawl2Story | PlanTypeFlags::HalfStoryFieldFramed;
        for (std::int16_t* field :
             {&e.Specs.ExtWallFeet2, &e.Specs.IntWallFeet2, &e.Specs.KneeWallFeet, &e.Specs.CornerCount2})
            *field = 32767;
        // Only the number changes here, so the let-in case still prints the plan's own bracing
        // text, 1/2 CDX, under the bracing note.
        e.Specs.BracingNo = static_cast<std::int16_t>(c.bracingNo);
        const auto lines = printWalls(fixture);
        for (const auto& line : studsAndPlates)
            EXPECT_TRUE(printsLine(lines, line));
        for (const auto& line : c.printed)
            EXPECT_TRUE(printsLine(lines, line));
    }
}

// Every whole-number field of the specifications at 32767, choices included, through the three
// sections: every takeoff line prints a whole listing-form quantity, however wide.
TEST(PrintSecondFloorWallSystem, EveryNumericFieldAtTheTopOfItsRange)
{
    const std::int16_t plans[] = {
        PlanTypeFlags::Slab2Story | PlanTypeFlags::HalfStoryAtticTrusses,
        PlanTypeFlags::Crawl2Story,
        PlanTypeFlags::Crawl2Story | PlanTypeFlags::HalfStoryFieldFramed,
    };
    // A sign place holding a blank or a minus, then digits only, then the unit. A quantity in
    // exponent form or with a decimal point does not match.
    const std::regex quantity(R"(^[ -][0-9]+ [a-z]+\.? ?)");
    for (const std::int16_t flags : plans) {
        SCOPED_TRACE(flags);
        ReportFixture fixture;
        fixture.estimate = twoStoryCrawlEstimate();
        fixture.estimate.CheckFlags = flags;
        EstimateSpecs& specs = fixture.estimate.Specs;
        // Walks the layout table instead of naming fields, so a numeric field added to that table
        // is covered without changing this test. Choice numbers are set to 32767 too, which sends
        // out-of-range choices through all three sections.
        for (const auto& field : EstimateSpecsLayout) {
            if (field.kind == FieldKind::Int16)
                specs.*field.number = 32767;
            if (field.kind == FieldKind::Lengths)
                (specs.*field.lengths).fill(32767);
        }
        fixture.prices = priceTables(wallsPriceItems());
        const auto lines = runSections(fixture, WallsAndUpperFloors | PricesBit,
                                       {PrintFirstFloorWallSystem, PrintSecondFloorFloorSystem,
                                        PrintSecondFloorWallSystem});
        int takeoffLines = 0;
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
            // Picks out takeoff rows by their shape: a note in brackets after a blank, and a line
            // long enough to reach the note column. No adjustment is set, so no note begins with a
            // star and escapes the search.
            const bool takeoffLine = line.find(" (") != std::string::npos && line.size() >= 60 &&
                                     line.find("Sub Total") == std::string::npos;
            if (takeoffLine) {
                ++takeoffLines;
                EXPECT_TRUE(std::regex_search(line, quantity)) << line;
            }
        }
        // Keeps the loop from passing on an almost empty list, where few rows or none would have
        // been held against the pattern.
        EXPECT_GE(takeoffLines, 30);
        const std::string nails = nailRow(" 2952 lbs.", " 144648 ", "16d COMMON NAILS", " (2nd Flr. Nails)");
        EXPECT_TRUE(printsLine(lines, nails));
        // A bracing choice of 32767 still prints corner braces, two for each of 32767 corners, so
        // a number above the known choices is treated here like corner sheets.
        EXPECT_TRUE(printsLine(lines, takeoffRow(" 65534 pcs.", "1/2 CDX", " (Corner Braces)")));
    }
}

}  // namespace
}  // namespace qv::test

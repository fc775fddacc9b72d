/*
 * Checks the first-floor wall takeoff by running PrintFirstFloorWallSystem on a known slab house
 * and comparing the printed lines with expected text. A test fills a fresh ReportFixture with the
 * estimate, changes fields, adjustments or prices, and gets the lines back from printWalls or
 * hands the whole job to checkWorkedExamples. The fixture must be set up before the run, and its
 * state afterwards shows side effects such as the footnote flag and the grand total. The last test
 * reads the shipped pick lists instead, because stored texts and list positions steer the choices
 * tested here.
 */
#include "matlist/sections.h"

#include "records/byte_codec.h"
#include "refdata/reference_sources.h"
#include "support/matlist_run.h"
#include "support/walls_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace qv::test {
namespace {

// Takes the fixture by reference so that a test can still read fixture.state after the run. The
// default mask switches on the wall section without prices; a priced run must add PricesBit
// itself.
std::vector<std::string> printWalls(ReportFixture& fixture, std::uint16_t mask = FirstFloorWallBit)
{
    return runSections(fixture, mask, {PrintFirstFloorWallSystem});
}

// The slab house with garage: 160 ft outside, 130 ft inside, 6 corners, 2X4-92 5/8 studs.
TEST(PrintFirstFloorWallSystem, WorkedExamples)
{
    // Each entry holds a title, a change to the base house, lines that must print, and texts that
    // must not appear. The line lists are partial: a case names just the lines its change affects.
    // The closing parenthesis in an absent text matters, since "(Shoe)" must be missing on a crawl
    // space while " (Shoe, Plates Ext)" prints.
    const std::vector<WorkedExample> examples = {
        {"2X4 92 on a slab: one shoe line for both walls, 2X4 SPF plates, 8 ft walls",
         [](EstimateRecord&) {},
         {takeoffRow(" 20 pcs.", "2X4- 16 TREATED", " (Shoe)"),
          takeoffRow(" 176 ea.", "2X4-92 5/8 INCH SPF STUDS", " (Ext Wall Studs)"),
          takeoffRow(" 143 ea.", "2X4-92 5/8 INCH SPF STUDS", " (Int Wall Studs)"),
          takeoffRow(" 45 pcs.", "2X4- 16 SPF #2", " (Plates, Blk. Ext)"),
          takeoffRow(" 25 pcs.", "2X4- 14 SPF #2", " (Plates, Blk. Int)"),
          takeoffRow(" 20 pcs.", "2X4- 12 SPF #2", " (Plates, Blk. Int)"),
          takeoffRow(" 23 pcs.", "1X4 LET-IN BRACING", " (Bracing, Blk.)"),
          takeoffRow(" 6 pcs.", "2X10- 16 #2 SYP", " (Headers, Beams)"),
          takeoffRow(" 40 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)"),
          takeoffRow(" 1 rolls", "9'X 190' HOUSE WRAP", " (House Wrap)")},
         {"(Shoe Ext wall)", "(Shoe Int wall)"}},
        {"X6 and 104 on a slab: 2X6 and 2X4 shoes, 2X6 plates of the framing grade, 9 ft walls",
         [](EstimateRecord& e) {
             // The 104 stud makes the wall 9 ft high, so sheathing is 160 x 9 / 32 = 45 sheets
             // against 40 at 8 ft. The interior stud keeps the length but stays 2X4, which is why
             // the shoe splits into 11 pieces of 2X6 and 9 of 2X4.
             choose(e.Specs.StudTypeNo, e.Specs.StudType, 9, "2X6-104 5/8 INCH");
         },
         {takeoffRow(" 11 pcs.", "2X6- 16 TREATED", " (Shoe Ext wall)"),
          takeoffRow(" 9 pcs.", "2X4- 16 TREATED", " (Shoe Int wall)"),
          takeoffRow(" 143 ea.", "2X4-104 5/8 INCH SPF STUDS", " (Int Wall Studs)"),
          takeoffRow(" 45 pcs.", "2X6- 16 #2 SYP", " (Plates, Blk. Ext)"),
          takeoffRow(" 45 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {"(Shoe)"}},
        {"ExtWallFeet 0 suppresses no line",
         [](EstimateRecord& e) { e.Specs.ExtWallFeet = 0; },
         {takeoffRow(" 9 pcs.", "2X4- 16 TREATED", " (Shoe)"),
          takeoffRow(" 0 ea.", "2X4-92 5/8 INCH SPF STUDS", " (Ext Wall Studs)"),
          takeoffRow(" 0 pcs.", "2X4- 16 SPF #2", " (Plates, Blk. Ext)"),
          takeoffRow(" 0 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"ExtWallFeet 0 on 2X6 walls with corner sheets and no corners: rows 3 and 19 print 0",
         [](EstimateRecord& e) {
             e.Specs.ExtWallFeet = 0;
             // Corner sheets take 4 ft of wall per corner off the sheathing. With the 6 corners
             // left in, 0 ft of wall would become -24 ft, and -24 x 8 / 32 would give -6 sheets
             // instead of 0.
             e.Specs.CornerCount = 0;
             choose(e.Specs.StudTypeNo, e.Specs.StudType, 7, "2X6-92 5/8 INCH");
             choose(e.Specs.BracingNo, e.Specs.Bracing, 3, "1/2 CDX");
         },
         {takeoffRow(" 0 pcs.", "2X6- 16 TREATED", " (Shoe Ext wall)"),
          takeoffRow(" 9 pcs.", "2X4- 16 TREATED", " (Shoe Int wall)"),
          takeoffRow(" 0 ea.", "2X6-92 5/8 INCH SPF STUDS", " (Ext Wall Studs)"),
          takeoffRow(" 0 pcs.", "2X6- 16 #2 SYP", " (Plates, Blk. Ext)"),
          takeoffRow(" 0 pcs.", "4X8- 1/2 CDX", " (Corner Bracing)"),
          takeoffRow(" 0 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {"(Shoe)"}},
        {"a stud text with both X6 and X4: all three shoe lines, 2X6 plates, 4X12 headers only",
         [](EstimateRecord& e) {
             // The widths are looked for in the text independently of each other, so a text
             // holding both X6 and X4 prints the split shoes (11 and 9) and also the joint shoe
             // (20). StudTypeNo is left alone: the text alone drives this.
             e.Specs.StudType = stored("2X6-92 X4");
             // Girder choice 5 switches the headers from 2X10 to a single beam. With both widths
             // in the stud text the 4X12 line prints and the 6X12 line does not.
             e.Specs.MajorGirderNo = 5;
         },
         {takeoffRow(" 11 pcs.", "2X6- 16 TREATED", " (Shoe Ext wall)"),
          takeoffRow(" 9 pcs.", "2X4- 16 TREATED", " (Shoe Int wall)"),
          takeoffRow(" 20 pcs.", "2X4- 16 TREATED", " (Shoe)"),
          takeoffRow(" 176 ea.", "2X6-92 X4 SPF STUDS", " (Ext Wall Studs)"),
          takeoffRow(" 143 ea.", "2X4-92 5/8 INCH SPF STUDS", " (Int Wall Studs)"),
          takeoffRow(" 45 pcs.", "2X6- 16 #2 SYP", " (Plates, Blk. Ext)"),
          takeoffRow(" 3 pcs.", "4X12- 16 #2 SYP", " (Headers, Beams)")},
         {"6X12- 16", "2X10- 16"}},
        {"IntWallFeet 0: no interior lines, the shoe is the exterior part, blocking by the headers",
         [](EstimateRecord& e) {
             // With no interior wall the joint shoe falls from 11 + 9 = 20 pieces to the exterior
             // 11, and the interior stud and plate lines vanish. Zero exterior feet behaves
             // differently: those lines stay and print 0.
             e.Specs.IntWallFeet = 0;
             // Corner sheets come to two for each of the 6 corners, 12 in all. The wall sheathing
             // loses 6 x 4 = 24 ft, so (160 - 24) x 8 / 32 = 34 sheets remain of the usual 40.
             choose(e.Specs.BracingNo, e.Specs.Bracing, 3, "1/2 CDX");
         },
         {takeoffRow(" 11 pcs.", "2X4- 16 TREATED", " (Shoe)"),
          takeoffRow(" 12 pcs.", "4X8- 1/2 CDX", " (Corner Bracing)"),
          takeoffRow(" 4 pcs.", "1X4-12 #2 SYP", " (Bracing, Blk.)"),
          takeoffRow(" 34 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {"(Int Wall Studs)", "(Plates, Blk. Int)"}},
        {"corner sheets without blocking when the blocking rounds to 0",
         [](EstimateRecord& e) {
             e.Specs.IntWallFeet = 0;
             // 5 ft of header is less than half of a 12 ft board, so the blocking count rounds to
             // 0 and its line is left out. Interior feet must be 0 as well, because only then do
             // the headers set the blocking.
             e.Specs.HeaderFeet = 5;
             choose(e.Specs.BracingNo, e.Specs.Bracing, 4, "7/16 OSB");
         },
         {takeoffRow(" 12 pcs.", "4X8- 7/16 OSB", " (Corner Bracing)")},
         {"(Bracing, Blk.)"}},
        {"a stud the list does not know: wall height 0, interior item empty",
         [](EstimateRecord& e) {
             // Only the text changes here, so the result shows that wall height and interior stud
             // are looked up by StudType, not by StudTypeNo. An unknown text gives height 0, which
             // turns both sheet counts to 0, while the stud counts depend on feet and stay at 143
             // and 66.
             e.Specs.StudType = stored("2X4 STUDS");
             choose(e.Specs.BracingNo, e.Specs.Bracing, 3, "1/2 CDX");
         },
         {takeoffRow(" 143 ea.", " SPF STUDS", " (Int Wall Studs)"),
          takeoffRow(" 66 ea. ", " SPF STUDS", " (Garage Studs)"),
          takeoffRow(" 0 pcs.", "4X8- 1/2 CDX", " (Corner Bracing)"),
          takeoffRow(" 0 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"WallHeightNo 2 gives 9 ft sheets",
         [](EstimateRecord& e) { e.Specs.WallHeightNo = 2; },
         {takeoffRow(" 36 pcs.", "4X9- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"WallHeightNo 0 gives 7 ft sheets",
         [](EstimateRecord& e) { e.Specs.WallHeightNo = 0; },
         {takeoffRow(" 46 pcs.", "4X7- 7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"brick veneer: the 18 inch film",
         [](EstimateRecord& e) { e.Specs.WallCoverNo = 1; },
         {takeoffRow(" 1 roll", "18 INCH BLACK VAPOR FILM ", " (Vapor barrier)")},
         {}},
        {"panel siding: the 12 inch film",
         [](EstimateRecord& e) { e.Specs.WallCoverNo = 2; },
         {takeoffRow(" 1 roll", "12 INCH BLACK VAPOR FILM ", " (Vapor barrier)")},
         {}},
        {"no wall cover chosen: no film", [](EstimateRecord& e) { e.Specs.WallCoverNo = 0; }, {}, {"(Vapor barrier)"}},
        {"wall cover 4: no film", [](EstimateRecord& e) { e.Specs.WallCoverNo = 4; }, {}, {"(Vapor barrier)"}},
        {"vinyl: no film, the garage sheathed with the wall sheathing",
         [](EstimateRecord& e) { e.Specs.WallCoverNo = 5; },
         {takeoffRow(" 6 pcs.", "4X8-7/16 OSB", " (Wall Sheathing)")},
         {"(Vapor barrier)"}},
        {"slab garage with a 9 ft stud choice: 4X9 board",
         [](EstimateRecord& e) { e.Specs.StudTypeNo = 3; },
         {takeoffRow(" 6 pcs.", "4X9- 1/2 REG. INS. BD.", " (Wall Sheathing)")},
         {}},
        {"slab garage with an 8 ft stud choice: 4X8 board",
         [](EstimateRecord&) {},
         {takeoffRow(" 5 pcs.", "2X4- 16 TREATED", " (Shoe, Garage)"),
          takeoffRow(" 66 ea. ", "2X4-92 5/8 INCH SPF STUDS", " (Garage Studs)"),
          takeoffRow(" 17 pcs.", "2X4- 16 SPF #2", " (Plates, Blk.)"),
          takeoffRow(" 6 pcs.", "4X8- 1/2 REG. INS. BD.", " (Wall Sheathing)")},
         {"(Wall Studs)"}},
        {"GarageNo 2: no garage lines, the nails still print",
         [](EstimateRecord& e) { e.Specs.GarageNo = 2; },
         {nailRow(" 155 lbs.", " 7595 ", "16d COMMON NAILS", " (1st Flr. Nails)")},
         {"(Shoe, Garage)", "(Garage Studs)", "(Plates, Blk.)"}},
        {"GarageNo 0 prints the garage; no garage feet print 0",
         [](EstimateRecord& e) {
             // GarageNo 2 is the value that drops the garage lines; 0 still prints them. Both wall
             // lengths must be cleared, since the garage stud count is built from their sum.
             e.Specs.GarageNo = 0;
             e.Specs.GarageWallFeetA = 0;
             e.Specs.GarageWallFeetB = 0;
         },
         {takeoffRow(" 0 pcs.", "2X4- 16 TREATED", " (Shoe, Garage)"),
          takeoffRow(" 0 ea. ", "2X4-92 5/8 INCH SPF STUDS", " (Garage Studs)"),
          takeoffRow(" 0 pcs.", "4X8- 1/2 REG. INS. BD.", " (Wall Sheathing)")},
         {}},
        {"crawl space: no shoes, no nails, the shoe counted among the plates",
         [](EstimateRecord& e) { e.CheckFlags = PlanTypeFlags::Crawl1Story; },
         {takeoffRow(" 55 pcs.", "2X4- 16 SPF #2", " (Shoe, Plates Ext)"),
          takeoffRow(" 31 pcs.", "2X4- 14 SPF #2", " (Shoe, Plates Int)"),
          takeoffRow(" 24 pcs.", "2X4- 12 SPF #2", " (Shoe, Plates Int)"),
          takeoffRow(" 66 pcs.", "2X4- 10 SPF STD & BTR", " (Wall Studs)"),
          takeoffRow(" 6 pcs.", "4X9- 1/2 REG. INS. BD.", " (Wall Sheathing)")},
         {"(Shoe)", "(Shoe Ext wall)", "(1st Flr. Nails)", "(Garage Studs)"}},
        {"crawl-space garage with a 10 ft stud choice: 4X8 board",
         [](EstimateRecord& e) {
             e.CheckFlags = PlanTypeFlags::Crawl1Story;
             // StudTypeNo picks the garage board here although the stud text is unchanged. On a
             // crawl space the base choice gives a 4X9 board and choice 5 gives 4X8.
             e.Specs.StudTypeNo = 5;
         },
         {takeoffRow(" 6 pcs.", "4X8- 1/2 REG. INS. BD.", " (Wall Sheathing)")},
         {}},
        {"crawl-space garage under wall cover 4: the wall sheathing",
         [](EstimateRecord& e) {
             e.CheckFlags = PlanTypeFlags::Crawl1Story;
             // The garage line prints "4X8-7/16 OSB" without a blank after the hyphen, whereas the
             // house walls print "4X8- 7/16 OSB". That blank is what tells the two lines apart, as
             // both carry the note (Wall Sheathing).
             e.Specs.WallCoverNo = 4;
         },
         {takeoffRow(" 6 pcs.", "4X8-7/16 OSB", " (Wall Sheathing)")},
         {}},
        {"metal bracing",
         [](EstimateRecord& e) {
             // The count stays at the 23 pieces of let-in bracing; only the item text follows the
             // choice.
             choose(e.Specs.BracingNo, e.Specs.Bracing, 2, "DIAG. METAL BRACING");
         },
         {takeoffRow(" 23 pcs.", "DIAG. METAL BRACING", " (Bracing, Blk.)")},
         {"(Corner Bracing)"}},
        {"no bracing chosen: full sheathing", [](EstimateRecord& e) { e.Specs.BracingNo = 0; },
         {takeoffRow(" 40 pcs.", "4X8- 7/16 OSB", " (Wall Sheathing)")},
         {"(Bracing, Blk.)", "(Corner Bracing)"}},
        {"single-beam girder with 2X4 walls: 4X12 headers and beams",
         [](EstimateRecord& e) {
             e.Specs.MajorGirderNo = 5;
             // The porch beam shares the header line: 24 ft adds one and a half 16 ft pieces,
             // which lifts the count from the 3 of the case without a beam to 5.
             e.Specs.CarportPorchBeamFeet = 24;
         },
         {takeoffRow(" 5 pcs.", "4X12- 16 #2 SYP", " (Headers, Beams)")},
         {}},
        {"single-beam girder with 2X6 walls: 6X12 headers",
         [](EstimateRecord& e) {
             e.Specs.MajorGirderNo = 5;
             // Header width follows the stud text, so changing StudType without StudTypeNo is
             // enough to move from 4X12 to 6X12.
             e.Specs.StudType = stored("2X6-92 5/8 INCH");
         },
         {takeoffRow(" 3 pcs.", "6X12- 16 #2 SYP", " (Headers, Beams)")},
         {}},
        {"single-beam girder with a stud of neither width: no header",
         [](EstimateRecord& e) {
             e.Specs.MajorGirderNo = 5;
             // With neither X4 nor X6 in the text no beam width can be chosen, and the whole
             // header line is left out instead of printing 0.
             e.Specs.StudType = stored("92 5/8 STUDS");
         },
         {},
         {"(Headers, Beams)"}},
        {"10 ft walls from a 116 stud",
         [](EstimateRecord& e) {
             e.Specs.StudType = stored("2X4-116 5/8 INCH");
             // Two fields work together: the 116 stud makes the wall 10 ft high, and WallHeightNo
             // 3 makes the sheet 3 + 7 = 10 ft long. The count is 160 x 10 / 40 = 40, the same as
             // for the base house, so the sheet size in the text is what proves the change.
             e.Specs.WallHeightNo = 3;
         },
         {takeoffRow(" 143 ea.", "2X4-116 5/8 INCH SPF STUDS", " (Int Wall Studs)"),
          takeoffRow(" 40 pcs.", "4X10- 7/16 OSB", " (Wall Sheathing)")},
         {}},
    };
    // The estimate is passed as a function, not as a record, so examples can be built from a new
    // base house and a change made by one need not reach the next.
    checkWorkedExamples(slabWithGarageEstimate, FirstFloorWallBit, {PrintFirstFloorWallSystem}, examples);
}

// The joint shoe line draws on two adjustment slots, 16 for the exterior part and 17 for the
// interior. Each part is adjusted and rounded down on its own before they are added: 9 at -50 % is
// 4.5 and becomes 4, so 11 + 4 = 15.
TEST(PrintFirstFloorWallSystem, TwoSlotShoeMarksForEitherSlot)
{
    struct Case {
        const char* name;
        int exteriorPercent;
        int interiorPercent;
        std::string line;
        // Expected value of AdjustedOnPage after the run. It follows the slots, not the count: 1 %
        // on 11 pieces still leaves 11, yet the line gets its star and the footnote is due.
        bool footnoteDue;
    };
    const Case cases[] = {
        {"both slots 0: note at 60, no footnote", 0, 0, takeoffRow(" 20 pcs.", "2X4- 16 TREATED", " (Shoe)"), false},
        {"exterior 10 %: 12 + 9", 10, 0, takeoffRow(" 21 pcs.", "2X4- 16 TREATED", "*(Shoe)"), true},
        {"interior -50 %: 11 + 4", 0, -50, takeoffRow(" 15 pcs.", "2X4- 16 TREATED", "*(Shoe)"), true},
        {"exterior 1 % leaves 11 but still marks", 1, 0, takeoffRow(" 20 pcs.", "2X4- 16 TREATED", "*(Shoe)"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = slabWithGarageEstimate();
        fixture.estimate.Specs.GarageNo = 2;  // no page break, which would print the footnote
        fixture.setAdjustment(16, c.exteriorPercent);
        fixture.setAdjustment(17, c.interiorPercent);
        const auto lines = printWalls(fixture);
        EXPECT_TRUE(printsLine(lines, c.line));
        EXPECT_EQ(fixture.state.AdjustedOnPage, c.footnoteDue);
    }
}

TEST(PrintFirstFloorWallSystem, VaporFilmIsOneRollAdjusted)
{
    // One roll is the starting count, and the result is rounded down: +50 % gives 1.5 and prints
    // 1. The star is expected there too, although the count has not moved, and the unit stays
    // "roll" even for 2.
    const struct {
        int percent;
        const char* line;
    } cases[] = {{100, " 2 roll"}, {-100, " 0 roll"}, {50, " 1 roll"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        ReportFixture fixture;
        fixture.estimate = slabWithGarageEstimate();
        fixture.setAdjustment(15, c.percent);
        const std::string film = takeoffRow(c.line, "12 INCH BLACK VAPOR FILM ", "*(Vapor barrier)");
        EXPECT_TRUE(printsLine(printWalls(fixture), film));
    }
}

// Pounds and nail counts are adjusted separately. The count starts as pounds times a fixed number
// per pound (155 x 49 = 7595, 57 x 106 = 6042), then takes its own percentage, rounded down.
// Deriving it from the adjusted pounds would give 170 x 49 = 8330 instead of the expected 8354.
TEST(PrintFirstFloorWallSystem, NailCountsAdjustFromTheUnadjustedPounds)
{
    // 1,500 heated, 400 garage: h 15, g 4; 16d 155 lbs 7,595 nails, 8d 57 lbs 6,042 nails.
    ReportFixture fixture;
    fixture.estimate = slabWithGarageEstimate();
    auto lines = printWalls(fixture);
    EXPECT_TRUE(printsLine(lines, nailRow(" 155 lbs.", " 7595 ", "16d COMMON NAILS", " (1st Flr. Nails)")));
    EXPECT_TRUE(printsLine(lines, nailRow(" 57 lbs.", " 6042 ", "8d COMMON NAILS", " (1st Flr. Nails)")));

    // At 10 %: 155 + 15 pounds, 7595 + 759 nails; 57 + 5 pounds, 6042 + 604 nails.
    ReportFixture adjusted;
    adjusted.estimate = slabWithGarageEstimate();
    adjusted.setAdjustment(14, 10);
    lines = printWalls(adjusted);
    EXPECT_TRUE(printsLine(lines, nailRow(" 170 lbs.", " 8354 ", "16d COMMON NAILS", "*(1st Flr. Nails)")));
    EXPECT_TRUE(printsLine(lines, nailRow(" 62 lbs.", " 6646 ", "8d COMMON NAILS", "*(1st Flr. Nails)")));
}

TEST(PrintFirstFloorWallSystem, BracingIsNeverAdjustedNorMarked)
{
    ReportFixture fixture;
    fixture.estimate = slabWithGarageEstimate();
    // Fills the whole range of slots so that the test does not depend on which one a bracing
    // adjustment might read. At 50 % the 23 pieces would become 34, and the blank before the note
    // would turn into a star.
    for (int slot = 0; slot <= 94; ++slot)
        fixture.setAdjustment(slot, 50);
    const auto lines = printWalls(fixture);
    EXPECT_TRUE(printsLine(lines, takeoffRow(" 23 pcs.", "1X4 LET-IN BRACING", " (Bracing, Blk.)")));
}

TEST(PrintFirstFloorWallSystem, MaskBitClearPrintsNothing)
{
    ReportFixture fixture;
    fixture.estimate = slabWithGarageEstimate();
    // Prices are loaded and the mask below leaves every other bit set, PricesBit included. A grand
    // total of 0 therefore shows that the skipped section priced nothing, not that there was
    // nothing to price with.
    fixture.prices = priceTables(wallsPriceItems());
    const auto lines = printWalls(fixture, 0xFFFF & ~FirstFloorWallBit);
    EXPECT_TRUE(lines.empty());
    // With no line printed the page position must stay where the run began, or the next section
    // would start too low on the page.
    EXPECT_EQ(fixture.state.LineCount, 20);
    EXPECT_EQ(fixture.state.GrandTotal, 0);
}

// Lines printed under one text and priced under another: the price line names the keyed item.
TEST(PrintFirstFloorWallSystem, PriceKeysThatDifferFromTheText)
{
    struct Case {
        const char* name;
        // Changes the estimate after the base house is set and before the run. The metal case sets
        // BracingNo without the Bracing text, so finding MB10 shows that the price key follows the
        // number.
        std::function<void(EstimateRecord&)> change;
        const char* note;
        // The item number expected on the price line. It identifies the key the section looked up,
        // which the printed text cannot do when the two differ.
        const char* sku;
    };
    const Case cases[] = {
        {"vapor film keyed without its trailing blank", [](EstimateRecord&) {}, "(Vapor barrier)", "VF12"},
        {"let-in bracing keyed as 1X4 boards", [](EstimateRecord&) {}, "(Bracing, Blk.)", "1412SYP"},
        {"metal bracing keyed as the metal brace",
         [](EstimateRecord& e) { e.Specs.BracingNo = 2; }, "(Bracing, Blk.)", "MB10"},
        {"slab garage board keyed as REGULAR", [](EstimateRecord&) {}, "(Wall Sheathing)", "RIB48"},
        {"crawl-space garage studs keyed STANDARD & BETTER",
         [](EstimateRecord& e) { e.CheckFlags = PlanTypeFlags::Crawl1Story; }, "(Wall Studs)", "2410STD"},
        {"vinyl garage sheathing keyed with a blank after the hyphen",
         [](EstimateRecord& e) { e.Specs.WallCoverNo = 5; }, "(Wall Sheathing)", "OSB716-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = slabWithGarageEstimate();
        c.change(fixture.estimate);
        fixture.prices = priceTables(wallsPriceItems());
        // Both bits are needed: the wall bit prints the section and PricesBit adds the price lines
        // that name the item.
        const auto lines = printWalls(fixture, FirstFloorWallBit | PricesBit);
        // The last line with the note: the garage board follows the wall sheathing.
        EXPECT_TRUE(pricedUnder(lines, c.note, c.sku, Occurrence::Last));
    }
}

// Whole section against a list worked out by hand: the slab house with its garage, 8 ft walls
// of 2X4 studs; priced with the exterior shoe at +10 % and the interior studs at -5 %.
TEST(PrintFirstFloorWallSystem, GoldenSlabHouseWithGarage)
{
    struct Case {
        const char* golden;
        bool priced;
    };
    for (const Case c : {Case{"walls_slab_garage.txt", false}, Case{"walls_slab_garage_priced.txt", true}}) {
        SCOPED_TRACE(c.golden);
        ReportFixture fixture;
        fixture.estimate = slabWithGarageEstimate();
        // Loaded for the unpriced run as well, so that the plain list also proves that prices stay
        // out unless PricesBit is set.
        fixture.prices = priceTables(wallsPriceItems());
        std::uint16_t mask = FirstFloorWallBit;
        if (c.priced) {
            mask |= PricesBit;
            // Slot 16 lifts the exterior shoe from 11 to 12, so the joint line becomes 12 + 9 =
            // 21. Slot 19 takes 5 % off the 143 interior studs, which rounds down from 135.85 to
            // 135.
            fixture.setAdjustment(16, 10);
            fixture.setAdjustment(19, -5);
        }
        EXPECT_TRUE(matchesGolden(c.golden, printWalls(fixture, mask)));
    }
}

// Every measurement at 32767: the counts pass any 16-bit range and still print as computed.
TEST(PrintFirstFloorWallSystem, TopOfTheFieldRangesPrintsEveryLine)
{
    ReportFixture fixture;
    EstimateRecord& e = fixture.estimate;
    e = slabWithGarageEstimate();
    EstimateSpecs& s = e.Specs;
    // 32767 is the largest value a 16-bit signed field can hold. The pointers refer to the
    // fixture's own estimate through s, so the loop changes the record that is printed.
    for (std::int16_t* field : {&s.ExtWallFeet, &s.CornerCount, &s.IntWallFeet, &s.HeaderFeet,
                                &s.CarportPorchBeamFeet, &s.SidingArea, &s.SidingArea2, &s.GableArea,
                                &s.GarageWallFeetA, &s.GarageWallFeetB, &s.HeatedArea, &s.GarageArea,
                                &s.CarportPorchArea, &s.WallHeightNo})
        *field = 32767;
    choose(s.BracingNo, s.Bracing, 3, "1/2 CDX");
    // The height used in the counts comes from this text and is 10 ft, while the sheet length
    // comes from WallHeightNo and is 32767 + 7 = 32774 ft. That is why the sheathing line reads
    // 4X32774.
    s.StudType = stored("2X4-116 5/8 INCH");
    const auto lines = printWalls(fixture);
    // The house shoe rounds each wall first, 2253 + 2253 = 4506, while the garage shoe rounds once
    // over its 65534 ft and gives 4505. The sheathing has 32767 - 4 x 32767 = -98301 ft left;
    // times 10 ft, over a sheet of 4 x 32774, that is about -7.5 and prints as -7.
    const std::vector<std::string> expected = {
        takeoffRow(" 1 roll", "12 INCH BLACK VAPOR FILM ", " (Vapor barrier)"),
        takeoffRow(" 4506 pcs.", "2X4- 16 TREATED", " (Shoe)"),
        takeoffRow(" 36044 ea.", "2X4-116 5/8 INCH SPF STUDS", " (Ext Wall Studs)"),
        takeoffRow(" 36044 ea.", "2X4-116 5/8 INCH SPF STUDS", " (Int Wall Studs)"),
        takeoffRow(" 9216 pcs.", "2X4- 16 SPF #2", " (Plates, Blk. Ext)"),
        takeoffRow(" 6319 pcs.", "2X4- 14 SPF #2", " (Plates, Blk. Int)"),
        takeoffRow(" 4915 pcs.", "2X4- 12 SPF #2", " (Plates, Blk. Int)"),
        takeoffRow(" 81917 pcs.", "4X8- 1/2 CDX", " (Corner Bracing)"),
        takeoffRow(" 2731 pcs.", "1X4-12 #2 SYP", " (Bracing, Blk.)"),
        takeoffRow(" 8192 pcs.", "2X10- 16 #2 SYP", " (Headers, Beams)"),
        // More corner deduction than wall: negative, printed as computed.
        takeoffRow("-7 pcs.", "4X32774- 7/16 OSB", " (Wall Sheathing)"),
        takeoffRow(" 58 rolls", "9'X 190' HOUSE WRAP", " (House Wrap)"),
        takeoffRow(" 4505 pcs.", "2X4- 16 TREATED", " (Shoe, Garage)"),
        takeoffRow(" 65534 ea. ", "2X4-116 5/8 INCH SPF STUDS", " (Garage Studs)"),
        takeoffRow(" 16384 pcs.", "2X4- 16 SPF #2", " (Plates, Blk.)"),
        takeoffRow(" 8192 pcs.", "4X8- 1/2 REG. INS. BD.", " (Wall Sheathing)"),
        nailRow(" 5576 lbs.", " 273224 ", "16d COMMON NAILS", " (1st Flr. Nails)"),
        nailRow(" 2624 lbs.", " 278144 ", "8d COMMON NAILS", " (1st Flr. Nails)"),
    };
    // Looks for each line by itself, so neither the order of the lines nor an extra line is caught
    // here; the golden lists compare the whole section.
    for (const auto& line : expected)
        EXPECT_TRUE(printsLine(lines, line));
}

// The texts the wall and 2nd floor sections test must be the shipped entries, in their places:
// the garage sheathing picks its board by the stud choice's position.
TEST(WallsPickTexts, AreTheShippedEntriesInTheirPlaces)
{
    std::ifstream file(std::string(QV_DIST_DIR) + "/reference/" + std::string(PickListsSourceName));
    // Stops the test if the file cannot be opened; otherwise the empty source would show up as a
    // row of misleading failures about list sizes.
    ASSERT_TRUE(file.good());
    std::stringstream source;
    source << file.rdbuf();
    ReferenceProblems problems;
    // Entries are appended in the order of the source, so an index in the vector is the place in
    // the list less one. The second trim below removes a blank that the cut at 20 characters may
    // leave at the end.
    std::map<int, std::vector<std::string>> lists;
    // As an estimate stores a choice text: trimmed, cut at 20.
    for (const PickListItem& item : parsePickListsSource(source.str(), problems))
        lists[item.ListNo].push_back(trimBlanks(trimBlanks(item.ItemText).substr(0, 20)));
    // Checked before the places, because an entry the parser rejected could shift those after it
    // and make the comparisons hard to read.
    EXPECT_EQ(describeProblems(problems), "");

    // Compares a run of entries starting at the zero-based index from; the failure message counts
    // places from 1. The texts parameter is generic, so the lists of texts may be containers of
    // different types or sizes.
    const auto expectPlaces = [&lists](int list, const auto& texts, std::size_t from = 0) {
        SCOPED_TRACE("list " + std::to_string(list));
        // Indexing the map creates an empty list for a number the source does not have, so a
        // missing list fails the size check instead of reading out of range.
        const std::vector<std::string>& entries = lists[list];
        // Must come before the loop, which indexes without a check. A failure leaves only this
        // lambda, so the remaining lists are still compared.
        ASSERT_GE(entries.size(), from + texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(entries[from + i], texts[i]) << "place " << from + i + 1;
    };
    namespace texts = WallsPickTexts;
    expectPlaces(2, texts::PlateGrades);
    expectPlaces(3, texts::StudTypes);
    // List 32 must begin with the same stud texts as list 3, so one set of constants serves both.
    expectPlaces(32, texts::StudTypes);
    expectPlaces(4, texts::WallSheathings);
    expectPlaces(5, texts::Bracings);
    expectPlaces(30, texts::SecondFloorSawnJoists);
    // Both joist kinds share list 30, and the I-joists must start directly after the last sawn
    // joist. An entry inserted between them would move their places and fail here.
    expectPlaces(30, texts::SecondFloorIJoists, texts::SecondFloorSawnJoists.size());
}

}  // namespace
}  // namespace qv::test

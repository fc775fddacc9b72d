/*
 * Checks the second-floor floor section by running it alone over small made-up plans and comparing
 * its printed lines with rows worked out by hand. Each test fills a ReportFixture with an
 * estimate, and where needed adjustments and prices, then passes it to printFloor together with a
 * section mask. The returned lines are compared as text, and the fixture's page state can be read
 * afterwards because the run works on the same object. The tests cover the choice of framing,
 * rounding, adjustments, price lines, the cleared mask bit and the largest field values.
 */
#include "matlist/sections.h"

#include "support/matlist_run.h"
#include "support/walls_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv::test {
namespace {

// Runs just this one section, so line positions in the result count from its own first line. The
// default mask has no PricesBit and gives an unpriced list; a priced test must add that bit and
// also fill fixture.prices. The fixture is taken by reference so that a caller can look at its
// state after the run.
std::vector<std::string> printFloor(ReportFixture& fixture, std::uint16_t mask = SecondFloorFloorBit)
{
    return runSections(fixture, mask, {PrintSecondFloorFloorSystem});
}

// One row of the table below: a starting plan, one edit to it, and what the edited plan must and
// must not print. An example names just the lines its edit bears on, so lines it leaves out are
// not checked.
struct WorkedExample {
    const char* name;
    // A function rather than a finished record, so each example starts from a newly built plan and
    // no edit leaks into the next one.
    EstimateRecord (*plan)();
    // Runs on the plan after it is built. Many edits replace only the I-joist text, because the
    // spacing factor, the rim board depth and the printed description are all taken from that
    // text: one ending in 16"O is printed with 16"OC and counted at 0.75 pieces a foot.
    std::function<void(EstimateRecord&)> change;
    std::vector<std::string> printed;
    // Pieces of text that must not turn up in the output. They need not be whole notes: the first
    // example lists RIM BOARD, which is part of a description.
    std::vector<std::string> absentNotes;
};

// The stringer row is the same for both plans, three pieces whatever the floor area, so the tests
// share one copy. The leading blank in the quantity is the place of the sign, which a negative
// count such as -17 fills.
const std::string Stringers = takeoffRow(" 3 pcs.", "2X12- 16 #2 SYP", " (Stair Stringers)");

// The two-story crawl: 2X10 joists, 140 ft outside, 44 ft bearing run, 1,100 sq ft, bays of 120
// and 80 ft ordered 12 and 14 ft long. The attic-truss plan: 9 1/2" 19.2 I-joists, 90 ft
// outside, 30 ft run, 4 corners, bays of 50 and 30 ft ordered 12 and 16 ft long, 700 sq ft.
TEST(PrintSecondFloorFloorSystem, WorkedExamples)
{
    // For examples that check a plan exactly as its fixture function builds it.
    const auto none = [](EstimateRecord&) {};
    // Sawn joists come to 0.85 pieces a foot of bay: 120 ft gives 102 and 80 ft gives 68. Band is
    // outside feet / 14 x 1.1, so 140 gives 11; bridging is bearing run / 12 x 2.2, so 44 gives
    // 8.07, printed 8. I-joists take feet times a spacing factor plus one piece: at 24 inches 50 x
    // 0.5 + 1 = 26. Their lineal feet are the whole pieces times the ordered length, 26 x 12 =
    // 312. Rim board is outside feet / 24 + 1, so 90 gives 4.75, printed 5.
    const WorkedExample examples[] = {
        {"sawn joists: band and bridging, one joist line per bay class, adhesive, nails", twoStoryCrawlEstimate,
         none,
         {Stringers, takeoffRow(" 11 pcs.", "2X10- 14 #2 SYP", " (Band)"),
          takeoffRow(" 8 pcs.", "2X10- 12 #2 SYP", " (Solid Bridging)"),
          takeoffRow(" 102 pcs.", "2X10- 12 #2 SYP", " (2-Flr. Joist)"),
          takeoffRow(" 68 pcs.", "2X10- 14 #2 SYP", " (2-Flr. Joist)"),
          takeoffRow(" 38 pcs.", "3/4 T&G OSB", " (Floor Sheathing)"),
          takeoffRow(" 8 tubes", "29 OZ. CONSTRUCTION ADHESIVE", " (Floor Adhesive)"),
          nailRow(" 99 lbs.", " 4851 ", "16d COMMON NAILS", " (2nd Flr. Nails)"),
          nailRow(" 33 lbs.", " 3498 ", "8d COMMON NAILS", " (2nd Flr. Nails)")},
         {"(Flr. Truss Band)", "(Blocking)", "RIM BOARD"}},
        {"field framed: band and bridging along the knee walls", twoStoryCrawlEstimate,
         [](EstimateRecord& e) {
             // This assignment replaces the whole flag word, so the crawl plan type has to be
             // named again beside the field-framed flag.
             e.CheckFlags = PlanTypeFlags::Crawl2Story | PlanTypeFlags::HalfStoryFieldFramed;
             // On this plan the knee walls stand in for both the outside walls and the bearing
             // run: band 60 / 14 x 1.1 = 4.7, printed 5, and bridging 60 / 12 x 2.2 = 11.
             e.Specs.KneeWallFeet = 60;
         },
         {takeoffRow(" 5 pcs.", "2X10- 14 #2 SYP", " (Band)"),
          takeoffRow(" 11 pcs.", "2X10- 12 #2 SYP", " (Solid Bridging)")},
         {}},
        {"I-joists 9 1/2\" 19.2: repaired text, rim board, blocking, 32 and 20 pieces", atticTrussEstimate, none,
         {Stringers, takeoffRow(" 5 pcs.", "9 1/2\" X 1 1/8 X 24' RIM BOARD", " (Band)"),
          takeoffRow(" 24 lft.", "9 1/2\" PRI-400", " (Blocking)"),
          takeoffRow(" 384 lft.", "9 1/2\" PRI-400 19.2\" OC (32 pcs.)", " (2-Flr. I Joist)"),
          takeoffRow(" 320 lft.", "9 1/2\" PRI-400 19.2\" OC (20 pcs.)", " (2-Flr. I Joist)"),
          takeoffRow(" 24 pcs.", "23/32 OSB", " (Floor Sheathing)"),
          nailRow(" 63 lbs.", " 3087 ", "16d COMMON NAILS", " (2nd Flr. Nails)"),
          nailRow(" 21 lbs.", " 2226 ", "8d COMMON NAILS", " (2nd Flr. Nails)")},
         {"(Solid Bridging)", "(2-Flr. Joist)", "(Floor Adhesive)"}},
        {"11 7/8\" 19.2 gets \" OC\"", atticTrussEstimate,
         [](EstimateRecord& e) { e.Specs.JoistSize2 = stored("11 7/8\" PRI-400 19.2"); },
         {takeoffRow(" 384 lft.", "11 7/8\" PRI-400 19.2 OC (32 pcs.)", " (2-Flr. I Joist)"),
          takeoffRow(" 24 lft.", "11 7/8\" PRI-400", " (Blocking)")},
         {}},
        {"11 7/8\" 16 gets its C back and 0.75 pieces a foot", atticTrussEstimate,
         [](EstimateRecord& e) { e.Specs.JoistSize2 = stored("11 7/8\" PRI-400 16\"O"); },
         {takeoffRow(" 468 lft.", "11 7/8\" PRI-400 16\"OC (39 pcs.)", " (2-Flr. I Joist)"),
          takeoffRow(" 384 lft.", "11 7/8\" PRI-400 16\"OC (24 pcs.)", " (2-Flr. I Joist)")},
         {}},
        {"11 7/8\" with both 16 and 24 gets C twice", atticTrussEstimate,
         [](EstimateRecord& e) { e.Specs.JoistSize2 = stored("11 7/8\" PRI 16/24"); },
         {takeoffRow(" 468 lft.", "11 7/8\" PRI 16/24CC (39 pcs.)", " (2-Flr. I Joist)")},
         {}},
        {"24 inch spacing: half a piece a foot", atticTrussEstimate,
         [](EstimateRecord& e) { e.Specs.JoistSize2 = stored("9 1/2\" PRI-400 24\"OC"); },
         {takeoffRow(" 312 lft.", "9 1/2\" PRI-400 24\"OC (26 pcs.)", " (2-Flr. I Joist)")},
         {}},
        {"no spacing in the text: factor 0, one piece per bay class", atticTrussEstimate,
         [](EstimateRecord& e) { e.Specs.JoistSize2 = stored("14\" PRI-400"); },
         {takeoffRow(" 12 lft.", "14\" PRI-400 (1 pcs.)", " (2-Flr. I Joist)"),
          takeoffRow(" 16 lft.", "14\" PRI-400 (1 pcs.)", " (2-Flr. I Joist)")},
         {}},
        {"an I-joist text without a double quote: the rim board starts with its blank", atticTrussEstimate,
         [](EstimateRecord& e) { e.Specs.JoistSize2 = stored("PRI 9 1/2 19"); },
         {takeoffRow(" 5 pcs.", " X 1 1/8 X 24' RIM BOARD", " (Band)"),
          takeoffRow(" 24 lft.", "PRI 9 ", " (Blocking)")},
         {}},
        {"field-framed I-joists: rim board and blocking as on a two-story plan, not on the knee walls",
         atticTrussEstimate,
         [](EstimateRecord& e) { e.CheckFlags = PlanTypeFlags::Slab2Story | PlanTypeFlags::HalfStoryFieldFramed; },
         {takeoffRow(" 5 pcs.", "9 1/2\" X 1 1/8 X 24' RIM BOARD", " (Band)"),
          takeoffRow(" 24 lft.", "9 1/2\" PRI-400", " (Blocking)")},
         {}},
        {"floor trusses on a two-story plan: truss band and strong backs", twoStoryCrawlEstimate,
         [](EstimateRecord& e) { e.Specs.FloorFraming2No = 2; },
         {takeoffRow(" 6 pcs.", "2X4- 16 SPF #2", " (Flr. Truss Band)"),
          takeoffRow(" 9 pcs.", "2X6- 16 #2 SYP", " (Strong Backs)")},
         {"(Band)", "(Solid Bridging)", "(2-Flr. Joist)"}},
        {"floor trusses on a field-framed plan still get the truss band", twoStoryCrawlEstimate,
         [](EstimateRecord& e) {
             // Unlike sawn joists, floor trusses keep to the bearing run when the plan is field
             // framed: 44 / 16 x 2.2 = 6.05 gives the same 6 pieces of truss band as the plain
             // two-story plan.
             e.CheckFlags = PlanTypeFlags::Crawl2Story | PlanTypeFlags::HalfStoryFieldFramed;
             // Choice 2 selects floor trusses, and the joist text left in the record is then not
             // used for any framing line.
             e.Specs.FloorFraming2No = 2;
         },
         {takeoffRow(" 6 pcs.", "2X4- 16 SPF #2", " (Flr. Truss Band)")},
         {}},
        {"floor trusses under attic trusses: no framing line at all", atticTrussEstimate,
         [](EstimateRecord& e) {
             // With attic trusses above, choice 2 suppresses every framing line, truss band and
             // strong backs included. The stringers and the sheathing do not depend on the framing
             // and still print.
             e.Specs.FloorFraming2No = 2;
             // Choice 3 brings in the adhesive line, which this plan does not print with its own
             // sheathing choice, as the first I-joist example shows. The sheathing text stays
             // 23/32 OSB because only the number is changed.
             e.Specs.FloorSheathingNo = 3;
         },
         {Stringers, takeoffRow(" 24 pcs.", "23/32 OSB", " (Floor Sheathing)"),
          takeoffRow(" 5 tubes", "29 OZ. CONSTRUCTION ADHESIVE", " (Floor Adhesive)")},
         {"(Band)", "(Blocking)", "(2-Flr. I Joist)", "(Flr. Truss Band)", "(Strong Backs)"}},
        {"no bay footage: no joist line, band and bridging still print", twoStoryCrawlEstimate,
         [](EstimateRecord& e) { e.Specs.JoistBayFeet2 = {0, 0, 0, 0, 0}; },
         {takeoffRow(" 11 pcs.", "2X10- 14 #2 SYP", " (Band)"),
          takeoffRow(" 8 pcs.", "2X10- 12 #2 SYP", " (Solid Bridging)")},
         {"(2-Flr. Joist)"}},
        {"no bay footage with I-joists: rim board and blocking still print", atticTrussEstimate,
         [](EstimateRecord& e) { e.Specs.JoistBayFeet2 = {0, 0, 0, 0, 0}; },
         {takeoffRow(" 24 lft.", "9 1/2\" PRI-400", " (Blocking)")},
         {"(2-Flr. I Joist)"}},
        {"a bay with footage but no length: the length prints as 0", twoStoryCrawlEstimate,
         [](EstimateRecord& e) { e.Specs.JoistLength2 = {0, 0, 0, 14, 0}; },
         {takeoffRow(" 102 pcs.", "2X10- 0 #2 SYP", " (2-Flr. Joist)")},
         {}},
        {"an I-joist bay with no length: 0 lft., the pieces still counted", atticTrussEstimate,
         [](EstimateRecord& e) { e.Specs.JoistLength2 = {0, 0, 0, 0, 16}; },
         {takeoffRow(" 0 lft.", "9 1/2\" PRI-400 19.2\" OC (32 pcs.)", " (2-Flr. I Joist)")},
         {}},
        {"a negative bay is not 0: it prints", twoStoryCrawlEstimate,
         [](EstimateRecord& e) { e.Specs.JoistBayFeet2 = {-20, 0, 0, 0, 0}; },
         {takeoffRow("-17 pcs.", "2X10- 0 #2 SYP", " (2-Flr. Joist)")},
         {}},
        {"no heated area: sheathing and nails print 0", twoStoryCrawlEstimate,
         [](EstimateRecord& e) { e.Specs.HeatedArea2 = 0; },
         {takeoffRow(" 0 pcs.", "3/4 T&G OSB", " (Floor Sheathing)"),
          nailRow(" 0 lbs.", " 0 ", "16d COMMON NAILS", " (2nd Flr. Nails)"),
          nailRow(" 0 lbs.", " 0 ", "8d COMMON NAILS", " (2nd Flr. Nails)")},
         {}},
        {"1,249 sq ft rounds to 12 hundreds", twoStoryCrawlEstimate,
         [](EstimateRecord& e) { e.Specs.HeatedArea2 = 1249; },
         {nailRow(" 108 lbs.", " 5292 ", "16d COMMON NAILS", " (2nd Flr. Nails)"),
          nailRow(" 36 lbs.", " 3816 ", "8d COMMON NAILS", " (2nd Flr. Nails)")},
         {}},
        {"1,250 sq ft rounds to 13 hundreds", twoStoryCrawlEstimate,
         [](EstimateRecord& e) { e.Specs.HeatedArea2 = 1250; },
         {nailRow(" 117 lbs.", " 5733 ", "16d COMMON NAILS", " (2nd Flr. Nails)"),
          nailRow(" 39 lbs.", " 4134 ", "8d COMMON NAILS", " (2nd Flr. Nails)")},
         {}},
        {"sheathing choice 2: no adhesive", twoStoryCrawlEstimate,
         [](EstimateRecord& e) { e.Specs.FloorSheathingNo = 2; }, {}, {"(Floor Adhesive)"}},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.name);
        // A new fixture for each example, so line count, marks and adjustments start afresh and
        // the order of the table does not matter.
        ReportFixture fixture;
        fixture.estimate = example.plan();
        example.change(fixture.estimate);
        expectPrintedAndAbsent(printFloor(fixture), example.printed, example.absentNotes);
    }
}

TEST(PrintSecondFloorFloorSystem, StairStringersAreThreeWhateverTheAdjustments)
{
    ReportFixture fixture;
    fixture.estimate = twoStoryCrawlEstimate();
    // Floor trusses together with the attic-truss flag leave no framing line on the page. What
    // remains is the stringers and the three kinds of line whose slots are held at 0 below, so a
    // mark could come only from the stringers.
    fixture.estimate.Specs.FloorFraming2No = 2;
    fixture.estimate.CheckFlags |= PlanTypeFlags::HalfStoryAtticTrusses;
    // Every slot but those of the sheathing, adhesive and nails: nothing on this page is marked.
    for (int slot = 0; slot <= 94; ++slot)
        fixture.setAdjustment(slot, slot >= 33 && slot <= 35 ? 0 : 50);
    fixture.prices = priceTables(wallsPriceItems());
    const auto lines = printFloor(fixture, SecondFloorFloorBit | PricesBit);
    // An assertion that ends the test, since the fixed indexes below would read past the end of a
    // shorter list.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], Stringers);
    // With prices on, the price row follows its takeoff row directly. The amount shows that the
    // unadjusted count is the one priced: 3 x 21.40 = 64.20.
    EXPECT_EQ(lines[3], priceRow("21216", "2X12 16' SYP", "21.40", "64.20"));
    // Catches a stringer line that ignores the percentage in its count but still reports the page
    // as adjusted.
    EXPECT_FALSE(fixture.state.AdjustedOnPage);

    ReportFixture adjusted;
    adjusted.estimate = twoStoryCrawlEstimate();
    // At -100 percent an adjusted quantity would fall to nothing, so three stringers here prove
    // that no slot reaches them, the sheathing and nail slots included.
    for (int slot = 0; slot <= 94; ++slot)
        adjusted.setAdjustment(slot, -100);
    EXPECT_TRUE(printsLine(printFloor(adjusted), Stringers));
}

TEST(PrintSecondFloorFloorSystem, NailCountsAdjustOnTheirOwn)
{
    // 1,100 sq ft at 10 %: 99 + 9 pounds with 4851 + 485 nails; 33 + 3 pounds with 3498 + 349.
    ReportFixture fixture;
    fixture.estimate = twoStoryCrawlEstimate();
    // One slot drives both nail lines. Pounds and nails are each raised from their own unadjusted
    // figure, and the fraction of the increase is dropped: 9.9 becomes 9 and 349.8 becomes 349.
    // Working the nails out again from the adjusted pounds would give 108 x 49 = 5292, not 5336.
    // The star takes the place of the blank before the note.
    fixture.setAdjustment(35, 10);
    const auto lines = printFloor(fixture);
    EXPECT_TRUE(printsLine(lines, nailRow(" 108 lbs.", " 5336 ", "16d COMMON NAILS", "*(2nd Flr. Nails)")));
    EXPECT_TRUE(printsLine(lines, nailRow(" 36 lbs.", " 3847 ", "8d COMMON NAILS", "*(2nd Flr. Nails)")));
}

// A joist text of no known depth has no I-joist key: blocking and I-joists print unpriced,
// never under the key of the line before them.
TEST(PrintSecondFloorFloorSystem, UnknownIJoistDepthGetsNoPriceLine)
{
    ReportFixture fixture;
    fixture.estimate = atticTrussEstimate();
    // The spacing is readable but the 12 inch depth is not one with a price key, so the quantities
    // are still computed and only the pricing falls away.
    fixture.estimate.Specs.JoistSize2 = stored("12\" PRI-400 16\"OC");
    fixture.prices = priceTables(wallsPriceItems());
    const auto lines = printFloor(fixture, SecondFloorFloorBit | PricesBit);
    // Stops one short of the end because each matching line is compared with the one after it.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const bool iJoistLine =
            lines[i].find("(Blocking)") != std::string::npos || lines[i].find("(2-Flr. I Joist)") != std::string::npos;
        if (iJoistLine) {
            SCOPED_TRACE(lines[i]);
            // A line without a price is followed by an empty row, so the test looks for that row
            // and not for a missing one.
            EXPECT_EQ(lines[i + 1], "");
        }
    }
    // Guards the loop above, which would pass without checking anything if no I-joist line had
    // been printed. The plan has two bays with footage, hence two lines.
    EXPECT_EQ(countLinesWith(lines, "(2-Flr. I Joist)"), 2);
    EXPECT_EQ(countLinesWith(lines, "PRI912"), 0);
}

TEST(PrintSecondFloorFloorSystem, MaskBitClearPrintsNothing)
{
    ReportFixture fixture;
    fixture.estimate = twoStoryCrawlEstimate();
    fixture.prices = priceTables(wallsPriceItems());
    // All bits but this section's are set, prices included, so no other bit can switch the section
    // on.
    EXPECT_TRUE(printFloor(fixture, 0xFFFF & ~SecondFloorFloorBit).empty());
    // The page position must stay where the fixture put it; a skipped section that moved it would
    // shift the page breaks of the sections after it.
    EXPECT_EQ(fixture.state.LineCount, 20);
}

// Floor trusses on the two-story crawl, priced, against a list worked out by hand: stringers,
// truss band and strong backs on the 44 ft bearing run, then sheathing, adhesive and nails.
TEST(PrintSecondFloorFloorSystem, GoldenFloorTrussesPriced)
{
    ReportFixture fixture;
    fixture.estimate = twoStoryCrawlEstimate();
    fixture.estimate.Specs.FloorFraming2No = 2;
    fixture.prices = priceTables(wallsPriceItems());
    EXPECT_TRUE(matchesGolden("walls_floor_trusses_priced.txt",
                                printFloor(fixture, SecondFloorFloorBit | PricesBit)));
}

// Every measurement at 32767, for each kind of framing: every line prints as computed.
TEST(PrintSecondFloorFloorSystem, TopOfTheFieldRangesPrintsEveryLine)
{
    // 32767 is the largest value a 16-bit signed field holds, so products of two fields need a
    // wider type. The largest one here, 24576 pieces x 32767 ft = 805,281,792, still fits 32 bits.
    const auto topOfRange = [](EstimateRecord& e) {
        EstimateSpecs& s = e.Specs;
        for (std::int16_t* field :
             {&s.ExtWallFeet2, &s.BearingRunFeet, &s.CornerCount2, &s.KneeWallFeet, &s.HeatedArea2})
            *field = 32767;
        // Fills all five bay classes, which is why the joist cases expect five joist lines even
        // though their text is identical.
        s.JoistBayFeet2.fill(32767);
        s.JoistLength2.fill(32767);
    };
    // Adds the rows that do not depend on the framing to a case's own rows, taking the list by
    // value so it can be extended and returned.
    const auto nails = [](std::vector<std::string> lines) {
        lines.push_back(takeoffRow(" 1138 pcs.", "3/4 T&G OSB", " (Floor Sheathing)"));
        lines.push_back(takeoffRow(" 226 tubes", "29 OZ. CONSTRUCTION ADHESIVE", " (Floor Adhesive)"));
        // The area is rounded to whole hundreds before it is multiplied: 327.67 becomes 328, then
        // 328 x 9 = 2952 pounds and 2952 x 49 = 144648 nails. The 8d line uses 3 pounds a hundred
        // and 106 nails a pound.
        lines.push_back(nailRow(" 2952 lbs.", " 144648 ", "16d COMMON NAILS", " (2nd Flr. Nails)"));
        lines.push_back(nailRow(" 984 lbs.", " 104304 ", "8d COMMON NAILS", " (2nd Flr. Nails)"));
        return lines;
    };
    struct Case {
        const char* name;
        std::function<void(EstimateRecord&)> framing;
        std::vector<std::string> printed;
        // Counted separately because the five lines are equal, and finding one of them would not
        // show that the other four were printed.
        int joistLines;
    };
    // The I-joist quantity is wide enough to push the description to the zone at 29 and the
    // note to the next line.
    const Case cases[] = {
        {"sawn joists", [](EstimateRecord&) {},
         nails({takeoffRow(" 2575 pcs.", "2X10- 14 #2 SYP", " (Band)"),
                takeoffRow(" 6007 pcs.", "2X10- 12 #2 SYP", " (Solid Bridging)"),
                takeoffRow(" 27852 pcs.", "2X10- 32767 #2 SYP", " (2-Flr. Joist)")}),
         5},
        {"I-joists at 16 inches", [](EstimateRecord& e) { e.Specs.JoistSize2 = stored("9 1/2\" PRI-400 16\"OC"); },
         nails({takeoffRow(" 1366 pcs.", "9 1/2\" X 1 1/8 X 24' RIM BOARD", " (Band)"),
                takeoffRow(" 141552 lft.", "9 1/2\" PRI-400", " (Blocking)"),
                at(29, "9 1/2\" PRI-400 16\"OC (24576 pcs.)", " 805281792 lft."), at(59, " (2-Flr. I Joist)")}),
         5},
        {"I-joists at 19.2 inches", [](EstimateRecord& e) { e.Specs.JoistSize2 = stored("9 1/2\" PRI-400 19.2\""); },
         nails({at(29, "9 1/2\" PRI-400 19.2\" OC (20644 pcs.)", " 676441948 lft.")}), 5},
        {"floor trusses", [](EstimateRecord& e) { e.Specs.FloorFraming2No = 2; },
         nails({takeoffRow(" 4505 pcs.", "2X4- 16 SPF #2", " (Flr. Truss Band)"),
                takeoffRow(" 6758 pcs.", "2X6- 16 #2 SYP", " (Strong Backs)")}),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = twoStoryCrawlEstimate();
        topOfRange(fixture.estimate);
        c.framing(fixture.estimate);
        const auto lines = printFloor(fixture);
        for (const auto& line : c.printed)
            EXPECT_TRUE(printsLine(lines, line));
        // Adds both kinds of note, so one number serves each case and the floor trusses can
        // require that neither kind appears.
        EXPECT_EQ(countLinesWith(lines, "(2-Flr. I Joist)") + countLinesWith(lines, "(2-Flr. Joist)"), c.joistLines);
    }
}

}  // namespace
}  // namespace qv::test

/*
 * Runs PrintFirstFloorFloorSystem against sample estimates and compares the printed takeoff lines
 * with exact text, column by column. A test starts from a fresh ReportFixture, changes a few
 * specs, calls the print helper and then inspects either the returned lines or the fixture's own
 * output. The expected quantities are literal results, so a change in waste, rounding or line
 * order shows up as a failed comparison. The JoistText tests at the end check the string helpers
 * directly, covering the I-joist descriptions, price keys and spacing factors that the floor lines
 * depend on.
 */
#include "matlist/sections.h"

#include "matlist/joist_text.h"
#include "matlist/takeoff_line.h"
#include "support/matlist_run.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Builds the report context from the fixture as it stands, so specs, prices and adjustments must
// be set before this call. The output stays in the fixture, which lets a test ignore the return
// value and search fixture.lines() instead. With blank lines removed, index 0 is the title and
// index 1 the first takeoff row, which is what the indexed checks below rely on.
std::vector<std::string> print(ReportFixture& fixture, std::uint16_t mask = FirstFloorFloorBit)
{
    ReportContext report = fixture.context(mask);
    PrintFirstFloorFloorSystem(report);
    return withoutEmptyLines(fixture.lines());  // the title included
}

const std::string Title = at(29, "1st FLOOR - FLOOR SYSTEM");

// A mask with all 16 bits set shows that the plan type alone suppresses the section. LineCount
// must stay at 0 as well, so nothing is counted towards the page either.
TEST(FirstFloorFloorSystem, SlabPlanPrintsNothingWhateverTheMask)
{
    ReportFixture fixture;
    fixture.estimate = slabEstimate();
    EXPECT_TRUE(print(fixture, 0xFFFF).empty());
    EXPECT_EQ(fixture.state.LineCount, 0);
}

// The adjustments file must be read even when the section itself is switched off.
TEST(FirstFloorFloorSystem, MaskBitClearPrintsNothingButLoadsTheAdjustments)
{
    // The report keeps a pointer to this object's folder, so it has to outlive the print call.
    ScratchFolder scratch;
    scratch.write("qvdata04.dat", adjustmentsFile(12, 5));
    ReportFixture fixture;
    // Starts from empty adjustments, so the Loaded flag and the value checked at the end come from
    // the file.
    fixture.adjustments = FormulaAdjustments{};
    ReportContext report = fixture.context(SpecificationsBit);
    report.folder = &scratch.folder();
    PrintFirstFloorFloorSystem(report);
    EXPECT_TRUE(fixture.lines().empty());
    EXPECT_TRUE(fixture.adjustments.Loaded);
    EXPECT_EQ(fixture.adjustments.txtWF[12], "5");
}

// Compares the complete section, so it also fixes the order of the lines and catches extra ones.
// The sealer rolls cover the sill: 14 pieces of 14 ft make 196 ft, and 4 rolls of 50 ft make 200
// ft.
TEST(FirstFloorFloorSystem, FoundationWallWithSawnJoistsPrintsMudSillSealerAndBoxSill)
{
    ReportFixture fixture;
    auto& specs = fixture.estimate.Specs;
    specs.FoundationWallNo = 1;
    // Choice 1 for both girder types leaves their lines, and the girder ledger, out of the
    // expected list.
    specs.MajorGirderNo = 1;
    specs.DropGirderNo = 1;
    // Without garage area the nail counts match the case of 1,500 sq ft alone in
    // NailLinesWithoutOverflow.
    specs.GarageArea = 0;
    fixture.estimate.CheckFlags = PlanTypeFlags::Crawl1Story;
    EXPECT_TRUE(sameLines(
        {
            Title,
            takeoffRow(" 14 pcs.", "2X6- 14 #2C SYP TREATED", " (Mud Sill)"),
            takeoffRow(" 4 rolls", "6\" X 50' SILL SEALER", " (Sill Sealer)"),
            takeoffRow(" 14 pcs.", "2X10- 14 #2 SYP", " (Box Sill)"),
            takeoffRow(" 90 pcs.", "2X10- 14 #2 SYP", " (Flr. Joist)"),
            takeoffRow(" 54 pcs.", "2X10- 16 #2 SYP", " (Flr. Joist)"),
            takeoffRow(" 52 pcs.", "3/4 T&G OSB", " (Floor Sheathing)"),
            takeoffRow(" 10 tubes", "29 OZ. CONSTRUCTION ADHESIVE", " (Flr. Adhesive)"),
            at(60, "(1st Flr. Nails)", at(35, "16d COMMON NAILS", at(15, " 8820 AG Count", " 180 lbs."))),
            at(60, "(1st Flr. Nails)", at(35, "8d COMMON NAILS", at(15, " 7950 AG Count", " 75 lbs."))),
        },
        print(fixture)));
}

// With I-joists the band and blocking rows follow the drop girders, and the final loop makes sure
// that no box sill row appears anywhere in the section.
TEST(FirstFloorFloorSystem, FoundationWallWithIJoistsPrintsBandAndBlockingInsteadOfBoxSill)
{
    ReportFixture fixture;
    fixture.estimate = iJoistEstimate();
    const auto lines = print(fixture);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], takeoffRow(" 14 pcs.", "2X4- 14 #2C SYP TREATED", " (Mud Sill)"));
    EXPECT_EQ(lines[2], takeoffRow(" 4 rolls", "4\" X 50' SILL SEALER", " (Sill Sealer)"));
    EXPECT_EQ(lines[3], takeoffRow(" 84 lft.", "1 3/4X11 7/8 LVL", " (Drop Girders)"));
    EXPECT_EQ(lines[4], takeoffRow(" 9 pcs.", "9 1/2\" X 1 1/8 X 24' RIM BOARD", " (Band)"));
    EXPECT_EQ(lines[5], takeoffRow(" 44 lft.", "9 1/2\" PRI-400", " (Blocking)"));
    for (const auto& line : lines)
        EXPECT_EQ(line.find("(Box Sill)"), std::string::npos);
}

// With the fixture's default foundation, NONE drops both the mud sill and its sealer, so the first
// row after the title is already a sill. The foundation wall test below shows the opposite outcome
// for the same text.
TEST(FirstFloorFloorSystem, NoneMudSillOnPierAndCurtainKeepsSillsAndLedgers)
{
    ReportFixture fixture;
    fixture.estimate.Specs.MudSillSize = stored("NONE");
    const auto lines = print(fixture);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], takeoffRow(" 8 pcs.", "2X8- 8  #2 SYP", " (Sill)"));
    EXPECT_EQ(lines[2], takeoffRow(" 11 pcs.", "2X8- 12  #2 SYP", " (Sill)"));
    EXPECT_EQ(lines[3], takeoffRow(" 88 Lft.", "2X2 #2 SYP", " (Ledger-Sills)"));
}

// On a foundation wall the text NONE does not suppress anything: it is printed as if it were a
// lumber size, and the sealer loses its width because none can be read from it.
TEST(FirstFloorFloorSystem, NoneMudSillOnAFoundationWallStillPrints)
{
    ReportFixture fixture;
    fixture.estimate.Specs.FoundationWallNo = 1;
    fixture.estimate.Specs.MudSillSize = stored("NONE");
    const auto lines = print(fixture);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], takeoffRow(" 14 pcs.", "NONE- 14 #2C SYP TREATED", " (Mud Sill)"));
    EXPECT_EQ(lines[2], takeoffRow(" 4 rolls", "SILL SEALER", " (Sill Sealer)"));
}

TEST(FirstFloorFloorSystem, SealerFollowsTheMudSillWidth)
{
    struct Case { const char* mudSill; const char* sealer; };
    // The sealer width follows the sill up to 8 inches, so 2X10 still gets the 8 inch roll. Text
    // without a recognised size, such as TREATED, gives a sealer with no width but the same number
    // of rolls.
    const Case cases[] = {
        {"2X4", "4\" X 50' SILL SEALER"}, {"2X6", "6\" X 50' SILL SEALER"}, {"2X8", "8\" X 50' SILL SEALER"},
        {"2X10", "8\" X 50' SILL SEALER"}, {"TREATED", "SILL SEALER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mudSill);
        ReportFixture fixture;
        fixture.estimate.Specs.MudSillSize = stored(c.mudSill);
        // Index 2 is the sealer row, after the title and the mud sill.
        EXPECT_EQ(print(fixture)[2], takeoffRow(" 4 rolls", c.sealer, " (Sill Sealer)"));
    }
}

TEST(FirstFloorFloorSystem, SillGirderAndDropGirderQuantities)
{
    // The setter is a plain function pointer, so the lambdas in the table cannot capture anything;
    // each one changes the default specs of a new fixture.
    struct Case { const char* name; void (*set)(EstimateSpecs&); std::string expected; };
    // Piece counts are footage times plies times 1.1, divided by the piece length and rounded to
    // nearest with halves going up. For example 30 x 2 x 1.1 / 8 = 8.25 gives 8, and 60 x 1 x 1.1
    // / 12 = 5.5 gives 6. Extra-ply footage takes one ply more: the triple girder has 24 x 3 + 12
    // x 4 = 120 ft, and 120 x 1.1 / 12 = 11. The girder ledger runs along two sides, 10 x 2 x 1.1
    // = 22. LVL is sold by the foot without the 10 percent: (20 + 8) x 3 = 84.
    const Case cases[] = {
        {"30 ft of 8 ft sills, 2 plies: 8.25 gives 8", [](EstimateSpecs& s) { s.SillFeet = {30, 0, 0, 0, 0}; },
         takeoffRow(" 8 pcs.", "2X8- 8  #2 SYP", " (Sill)")},
        {"60 ft of 12 ft sills, 1 ply: 5.5 gives 6",
         [](EstimateSpecs& s) { s.SillFeet = {0, 0, 60, 0, 0}; s.SillPlies = 1; },
         takeoffRow(" 6 pcs.", "2X8- 12  #2 SYP", " (Sill)")},
        {"single beam counts 1 ply and 2 for extra-ply footage",
         [](EstimateSpecs& s) { s.MajorGirderNo = 5; s.GirderFeet = {0, 0, 24, 0, 0}; s.GirderFeetExtraPly = {0, 0, 12, 0, 0}; },
         takeoffRow(" 4 pcs.", "2X10- 12 #2 SYP", " (Girders)")},
        {"triple counts 3 and 4",
         [](EstimateSpecs& s) { s.MajorGirderNo = 3; s.GirderFeet = {0, 0, 24, 0, 0}; s.GirderFeetExtraPly = {0, 0, 12, 0, 0}; },
         takeoffRow(" 11 pcs.", "2X10- 12 #2 SYP", " (Girders)")},
        {"girder total of 10 ft gives 22 ledger feet",
         [](EstimateSpecs& s) { s.GirderFeet = {10, 0, 0, 0, 0}; s.GirderFeetExtraPly = {}; },
         takeoffRow(" 22 Lft.", "2X2 #2 SYP", " (Ledger-Girders)")},
        {"LVL drop girder of 3 plies sums to 84 lineal feet",
         [](EstimateSpecs& s) { s.DropGirderNo = 3; s.DropGirderSize = stored("1 3/4X11 7/8 LVL"); s.DropGirderFeet = {0, 0, 20, 0, 8}; },
         takeoffRow(" 84 lft.", "1 3/4X11 7/8 LVL", " (Drop Girders)")},
        {"LVL with no footage still prints 0",
         [](EstimateSpecs& s) { s.DropGirderNo = 3; s.DropGirderSize = stored("1 3/4X11 7/8 LVL"); s.DropGirderFeet = {}; },
         takeoffRow(" 0 lft.", "1 3/4X11 7/8 LVL", " (Drop Girders)")},
        {"drop girder choice 0 prints with no plies", [](EstimateSpecs& s) { s.DropGirderNo = 0; },
         takeoffRow(" 0 pcs.", "2X12- 10 #2 SYP", " (Drop Girders)")},
        {"drop girder choice 4 is a single ply", [](EstimateSpecs& s) { s.DropGirderNo = 4; },
         takeoffRow(" 2 pcs.", "2X12- 10 #2 SYP", " (Drop Girders)")},
        {"ledger-sills with no bearing run print 0", [](EstimateSpecs& s) { s.BearingRunFeet = 0; },
         takeoffRow(" 0 Lft.", "2X2 #2 SYP", " (Ledger-Sills)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        c.set(fixture.estimate.Specs);
        print(fixture);
        // Searches the whole output for the row, because its position shifts with the specs being
        // changed.
        EXPECT_TRUE(printsLine(fixture.lines(), c.expected));
    }
}

TEST(FirstFloorFloorSystem, MajorGirderOfOneOrLessPrintsNoGirderOrLedger)
{
    ReportFixture fixture;
    fixture.estimate.Specs.MajorGirderNo = 1;
    for (const auto& line : print(fixture)) {
        EXPECT_EQ(line.find("(Girders)"), std::string::npos);
        EXPECT_EQ(line.find("(Ledger-Girders)"), std::string::npos);
    }
}

// Choices 1 and 2 print no adhesive row, and 3 does, which places the boundary on both sides.
TEST(FirstFloorFloorSystem, AdhesiveOnlyAboveSheathingChoiceTwo)
{
    for (const int choice : {1, 2, 3}) {
        SCOPED_TRACE(choice);
        ReportFixture fixture;
        fixture.estimate.Specs.FloorSheathingNo = static_cast<std::int16_t>(choice);
        print(fixture);
        const std::string adhesive = takeoffRow(" 10 tubes", "29 OZ. CONSTRUCTION ADHESIVE", " (Flr. Adhesive)");
        // The match result needs an explicit conversion to bool before it can be compared with the
        // expected presence.
        EXPECT_EQ(static_cast<bool>(printsLine(fixture.lines(), adhesive)), choice > 2);
    }
}

TEST(FirstFloorFloorSystem, NailLinesWithoutOverflow)
{
    struct Case { const char* name; int heated; int garage; int carport; int percent; std::string line16; std::string line8; };
    // Each row works out to 49 nails per pound for 16d and 106 for 8d, for example 8820 / 180 and
    // 7950 / 75. At 8,000 sq ft the counts 47040 and 42400 exceed 32767, so they would not survive
    // in a signed 16-bit integer. The 10 percent case raises count and weight together: 47040
    // becomes 51744 and 960 lbs. becomes 1056.
    const Case cases[] = {
        {"1,500 sq ft alone", 1500, 0, 0, 0, at(15, " 8820 AG Count", " 180 lbs."), at(15, " 7950 AG Count", " 75 lbs.")},
        {"8,000 sq ft passes the 16-bit limit", 8000, 0, 0, 0, at(15, " 47040 AG Count", " 960 lbs."),
         at(15, " 42400 AG Count", " 400 lbs.")},
        {"8,000 sq ft adjusted 10 %", 8000, 0, 0, 10, at(15, " 51744 AG Count", " 1056 lbs."),
         at(15, " 46640 AG Count", " 440 lbs.")},
        {"garage and carport add their shares", 1500, 480, 250, 0, at(15, " 10486 AG Count", " 214 lbs."),
         at(15, " 10176 AG Count", " 96 lbs.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate.Specs.HeatedArea = static_cast<std::int16_t>(c.heated);
        fixture.estimate.Specs.GarageArea = static_cast<std::int16_t>(c.garage);
        fixture.estimate.Specs.CarportPorchArea = static_cast<std::int16_t>(c.carport);
        fixture.setAdjustment(14, c.percent);
        const auto lines = print(fixture);
        ASSERT_GE(lines.size(), 2u);
        // An adjusted line carries a leading asterisk and starts one column earlier, so the note's
        // text itself stays aligned at column 60.
        const std::string note = c.percent ? "*(1st Flr. Nails)" : "(1st Flr. Nails)";
        const int noteColumn = c.percent ? 59 : 60;
        // The nail rows are the last two lines of the section, so they are addressed from the end
        // whatever is printed before them.
        EXPECT_EQ(lines[lines.size() - 2], at(noteColumn, note, at(35, "16d COMMON NAILS", c.line16)));
        EXPECT_EQ(lines.back(), at(noteColumn, note, at(35, "8d COMMON NAILS", c.line8)));
    }
}

// Checks that the completed joist text, its spacing factor and its price key work together in the
// printed rows. The pieces become lineal feet, 32 x 12 = 384, and the price is charged per foot:
// 384 x 2.00 = 768.00.
TEST(FirstFloorFloorSystem, IJoistLinesUseTheRepairedTextFactorAndKey)
{
    ReportFixture fixture;
    fixture.estimate = iJoistEstimate();
    // The first two price columns differ, so the expected 2.00 also proves that the second one is
    // used.
    fixture.prices = priceTables({{"9 1/2\" PRI-400 I JOIST", "PRI912", {"2.10", "2.00", "", "", ""}, ""}});
    const auto lines = print(fixture, FirstFloorFloorBit | PricesBit);
    // 50 ft at 0.63 in single precision: 31.4999998 + 0.5 floors to 31, so 32 pieces of 12 ft.
    EXPECT_TRUE(printsLine(fixture.lines(),
                           takeoffRow(" 384 lft.", "9 1/2\" PRI-400 19.2\" OC (32 pcs.)", " (Flr. I Joist)")));
    EXPECT_TRUE(printsLine(fixture.lines(),
                           takeoffRow(" 896 lft.", "9 1/2\" PRI-400 19.2\" OC (64 pcs.)", " (Flr. I Joist)")));
    EXPECT_TRUE(printsLine(fixture.lines(), priceRow("PRI912", "", "2.00", "768.00")));
    EXPECT_TRUE(printsLine(fixture.lines(), priceRow("PRI912", "", "2.00", "1,792.00")));
    EXPECT_TRUE(printsLine(fixture.lines(), priceRow("PRI912", "", "2.00", "88.00")));  // blocking, 44 lft.
}

// Without a readable depth the rim board text starts with a blank, and without a spacing the
// factor is 0. The piece count then falls to its minimum, floor(0 + 0.5) + 1 = 1, which gives 12
// ft of joist.
TEST(FirstFloorFloorSystem, IJoistWithoutKnownDepthOrSpacingGetsNoPriceAndOnePiece)
{
    ReportFixture fixture;
    fixture.estimate = iJoistEstimate();
    fixture.estimate.Specs.JoistSize = stored("PRI JOIST");
    // The band's key is an item: the blocking and I-joist lines must not reuse it.
    fixture.prices = priceTables({{" X 1 1/8 X 24' RIM BOARD", "RIM", {"1", "1", "", "", ""}, ""}});
    const auto lines = print(fixture, FirstFloorFloorBit | PricesBit);
    // Only the band may be priced. A count above 1 would mean that its key was carried over to the
    // blocking or joist row.
    int priceLines = 0;
    for (const auto& line : lines)
        priceLines += line.starts_with("    RIM") ? 1 : 0;
    EXPECT_EQ(priceLines, 1);
    EXPECT_TRUE(printsLine(fixture.lines(), takeoffRow(" 9 pcs.", " X 1 1/8 X 24' RIM BOARD", " (Band)")));
    EXPECT_TRUE(printsLine(fixture.lines(), takeoffRow(" 44 lft.", "PRI JO", " (Blocking)")));
    EXPECT_TRUE(printsLine(fixture.lines(), takeoffRow(" 12 lft.", "PRI JOIST (1 pcs.)", " (Flr. I Joist)")));
}

TEST(JoistText, RepairsKeysFactorsAndPieces)
{
    struct Case { const char* stored; const char* repaired; const char* key; double factor; const char* rim; const char* blocking; };
    // Descriptions are cut at 20 characters, so longer ones lose part of the OC ending, and the
    // repair restores it: 16"O becomes 16"OC, while 19.2 without an inch mark becomes 19.2 OC. The
    // factors are joists per foot, 12 / 16 = 0.75 and 12 / 24 = 0.5. For 19.2 it is 0.63 held in
    // single precision; the exact double would turn 50 ft into 33 pieces instead of 32. Sawn
    // lumber yields an empty key and factor 0.
    const Case cases[] = {
        {"2X10", "2X10", "", 0, " X 1 1/8 X 24' RIM BOARD", "2X10"},
        {"9 1/2\" PRI-400 16\"OC", "9 1/2\" PRI-400 16\"OC", "9 1/2\" PRI-400 I JOIST", 0.75,
         "9 1/2\" X 1 1/8 X 24' RIM BOARD", "9 1/2\" PRI-400"},
        {"9 1/2\" PRI-400 19.2\"", "9 1/2\" PRI-400 19.2\" OC", "9 1/2\" PRI-400 I JOIST", 0.6299999952316284,
         "9 1/2\" X 1 1/8 X 24' RIM BOARD", "9 1/2\" PRI-400"},
        {"11 7/8\" PRI-400 19.2", "11 7/8\" PRI-400 19.2 OC", "11 7/8\" PRI-400 I JOIST", 0.6299999952316284,
         "11 7/8\" X 1 1/8 X 24' RIM BOARD", "11 7/8\" PRI-400"},
        {"11 7/8\" PRI-400 16\"O", "11 7/8\" PRI-400 16\"OC", "11 7/8\" PRI-400 I JOIST", 0.75,
         "11 7/8\" X 1 1/8 X 24' RIM BOARD", "11 7/8\" PRI-400"},
        {"11 7/8\" PRI-400 24\"O", "11 7/8\" PRI-400 24\"OC", "11 7/8\" PRI-400 I JOIST", 0.5,
         "11 7/8\" X 1 1/8 X 24' RIM BOARD", "11 7/8\" PRI-400"},
        {"14\" PRI-400 24\"OC", "14\" PRI-400 24\"OC", "14\" PRI-400 I JOIST", 0.5, "14\" X 1 1/8 X 24' RIM BOARD",
         "14\" PRI-400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The other helpers take the repaired text, not the stored one, as the section's own rows
        // do.
        const std::string joist = RepairedJoistText(c.stored);
        EXPECT_EQ(joist, c.repaired);
        EXPECT_EQ(IJoistPriceKey(joist), c.key);
        EXPECT_EQ(IJoistSpacingFactor(joist), c.factor);
        EXPECT_EQ(RimBoardText(joist), c.rim);
        EXPECT_EQ(IJoistBlockingText(joist), c.blocking);
    }
}

// Guards the list of selectable texts: a new I-joist entry must fit in 20 characters and still
// produce a key and a nonzero factor after repair, or its rows would lose their price or shrink to
// one piece. Sawn entries must not be mistaken for I-joists.
TEST(JoistText, ShippedPickTextsFitTheirFieldAndAreRecognised)
{
    for (const auto text : ShippedPickTexts::IJoists) {
        SCOPED_TRACE(std::string(text));
        EXPECT_LE(text.size(), 20u);
        const std::string joist = RepairedJoistText(std::string(text));
        EXPECT_TRUE(IsIJoistText(joist));
        EXPECT_FALSE(IJoistPriceKey(joist).empty());
        EXPECT_NE(IJoistSpacingFactor(joist), 0);
    }
    for (const auto text : ShippedPickTexts::SawnJoists)
        EXPECT_FALSE(IsIJoistText(text));
}

}  // namespace
}  // namespace qv::test

// The exterior trim section line by line: the worked examples of each group as tables,
// the adjustment slot of every line, the price keys, and the damaged-record edges.
#include "matlist/exterior_trim_rules.h"
#include "matlist/report_state.h"
#include "matlist/sections.h"
#include "support/matlist_run.h"
#include "support/trim_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qv::test {
namespace {

namespace T = TrimPickTexts;
// Runs the exterior trim section on small made-up houses and compares the lines it prints with
// rows worked out by hand. A house is a function that changes the specs of a base estimate;
// runHouse applies it to a new fixture and returns the printed lines, and checkExamples does so
// for a table of houses. Tests that need adjustments, extra price items or the state after the run
// build their own ReportFixture instead. The rule functions behind the section, such as
// fasciaKindOf and zFlashingFeet, are also called directly where their edges are easier to reach
// that way.
const std::string Inch = "\"";

using Change = std::function<void(EstimateSpecs&)>;

void setText(std::string& field, std::string_view text) { field = stored(text); }

// A new fixture for each call keeps totals and page state from one house out of the next. The
// price tables are filled even under the default mask, which has no PricesBit, so what decides
// whether prices print is the mask and not a lack of items.
std::vector<std::string> runHouse(const Change& change, std::uint16_t mask = ExteriorTrimBit)
{
    ReportFixture fixture;
    fixture.estimate = trimBaseEstimate();
    change(fixture.estimate.Specs);
    fixture.prices = priceTables(trimPriceItems());
    return runSections(fixture, mask, {PrintExteriorTrim}, 0);
}

// Houses the examples start from: fascia kind and wall cover set, everything else 0.
void vinylFascia(EstimateSpecs& s)
{
    // No field holds the fascia kind: it is worked out from this text, so the entry chosen here
    // picks the vinyl, coil or wood branch for the whole house.
    setText(s.FasciaMaterial, T::FasciaMaterials[0]);
    setText(s.FasciaSize, "1X6");
}
void coilFascia(EstimateSpecs& s)
{
    setText(s.FasciaMaterial, T::FasciaMaterials[1]);
    setText(s.FasciaSize, "1X6");
}
void woodFascia(EstimateSpecs& s)
{
    setText(s.FasciaMaterial, T::FasciaMaterials[2]);
    setText(s.FasciaSize, "1X6");
}

struct Example {
    const char* name;
    Change house;
    std::vector<std::string> printed;  // lines that must print, exactly
    std::vector<std::string> absent;   // notes or texts no line may hold
};

void checkExamples(const std::vector<Example>& examples)
{
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        // The printed rows are whole lines with count, text and note, while the absent entries are
        // fragments, so a short note is enough to rule a line out.
        expectPrintedAndAbsent(runHouse(example.house), example.printed, example.absent);
    }
}

TEST(PrintExteriorTrim, WithoutItsMaskBitPrintsNothing)
{
    // Neither the other sections' bits nor the prices bit may start this section. The vinyl house
    // prints rows even with all its feet at 0, so an empty result here comes from the mask and not
    // from an empty house.
    for (const std::uint16_t mask : {std::uint16_t{0}, std::uint16_t{AnySectionBits & ~ExteriorTrimBit},
                                     std::uint16_t{PricesBit | 255}}) {
        SCOPED_TRACE(mask);
        EXPECT_TRUE(runHouse(vinylFascia, mask).empty());
    }
}

TEST(PrintExteriorTrim, FasciaKindUpperCasesTheMaterialAndVinylWins)
{
    // VINYL is looked for before COIL, so "COIL VINYL" is vinyl although COIL stands first. The
    // letters must be adjacent, and a text with neither word, the empty one included, falls
    // through to wood.
    const struct {
        const char* text;
        FasciaKind kind;
    } cases[] = {
        {"VINYL FASCIA", FasciaKind::Vinyl}, {"vinyl", FasciaKind::Vinyl},     {"Vinyl/Coil", FasciaKind::Vinyl},
        {"COIL VINYL", FasciaKind::Vinyl},   {"ALUM. COIL", FasciaKind::Coil}, {"alum. coil", FasciaKind::Coil},
        {"CoIl", FasciaKind::Coil},          {"CEDAR", FasciaKind::Wood},      {"", FasciaKind::Wood},
        {"VIN YL", FasciaKind::Wood},        {"C O I L", FasciaKind::Wood},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.kind, fasciaKindOf(c.text));
    }
    // Upper-casing is ASCII only: a byte above 127 is left as it is and never matches.
    EXPECT_EQ(FasciaKind::Wood, fasciaKindOf("V\xC9NYL"));
}

TEST(PrintExteriorTrim, FasciaAndBrickTrimExamples)
{
    checkExamples({
        {"vinyl fascia FL 100: floor(110 / 12.5) + 1 pieces and the board in the framing grade",
         [](EstimateSpecs& s) {
             // Blocking is floor(100 x 1.5 / 16) = floor(9.375) = 9, and the fascia is floor(8.8)
             // + 1, also 9. The next example tells the two rules apart: at 0 ft blocking gives 0
             // while the fascia keeps its extra piece. The board needs the 0.5 added before the
             // floor, because 100 x 1.15 in doubles falls just short of 115.
             vinylFascia(s);
             s.FasciaFeet = 100;
         },
         {takeoffRow(" 9 pcs.", "2X4- 16 SPF #2 SYP", " (Blocking)"),
          takeoffRow(" 9 pcs.", "VINYL FASCIA", " (Fascia)"),
          takeoffRow(" 115 Lft.", "1X6 #2 SPF", " (Fascia)")},
         {"rls.", "1X6 VINYL FASCIA"}},
        {"vinyl fascia FL 0 still 1 piece",
         [](EstimateSpecs& s) { vinylFascia(s); },
         {takeoffRow(" 0 pcs.", "2X4- 16 SPF #2 SYP", " (Blocking)"),
          takeoffRow(" 1 pcs.", "VINYL FASCIA", " (Fascia)"),
          takeoffRow(" 0 Lft.", "1X6 #2 SPF", " (Fascia)")},
         {}},
        {"coil fascia FL 100 on brick veneer with E 300: 2 + 3 rolls",
         [](EstimateSpecs& s) {
             // The fascia part is floor(115 / 100) + 1 = 2 rolls and the eave part floor(300 /
             // 150) + 1 = 3. The eave part exists only on brick veneer, which is why the next
             // example, with no wall cover, stops at 1 roll.
             coilFascia(s);
             s.FasciaFeet = 100;
             s.WallCoverNo = 1;
             s.EaveFeet = 300;
         },
         {takeoffRow(" 5 rls.", "ALUM. COIL", " (Fascia)"), takeoffRow(" 115 Lft.", "1X6 #2 SPF", " (Fascia)")},
         {}},
        {"coil fascia with nothing entered: 1 roll",
         [](EstimateSpecs& s) { coilFascia(s); },
         {takeoffRow(" 1 rls.", "ALUM. COIL", " (Fascia)")},
         {}},
        {"coil fascia on brick veneer with E below 150: 2 rolls",
         [](EstimateSpecs& s) {
             // 149 ft is below one 150 ft step, so the eave part is 0 + 1. Added to the fascia's
             // own 1 roll it gives 2.
             coilFascia(s);
             s.WallCoverNo = 1;
             s.EaveFeet = 149;
         },
         {takeoffRow(" 2 rls.", "ALUM. COIL", " (Fascia)")},
         {}},
        {"coil fascia counts the beam feet: floor(floor(120 x 1.15 + 0.5) / 100) + 1",
         [](EstimateSpecs& s) {
             coilFascia(s);
             s.FasciaFeet = 80;
             s.CarportPorchBeamFeet = 100;
         },
         {takeoffRow(" 3 rls.", "ALUM. COIL", " (Fascia)"), takeoffRow(" 92 Lft.", "1X6 #2 SPF", " (Fascia)")},
         {}},
        {"lower-case coil fascia is coil",
         [](EstimateSpecs& s) {
             // Upper-casing serves the kind test alone. The row prints the material as it was
             // stored, in lower case.
             setText(s.FasciaMaterial, "alum. coil");
             setText(s.FasciaSize, "1X6");
         },
         {takeoffRow(" 1 rls.", "alum. coil", " (Fascia)")},
         {}},
        {"wood fascia prints the board in the fascia material",
         [](EstimateSpecs& s) {
             // Wood has no line counted in pieces or rolls: the board itself is the fascia, so it
             // takes the material in place of the framing grade.
             woodFascia(s);
             s.FasciaFeet = 100;
         },
         {takeoffRow(" 115 Lft.", "1X6 CEDAR", " (Fascia)")},
         {"pcs.      CEDAR", "1X6 #2 SPF"}},
        {"brick veneer, coil, E 0, R 40, 1X10 freize board: 88 ft priced as #2 SYP and 1 roll of coil",
         [](EstimateSpecs& s) {
             coilFascia(s);
             s.WallCoverNo = 1;
             s.EaveRunFeet = 40;
             setText(s.FreizeBoard, "1X10");
         },
         {takeoffRow(" 88 Lft.", "1X10 #2 SYP", " (Freize Board)"),
          takeoffRow(" 1 rls.", "PVC TRIM COIL", " (Trim Coil)")},
         {}},
        {"the same with E 40: 44 ft in the framing grade and no trim coil",
         [](EstimateSpecs& s) {
             // E replaces the doubled run and is not added to it: 40 x 1.1 = 44 ft. With eaves
             // entered, the grade goes back to #2 SPF and the coil disappears.
             coilFascia(s);
             s.WallCoverNo = 1;
             s.EaveRunFeet = 40;
             s.EaveFeet = 40;
             setText(s.FreizeBoard, "1X10");
         },
         {takeoffRow(" 44 Lft.", "1X10 #2 SPF", " (Freize Board)")},
         {"(Trim Coil)"}},
        {"a freize board without 10: 150 ft a roll, 220 \\ 150 + 1 = 2",
         [](EstimateSpecs& s) {
             // The board's text sets the length of a roll. At the 100 ft used for a board with 10
             // in its text, 220 ft would need 3 rolls and not 2.
             vinylFascia(s);
             s.WallCoverNo = 1;
             s.EaveRunFeet = 100;
             setText(s.FreizeBoard, "1X8");
         },
         {takeoffRow(" 220 Lft.", "1X8 #2 SYP", " (Freize Board)"),
          takeoffRow(" 2 rls.", "PVC TRIM COIL", " (Trim Coil)")},
         {}},
        {"wood fascia on brick veneer: freize board and window trim in the fascia material, no coil",
         [](EstimateSpecs& s) {
             // E is 0 here too, but wood fascia overrides what that does elsewhere: no #2 SYP and
             // no trim coil. Window trim is floor(64 x 1.1 + 0.5) = floor(70.9) = 70, and the ties
             // show the minimum of 1 box for 0 wall feet.
             woodFascia(s);
             s.WallCoverNo = 1;
             s.EaveRunFeet = 40;
             s.HeaderFeet = 64;
             setText(s.FreizeBoard, "1X10");
         },
         {takeoffRow(" 88 Lft.", "1X10 CEDAR", " (Freize Board)"),
          takeoffRow(" 70 Lft.", "1X5 CEDAR", " (Trim Bd., Wdw.)"),
          takeoffRow(" 1 boxes", "22 ga. WALL TIES", " (Brick Ties)")},
         {"(Trim Coil)"}},
        {"brick ties: floor(floor(400 x 0.75 x 5) / 500) + 1 = 4 boxes",
         [](EstimateSpecs& s) {
             // The three wall lengths add up to 400 ft, and 1500 / 500 is exactly 3. The extra box
             // is added even when the division leaves nothing over.
             vinylFascia(s);
             s.WallCoverNo = 1;
             s.ExtWallFeet = 200;
             s.ExtWallFeet2 = 150;
             s.GarageWallFeetA = 50;
         },
         {takeoffRow(" 4 boxes", "22 ga. WALL TIES", " (Brick Ties)"),
          takeoffRow(" 0 Lft.", "1X5 #2 SPF", " (Trim Bd., Wdw.)")},
         {}},
        {"no brick veneer: none of the brick trim",
         [](EstimateSpecs& s) {
             // The run of 40 ft would give a freize board and coil on brick veneer, so their
             // absence comes from the wall cover alone.
             coilFascia(s);
             s.WallCoverNo = 2;
             s.EaveRunFeet = 40;
         },
         {},
         {"(Freize Board)", "(Trim Coil)", "(Trim Bd., Wdw.)", "(Brick Ties)"}},
    });
}

// With prices the freize board under vinyl or coil is always keyed "#2 SYP", and trim coil
// follows the board as printed, after its adjustment.
TEST(PrintExteriorTrim, TrimCoilCountsTheFreizeBoardAsAdjusted)
{
    // Built by hand because runHouse takes no adjustments. Slot 58 belongs to the freize board and
    // the coil's own slot 59 stays at 0, so the drop from 2 rolls to 1 can come only through the
    // board's adjusted feet. The coil row accordingly carries no star.
    ReportFixture fixture;
    fixture.estimate = trimBaseEstimate();
    EstimateSpecs& s = fixture.estimate.Specs;
    coilFascia(s);
    s.WallCoverNo = 1;
    s.EaveRunFeet = 50;  // 110 ft: 110 \ 100 + 1 = 2 rolls unadjusted
    setText(s.FreizeBoard, "1X10");
    fixture.setAdjustment(58, -50);  // 110 - 55 = 55: 55 \ 100 + 1 = 1 roll
    const std::vector<std::string> lines = runSections(fixture, ExteriorTrimBit, {PrintExteriorTrim}, 0);
    EXPECT_TRUE(printsLine(lines, takeoffRow(" 55 Lft.", "1X10 #2 SYP", "*(Freize Board)")));
    EXPECT_TRUE(printsLine(lines, takeoffRow(" 1 rls.", "PVC TRIM COIL", " (Trim Coil)")));
}

TEST(PrintExteriorTrim, ChannelsSoffitAndPorchTrimExamples)
{
    // The two channels differ only in the leading size and the note. The 3/4 inch text is also
    // used by the window and door channel of vinyl siding, so the note is needed to tell which
    // line printed.
    const std::string eaveChannel = "1/2" + Inch + " x 12'6" + Inch + " VINYL J-CHANNEL";
    const std::string rakeChannel = "3/4" + Inch + " x 12'6" + Inch + " VINYL J-CHANNEL";
    checkExamples({
        {"vinyl mould with E 0: the eave channel is 1 piece",
         [](EstimateSpecs& s) {
             vinylFascia(s);
             setText(s.FreizeMould, "VINYL J-CHANNEL");
         },
         {takeoffRow(" 1 pcs.", eaveChannel, " (Eave Channel)"), takeoffRow(" 1 pcs.", rakeChannel, " (Rake Channel)")},
         {"(Freize Mould)"}},
        {"vinyl mould on brick veneer: the rake channel alone",
         [](EstimateSpecs& s) {
             // Brick veneer drops the eave channel whatever E is, but keeps the rake channel.
             vinylFascia(s);
             s.WallCoverNo = 1;
             setText(s.FreizeMould, "VINYL J-CHANNEL");
         },
         {takeoffRow(" 1 pcs.", rakeChannel, " (Rake Channel)")},
         {"(Eave Channel)", "(Freize Mould)"}},
        {"FL 200, E 150: rake 5, eave 14; the mould text in lower case still selects the channels",
         [](EstimateSpecs& s) {
             // The eave channel is floor(150 x 1.1 / 12.5) + 1 = floor(13.2) + 1 = 14. The rake
             // channel takes the fascia left after the eaves: floor(50 x 1.1 / 12.5) + 1 =
             // floor(4.4) + 1 = 5.
             vinylFascia(s);
             s.WallCoverNo = 3;
             s.FasciaFeet = 200;
             s.EaveFeet = 150;
             setText(s.FreizeMould, "vinyl j-channel");
         },
         {takeoffRow(" 14 pcs.", eaveChannel, " (Eave Channel)"),
          takeoffRow(" 5 pcs.", rakeChannel, " (Rake Channel)")},
         {"(Freize Mould)"}},
        {"more eaves than fascia: the rake channel prints its negative count",
         [](EstimateSpecs& s) {
             // The difference is 50 - 200 = -150 ft, and -150 x 1.1 / 12.5 = -13.2. Floor goes
             // down to -14 and the extra piece makes -13; cutting toward zero would give -12. The
             // count is printed as it is, with no clamp at 0.
             vinylFascia(s);
             s.FasciaFeet = 50;
             s.EaveFeet = 200;
             setText(s.FreizeMould, "VINYL J-CHANNEL");
         },
         {takeoffRow("-13 pcs.", rakeChannel, " (Rake Channel)")},
         {}},
        {"freize mould FL 120, BM 20: floor(138 + 27 + 0.5)",
         [](EstimateSpecs& s) {
             // Fascia and beam feet have different allowances: 120 x 1.15 = 138 and 20 x 1.35 =
             // 27. The sum is rounded once, at the end.
             vinylFascia(s);
             s.FasciaFeet = 120;
             s.CarportPorchBeamFeet = 20;
             setText(s.FreizeMould, "2-1/4 PINE CROWN");
         },
         {takeoffRow(" 165 Lft.", "2-1/4 PINE CROWN", " (Freize Mould)")},
         {"J-CHANNEL"}},
        {"coil, 24 in overhang, FL 150, PC 0: 26 soffit panels, no mull, no furring",
         [](EstimateSpecs& s) {
             // A 24 inch overhang makes 150 ft of fascia into 300 square feet, so 300 / 12 + 1 =
             // 26 panels. The division is exact and still gets the extra panel.
             coilFascia(s);
             s.OverhangNo = 3;
             s.FasciaFeet = 150;
             setText(s.Soffit, "ALUM.");
         },
         {takeoffRow(" 26 pcs.", "ALUM. SOFFIT PANEL", " (Soffit, Clg.'s)")},
         {"(Mull)", "(Furring Strips)", "(Soffit Vent)"}},
        {"vinyl, PC 400 with PO 150: the mull and 21 x floor(15.75) = 315 ft of furring",
         [](EstimateSpecs& s) {
             // Only the mull looks at the part that is not porch, 400 - 150. Furring uses the
             // whole 400: furringRowCount gives 21 rows, and 21 x floor(21 x 0.75) = 21 x 15 =
             // 315. The inner floor comes before the multiplication; the other order would give
             // 330.
             vinylFascia(s);
             s.CarportPorchArea = 400;
             s.PorchOnlyArea = 150;
             setText(s.Soffit, "VINYL");
         },
         {takeoffRow(" 34 pcs.", "VINYL SOFFIT PANEL", " (Soffit, Clg.'s)"),
          takeoffRow(" 2 pcs.", "12'6 VINYL T-CHANNEL", " (Mull)"),
          takeoffRow(" 315 lft.", "1X4 #2 SPF", " (Furring Strips)")},
         {}},
        {"all porch: no mull, but furring from PC 1 on (n = 2: 2 x floor(1.5))",
         [](EstimateSpecs& s) {
             // The areas are equal, so nothing is left for a mull, while the porch still needs its
             // ceiling furred.
             vinylFascia(s);
             s.CarportPorchArea = 1;
             s.PorchOnlyArea = 1;
         },
         {takeoffRow(" 2 lft.", "1X4 #2 SPF", " (Furring Strips)")},
         {"(Mull)"}},
        {"a negative carport and porch area from a damaged record: no furring, no failure",
         [](EstimateSpecs& s) {
             // The negative area is taken off the overhang: floor((120 - 100) / 12) + 1 = 2
             // panels. The mull still prints because the two areas differ, but there is no square
             // root to take for the furring.
             vinylFascia(s);
             s.FasciaFeet = 120;
             s.CarportPorchArea = -100;
             setText(s.Soffit, "VINYL");
         },
         {takeoffRow(" 2 pcs.", "VINYL SOFFIT PANEL", " (Soffit, Clg.'s)"),
          takeoffRow(" 2 pcs.", "12'6 VINYL T-CHANNEL", " (Mull)")},
         {"(Furring Strips)"}},
        {"wood, 16 in overhang, FL 150, PC 288: floor(6.25 + 10 + 0.5) sheets; carport choice 2: vents only",
         [](EstimateSpecs& s) {
             // Wood soffit is counted in sheets, not panels: 150 / 24 = 6.25 for the overhang plus
             // 10 for the carport and porch. Vents are floor(100 x 1.1 / 8 + 0.9) = floor(14.65) =
             // 14; adding 0.9 and not 1 keeps an exact division from gaining a vent.
             woodFascia(s);
             s.OverhangNo = 2;
             s.FasciaFeet = 150;
             s.CarportPorchArea = 288;
             s.EaveFeet = 100;
             setText(s.Soffit, "3/8 ACX PLYWOOD");
         },
         {takeoffRow(" 16 pcs.", "3/8 ACX PLYWOOD", " (Soffit, Clg.'s)"),
          takeoffRow(" 14 pcs.", "8 FT. MF EAVE VENT", " (Soffit Vent)")},
         {"(Porch/Carport)", "(Box Beam)", "SOFFIT PANEL", "(Mull)"}},
        {"wood, E 0, R 50: floor(110 / 8 + 0.9) = 14 vents; lattice and box beam on choice 1",
         [](EstimateSpecs& s) {
             // With E at 0 the vents use twice the run, 2 x 50 x 1.1 = 110 ft, as the freize board
             // does. Lattice is floor(100 / 3) = 33, and the box beam 25 x 1.1 = 27.5 rounds up to
             // 28.
             woodFascia(s);
             s.EaveRunFeet = 50;
             s.CarportPorchNo = 1;
             s.CarportPorchArea = 100;
             s.CarportPorchBeamFeet = 25;
         },
         {takeoffRow(" 14 pcs.", "8 FT. MF EAVE VENT", " (Soffit Vent)"),
          takeoffRow(" 33 Lft.", "1-1/2 FIR LATTICE", " (Porch/Carport)"),
          takeoffRow(" 28 Lft.", "1X6 CEDAR", " (Box Beam)")},
         {}},
    });
}

TEST(PrintExteriorTrim, OverhangClassesGiveFactorAndSheetFeet)
{
    // Feet per sheet is 32 times the factor, so the two columns must change together. Choices
    // outside 1 to 3 take the values of choice 1, which keeps a zero or damaged choice away from a
    // division by 0.
    const struct {
        int overhangNo;
        double factor;
        double feetPerSheet;
    } cases[] = {{0, 1.0, 32}, {1, 1.0, 32}, {2, 0.75, 24}, {3, 0.5, 16}, {4, 1.0, 32}, {-1, 1.0, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overhangNo);
        EXPECT_EQ(c.factor, overhangValuesOf(c.overhangNo).factor);
        EXPECT_EQ(c.feetPerSheet, overhangValuesOf(c.overhangNo).feetPerSheet);
    }
    // The count is the whole part of the square root plus 1: 400 gives 20 + 1, while 399 gives 19
    // + 1. A negative area gives 1 in place of an invalid root.
    EXPECT_EQ(1, furringRowCount(-5));
    EXPECT_EQ(21, furringRowCount(400));
    EXPECT_EQ(20, furringRowCount(399));
}

TEST(PrintExteriorTrim, TheMullAndTheLatticeAreNeverAdjusted)
{
    ReportFixture fixture;
    fixture.estimate = trimBaseEstimate();
    // Every slot is set, so an adjustment read from any of them would show, as a star in front of
    // the note and as 3 pieces in place of 2.
    for (int slot = 0; slot < FormulaAdjustments::SlotCount; ++slot)
        fixture.setAdjustment(slot, 50);
    EstimateSpecs& s = fixture.estimate.Specs;
    vinylFascia(s);
    s.CarportPorchArea = 30;
    std::vector<std::string> lines = runSections(fixture, ExteriorTrimBit, {PrintExteriorTrim}, 0);
    EXPECT_TRUE(printsLine(lines, takeoffRow(" 2 pcs.", "12'6 VINYL T-CHANNEL", " (Mull)")));

    // A second house is needed because wood fascia prints no mull and vinyl fascia no lattice. An
    // adjusted lattice would read 15 ft and not 30 / 3 = 10.
    ReportFixture wood;
    wood.estimate = trimBaseEstimate();
    for (int slot = 0; slot < FormulaAdjustments::SlotCount; ++slot)
        wood.setAdjustment(slot, 50);
    woodFascia(wood.estimate.Specs);
    wood.estimate.Specs.CarportPorchNo = 1;
    wood.estimate.Specs.CarportPorchArea = 30;
    lines = runSections(wood, ExteriorTrimBit, {PrintExteriorTrim}, 0);
    EXPECT_TRUE(printsLine(lines, takeoffRow(" 10 Lft.", "1-1/2 FIR LATTICE", " (Porch/Carport)")));
}

TEST(PrintExteriorTrim, WallCoverExamples)
{
    const std::string zFlashing = "1-1/4" + Inch + " X 10 FT. Z FLASHING";
    const auto panels = [](int heightNo) {
        // The height is captured by value because the returned function outlives the call that
        // made it; a reference to the parameter would dangle.
        return [heightNo](EstimateSpecs& s) {
            vinylFascia(s);
            setText(s.PanelSiding, T::PanelSidings[0]);
            s.WallCoverNo = 2;
            s.PanelHeightNo = static_cast<std::int16_t>(heightNo);
            // Wall area is divided by the area of the chosen sheet, 32, 36 or 40. Gable area uses
            // 32 for both 4X8 and 4X9, and 40 for 4X10. For 4X9 that is 27.78 + 6.25 = 34.03, so
            // 34; with the gable at 36 it would come to 33.
            s.SidingArea = 1000;
            s.GableArea = 200;
            // Set for all panel houses although it prints only once Stories is 2, so the first
            // example also proves that the area alone brings no second-floor line.
            s.SidingArea2 = 800;
        };
    };
    const auto lap = [](int sidingNo) {
        return [sidingNo](EstimateSpecs& s) {
            vinylFascia(s);
            setText(s.Siding, "LAP");
            s.WallCoverNo = 3;
            s.SidingNo = static_cast<std::int16_t>(sidingNo);
            // Lap siding works on one sum, 1000 + 300 + 200 = 1500, and counts the second-floor
            // area without Stories being set, unlike panels. The choice then selects both the unit
            // and the coverage: feet for 0 and 2, pieces for 4 and above in this table.
            s.SidingArea = 1000;
            s.SidingArea2 = 300;
            s.GableArea = 200;
        };
    };
    checkExamples({
        {"4X8: floor(31.25 + 6.25 + 0.5)", panels(1),
         {takeoffRow(" 38 pcs.", "4X8 T1-11 8IN OC PINE", " (Ext. Sdg.-1 Fl.)")},
         {"4X9", "4X10", "(Ext. Sdg.-2 Fl.)"}},
        {"4X9: floor(27.78 + 6.25 + 0.5)", panels(2),
         {takeoffRow(" 34 pcs.", "4X9 T1-11 8IN OC PINE", " (Ext. Sdg.-1 Fl.)")},
         {"4X8", "4X10"}},
        {"4X10: floor(25 + 5 + 0.5)", panels(3),
         {takeoffRow(" 30 pcs.", "4X10 T1-11 8IN OC PINE", " (Ext. Sdg.-1 Fl.)")},
         {"4X8", "4X9"}},
        {"panel height 0: no panel line, the corner boards and flashing still",
         [&](EstimateSpecs& s) {
             // Builds the panel house and then changes it, so the extra fields must be set after
             // this call. Flashing does not depend on the panel height: floor(100 x 0.11 + 0.5) =
             // 11.
             panels(0)(s);
             setText(s.CornerBoard, "5/4 PINE");
             s.ExtWallFeet = 100;
         },
         {takeoffRow(" 0 Lft.", "5/4X4 PINE", " (Corner Boards)"), takeoffRow(" 11 pcs.", zFlashing, " (Z Flashing)")},
         {"(Ext. Sdg.-1 Fl.)"}},
        {"two stories on 4X10: the 2nd floor in 4X9, floor(22.2 + 0.5)",
         [&](EstimateSpecs& s) {
             // The second floor uses 36 square foot sheets even when the first has 4X10: 800 / 36
             // = 22.2. The gable stays with the first floor's count.
             panels(3)(s);
             s.Stories = 2;
         },
         {takeoffRow(" 30 pcs.", "4X10 T1-11 8IN OC PINE", " (Ext. Sdg.-1 Fl.)"),
          takeoffRow(" 22 pcs.", "4X9 T1-11 8IN OC PINE", " (Ext. Sdg.-2 Fl.)")},
         {}},
        {"lap choice 0 and 2: A 1500 x 1.3 x 1.5 ft", lap(2),
         {takeoffRow(" 2925 Lft.", "LAP", " (Exterior Sdg.)")}, {}},
        {"lap choice 0", lap(0), {takeoffRow(" 2925 Lft.", "LAP", " (Exterior Sdg.)")}, {}},
        {"lap choice 4", lap(4), {takeoffRow(" 175 pcs.", "LAP", " (Exterior Sdg.)")}, {}},
        {"lap choice 6", lap(6), {takeoffRow(" 175 pcs.", "LAP", " (Exterior Sdg.)")}, {}},
        {"lap choice 7", lap(7), {takeoffRow(" 107 pcs.", "LAP", " (Exterior Sdg.)")}, {}},
        {"lap choice 8", lap(8), {takeoffRow(" 107 pcs.", "LAP", " (Exterior Sdg.)")}, {}},
        {"lap choice 9", lap(9), {takeoffRow(" 236 pcs.", "LAP", " (Exterior Sdg.)")}, {"(Z Flashing)"}},
        {"corner boards C1 6: 60 ft each; drip cap floor(6.5)",
         [&](EstimateSpecs& s) {
             // Each corner takes 10 ft of both board widths, so 6 corners give 60 ft on two
             // separate lines.
             lap(1)(s);
             setText(s.CornerBoard, "5/4 PINE");
             s.CornerCount = 6;
             s.HeaderFeet = 65;
         },
         {takeoffRow(" 60 Lft.", "5/4X4 PINE", " (Corner Boards)"),
          takeoffRow(" 60 Lft.", "5/4X5 PINE", " (Corner Boards)"),
          takeoffRow(" 7 pcs.", "10 FT. ALUM. DRIP CAP", " (Flashing)")},
         {}},
        {"Z flashing 181 feet: raised to 182, floor(20.02 + 0.5)",
         [&](EstimateSpecs& s) {
             // The bearing run comes off twice: 200 + 61 - 2 x 40 = 181. An odd length goes up to
             // the next even one before the 0.11 pieces per foot are applied.
             panels(1)(s);
             s.ExtWallFeet = 200;
             s.ExtWallFeet2 = 61;
             s.BearingRunFeet = 40;
         },
         {takeoffRow(" 20 pcs.", zFlashing, " (Z Flashing)")},
         {}},
        {"Z flashing 180 feet stays, floor(19.8 + 0.5)",
         [&](EstimateSpecs& s) {
             panels(1)(s);
             s.ExtWallFeet = 260;
             s.BearingRunFeet = 40;
         },
         {takeoffRow(" 20 pcs.", zFlashing, " (Z Flashing)")},
         {}},
        {"Z flashing past 16 bits: 32767 + 32767 = 65534 ft, held wide",
         [&](EstimateSpecs& s) {
             // Two fields at the 16-bit maximum must be added in a wider type. 65534 x 0.11 =
             // 7208.74, which rounds to 7209.
             panels(1)(s);
             s.ExtWallFeet = 32767;
             s.ExtWallFeet2 = 32767;
         },
         {takeoffRow(" 7209 pcs.", zFlashing, " (Z Flashing)")},
         {}},
        {"brick veneer, wood fascia: no gable siding",
         [](EstimateSpecs& s) {
             woodFascia(s);
             s.WallCoverNo = 1;
             s.GableArea = 250;
         },
         {},
         {"Gable Siding"}},
        {"brick veneer, vinyl fascia, GA 0: 0 squares, the note without parentheses",
         [](EstimateSpecs& s) {
             // An area of 0 still prints its line, so only the fascia kind decides whether gable
             // siding appears. Searches for this note must leave out the parentheses.
             vinylFascia(s);
             setText(s.Siding, "D4 VINYL SIDING");
             s.WallCoverNo = 1;
         },
         {takeoffRow(" 0 Sqr.", "D4 VINYL SIDING", " Gable Siding")},
         {"(Gable Siding)"}},
        {"vinyl siding X1 180, R 60, BR 40: starter 24, undersill 5, channel 20 + 4",
         [](EstimateSpecs& s) {
             // Starter length is the wall plus twice the eave run less twice the bearing run: 180
             // + 120 - 80 = 220 ft, and 220 x 1.1 / 10 = 24.2 gives 24. Inside corners are (8 - 4)
             // + (0 - 4) = 0, and a zero count prints no line.
             vinylFascia(s);
             setText(s.Siding, "D4 VINYL SIDING");
             setText(s.CornerBoard, "VINYL CORNER");
             s.WallCoverNo = 5;
             s.ExtWallFeet = 180;
             s.EaveRunFeet = 60;
             s.BearingRunFeet = 40;
             s.SidingArea = 1200;
             s.CornerCount = 8;
         },
         {takeoffRow(" 24 pcs.", "10' VINYL STARTER STRIP", " (Vinyl Starter)"),
          takeoffRow(" 5 pcs.", "12'6" + Inch + " VINYL UNDERSILL TRIM", " (Trim)"),
          takeoffRow(" 24 pcs.", "3/4" + Inch + " x 12'6" + Inch + " VINYL J-CHANNEL", " (Wd/Dr Channel)"),
          takeoffRow(" 12 Sqr.", "D4 VINYL SIDING", " (Exterior Siding)"),
          takeoffRow(" 8 pcs.", "OS VINYL CORNER", " (OS Corners)")},
         {"(IS Corners)", "(Corner Boards)", "(Flashing)"}},
        {"vinyl siding A 1250: 13 squares; C1 10, C2 6: 6 + 2 inside corners",
         [](EstimateSpecs& s) {
             // Squares come from all three areas, 1000 + 100 + 150 = 1250, rounded up to 13. Each
             // floor's corner count has 4 taken off before the two are added, so the inside
             // corners are 6 + 2 = 8 against 16 outside.
             vinylFascia(s);
             setText(s.Siding, "D4 VINYL SIDING");
             setText(s.CornerBoard, "VINYL CORNER");
             s.WallCoverNo = 5;
             s.SidingArea = 1000;
             s.SidingArea2 = 100;
             s.GableArea = 150;
             s.CornerCount = 10;
             s.CornerCount2 = 6;
         },
         {takeoffRow(" 13 Sqr.", "D4 VINYL SIDING", " (Exterior Siding)"),
          takeoffRow(" 16 pcs.", "OS VINYL CORNER", " (OS Corners)"),
          takeoffRow(" 8 pcs.", "IS VINYL CORNER", " (IS Corners)")},
         {}},
    });
}

// A value the list cannot hold (a damaged record, or the unused 4th cover) prints no cover line.
TEST(PrintExteriorTrim, WallCoverOutsideOneToFiveOrFourPrintsNoCoverLine)
{
    // "Gable Siding" has no parentheses so that it matches that line's note as printed.
    const char* coverNotes[] = {"(Ext. Sdg.-1 Fl.)", "(Ext. Sdg.-2 Fl.)", "(Exterior Sdg.)", "(Corner Boards)",
                                "(Flashing)",        "(Z Flashing)",      "Gable Siding",    "(Vinyl Starter)",
                                "(Trim)",            "(Wd/Dr Channel)",   "(Exterior Siding)", "(OS Corners)",
                                "(IS Corners)"};
    for (const int cover : {0, 4, 6, 7, -1, 32767}) {
        SCOPED_TRACE(cover);
        const std::vector<std::string> lines = runHouse([cover](EstimateSpecs& s) {
            vinylFascia(s);
            s.WallCoverNo = static_cast<std::int16_t>(cover);
            // These fields would give panels, a second floor, corners and siding something to
            // print if a cover value slipped into one of their branches.
            s.PanelHeightNo = 1;
            s.Stories = 2;
            s.CornerCount = 12;
            s.SidingArea = 1000;
        });
        for (const char* note : coverNotes)
            EXPECT_EQ(0, countLinesWith(lines, note)) << note;
        // The section still ends after the soffit, its last line before the cover.
        ASSERT_GE(lines.size(), 2u);
        // The soffit is next to last because the section ends with one more line. The size check
        // above has to stop the test first, since size() - 2 on a shorter list would wrap to a
        // huge index.
        EXPECT_NE(std::string::npos, lines[lines.size() - 2].find("(Soffit, Clg.'s)"));
    }
}

TEST(PrintExteriorTrim, CornerBoardTextsAreCutSafely)
{
    // The width goes in after the third character, so "5/4 PINE" becomes "5/4X4 PINE". A shorter
    // text gets it at its end, because cutting a std::string beyond its length throws.
    const struct {
        const char* cornerBoard;
        const char* x4;
    } cases[] = {{"5/4 PINE", "5/4X4 PINE"}, {"1X4", "1X4X4"}, {"5/4", "5/4X4"}, {"1X", "1XX4"}, {"1", "1X4"}, {"", "X4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cornerBoard);
        EXPECT_EQ(c.x4, cornerBoardText(c.cornerBoard, "X4"));
    }
    // Through the section: an empty and a one-character text print their lines.
    for (const char* text : {"", "5"}) {
        SCOPED_TRACE(text);
        const std::vector<std::string> lines = runHouse([text](EstimateSpecs& s) {
            vinylFascia(s);
            setText(s.CornerBoard, text);
            s.WallCoverNo = 3;
            s.CornerCount = 4;
        });
        // The row is built from the text itself, so the empty one must print a bare "X4" for its 4
        // x 10 = 40 ft.
        EXPECT_TRUE(printsLine(lines, takeoffRow(" 40 Lft.", std::string(text) + "X4", " (Corner Boards)")));
        EXPECT_TRUE(printsLine(lines, takeoffRow(" 40 Lft.", std::string(text) + "X5", " (Corner Boards)")));
    }
}

TEST(PrintExteriorTrim, SquareCountsKeepTheirOrderOfWork)
{
    // Gable squares are the whole hundreds, plus 1 when area x 1.1 / 100 has a fraction above 0.1.
    // At 181 that is 1 and a fraction of 0.991, so 2; at 182 it is 1 and a fraction of 0.002, so
    // only 1. The count can therefore fall as the area grows. Vinyl squares simply round area /
    // 100 up.
    const struct {
        double area;
        double gable;
        double vinyl;
    // 100: 110.00000000000001 / 100 - 1 is a hair above 0.1, so 1 + 1.
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {91, 0, 1}, {100, 2, 1}, {181, 2, 2}, {182, 1, 2},
                 {250, 3, 3}, {320, 4, 4}, {1200, 13, 12}, {1250, 13, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(c.gable, gableSidingSquares(c.area));
        EXPECT_EQ(c.vinyl, vinylSidingSquares(c.area));
    }
    // Odd lengths go up toward the larger number, also below 0: 0 + 3 - 2 x 3 = -3 becomes -2, not
    // -4. The lowest bearing run adds length: 32767 + 65536 = 98303, then 98304.
    const struct {
        double x1, x2, bearing, feet;
    } flashing[] = {{181, 0, 0, 182}, {180, 0, 0, 180}, {100, 0, 60, -20}, {0, 0, 2, -4}, {0, 3, 3, -2},
                    {32767, 32767, 0, 65534}, {32767, 0, -32768, 98304}};
    for (const auto& f : flashing) {
        SCOPED_TRACE(f.feet);
        EXPECT_EQ(f.feet, zFlashingFeet(f.x1, f.x2, f.bearing));
    }
}

// Each slot marks and adjusts its own line and no other.
TEST(PrintExteriorTrim, EachLineReadsItsOwnSlot)
{
    const auto vinylBrick = [](EstimateSpecs& s) {
        vinylFascia(s);
        setText(s.FreizeMould, "VINYL J-CHANNEL");
        setText(s.Siding, "D4 VINYL SIDING");
        s.WallCoverNo = 1;
        // Any area above 0 brings in the furring line that slot 66 needs. E and the run stay at 0,
        // which keeps the trim coil for slot 59.
        s.CarportPorchArea = 50;
    };
    const auto woodPorch = [](EstimateSpecs& s) {
        woodFascia(s);
        setText(s.FreizeMould, "2-1/4 PINE CROWN");
        s.CarportPorchNo = 1;
        s.WallCoverNo = 2;
        s.PanelHeightNo = 1;
        s.Stories = 2;
    };
    const auto vinylHouse = [](EstimateSpecs& s) {
        vinylFascia(s);
        setText(s.FreizeMould, "VINYL J-CHANNEL");
        setText(s.CornerBoard, "VINYL CORNER");
        s.WallCoverNo = 5;
        // More than 8 corners are needed here: with no second floor the inside corners are (12 -
        // 4) - 4 = 4, and at 8 slot 81 would have no line to mark.
        s.CornerCount = 12;
    };
    const auto lapHouse = [](EstimateSpecs& s) {
        vinylFascia(s);
        s.WallCoverNo = 3;
    };
    const struct {
        int slot;
        Change house;
        const char* note;
        int lines;  // lines the slot marks
    } cases[] = {
        {56, vinylBrick, "(Blocking)", 1},      {57, vinylBrick, "(Fascia)", 2},
        {58, vinylBrick, "(Freize Board)", 1},  {59, vinylBrick, "(Trim Coil)", 1},
        {60, vinylBrick, "(Trim Bd., Wdw.)", 1}, {61, vinylBrick, "(Brick Ties)", 1},
        {62, vinylHouse, "(Eave Channel)", 1},  {63, vinylBrick, "(Rake Channel)", 1},
        {64, woodPorch, "(Freize Mould)", 1},   {65, vinylBrick, "(Soffit, Clg.'s)", 1},
        {66, vinylBrick, "(Furring Strips)", 1}, {67, woodPorch, "(Box Beam)", 1},
        {68, woodPorch, "(Soffit Vent)", 1},    {69, woodPorch, "(Ext. Sdg.-1 Fl.)", 1},
        {70, woodPorch, "(Ext. Sdg.-2 Fl.)", 1}, {71, lapHouse, "(Exterior Sdg.)", 1},
        {72, lapHouse, "(Corner Boards)", 2},   {73, lapHouse, "(Flashing)", 1},
        {74, woodPorch, "(Z Flashing)", 1},     {75, vinylBrick, "Gable Siding", 1},
        {76, vinylHouse, "(Vinyl Starter)", 1}, {77, vinylHouse, "(Trim)", 1},
        {78, vinylHouse, "(Wd/Dr Channel)", 1}, {79, vinylHouse, "(Exterior Siding)", 1},
        {80, vinylHouse, "(OS Corners)", 1},    {81, vinylHouse, "(IS Corners)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        ReportFixture fixture;
        fixture.estimate = trimBaseEstimate();
        c.house(fixture.estimate.Specs);
        // Many of these lines count 0, which stays 0 after adding 100 percent, so the checks look
        // for the star and not for a changed number.
        fixture.setAdjustment(c.slot, 100);
        const std::vector<std::string> lines = runSections(fixture, ExteriorTrimBit, {PrintExteriorTrim}, 0);
        EXPECT_EQ(c.lines, countLinesWith(lines, std::string("*") + c.note));
        // Together with the check above, equal counts prove that every starred line carries this
        // note. A slot shared with another line by mistake would raise this count alone.
        EXPECT_EQ(c.lines, countLinesWith(lines, "*"));
        EXPECT_TRUE(fixture.state.AdjustedOnPage);
    }
}

// Each fascia line has its own price step and no other: no second price line for vinyl fascia
// under fascia size + material, even when the price list holds that key.
TEST(PrintExteriorTrim, FasciaLinesArePricedOncePerLine)
{
    const struct {
        const char* name;
        Change house;
        const char* soffit;
        std::vector<std::string> skus;  // every price line, in order
    } cases[] = {
        {"vinyl", vinylFascia, "VINYL", {"2416SPF", "VF6", "16SPF", "JCH12", "JCH34", "VSP12"}},
        {"coil", coilFascia, "ALUM.", {"2416SPF", "COIL24", "16SPF", "JCH12", "JCH34", "ASP12"}},
        {"wood", woodFascia, "3/8 ACX PLYWOOD", {"2416SPF", "16CED", "JCH12", "JCH34", "ACX38", "EV8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = trimBaseEstimate();
        EstimateSpecs& s = fixture.estimate.Specs;
        c.house(s);
        setText(s.Soffit, c.soffit);
        setText(s.FreizeMould, "VINYL J-CHANNEL");
        // Cover 4 prints no cover line, so the list of SKUs ends with the soffit and its vents.
        s.WallCoverNo = 4;
        s.FasciaFeet = 100;
        std::vector<PriceItemSpec> items = trimPriceItems();
        // Decoys keyed by fascia size and material. For wood that form is the right key, "1X6
        // CEDAR", but for vinyl or coil a second lookup under it would put a WRONG SKU in the
        // list.
        items.push_back(samePriceItem("1X6 VINYL FASCIA", "WRONG1", "1.00", "SECOND STEP"));
        items.push_back(samePriceItem("1X6 ALUM. COIL", "WRONG2", "1.00", "SECOND STEP"));
        fixture.prices = priceTables(items);
        std::vector<std::string> skus;
        for (const std::string& line : runSections(fixture, ExteriorTrimBit | PricesBit, {PrintExteriorTrim}, 0)) {
            if (const std::string sku = skuOf(line); !sku.empty())
                skus.push_back(sku);
        }
        // Comparing the whole list also catches a price printed twice or out of order, which a
        // search for single SKUs would miss.
        EXPECT_EQ(c.skus, skus);
    }
}

// The SKU of the price line right under the takeoff line holding note; "" when none follows.
std::string skuUnder(const std::vector<std::string>& lines, const std::string& note)
{
    // A takeoff line that did not print gives "(no line)", so it cannot be mistaken for one that
    // printed without a price.
    const std::optional<std::string> next = lineUnder(lines, note);
    return next ? skuOf(*next) : "(no line)";
}

// On brick veneer the freize board and window trim are keyed by the fascia kind: wood fascia
// keys both in the fascia material; vinyl or coil keys the board "#2 SYP" whatever grade it prints.
TEST(PrintExteriorTrim, BrickTrimPriceKeysFollowTheFasciaKind)
{
    // The eave feet are a parameter because they decide the board's printed grade and whether the
    // trim coil appears, while the price key must not follow them.
    const auto brick = [](const Change& fascia, int eaveFeet) {
        return [fascia, eaveFeet](EstimateSpecs& s) {
            fascia(s);
            s.WallCoverNo = 1;
            s.EaveFeet = static_cast<std::int16_t>(eaveFeet);
            s.EaveRunFeet = 40;
            s.HeaderFeet = 40;
            setText(s.FreizeBoard, "1X8");
        };
    };
    const struct {
        const char* name;
        Change house;
        std::vector<std::string> skus;  // freize board, trim coil, window trim, brick ties
    } cases[] = {
        {"wood, eaves entered", brick(woodFascia, 100), {"18CED", "(no line)", "15CED", "WT22"}},
        {"wood, no eaves", brick(woodFascia, 0), {"18CED", "(no line)", "15CED", "WT22"}},
        {"vinyl, eaves entered: printed 1X8 #2 SPF, keyed 1X8 #2 SYP", brick(vinylFascia, 100),
         {"18SYP", "(no line)", "15SPF", "WT22"}},
        {"coil, no eaves: the trim coil keyed by its text", brick(coilFascia, 0), {"18SYP", "PVCTC", "15SPF", "WT22"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        fixture.estimate = trimBaseEstimate();
        c.house(fixture.estimate.Specs);
        std::vector<PriceItemSpec> items = trimPriceItems();
        items.push_back(samePriceItem("1X5 CEDAR", "15CED", "1.00", "1X5 CEDAR LFT"));
        // This is the text the board prints when eaves are entered. If the key were taken from the
        // printed text, this SKU would replace 18SYP.
        items.push_back(samePriceItem("1X8 #2 SPF", "WRONG", "1.00", "NOT THE KEY"));
        // The coil is priced only if the list holds its text as a key, so the item is added for
        // this test.
        items.push_back(samePriceItem("PVC TRIM COIL", "PVCTC", "1.00", "PVC TRIM COIL"));
        fixture.prices = priceTables(items);
        const std::vector<std::string> lines =
            runSections(fixture, ExteriorTrimBit | PricesBit, {PrintExteriorTrim}, 0);
        const std::vector<std::string> skus{skuUnder(lines, "(Freize Board)"), skuUnder(lines, "(Trim Coil)"),
                                            skuUnder(lines, "(Trim Bd., Wdw.)"), skuUnder(lines, "(Brick Ties)")};
        EXPECT_EQ(c.skus, skus);
    }
}

// Sums of 16-bit fields that a list of the old kind could not hold print their whole value.
TEST(PrintExteriorTrim, SumsOfLargeFieldsAreHeldWide)
{
    checkExamples({
        {"brick ties on 3 x 32767 wall feet: floor(floor(368628.75) / 500) + 1",
         [](EstimateSpecs& s) {
             // The lengths add up to 98301 ft, and x 0.75 x 5 gives 368628.75. Cut to 368628 and
             // divided by 500 it is 737.256, so 737 + 1 = 738 boxes.
             vinylFascia(s);
             s.WallCoverNo = 1;
             s.ExtWallFeet = 32767;
             s.ExtWallFeet2 = 32767;
             s.GarageWallFeetA = 32767;
         },
         {takeoffRow(" 738 boxes", "22 ga. WALL TIES", " (Brick Ties)")},
         {}},
        {"corner boards on 32767 + 32767 corners",
         [](EstimateSpecs& s) {
             vinylFascia(s);
             setText(s.CornerBoard, "5/4 PINE");
             // The corner total 65534 already passes 16 bits before it is multiplied by 10 ft, so
             // both the sum and the product need the wider type.
             s.WallCoverNo = 3;
             s.CornerCount = 32767;
             s.CornerCount2 = 32767;
         },
         {takeoffRow(" 655340 Lft.", "5/4X4 PINE", " (Corner Boards)"),
          takeoffRow(" 655340 Lft.", "5/4X5 PINE", " (Corner Boards)")},
         {}},
        {"vinyl corners and starter on the widest values",
         [](EstimateSpecs& s) {
             vinylFascia(s);
             setText(s.CornerBoard, "VINYL CORNER");
             s.WallCoverNo = 5;
             s.CornerCount = 32767;
             s.CornerCount2 = 32767;
             s.ExtWallFeet = 32767;
             s.EaveRunFeet = 32767;
             // Taking twice the lowest value off adds 65536 ft: 32767 + 65534 + 65536 = 163837,
             // and x 1.1 / 10 = 18022.07. Inside corners are 32763 on each floor, 65526 in all.
             s.BearingRunFeet = -32768;
         },
         {takeoffRow(" 65534 pcs.", "OS VINYL CORNER", " (OS Corners)"),
          takeoffRow(" 65526 pcs.", "IS VINYL CORNER", " (IS Corners)"),
          takeoffRow(" 18022 pcs.", "10' VINYL STARTER STRIP", " (Vinyl Starter)")},
         {}},
    });
}

}  // namespace
}  // namespace qv::test

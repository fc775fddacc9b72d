/*
 * Builds the sample estimates for the exterior trim tests and the price list that goes with them.
 * Each house starts from trimBaseEstimate, directly or through panelSidingHouse, and then
 * overrides the specs that steer its trim. Two local helpers turn zero-based places in
 * TrimPickTexts into the one-based list numbers an estimate holds, storing number and text
 * together. Records are returned by value, so a test can alter its own without touching another's.
 * Price level 2 set in the base ties the houses to the second price of every item in
 * trimPriceItems.
 */
#include "support/trim_fixtures.h"

namespace qv::test {

namespace T = TrimPickTexts;

EstimateRecord trimBaseEstimate()
{
    // The one-story crawl flag set here survives in houses that add flags with |=. The two-story
    // houses assign CheckFlags outright, which drops it.
    EstimateRecord e = planEstimate("T-100", PlanTypeFlags::Crawl1Story);
    EstimateSpecs& s = e.Specs;
    choose(s.FramingGradeNo, s.FramingGrade, 2, "#2 SPF");
    choose(s.PlateGradeNo, s.PlateGrade, 1, "#2 SYP");
    s.Stories = 1;
    s.OverhangNo = 1;
    // The two houses with a carport and porch change this to 1 and also add the AttachedCarport
    // and AttachedPorch flags; the number and the flags have to be set together.
    s.CarportPorchNo = 2;
    s.PriceLevel = stored("2", 1);
    return e;
}

namespace {

// Entries are zero-based places in the arrays, while the record holds one-based list numbers,
// hence the + 1. For setFascia(s, 2, 1) the numbers stored are 3 and 2, with the texts "CEDAR" and
// "1X8".
void setFascia(EstimateSpecs& s, int entry, int sizeEntry)
{
    chooseFrom(s.FasciaMaterialNo, s.FasciaMaterial, T::FasciaMaterials, entry + 1);
    chooseFrom(s.FasciaSizeNo, s.FasciaSize, T::FasciaSizes, sizeEntry + 1);
}

// Takes zero-based places like setFascia. A siding of 9 becomes number 10, "D4 VINYL SIDING",
// which falls under the rule for 9 and on; a siding of 4 becomes number 5, which falls under the
// rule for 4 to 6.
void setTexts(EstimateSpecs& s, int soffit, int mould, int freizeBoard, int siding, int cornerBoard)
{
    chooseFrom(s.SoffitNo, s.Soffit, T::Soffits, soffit + 1);
    chooseFrom(s.FreizeMouldNo, s.FreizeMould, T::FreizeMoulds, mould + 1);
    chooseFrom(s.FreizeBoardNo, s.FreizeBoard, T::FreizeBoards, freizeBoard + 1);
    chooseFrom(s.SidingNo, s.Siding, T::Sidings, siding + 1);
    chooseFrom(s.CornerBoardNo, s.CornerBoard, T::CornerBoards, cornerBoard + 1);
    // The panel siding is the same for every house, so it is no parameter: number 1 with the first
    // text of its list.
    choose(s.PanelSidingNo, s.PanelSiding, 1, T::PanelSidings[0]);
}

}  // namespace

EstimateRecord brickVeneerWoodFasciaHouse()
{
    EstimateRecord e = trimBaseEstimate();
    // Or-ing keeps the crawl-space flag from the base and adds the brick to it.
    e.CheckFlags |= PlanTypeFlags::BrickVeneer;
    EstimateSpecs& s = e.Specs;
    setFascia(s, 2, 0);              // CEDAR, 1X6
    setTexts(s, 2, 1, 0, 9, 0);      // plywood soffit, pine crown, 1X8, vinyl siding, 5/4 pine
    s.WallCoverNo = 1;
    s.FasciaFeet = 180;
    s.EaveFeet = 120;
    s.EaveRunFeet = 30;
    s.HeaderFeet = 64;
    s.ExtWallFeet = 170;
    s.GarageWallFeetA = 20;
    // Replaces the base's 1, moving from the "12 INCH" entry to "16 INCH". Only the number is set;
    // no overhang text is stored.
    s.OverhangNo = 2;
    s.GableArea = 160;
    return e;
}

EstimateRecord brickVeneerCoilFasciaHouse()
{
    EstimateRecord e = trimBaseEstimate();
    e.CheckFlags |= PlanTypeFlags::BrickVeneer;
    EstimateSpecs& s = e.Specs;
    setFascia(s, 1, 0);              // ALUM. COIL, 1X6
    // Freize board place 1 is "1X10", the one text here holding the "10" the section looks for;
    // the other houses use "1X8". Mould place 0 holds "VINYL", unlike the wood fascia house's pine
    // crown.
    setTexts(s, 1, 0, 1, 9, 0);      // alum. soffit, vinyl mould, 1X10, vinyl siding
    s.WallCoverNo = 1;
    s.FasciaFeet = 150;
    // Zero stands for no eaves entered, in contrast to the 120 feet of the wood fascia house.
    s.EaveFeet = 0;
    s.EaveRunFeet = 40;
    s.HeaderFeet = 50;
    s.ExtWallFeet = 160;
    s.OverhangNo = 3;
    s.GableArea = 250;
    return e;
}

// panelHeightNo is the one-based number in PanelHeights, so 1 to 3 stand for 4X8, 4X9 and 4X10. It
// is stored without a range check.
EstimateRecord panelSidingHouse(int panelHeightNo)
{
    EstimateRecord e = trimBaseEstimate();
    EstimateSpecs& s = e.Specs;
    setFascia(s, 0, 0);              // VINYL FASCIA, 1X6
    setTexts(s, 0, 1, 0, 0, 0);      // vinyl soffit, pine crown, 5/4 pine
    s.WallCoverNo = 2;
    s.PanelHeightNo = static_cast<std::int16_t>(panelHeightNo);
    s.FasciaFeet = 200;
    s.EaveFeet = 100;
    s.EaveRunFeet = 35;
    s.SidingArea = 1000;
    s.SidingArea2 = 800;  // not printed on a one-story house
    s.GableArea = 200;
    s.CornerCount = 6;
    s.HeaderFeet = 60;
    s.ExtWallFeet = 181;
    s.BearingRunFeet = 40;
    return e;
}

EstimateRecord twoStoryPanelSidingHouse()
{
    // Height number 2 is the 4X9 panel. Everything not set below comes from the one-story house,
    // including SidingArea2 of 800, so changing a measurement there changes this house too.
    EstimateRecord e = panelSidingHouse(2);
    e.PlanNumber = stored("T-200", 15);
    // Plain assignment, because or-ing would leave the one-story flag beside the two-story one.
    // Stories is set to 2 as well, to agree with it.
    e.CheckFlags = PlanTypeFlags::Crawl2Story;
    EstimateSpecs& s = e.Specs;
    s.Stories = 2;
    s.CornerCount2 = 4;
    s.ExtWallFeet2 = 150;
    return e;
}

EstimateRecord lapSidingCarportHouse()
{
    EstimateRecord e = trimBaseEstimate();
    e.CheckFlags |= PlanTypeFlags::AttachedCarport | PlanTypeFlags::AttachedPorch;
    EstimateSpecs& s = e.Specs;
    setFascia(s, 2, 1);              // CEDAR, 1X8
    setTexts(s, 2, 1, 0, 4, 0);      // plywood soffit, pine crown, HARDBOARD LAP 10IN, 5/4 pine
    s.WallCoverNo = 3;
    // Zero lies below the first entry of the overhang list, so this house has no overhang chosen,
    // while the base has 1.
    s.OverhangNo = 0;
    s.FasciaFeet = 160;
    s.CarportPorchNo = 1;
    s.CarportPorchBeamFeet = 30;
    s.CarportPorchArea = 300;
    s.PorchOnlyArea = 120;
    s.EaveFeet = 0;
    s.EaveRunFeet = 45;
    s.SidingArea = 1100;
    s.GableArea = 150;
    s.CornerCount = 8;
    s.HeaderFeet = 72;
    return e;
}

EstimateRecord vinylSidingHouse()
{
    EstimateRecord e = trimBaseEstimate();
    e.CheckFlags |= PlanTypeFlags::AttachedCarport | PlanTypeFlags::AttachedPorch;
    EstimateSpecs& s = e.Specs;
    setFascia(s, 0, 0);              // VINYL FASCIA, 1X6
    // Corner board place 1 is "VINYL CORNER"; the other houses take "5/4 PINE".
    setTexts(s, 0, 0, 0, 9, 1);      // vinyl soffit, vinyl mould, D4 VINYL SIDING, VINYL CORNER
    s.WallCoverNo = 5;
    s.OverhangNo = 2;
    s.FasciaFeet = 210;
    s.EaveFeet = 130;
    s.EaveRunFeet = 60;
    s.CarportPorchNo = 1;
    s.CarportPorchBeamFeet = 20;
    s.CarportPorchArea = 400;
    s.PorchOnlyArea = 150;
    s.SidingArea = 1000;
    s.GableArea = 250;
    s.CornerCount = 10;
    s.ExtWallFeet = 180;
    s.BearingRunFeet = 40;
    s.HeaderFeet = 60;
    return e;
}

EstimateRecord twoStoryGableSidingHouse()
{
    EstimateRecord e = trimBaseEstimate();
    e.PlanNumber = stored("T-300", 15);
    // Replaces the base's flags as a whole, so both the two-story flag and the brick flag must be
    // named here.
    e.CheckFlags = PlanTypeFlags::Crawl2Story | PlanTypeFlags::BrickVeneer;
    EstimateSpecs& s = e.Specs;
    setFascia(s, 0, 0);              // VINYL FASCIA, 1X6
    setTexts(s, 0, 0, 0, 9, 0);      // vinyl soffit, vinyl mould, 1X8, D4 VINYL SIDING
    s.WallCoverNo = 1;
    s.Stories = 2;
    s.FasciaFeet = 220;
    s.EaveFeet = 140;
    s.EaveRunFeet = 50;
    s.HeaderFeet = 80;
    s.ExtWallFeet = 160;
    s.ExtWallFeet2 = 140;
    s.GarageWallFeetA = 24;
    s.GableArea = 320;
    // Siding areas are given for both floors even though the wall cover is 1, brick veneer.
    s.SidingArea = 900;
    s.SidingArea2 = 700;
    s.CornerCount = 8;
    s.CornerCount2 = 4;
    return e;
}

std::vector<PriceItemSpec> trimPriceItems()
{
    // Level 2 is the estimates' level; quarters keep every extended price exact.
    const auto item = [](std::string desc, std::string sku, std::string level2, std::string print) {
        // The five prices are levels 1 to 5 in order. Level 1 is 99.00 on every item, above the
        // dearest level 2 price of 72.50, so a line priced from level 1 stands out in a golden
        // document.
        return PriceItemSpec{std::move(desc), std::move(sku), {"99.00", std::move(level2), "1.00", "1.00", "1.00"},
                             std::move(print)};
    };
    // The first text of an item is its description and the last the wording for print.
    // Descriptions need exact spelling, down to the inch marks: the two J-channels differ only in
    // their leading size.
    return {
        item("2X4- 16 SPF #2 SYP", "2416SPF", "6.25", "2X4 16' BLOCKING"),
        item("VINYL FASCIA", "VF6", "8.50", "VINYL FASCIA 12'6"),
        item("1X6 #2 SPF", "16SPF", "0.75", "1X6 FASCIA BOARD LFT"),
        item("ALUM. COIL", "COIL24", "42.00", "ALUM COIL 24IN X 50'"),
        item("1X10 #2 SYP", "110SYP", "1.25", "1X10 #2 SYP LFT"),
        item("1X8 #2 SYP", "18SYP", "1.00", "1X8 #2 SYP LFT"),
        item("1X5 #2 SPF", "15SPF", "0.50", "1X5 TRIM LFT"),
        item("22 ga. WALL TIES", "WT22", "18.75", "WALL TIES BOX"),
        item("3/4\" x 12'6\" VINYL J-CHANNEL", "JCH34", "4.25", "3/4 J-CHANNEL 12'6"),
        item("1/2\" x 12'6\" VINYL J-CHANNEL", "JCH12", "4.00", "1/2 J-CHANNEL 12'6"),
        item("ALUM. SOFFIT PANEL", "ASP12", "11.50", "ALUM SOFFIT 12'"),
        item("VINYL SOFFIT PANEL", "VSP12", "9.75", "VINYL SOFFIT 12'"),
        item("12'6 VINYL T-CHANNEL", "TCH", "5.50", "T-CHANNEL 12'6"),
        item("1X4 #2 SPF", "14SPF", "0.25", "1X4 FURRING LFT"),
        item("D4 VINYL SIDING", "D4VS", "72.50", "D4 VINYL SIDING SQ"),
        item("10' VINYL STARTER STRIP", "VSS10", "3.25", "STARTER STRIP 10'"),
        item("12'6\" VINYL UNDERSILL TRIM", "VUT", "4.50", "UNDERSILL TRIM 12'6"),
        item("OS VINYL CORNER", "VOS", "12.25", "VINYL OS CORNER"),
        item("IS VINYL CORNER", "VIS", "10.50", "VINYL IS CORNER"),
        item("1X8 CEDAR", "18CED", "2.25", "1X8 CEDAR LFT"),
        item("2-1/4 PINE CROWN", "CRN214", "0.75", "PINE CROWN LFT"),
        item("3/8 ACX PLYWOOD", "ACX38", "24.50", "3/8 ACX 4X8"),
        item("1-1/2 FIR LATTICE", "LAT", "0.50", "FIR LATTICE LFT"),
        item("1X6 CEDAR", "16CED", "1.75", "1X6 CEDAR LFT"),
        item("8 FT. MF EAVE VENT", "EV8", "6.00", "EAVE VENT 8'"),
        item("HARDBOARD LAP 10IN", "HBL10", "7.25", "HARDBOARD LAP 10IN"),
        item("5/4X4 PINE", "544P", "1.50", "5/4X4 PINE LFT"),
        item("5/4X5 PINE", "545P", "1.75", "5/4X5 PINE LFT"),
        item("10 FT. ALUM. DRIP CAP", "DC10", "3.50", "DRIP CAP 10'"),
    };
}

}  // namespace qv::test

/*
 * Builds sample houses as estimate records, with the price items to go with them. Each house
 * starts from a smaller one: finishBaseEstimate gives the shared choices, the finish houses add
 * their measurements to it, and the complete houses go through wholeHouseCommon, which first adds
 * the framing and roofing choices. A later assignment replaces what the earlier step set, so a
 * change to a shared builder reaches each house that doesn't override that field.
 */
#include "support/finish_fixtures.h"

namespace qv::test {

EstimateRecord finishBaseEstimate()
{
    EstimateRecord e = planEstimate("F-100", PlanTypeFlags::Crawl1Story);
    EstimateSpecs& s = e.Specs;
    // The number and its text are set together, because some sections test the position and others
    // print or compare the text.
    choose(s.FloorSheathingNo, s.FloorSheathing, 1, "3/4 T&G OSB");
    choose(s.StudTypeNo, s.StudType, 1, "2X4-92 5/8 INCH");
    choose(s.BaseMouldNo, s.BaseMould, 1, "3-1/4 COLONIAL BASE");
    choose(s.BaseMouldNo2, s.BaseMould2, 1, "3-1/4 COLONIAL BASE");
    s.FinishOption = stored("FINISHED");
    s.OakFloorNo = 2;
    s.GarageNo = 2;
    s.CarportPorchNo = 2;
    s.Stories = 1;
    s.PriceLevel = stored("2", 1);
    return e;
}

EstimateRecord finishTwoStoryCrawlHouse()
{
    EstimateRecord e = finishBaseEstimate();
    e.PlanNumber = stored("F-200", 15);
    e.CheckFlags = PlanTypeFlags::Crawl2Story;
    EstimateSpecs& s = e.Specs;
    s.Stories = 2;
    s.HeatedArea = 1200;
    s.HeatedArea2 = 800;
    s.OakFloorNo = 1;
    s.OakFloorArea = 200;
    choose(s.StudTypeNo, s.StudType, 3, "2X4-104 5/8 INCH");
    choose(s.StudTypeNo2, s.StudType2, 3, "2X4-104 5/8 INCH");
    s.ExtWallFeet = 160;
    s.IntWallFeet = 100;
    // Only the text changes and BaseMouldNo2 stays 1 from the base house; the base line's item and
    // price key come from the text.
    s.BaseMould2 = stored("2-1/4 RANCH BASE");
    s.ExtraBaseFeet2 = 12;
    s.ExtWallFeet2 = 140;
    s.IntWallFeet2 = 80;
    return e;
}

EstimateRecord finishTwoStorySlabHouse()
{
    EstimateRecord e = finishBaseEstimate();
    e.PlanNumber = stored("F-300", 15);
    e.CheckFlags = PlanTypeFlags::Slab2Story | PlanTypeFlags::AttachedGarage;
    EstimateSpecs& s = e.Specs;
    s.Stories = 2;
    s.FloorSheathingNo = 2;
    s.HeatedArea = 1400;
    s.HeatedArea2 = 900;
    s.OakFloorNo = 1;
    s.OakFloorArea = 150;
    choose(s.StudTypeNo, s.StudType, 5, "2X4-116 5/8 INCH");
    choose(s.StudTypeNo2, s.StudType2, 1, "2X4-92 5/8 INCH");
    s.ExtWallFeet = 180;
    s.IntWallFeet = 120;
    // In these houses 1 goes with a garage area and the base's 2 with none; the AttachedGarage
    // flag is set separately above, so the three have to agree.
    s.GarageNo = 1;
    s.GarageArea = 440;
    // finishPriceItems has no item of this name, so the first-floor base of this house has no
    // matching price item there, while the ranch base upstairs has one.
    s.BaseMould = stored("3-1/4 WM 623 BASE");
    s.BaseMould2 = stored("2-1/4 RANCH BASE");
    s.ExtWallFeet2 = 150;
    s.IntWallFeet2 = 90;
    return e;
}

std::vector<PriceItemSpec> finishPriceItems()
{
    // The base mould names repeat texts the houses store, since the trimmed text is the price key.
    // A renamed mould has to be changed in both places.
    return {
        {"#15 FELT ROLL", "FELT15", {"18.00", "17.50", "17.00", "16.50", "16.00"}, "#15 FELT 432 SQ FT"},
        {"5/8-4X8 PARTICLEBOARD", "PB58", {"14.00", "13.25", "13.00", "12.75", "12.50"}, "5/8 PARTICLEBOARD"},
        {"4X8 UNDERLAYMENT", "UL48", {"11.50", "11.10", "10.90", "10.70", "10.50"}, "1/4 LAUAN 4X8"},
        {"SELECT RED OAK FLG.", "OAKSEL", {"2.60", "2.45", "2.40", "2.35", "2.30"}, "RED OAK 3/4X2-1/4"},
        {"1/2-4X12 SHEETROCK", "SR1212", {"10.20", "9.80", "9.60", "9.40", "9.20"}, "1/2 DRYWALL 4X12"},
        {"3-1/4 COLONIAL BASE", "B314", {".65", ".62", ".60", ".58", ".56"}, "COLONIAL BASE"},
        {"2-1/4 RANCH BASE", "B214", {".50", ".48", ".46", ".44", ".42"}, ""},
        {"1X12 #2 SPRUCE", "S112", {"1.00", ".95", ".92", ".90", ".88"}, "1X12 SPRUCE PER FT"},
        {"FIR SHOE MOULD", "SHOE", {".25", ".22", ".21", ".20", ".19"}, "SHOE MOULD"},
        {"1X6 #2 SPRUCE", "S16", {".50", ".45", ".44", ".43", ".42"}, "1X6 SPRUCE PER FT"},
        {"1X2 #2 SPRUCE", "S12", {".20", ".25", ".18", ".17", ".16"}, "1X2 SPRUCE PER FT"},
    };
}

namespace {

// What the three complete houses share: the choices of the specification screens.
EstimateRecord wholeHouseCommon()
{
    // No measurement is filled here, so each house has to give its own wall feet, areas and corner
    // counts; one it leaves out stays 0.
    EstimateRecord e = finishBaseEstimate();
    EstimateSpecs& s = e.Specs;
    choose(s.FramingGradeNo, s.FramingGrade, 1, "#2 SYP");
    choose(s.PlateGradeNo, s.PlateGrade, 1, "#2");
    choose(s.WallSheathingNo, s.WallSheathing, 1, "7/16 OSB");
    s.WallHeightNo = 1;
    choose(s.BracingNo, s.Bracing, 1, "1X4 LET-IN BRACING");
    choose(s.RoofSheathingNo, s.RoofSheathing, 1, "7/16 OSB");
    choose(s.RoofingNo, s.Roofing, 1, "25 YR SHINGLES");
    choose(s.FasciaMaterialNo, s.FasciaMaterial, 3, "CEDAR");
    choose(s.FasciaSizeNo, s.FasciaSize, 1, "1X6");
    choose(s.SoffitNo, s.Soffit, 3, "3/8 ACX PLYWOOD");
    choose(s.FreizeMouldNo, s.FreizeMould, 2, "2-1/4 PINE CROWN");
    // This is the stucco choice, under which no siding lines print, although two of the houses
    // below fill SidingArea.
    s.WallCoverNo = 4;
    s.OverhangNo = 1;
    s.FoundationWallNo = 1;
    s.MajorGirderNo = 1;
    s.DropGirderNo = 1;
    choose(s.MudSillSizeNo, s.MudSillSize, 2, "2X6");
    choose(s.JoistSizeNo, s.JoistSize, 3, "2X10");
    return e;
}

}  // namespace

EstimateRecord wholeCrawlFinishedHouse()
{
    EstimateRecord e = wholeHouseCommon();
    e.PlanNumber = stored("H-100", 15);
    e.CheckFlags = PlanTypeFlags::Crawl1Story;
    EstimateSpecs& s = e.Specs;
    s.ExtWallFeet = 160;
    s.CornerCount = 4;
    s.BearingRunFeet = 40;
    s.IntWallFeet = 100;
    s.HeatedArea = 1200;
    // The two arrays go by position: only the fourth place is filled, pairing 40 feet of bays with
    // a joist length of 14.
    s.JoistBayFeet = {0, 0, 0, 40, 0};
    s.JoistLength = {0, 0, 0, 14, 0};
    s.HeaderFeet = 40;
    s.FasciaFeet = 160;
    s.RoofArea = 1600;
    s.EaveFeet = 100;
    s.SidingArea = 1300;
    return e;
}

EstimateRecord wholeTwoStorySlabHouse()
{
    EstimateRecord e = wholeHouseCommon();
    e.PlanNumber = stored("H-200", 15);
    e.CheckFlags = PlanTypeFlags::Slab2Story | PlanTypeFlags::AttachedGarage;
    EstimateSpecs& s = e.Specs;
    s.Stories = 2;
    s.ExtWallFeet = 140;
    s.CornerCount = 4;
    s.BearingRunFeet = 30;
    s.IntWallFeet = 80;
    s.HeatedArea = 1000;
    s.HeatedArea2 = 900;
    s.OakFloorNo = 1;
    s.OakFloorArea = 100;
    s.GarageNo = 1;
    s.GarageWallFeetA = 20;
    s.GarageWallFeetB = 20;
    s.GarageArea = 400;
    s.FloorFraming2No = 1;
    choose(s.JoistSizeNo2, s.JoistSize2, 2, "2X10");
    s.JoistBayFeet2 = {0, 0, 0, 30, 0};
    s.JoistLength2 = {0, 0, 0, 14, 0};
    choose(s.BaseMouldNo2, s.BaseMould2, 2, "2-1/4 RANCH BASE");
    s.ExtWallFeet2 = 120;
    s.IntWallFeet2 = 60;
    choose(s.StudTypeNo2, s.StudType2, 3, "2X4-104 5/8 INCH");
    s.CornerCount2 = 4;
    s.HeaderFeet = 32;
    s.FasciaFeet = 140;
    s.RoofArea = 1400;
    s.EaveFeet = 80;
    s.SidingArea = 1000;
    s.SidingArea2 = 600;
    return e;
}

EstimateRecord wholeSlabUnfinishedHouse()
{
    EstimateRecord e = wholeHouseCommon();
    e.PlanNumber = stored("H-300", 15);
    e.CheckFlags = PlanTypeFlags::Slab1Story | PlanTypeFlags::AttachedCarport;
    EstimateSpecs& s = e.Specs;
    // Replaces the base's FINISHED. On a slab plan the finish sections print only for that exact
    // text, so this house covers the case where they are left out.
    s.FinishOption = stored("UNFINISHED");
    // Undoes the sheathing choice taken over from the base, number and text alike, so that the two
    // still agree.
    s.FloorSheathingNo = 0;
    s.FloorSheathing = unfilledText(20);
    s.ExtWallFeet = 150;
    s.CornerCount = 6;
    s.IntWallFeet = 90;
    s.HeatedArea = 1200;
    s.CarportPorchNo = 1;
    s.CarportPorchBeamFeet = 30;
    s.CarportPorchArea = 240;
    s.HeaderFeet = 40;
    s.FasciaFeet = 180;
    s.RoofArea = 1800;
    s.EaveFeet = 120;
    return e;
}

std::vector<PriceItemSpec> wholeHousePriceItems()
{
    // Works on a fresh copy, so the nails added here don't appear in finishPriceItems.
    std::vector<PriceItemSpec> items = finishPriceItems();
    items.push_back({"16d COMMON NAILS", "N16C", {".95", ".89", ".85", ".80", ".75"}, "16D COMMON PER LB"});
    items.push_back({"8d COMMON NAILS", "N08C", {".99", ".92", ".88", ".84", ".80"}, "8D COMMON PER LB"});
    return items;
}

}  // namespace qv::test

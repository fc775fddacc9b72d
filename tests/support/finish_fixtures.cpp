#include "support/finish_fixtures.h"

namespace qv::test {

EstimateRecord finishBaseEstimate()
{
    EstimateRecord e;
    e.CustomerNumber = 7;
    e.PlanNumber = stored("F-100", 15);
    e.PlanDate = stored("12-01-2026", 10);
    e.CheckFlags = PlanTypeFlags::Crawl1Story;
    EstimateSpecs& s = e.Specs;
    s.FloorSheathingNo = 1;
    s.FloorSheathing = stored("3/4 T&G OSB");
    s.StudTypeNo = 1;
    s.StudType = stored("2X4-92 5/8 INCH");
    s.BaseMouldNo = 1;
    s.BaseMould = stored("3-1/4 COLONIAL BASE");
    s.BaseMouldNo2 = 1;
    s.BaseMould2 = stored("3-1/4 COLONIAL BASE");
    s.FinishOption = stored("FINISHED");
    s.OakFloorNo = 2;
    s.GarageNo = 2;
    s.CarportPorchNo = 2;
    s.Stories = 1;
    s.PriceLevel = "2";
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
    s.StudTypeNo = 3;
    s.StudType = stored("2X4-104 5/8 INCH");
    s.StudTypeNo2 = 3;
    s.StudType2 = stored("2X4-104 5/8 INCH");
    s.ExtWallFeet = 160;
    s.IntWallFeet = 100;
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
    s.StudTypeNo = 5;
    s.StudType = stored("2X4-116 5/8 INCH");
    s.StudTypeNo2 = 1;
    s.StudType2 = stored("2X4-92 5/8 INCH");
    s.ExtWallFeet = 180;
    s.IntWallFeet = 120;
    s.GarageNo = 1;
    s.GarageArea = 440;
    s.BaseMould = stored("3-1/4 WM 623 BASE");
    s.BaseMould2 = stored("2-1/4 RANCH BASE");
    s.ExtWallFeet2 = 150;
    s.IntWallFeet2 = 90;
    return e;
}

std::vector<PriceItemSpec> finishPriceItems()
{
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

std::vector<std::string> runFinishSections(ReportFixture& fixture, std::uint16_t mask,
                                           std::initializer_list<FinishSection> sections, int startLine)
{
    ReportContext report = fixture.context(mask);
    fixture.state.LineCount = startLine;
    fixture.state.PageNumber = 1;
    fixture.state.HeaderDone = 1;
    fixture.printer.beginDocument("finish test");
    for (const FinishSection section : sections)
        section(report);
    return fixture.lines();
}

}  // namespace qv::test

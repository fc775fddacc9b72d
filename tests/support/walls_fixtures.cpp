/*
 * Builds four sample plans for the wall and 2nd floor tests and the price items for their golden
 * documents. commonWallsEstimate fills in what the plans share, and each public builder then sets
 * its own walls, garage, floors and upper story. List choices go in as a number with its text,
 * mostly through chooseFrom with one-based numbers. The plans are returned by value and share no
 * state, but they do depend on wallsPriceItems for the prices at level 2.
 */
#include "support/walls_fixtures.h"

namespace qv::test {

namespace {

// The choices every golden plan shares; each plan then sets its own walls and floors.
EstimateRecord commonWallsEstimate(std::string_view planNumber, std::int16_t checkFlags)
{
    // The flags come from the caller because they differ for every plan; the settings below are
    // alike for all, and a builder may still override them afterwards.
    EstimateRecord e = planEstimate(planNumber, checkFlags);
    EstimateSpecs& s = e.Specs;
    choose(s.FramingGradeNo, s.FramingGrade, 1, "#2 SYP");
    // Number 1 goes with element 0, since list numbers start at one. Both must be changed
    // together, or number and text would name different grades.
    choose(s.PlateGradeNo, s.PlateGrade, 1, WallsPickTexts::PlateGrades[0]);
    s.FinishOption = stored("UNFINISHED");
    s.PriceLevel = stored("2", 1);
    // A starting value: fieldFramedEstimate, the one plan with the porch flag, changes it to 1.
    s.CarportPorchNo = 2;
    return e;
}

}  // namespace

EstimateRecord slabWithGarageEstimate()
{
    EstimateRecord e = commonWallsEstimate("W-100", PlanTypeFlags::Slab1Story | PlanTypeFlags::AttachedGarage);
    EstimateSpecs& s = e.Specs;
    s.Stories = 1;
    // Stud number 1 is not among the slab positions 3, 4, 9 and 10, so the garage sheathing does
    // not go to 4X9 boards for this plan.
    chooseFrom(s.StudTypeNo, s.StudType, WallsPickTexts::StudTypes, 1);  // 2X4-92 5/8 INCH
    chooseFrom(s.WallSheathingNo, s.WallSheathing, WallsPickTexts::WallSheathings, 1);
    chooseFrom(s.BracingNo, s.Bracing, WallsPickTexts::Bracings, 1);
    s.ExtWallFeet = 160;
    s.CornerCount = 6;
    s.IntWallFeet = 130;
    s.HeaderFeet = 48;
    // The slab house has no girder number, while the three plans with a 2nd floor use 5, 1 and 3.
    s.MajorGirderNo = 0;
    s.WallHeightNo = 1;
    s.WallCoverNo = 3;
    s.SidingArea = 1100;
    s.GableArea = 160;
    s.GarageNo = 1;
    s.GarageWallFeetA = 22;
    s.GarageWallFeetB = 44;
    s.GarageArea = 400;
    s.HeatedArea = 1500;
    return e;
}

EstimateRecord twoStoryCrawlEstimate()
{
    EstimateRecord e = commonWallsEstimate("W-200", PlanTypeFlags::Crawl2Story | PlanTypeFlags::AttachedGarage);
    EstimateSpecs& s = e.Specs;
    s.Stories = 2;
    // Position 9 would pick 4X9 garage boards on a slab, but this is a crawl space, where 5, 6, 11
    // and 12 do so. Moving this plan to a slab would therefore change its garage sheathing.
    chooseFrom(s.StudTypeNo, s.StudType, WallsPickTexts::StudTypes, 9);  // 2X6-104 5/8 INCH
    chooseFrom(s.WallSheathingNo, s.WallSheathing, WallsPickTexts::WallSheathings, 1);
    // Number 3 is "1/2 CDX", the first of the bracing entries that mean corner sheets.
    chooseFrom(s.BracingNo, s.Bracing, WallsPickTexts::Bracings, 3);
    s.ExtWallFeet = 180;
    s.CornerCount = 8;
    s.IntWallFeet = 140;
    s.HeaderFeet = 56;
    s.CarportPorchBeamFeet = 24;
    s.MajorGirderNo = 5;
    s.WallHeightNo = 2;
    s.WallCoverNo = 2;
    s.SidingArea = 1300;
    s.SidingArea2 = 1100;
    s.GableArea = 200;
    s.GarageNo = 1;
    s.GarageWallFeetA = 24;
    s.GarageWallFeetB = 24;
    s.GarageArea = 576;
    s.HeatedArea = 1300;
    s.FloorFraming2No = 1;
    choose(s.JoistSizeNo2, s.JoistSize2, 2, "2X10");
    // The joist arrays are read side by side: slot 3 pairs 120 with a length of 12, slot 4 pairs
    // 80 with a length of 14. The price list has 2X10 items for both lengths. Slots holding 0 in
    // both arrays are unused.
    s.JoistBayFeet2 = {0, 0, 120, 80, 0};
    s.JoistLength2 = {0, 0, 12, 14, 0};
    choose(s.FloorSheathingNo, s.FloorSheathing, 3, "3/4 T&G OSB");
    s.HeatedArea2 = 1100;
    s.ExtWallFeet2 = 140;
    s.IntWallFeet2 = 100;
    s.BearingRunFeet = 44;
    s.CornerCount2 = 4;
    // The upper story has its own stud choice, here shorter than the one below: 92 5/8 against 104
    // 5/8.
    chooseFrom(s.StudTypeNo2, s.StudType2, WallsPickTexts::StudTypes, 7);  // 2X6-92 5/8 INCH
    return e;
}

EstimateRecord atticTrussEstimate()
{
    EstimateRecord e = commonWallsEstimate("W-300", PlanTypeFlags::Slab2Story | PlanTypeFlags::HalfStoryAtticTrusses);
    EstimateSpecs& s = e.Specs;
    s.Stories = 2;
    // Number 5 is a 10 ft wall stud, yet on a slab it is not one of the 4X9 positions. The price
    // list has no 116 5/8 stud.
    chooseFrom(s.StudTypeNo, s.StudType, WallsPickTexts::StudTypes, 5);  // 2X4-116 5/8 INCH
    // "1/2 CDX" does not contain "OSB", so the rule that makes the 2nd floor's sheets 8 ft long
    // does not apply, unlike in the two plans before this one.
    chooseFrom(s.WallSheathingNo, s.WallSheathing, WallsPickTexts::WallSheathings, 2);
    chooseFrom(s.BracingNo, s.Bracing, WallsPickTexts::Bracings, 2);
    s.ExtWallFeet = 150;
    s.CornerCount = 6;
    s.IntWallFeet = 110;
    s.HeaderFeet = 40;
    s.MajorGirderNo = 1;
    s.WallHeightNo = 3;
    s.WallCoverNo = 5;
    s.SidingArea = 1400;
    s.SidingArea2 = 600;
    s.GableArea = 120;
    s.GarageNo = 2;
    s.HeatedArea = 1400;
    s.CarportPorchArea = 300;
    s.FloorFraming2No = 1;
    // List 30 has the four sawn joists first and the I-joists after them, so the second I-joist is
    // number 4 + 2 = 6. Number and text are set separately because they come from two arrays;
    // adding a sawn joist would shift this number.
    s.JoistSizeNo2 = 6;
    s.JoistSize2 = stored(WallsPickTexts::SecondFloorIJoists[1]);  // 9 1/2" PRI-400 19.2"
    // Slots 3 and 5 are in use, with the empty slot 4 between them, so a reader of these arrays
    // cannot stop at the first 0.
    s.JoistBayFeet2 = {0, 0, 50, 0, 30};
    s.JoistLength2 = {0, 0, 12, 0, 16};
    choose(s.FloorSheathingNo, s.FloorSheathing, 2, "23/32 OSB");
    s.HeatedArea2 = 700;
    s.ExtWallFeet2 = 90;
    s.IntWallFeet2 = 60;
    s.BearingRunFeet = 30;
    s.CornerCount2 = 4;
    s.KneeWallFeet = 50;  // not field framed: the 2nd floor ignores it
    chooseFrom(s.StudTypeNo2, s.StudType2, WallsPickTexts::StudTypes, 3);  // 2X4-104 5/8 INCH
    return e;
}

EstimateRecord fieldFramedEstimate()
{
    // Of the four plans this is the one flagged as field framed, which is what brings its knee
    // walls into the 2nd floor.
    EstimateRecord e = commonWallsEstimate("W-400", PlanTypeFlags::Crawl2Story | PlanTypeFlags::HalfStoryFieldFramed |
                                                        PlanTypeFlags::AttachedPorch);
    EstimateSpecs& s = e.Specs;
    s.Stories = 2;
    chooseFrom(s.StudTypeNo, s.StudType, WallsPickTexts::StudTypes, 2);  // 2X4-93 INCH
    chooseFrom(s.WallSheathingNo, s.WallSheathing, WallsPickTexts::WallSheathings, 3);
    chooseFrom(s.BracingNo, s.Bracing, WallsPickTexts::Bracings, 1);
    s.ExtWallFeet = 170;
    s.CornerCount = 8;
    s.IntWallFeet = 120;
    s.HeaderFeet = 52;
    s.CarportPorchBeamFeet = 16;
    s.MajorGirderNo = 3;
    s.WallHeightNo = 1;
    s.WallCoverNo = 1;
    s.SidingArea2 = 500;
    s.GableArea = 180;
    s.GarageNo = 2;
    s.HeatedArea = 1600;
    s.CarportPorchNo = 1;
    s.CarportPorchArea = 200;
    s.FloorFraming2No = 1;
    choose(s.JoistSizeNo2, s.JoistSize2, 1, "2X8");
    // Slots 1 and 3 are filled: 40 with a length of 8 and 60 with a length of 12, both lengths on
    // the price list as 2X8 items.
    s.JoistBayFeet2 = {40, 0, 60, 0, 0};
    s.JoistLength2 = {8, 0, 12, 0, 0};
    choose(s.FloorSheathingNo, s.FloorSheathing, 3, "3/4 T&G OSB");
    s.HeatedArea2 = 900;
    s.ExtWallFeet2 = 100;
    s.IntWallFeet2 = 50;
    s.BearingRunFeet = 36;
    s.CornerCount2 = 4;
    // Unlike the 50 of the attic truss plan, this length counts: the joists are banded and bridged
    // along it.
    s.KneeWallFeet = 60;
    chooseFrom(s.StudTypeNo2, s.StudType2, WallsPickTexts::StudTypes, 2);  // 2X4-93 INCH
    return e;
}

std::vector<PriceItemSpec> wallsPriceItems()
{
    // Level 2 is the one the plans print; the house wrap and 2X4-93 studs are not on the list.
    const auto item = [](std::string desc, std::string sku, std::string level2, std::string printDesc) {
        // Level 1 is 99.99 on every item and levels 3 to 5 are blank, so a price taken from
        // another level than 2 shows at once.
        return PriceItemSpec{std::move(desc), std::move(sku), {"99.99", std::move(level2), "", "", ""},
                             std::move(printDesc)};
    };
    // The stud items cover four choices: 2X4 and 2X6, each at 92 5/8 and 104 5/8. Prices are kept
    // as text, so the nails' ".89" and ".92" stand without a leading zero.
    return {
        item("12 INCH BLACK VAPOR FILM", "VF12", "18.50", "12IN VAPOR FILM ROLL"),
        item("18 INCH BLACK VAPOR FILM", "VF18", "24.00", "18IN VAPOR FILM ROLL"),
        item("2X4- 16 TREATED", "T2416", "7.95", "2X4 16' TREATED"),
        item("2X6- 16 TREATED", "T2616", "11.40", "2X6 16' TREATED"),
        item("2X4-92 5/8 INCH SPF STUDS", "ST492", "3.15", "2X4 92 5/8 STUD"),
        item("2X4-104 5/8 INCH SPF STUDS", "ST4104", "3.89", "2X4 104 5/8 STUD"),
        item("2X6-104 5/8 INCH SPF STUDS", "ST6104", "6.45", "2X6 104 5/8 STUD"),
        item("2X6-92 5/8 INCH SPF STUDS", "ST692", "5.20", "2X6 92 5/8 STUD"),
        item("2X4- 16 SPF #2", "P2416", "6.20", "2X4 16' SPF"),
        item("2X4- 14 SPF #2", "P2414", "5.35", "2X4 14' SPF"),
        item("2X4- 12 SPF #2", "P2412", "4.60", "2X4 12' SPF"),
        item("2X6- 16 #2 SYP", "2616SYP", "9.75", "2X6 16' SYP"),
        item("1X4-12 #2 SYP", "1412SYP", "2.85", "1X4 12' SYP"),
        item("DIAG. METAL BRACING", "MB10", "6.75", "METAL WALL BRACE"),
        item("4X8- 1/2 CDX", "CDX48", "17.50", "1/2 CDX 4X8"),
        item("2X10- 16 #2 SYP", "21016", "16.80", "2X10 16' SYP"),
        item("6X12- 16 #2 SYP", "61216", "96.00", "6X12 16' SYP"),
        item("4X8- 7/16 OSB", "OSB716-8", "11.25", "7/16 OSB 4X8"),
        item("4X9- 7/16 OSB", "OSB716-9", "13.60", "7/16 OSB 4X9"),
        item("4X8- 1/2 BLACKBOARD", "BB48", "8.40", "1/2 BLACKBOARD 4X8"),
        item("4X8- 1/2 REGULAR", "RIB48", "9.10", "1/2 REG INS BD 4X8"),
        item("4X9- 1/2 REGULAR", "RIB49", "10.40", "1/2 REG INS BD 4X9"),
        item("2X4- 10 SPF STANDARD & BETTER", "2410STD", "3.40", "2X4 10' STD&BTR"),
        item("16d COMMON NAILS", "N16C", ".89", "16D COMMON PER LB"),
        item("8d COMMON NAILS", "N08C", ".92", "8D COMMON PER LB"),
        item("2X12- 16 #2 SYP", "21216", "21.40", "2X12 16' SYP"),
        item("2X10- 14 #2 SYP", "21014", "14.75", "2X10 14' SYP"),
        item("2X10- 12 #2 SYP", "21012", "12.40", "2X10 12' SYP"),
        item("2X8- 14 #2 SYP", "2814", "10.95", "2X8 14' SYP"),
        item("2X8- 12 #2 SYP", "2812", "9.35", "2X8 12' SYP"),
        item("2X8- 8 #2 SYP", "2808", "6.10", "2X8 8' SYP"),
        item("3/4 T&G OSB", "OSB34TG", "24.60", "3/4 T&G OSB 4X8"),
        item("29 OZ. CONSTRUCTION ADHESIVE", "ADH29", "3.99", "CONSTR ADHESIVE 29OZ"),
        item("9 1/2\" PRI-400 I JOIST", "PRI912", "2.15", "9 1/2 PRI-400 PER FT"),
    };
}

}  // namespace qv::test

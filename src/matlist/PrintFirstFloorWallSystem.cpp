// "1st FLOOR - WALL SYSTEM": vapor film, treated shoes (slab), studs, plates, bracing, headers,
// wall sheathing, house wrap, the garage walls and the framing nails (slab) of the first floor.
#include "matlist/sections.h"

#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/estimate_record.h"
#include "refdata/formula_adjustments.h"

#include <cstdint>
#include <array>
#include <string>

namespace qv {

namespace {

constexpr std::string_view Title = "1st FLOOR - WALL SYSTEM";

// The formula-adjustment slots of this section, as the waste editor captions them.
constexpr int FramingNailsSlot = 14;
constexpr int VaporBarrierSlot = 15;
constexpr int ExtWallShoeSlot = 16;
constexpr int IntWallShoeSlot = 17;
constexpr int ExtWallStudsSlot = 18;
constexpr int IntWallStudsSlot = 19;
constexpr int ExtPlatesSlot = 20;
constexpr int IntPlatesSlot = 21;
constexpr int HeadersSlot = 22;
constexpr int WallSheathingSlot = 23;
constexpr int HouseWrapSlot = 24;
constexpr int GarageShoeSlot = 25;
constexpr int GarageStudsSlot = 26;

// Wall height in feet by the pre-cut stud length; 0 for a stud the list does not know.
int studWallHeight(const std::string& studType)
{
    if (Contains(studType, "93") || Contains(studType, "92"))
        return 8;
    if (Contains(studType, "104") || Contains(studType, "105"))
        return 9;
    if (Contains(studType, "116") || Contains(studType, "117"))
        return 10;
    return 0;
}

// Interior and garage walls are 2X4 whatever the exterior stud is, of the same pre-cut length.
std::string interiorStudItem(const std::string& studType)
{
    if (Contains(studType, "93"))
        return "2X4-93 INCH";
    if (Contains(studType, "92"))
        return "2X4-92 5/8 INCH";
    if (Contains(studType, "104"))
        return "2X4-104 5/8 INCH";
    if (Contains(studType, "105"))
        return "2X4-105 INCH";
    if (Contains(studType, "116"))
        return "2X4-116 5/8 INCH";
    if (Contains(studType, "117"))
        return "2X4-117 INCH";
    return "";
}

bool isOneOf(std::int16_t value, const std::array<std::int16_t, 4>& choices)
{
    for (const std::int16_t choice : choices) {
        if (value == choice)
            return true;
    }
    return false;
}

// The garage's sheathing: slab and crawl-space garages choose the 4X9 board by different stud choices.
struct GarageSheathing {
    std::string text;
    std::string key;
};

GarageSheathing garageSheathing(bool slab, const EstimateSpecs& specs, const std::string& wallSheathing)
{
    const GarageSheathing nineFoot{"4X9- 1/2 REG. INS. BD.", "4X9- 1/2 REGULAR"};
    const GarageSheathing eightFoot{"4X8- 1/2 REG. INS. BD.", "4X8- 1/2 REGULAR"};
    // Printed with no blank after the hyphen, keyed with one, as the price list has it.
    const GarageSheathing wallSheet{"4X8-" + wallSheathing, "4X8- " + wallSheathing};
    if (slab) {
        if (specs.WallCoverNo == WallCoverChoice::VinylSiding)
            return wallSheet;
        return isOneOf(specs.StudTypeNo, NineFootStudChoices) ? nineFoot : eightFoot;
    }
    if (specs.WallCoverNo >= WallCoverChoice::Stucco)
        return wallSheet;
    return isOneOf(specs.StudTypeNo, TenFootStudChoices) ? eightFoot : nineFoot;
}

// The 2X4 shoe counts the exterior and the interior shoe on one line, each part adjusted by
// its own slot; the line's mark stands for either slot.
void printTwoSlotShoeLine(ReportContext& report, double exteriorShoes, double interiorShoes)
{
    constexpr std::string_view Shoe = "2X4- 16 TREATED";
    const double adjustedExterior = AdjustedQuantity(report, exteriorShoes, ExtWallShoeSlot);
    const double shoes = adjustedExterior + AdjustedQuantity(report, interiorShoes, IntWallShoeSlot);
    PrintQuantityAndDescription(report, shoes, "pcs.", std::string(Shoe));
    const bool adjusted = adjustmentPercent(report.adjustments, ExtWallShoeSlot) != 0 ||
                          adjustmentPercent(report.adjustments, IntWallShoeSlot) != 0;
    if (adjusted) {
        PrintAt(report, 59, "*(Shoe)");
        report.state.AdjustedOnPage = true;
    } else {
        PrintAt(report, 60, "(Shoe)");
    }
    EndPrintLine(report);
    PriceLine(report, shoes, Shoe);
    CheckPageBreak(report);
}

}  // namespace

void PrintFirstFloorWallSystem(ReportContext& report)
{
    const EstimateRecord& estimate = report.estimate;
    const EstimateSpecs& specs = estimate.Specs;
    const bool slab = IsSlabPlan(estimate.CheckFlags);
    const std::string studType = trimBlanks(specs.StudType);
    const std::string framingGrade = trimBlanks(specs.FramingGrade);
    const std::string plateGrade = trimBlanks(specs.PlateGrade);
    const std::string wallSheathing = trimBlanks(specs.WallSheathing);
    const std::string bracing = trimBlanks(specs.Bracing);
    const double extWallFeet = specs.ExtWallFeet;
    const double intWallFeet = specs.IntWallFeet;
    const bool sixInchWall = Contains(studType, "X6");
    const bool fourInchWall = Contains(studType, "X4");
    const int wallHeight = studWallHeight(studType);
    const std::string interiorStuds = interiorStudItem(studType) + " SPF STUDS";

    if (BeginSection(report, FirstFloorWallBit, false, 29, Title)) {
        if (specs.WallCoverNo == WallCoverChoice::BrickVeneer)
            TakeoffLine(report, 1, "roll", "18 INCH BLACK VAPOR FILM ", VaporBarrierSlot, "(Vapor barrier)",
                        "18 INCH BLACK VAPOR FILM");
        if (specs.WallCoverNo == WallCoverChoice::PanelSiding || specs.WallCoverNo == WallCoverChoice::LapSiding)
            TakeoffLine(report, 1, "roll", "12 INCH BLACK VAPOR FILM ", VaporBarrierSlot, "(Vapor barrier)",
                        "12 INCH BLACK VAPOR FILM");

        // A stud text holding both X6 and X4 gets all three shoe lines, one with neither none.
        if (slab && sixInchWall)
            TakeoffLine(report, RoundHalfUp(extWallFeet * 1.1 / 16), "pcs.", "2X6- 16 TREATED", ExtWallShoeSlot,
                        "(Shoe Ext wall)", "2X6- 16 TREATED");
        if (slab && sixInchWall && intWallFeet > 0)
            TakeoffLine(report, RoundHalfUp(intWallFeet * 1.1 / 16), "pcs.", "2X4- 16 TREATED", IntWallShoeSlot,
                        "(Shoe Int wall)", "2X4- 16 TREATED");
        if (slab && fourInchWall)
            printTwoSlotShoeLine(report, RoundHalfUp(extWallFeet * 1.1 / 16), RoundHalfUp(intWallFeet * 1.1 / 16));

        const std::string exteriorStuds = studType + " SPF STUDS";
        TakeoffLine(report, RoundHalfUp(extWallFeet * 1.1), "ea.", exteriorStuds, ExtWallStudsSlot, "(Ext Wall Studs)",
                    exteriorStuds);
        if (intWallFeet > 0)
            TakeoffLine(report, RoundHalfUp(intWallFeet * 1.1), "ea.", interiorStuds, IntWallStudsSlot,
                        "(Int Wall Studs)", interiorStuds);

        // A crawl-space wall carries its shoe among the plates, so it takes one more run of plate.
        const double plateRuns = slab ? 4.5 : 5.5;
        const std::string exteriorPlates =
            sixInchWall ? "2X6- 16 " + framingGrade : "2X4- 16 SPF " + plateGrade;
        TakeoffLine(report, RoundHalfUp(extWallFeet * plateRuns / 16), "pcs.", exteriorPlates, ExtPlatesSlot,
                    slab ? "(Plates, Blk. Ext)" : "(Shoe, Plates Ext)", exteriorPlates);
        const std::string interiorNote = slab ? "(Plates, Blk. Int)" : "(Shoe, Plates Int)";
        if (intWallFeet > 0) {
            const std::string fourteenFoot = "2X4- 14 SPF " + plateGrade;
            TakeoffLine(report, RoundHalfUp(intWallFeet * plateRuns * 0.6 / 14), "pcs.", fourteenFoot, IntPlatesSlot,
                        interiorNote, fourteenFoot);
            const std::string twelveFoot = "2X4- 12 SPF " + plateGrade;
            TakeoffLine(report, RoundHalfUp(intWallFeet * plateRuns * 0.4 / 12), "pcs.", twelveFoot, IntPlatesSlot,
                        interiorNote, twelveFoot);
        }

        // The bracing lines are never adjusted.
        const double letInBraces = RoundHalfUp(specs.CornerCount * 2 + intWallFeet / 12);
        if (specs.BracingNo == 1)
            TakeoffLine(report, letInBraces, "pcs.", bracing, NoSlot, "(Bracing, Blk.)", "1X4-12 #2 SYP");
        if (specs.BracingNo == 2)
            TakeoffLine(report, letInBraces, "pcs.", bracing, NoSlot, "(Bracing, Blk.)", "DIAG. METAL BRACING");
        if (specs.BracingNo > 2) {
            // Rounded down with no half added, unlike the lines around it.
            const std::string cornerSheets = "4X8- " + bracing;
            TakeoffLine(report, Floor(specs.CornerCount * 8.0 * wallHeight / 32), "pcs.", cornerSheets, NoSlot,
                        "(Corner Bracing)", cornerSheets);
        }
        const double blockingFeet = specs.IntWallFeet < 1 ? specs.HeaderFeet : specs.IntWallFeet;
        const double blocking = RoundHalfUp(blockingFeet / 12);
        if (specs.BracingNo > 2 && blocking > 0)
            TakeoffLine(report, blocking, "pcs.", "1X4-12 #2 SYP", NoSlot, "(Bracing, Blk.)", "1X4-12 #2 SYP");

        const double headerFeet = specs.HeaderFeet;
        const double beamFeet = specs.CarportPorchBeamFeet;
        if (specs.MajorGirderNo != MajorGirderChoice::SingleBeam) {
            const std::string headers = "2X10- 16 " + framingGrade;
            TakeoffLine(report, RoundHalfUp(headerFeet * 2 / 16 + beamFeet * 2 / 16), "pcs.", headers, HeadersSlot,
                        "(Headers, Beams)", headers);
        }
        // A single-beam girder plan takes solid headers as wide as the wall.
        if (specs.MajorGirderNo == MajorGirderChoice::SingleBeam && fourInchWall) {
            const std::string headers = "4X12- 16 " + framingGrade;
            TakeoffLine(report, RoundHalfUp(headerFeet / 16 + beamFeet / 16), "pcs.", headers, HeadersSlot,
                        "(Headers, Beams)", headers);
        }
        if (specs.MajorGirderNo == MajorGirderChoice::SingleBeam && sixInchWall && !fourInchWall) {
            const std::string headers = "6X12- 16 " + framingGrade;
            TakeoffLine(report, RoundHalfUp(headerFeet / 16 + beamFeet / 16), "pcs.", headers, HeadersSlot,
                        "(Headers, Beams)", headers);
        }

        const int sheetLength = specs.WallHeightNo + 7;
        const double sheetArea = sheetLength * 4.0;
        const std::string sheathing = "4X" + std::to_string(sheetLength) + "- " + wallSheathing;
        if (specs.BracingNo < 3)
            TakeoffLine(report, RoundHalfUp(extWallFeet * wallHeight / sheetArea), "pcs.", sheathing, WallSheathingSlot,
                        "(Wall Sheathing)", sheathing);
        // Four feet of wall at each corner carry a corner sheet instead.
        if (specs.BracingNo > 2) {
            const double sheathedArea =
                extWallFeet * wallHeight - specs.CornerCount * static_cast<double>(wallHeight) * 4;
            TakeoffLine(report, RoundHalfUp(sheathedArea / sheetArea), "pcs.", sheathing, WallSheathingSlot,
                        "(Wall Sheathing)", sheathing);
        }

        // Summed in 32 bits: three areas near 32767 pass the 16-bit range.
        const std::int32_t wrapArea = std::int32_t{specs.GableArea} + specs.SidingArea2 + specs.SidingArea;
        TakeoffLine(report, RoundHalfUp(wrapArea / 1700.0), "rolls", "9'X 190' HOUSE WRAP", HouseWrapSlot,
                    "(House Wrap)", "9'X 190' HOUSE WRAP");

        if (specs.GarageNo != 2) {
            const double garageFeetA = specs.GarageWallFeetA;
            const double garageFeetB = specs.GarageWallFeetB;
            TakeoffLine(report, RoundHalfUp(garageFeetA * 1.1 / 16 + garageFeetB * 1.1 / 16), "pcs.", "2X4- 16 TREATED",
                        GarageShoeSlot, "(Shoe, Garage)", "2X4- 16 TREATED");
            // Kept: the unit of the slab garage studs carries a trailing blank.
            if (slab)
                TakeoffLine(report, garageFeetA + garageFeetB, "ea. ", interiorStuds, GarageStudsSlot, "(Garage Studs)",
                            interiorStuds);
            if (!slab)
                TakeoffLine(report, garageFeetA + garageFeetB, "pcs.", "2X4- 10 SPF STD & BTR", GarageStudsSlot,
                            "(Wall Studs)", "2X4- 10 SPF STANDARD & BETTER");
            const std::string garagePlates = "2X4- 16 SPF " + plateGrade;
            TakeoffLine(report, RoundHalfUp(garageFeetA * 4 / 16 + garageFeetB * 4 / 16), "pcs.", garagePlates,
                        GarageShoeSlot, "(Plates, Blk.)", garagePlates);
            const GarageSheathing garageSheets = garageSheathing(slab, specs, wallSheathing);
            TakeoffLine(report, RoundHalfUp(garageFeetA / 4), "pcs.", garageSheets.text, WallSheathingSlot,
                        "(Wall Sheathing)", garageSheets.key);
        }

        // A crawl-space first floor gets its nails with the floor system.
        if (slab) {
            const std::int32_t heated = static_cast<std::int32_t>(RoundHalfUp(specs.HeatedArea / 100.0));
            const std::int32_t garage = static_cast<std::int32_t>(RoundHalfUp(specs.GarageArea / 100.0));
            const std::int32_t carport = static_cast<std::int32_t>(RoundHalfUp(specs.CarportPorchArea / 100.0));
            // Pounds and counts in 32 bits (the counts pass 32767 from 669 pounds of 16d on). Counts
            // are adjusted from the unadjusted pounds and print beside the adjusted pounds.
            const std::int32_t pounds16 = 9 * heated + 5 * garage + 3 * carport;
            const double count16 = AdjustedQuantity(report, pounds16 * 49.0, FramingNailsSlot);
            TakeoffLine(report, pounds16, "lbs.", {ListingForm(count16) + "AG Count", 35, "16d COMMON NAILS"},
                        FramingNailsSlot, "(1st Flr. Nails)", "16d COMMON NAILS");
            const std::int32_t pounds8 = 3 * heated + 3 * garage + 2 * carport;
            const double count8 = AdjustedQuantity(report, pounds8 * 106.0, FramingNailsSlot);
            TakeoffLine(report, pounds8, "lbs.", {ListingForm(count8) + "AG Count", 35, "8d COMMON NAILS"},
                        FramingNailsSlot, "(1st Flr. Nails)", "8d COMMON NAILS");
        }
    }
    EndSection(report, Title);
}

}  // namespace qv

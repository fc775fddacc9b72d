// "2nd FLOOR - WALL SYSTEM": the second story's studs, shoe and plates, bracing and wall sheathing.
#include "matlist/sections.h"

#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/estimate_record.h"

#include <cstdint>
#include <string>

namespace qv {

namespace {

constexpr std::string_view Title = "2nd FLOOR - WALL SYSTEM";

// The pre-cut length of the 2nd floor studs; a stud the list does not name is the 105 inch one.
std::string studLengthText(const std::string& studType)
{
    if (Contains(studType, "93"))
        return "-93 INCH";
    if (Contains(studType, "92"))
        return "-92 5/8 INCH";
    if (Contains(studType, "104"))
        return "-104 5/8 INCH";
    return "-105 INCH";
}

}  // namespace

void PrintSecondFloorWallSystem(ReportContext& report)
{
    const EstimateRecord& estimate = report.estimate;
    const EstimateSpecs& specs = estimate.Specs;
    const std::string framingGrade = trimBlanks(specs.FramingGrade);
    const std::string plateGrade = trimBlanks(specs.PlateGrade);
    const std::string wallSheathing = trimBlanks(specs.WallSheathing);
    const std::string bracing = trimBlanks(specs.Bracing);
    const std::string studType = trimBlanks(specs.StudType2);
    const bool sixInchWall = Contains(studType, "X6");
    const std::string studLength = studLengthText(studType);
    const double extWallFeet = specs.ExtWallFeet2;
    const double intWallFeet = specs.IntWallFeet2;
    const double corners = specs.CornerCount2;
    // A field-framed half story's knee walls are framed as interior walls (not braced, though).
    const double kneeWallFeet =
        hasPlanFlag(estimate.CheckFlags, PlanTypeFlags::HalfStoryFieldFramed) ? specs.KneeWallFeet : 0;
    const double interiorFeet = intWallFeet + kneeWallFeet;

    // Kept: the title stands one column right of the floor-system titles.
    if (BeginSection(report, SecondFloorWallBit, false, 30, Title)) {
        const std::string exteriorStuds = (sixInchWall ? "2X6" : "2X4") + studLength + " SPF STUDS";
        TakeoffLine(report, RoundHalfUp(extWallFeet * 1.1), "ea.", exteriorStuds, 36, "(Wall Studs Ext)",
                    exteriorStuds);
        const std::string interiorStuds = "2X4" + studLength + " SPF STUDS";
        if (interiorFeet > 0)
            TakeoffLine(report, RoundHalfUp(interiorFeet * 1.1), "ea.", interiorStuds, 37, "(Wall Studs Int)",
                        interiorStuds);

        const std::string exteriorPlates = sixInchWall ? "2X6- 16 " + framingGrade : "2X4- 16 SPF " + plateGrade;
        TakeoffLine(report, RoundHalfUp(extWallFeet * 5.5 / 16), "pcs.", exteriorPlates, 38, "(Shoe, Plates Ext)",
                    exteriorPlates);
        // Interior plates are 2X4 also on 2X6 walls.
        if (interiorFeet > 0) {
            const std::string fourteenFoot = "2X4- 14 SPF " + plateGrade;
            TakeoffLine(report, RoundHalfUp(interiorFeet * 5.5 * 0.6 / 14), "pcs.", fourteenFoot, 39,
                        "(Shoe, Plates Int)", fourteenFoot);
            const std::string twelveFoot = "2X4- 12 SPF " + plateGrade;
            TakeoffLine(report, RoundHalfUp(interiorFeet * 5.5 * 0.4 / 12), "pcs.", twelveFoot, 39,
                        "(Shoe, Plates Int)", twelveFoot);
        }

        // The bracing lines are never adjusted; several print one text and are priced under another.
        const double letInBraces = RoundHalfUp(intWallFeet / 12 + corners * 2);
        if (specs.BracingNo == 1)
            TakeoffLine(report, letInBraces, "pcs.", bracing, NoSlot, "(Bracing, Blk.)", bracing);
        if (specs.BracingNo == 2)
            TakeoffLine(report, letInBraces, "pcs.", bracing, NoSlot, "(Bracing, Blk.)", "DIAG. METAL BRACING");
        if (specs.BracingNo > 2 && corners > 0)
            TakeoffLine(report, corners * 2, "pcs.", bracing, NoSlot, "(Corner Braces)", "4X8- " + bracing);
        if (specs.BracingNo > 2 && corners > 0 && intWallFeet > 0)
            TakeoffLine(report, RoundHalfUp(intWallFeet / 12), "pcs.", "1X4-12 #2C SYP", NoSlot, "(Bracing, Blk.)",
                        "1X4-12 #2 SYP");

        // Kept: 92 and 93 inch studs count a 9 ft wall here (8 ft on the 1st floor).
        // Four feet of wall at each corner carry a corner sheet instead of sheathing.
        const double wallHeight = Contains(studType, "93") || Contains(studType, "92") ? 9 : 10;
        const int sheetLength = Contains(wallSheathing, "OSB") ? 8 : 9;
        const double sheathedArea = specs.BracingNo < 3 ? extWallFeet * wallHeight
                                                        : extWallFeet * wallHeight - corners * wallHeight * 4;
        const std::string sheathing = "4X" + std::to_string(sheetLength) + "- " + wallSheathing;
        TakeoffLine(report, RoundHalfUp(sheathedArea / (sheetLength * 4)), "pcs.", sheathing, 40, "(Wall Sheathing)",
                    sheathing);
    }
    EndSection(report, Title);
}

}  // namespace qv

// "2nd FLOOR - FLOOR SYSTEM": stair stringers, band or rim board, bridging or I-joist blocking,
// joists or I-joists per bay class, or the floor-truss band and strong backs; then the floor's
// sheathing, adhesive and nails.
#include "matlist/sections.h"

#include "matlist/joist_text.h"
#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/estimate_record.h"

#include <cstdint>
#include <string>

namespace qv {

namespace {

constexpr std::string_view Title = "2nd FLOOR - FLOOR SYSTEM";

// The stringers are always three, never adjusted and never marked: the quantity is printed
// as the literal " 3 pcs.". Kept: the note starts one blank early, at column 59.
void printStairStringers(ReportContext& report, const std::string& stringers)
{
    PrintQuantityAndDescription(report, 3, "pcs.", stringers);
    PrintAt(report, 59, " (Stair Stringers)");
    EndPrintLine(report);
    PriceLine(report, 3, stringers);
    CheckPageBreak(report);
}

}  // namespace

void PrintSecondFloorFloorSystem(ReportContext& report)
{
    const EstimateRecord& estimate = report.estimate;
    const EstimateSpecs& specs = estimate.Specs;
    const std::string grade = trimBlanks(specs.FramingGrade);
    const std::string plateGrade = trimBlanks(specs.PlateGrade);
    const std::string sheathing = trimBlanks(specs.FloorSheathing);
    const std::string joist = RepairedJoistText(trimBlanks(specs.JoistSize2));
    const bool iJoist = IsIJoistText(joist);
    const bool trusses = specs.FloorFraming2No == 2;
    const bool fieldFramed = hasPlanFlag(estimate.CheckFlags, PlanTypeFlags::HalfStoryFieldFramed);
    const bool atticTrusses = hasPlanFlag(estimate.CheckFlags, PlanTypeFlags::HalfStoryAtticTrusses);
    const double bearingRunFeet = specs.BearingRunFeet;

    if (BeginSection(report, SecondFloorFloorBit, false, 29, Title)) {
        printStairStringers(report, "2X12- 16 " + grade);

        // A field-framed half story bands and bridges along its knee walls.
        if (!trusses && !iJoist) {
            const double bandFeet = fieldFramed ? specs.KneeWallFeet : specs.ExtWallFeet2;
            const std::string band = joist + "- 14 " + grade;
            TakeoffLine(report, RoundHalfUp(bandFeet * 1.1 / 14), "pcs.", band, 27, "(Band)", band);
        }
        if (!trusses && iJoist) {
            const std::string rimBoard = RimBoardText(joist);
            TakeoffLine(report, RoundHalfUp(specs.ExtWallFeet2 / 24.0) + 1, "pcs.", rimBoard, 27, "(Band)", rimBoard);
        }
        if (!trusses && !iJoist) {
            const double bridgingFeet = fieldFramed ? specs.KneeWallFeet : specs.BearingRunFeet;
            const std::string bridging = joist + "- 12 " + grade;
            TakeoffLine(report, RoundHalfUp(bridgingFeet * 1.1 * 2 / 12), "pcs.", bridging, 28, "(Solid Bridging)",
                        bridging);
        }
        // Blocking is priced per lineal foot under the I-joist of the same depth.
        const std::string iJoistKey = IJoistPriceKey(joist);
        if (!trusses && iJoist)
            TakeoffLine(report, 4 * RoundHalfUp(bearingRunFeet * 2 / 25) + 4.0 * specs.CornerCount2, "lft.",
                        IJoistBlockingText(joist), 29, "(Blocking)", iJoistKey);

        // One line per bay class with footage, 8 ft to 16 ft; the printed length is the one ordered.
        if (!trusses && !iJoist) {
            for (int i = 0; i < 5; ++i) {
                if (specs.JoistBayFeet2[i] == 0)
                    continue;
                const double joistLength = specs.JoistLength2[i];
                const std::string joists = joist + "-" + ListingForm(joistLength) + grade;
                TakeoffLine(report, RoundHalfUp(specs.JoistBayFeet2[i] * 0.85), "pcs.", joists, 30, "(2-Flr. Joist)",
                            joists);
            }
        }
        if (!trusses && iJoist) {
            const double spacing = IJoistSpacingFactor(joist);
            for (int i = 0; i < 5; ++i) {
                if (specs.JoistBayFeet2[i] == 0)
                    continue;
                // The piece count prints unadjusted; the lineal feet are adjusted.
                const double pieces = RoundHalfUp(specs.JoistBayFeet2[i] * spacing) + 1;
                const std::string iJoists = joist + " (" + DigitsText(pieces) + " pcs.)";
                TakeoffLine(report, pieces * specs.JoistLength2[i], "lft.", iJoists, 30, "(2-Flr. I Joist)", iJoistKey);
            }
        }

        // Attic trusses carry the half story's floor themselves.
        if (trusses && !atticTrusses) {
            const std::string trussBand = "2X4- 16 SPF " + plateGrade;
            TakeoffLine(report, RoundHalfUp(bearingRunFeet * 1.1 * 2 / 16), "pcs.", trussBand, 31, "(Flr. Truss Band)",
                        trussBand);
            const std::string strongBacks = "2X6- 16 " + grade;
            TakeoffLine(report, RoundHalfUp(bearingRunFeet * 1.1 * 3 / 16), "pcs.", strongBacks, 32, "(Strong Backs)",
                        strongBacks);
        }

        TakeoffLine(report, RoundHalfUp(specs.HeatedArea2 / 28.8), "pcs.", sheathing, 33, "(Floor Sheathing)",
                    sheathing);
        if (specs.FloorSheathingNo > 2)
            TakeoffLine(report, RoundHalfUp(specs.HeatedArea2 / 29.0 / 5), "tubes", "29 OZ. CONSTRUCTION ADHESIVE", 34,
                        "(Floor Adhesive)", "29 OZ. CONSTRUCTION ADHESIVE");

        // In 32 bits (the 16d count passes 32767 from 7,450 sq ft on). Counts are adjusted from the
        // unadjusted pounds and print beside the adjusted pounds.
        const std::int32_t hundreds = static_cast<std::int32_t>(RoundHalfUp(specs.HeatedArea2 / 100.0));
        const std::int32_t pounds16 = 9 * hundreds;
        const double count16 = AdjustedQuantity(report, pounds16 * 49.0, 35);
        TakeoffLine(report, pounds16, "lbs.", {ListingForm(count16) + "AG Count", 35, "16d COMMON NAILS"}, 35,
                    "(2nd Flr. Nails)", "16d COMMON NAILS");
        const std::int32_t pounds8 = 3 * hundreds;
        const double count8 = AdjustedQuantity(report, pounds8 * 106.0, 35);
        TakeoffLine(report, pounds8, "lbs.", {ListingForm(count8) + "AG Count", 35, "8d COMMON NAILS"}, 35,
                    "(2nd Flr. Nails)", "8d COMMON NAILS");
    }
    EndSection(report, Title);
}

}  // namespace qv

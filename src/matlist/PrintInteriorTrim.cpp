// "INTERIOR TRIM ": base for both floors, shelving, shoe mould, closet rod and closet cleats.
#include "matlist/sections.h"

#include "matlist/page_frame.h"
#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/estimate_record.h"
#include "refdata/formula_adjustments.h"

#include <string>

namespace qv {

namespace {

constexpr std::string_view Title = "INTERIOR TRIM ";
constexpr int CleatSlot = 93;

// A whole number with the mask "00": at least two digits, zero-padded (5 -> "05", 128 -> "128").
std::string twoDigitText(double value)
{
    const std::string digits = DigitsText(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits;
}

// The 1X2 cleats are a fixed length per house, scaled by slot 93 in a way of their own: the
// percentage taken as a factor on the length, not as q + Int(q * pct). Its text looks like
// the other lines' quantities but always shows two digits, and nothing else adjusts it.
void printOneByTwoCleats(ReportContext& report, bool twoStories)
{
    const double percent = adjustmentPercent(report.adjustments, CleatSlot);
    const double cleatLength = twoStories ? 64 : 44;
    // The sum, the division, the product, in that order: 10 % of 44 gives 48 (48.4 floored).
    const double cleatFeet = Floor((100 + percent) / 100 * cleatLength);
    const std::string cleatText = " " + twoDigitText(cleatFeet) + " Lft.";
    PrintText(report, cleatText);
    PrintNextZone(report);
    PrintText(report, "1X2 #2 SPRUCE");
    PrintMarkAndNote(report, CleatSlot, "(Closet Cleats)");
    PriceLine(report, cleatFeet, "1X2 #2 SPRUCE");
    CheckPageBreak(report);
}

}  // namespace

void PrintInteriorTrim(ReportContext& report)
{
    // Loaded before the mask test: a list without this section still leaves them loaded.
    EnsureAdjustmentsLoaded(report);
    const EstimateSpecs& specs = report.estimate.Specs;
    // An empty base text still prints its line, with no item text and an empty price key.
    const std::string baseMould = trimBlanks(specs.BaseMould);
    const std::string baseMould2 = trimBlanks(specs.BaseMould2);
    // The 2nd floor area counts whatever Stories says.
    const double firstFloorArea = specs.HeatedArea;
    const double secondFloorArea = specs.HeatedArea2;
    const bool twoStories = specs.Stories == 2;

    if (BeginSection(report, InteriorTrimBit, false, 29, Title)) {
        // Each wall term is taken times 0.85 as a whole, the interior feet doubled first.
        TakeoffLine(report, RoundHalfUp(specs.ExtWallFeet * 0.85 + specs.IntWallFeet * 2 * 0.85), "Lft.", baseMould, 88,
                    "(1st floor)", baseMould);
        if (twoStories) {
            // The whole-number feet are summed first, then the wall terms.
            const int addedBaseFeet = specs.KneeWallFeet + specs.ExtraBaseFeet2;
            TakeoffLine(report,
                        RoundHalfUp(addedBaseFeet + specs.ExtWallFeet2 * 0.85 + specs.IntWallFeet2 * 2 * 0.85),
                        "Lft.", baseMould2, 89, "(Base 2fl.)", baseMould2);
        }
        TakeoffLine(report, RoundHalfUp(firstFloorArea / 16.6 + secondFloorArea / 16.6), "Lft.", "1X12 #2 SPRUCE", 90,
                    "(Shelving)", "1X12 #2 SPRUCE");
        TakeoffLine(report, RoundHalfUp(firstFloorArea / 12.5 + secondFloorArea / 12.5), "Lft.", "FIR SHOE MOULD", 91,
                    "(Int. Trim)", "FIR SHOE MOULD");
        TakeoffLine(report, RoundHalfUp(firstFloorArea / 41.6 + secondFloorArea / 41.6), "Lft.",
                    "1-3/8 FIR FULL ROUND", 92, "(Closet Rod)", "1-3/8 FIR FULL ROUND");
        // Slot 93 serves both cleat lines: this one the ordinary way, the 1X2 line its own way.
        TakeoffLine(report, RoundHalfUp(firstFloorArea / 50 + secondFloorArea / 50), "Lft.", "1X6 #2 SPRUCE",
                    CleatSlot, "(Closet Cleats)", "1X6 #2 SPRUCE");
        printOneByTwoCleats(report, twoStories);
    }
    EndSection(report, Title);
}

}  // namespace qv

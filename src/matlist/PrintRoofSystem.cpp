// The roof system section: gable sheathing, ceiling joists, the rafter framing of a
// stick-framed roof, the roof or truss bracing, fascia backing, sheathing, clips, felt,
// roofing and roof edge. The tallies over the roof sections are in roof_tallies.h.
#include "matlist/roof_tallies.h"
#include "matlist/sections.h"
#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/estimate_record.h"

#include <string>
#include <string_view>

namespace qv {

namespace {

constexpr std::string_view RoofTitle = "ROOF SYSTEM";

// The texts the section prints, trimmed once at entry.
struct RoofTexts {
    std::string wallSheathing;
    std::string framingGrade;
    std::string plateGrade;
    std::string fasciaSize;
    std::string roofSheathing;
    std::string roofing;
};

RoofTexts trimmedTexts(const EstimateSpecs& specs)
{
    return {trimBlanks(specs.WallSheathing), trimBlanks(specs.FramingGrade), trimBlanks(specs.PlateGrade),
            trimBlanks(specs.FasciaSize),    trimBlanks(specs.RoofSheathing), trimBlanks(specs.Roofing)};
}

// The name of a rafter-grade code: entry g of the framing-grade pick list (empty when missing).
std::string gradeName(const ReportContext& report, int grade)
{
    return trimBlanks(report.framingGrades[static_cast<std::size_t>(grade)]);
}

// A takeoff line with no page-break call of its own (the fascia backing group shares one).
void takeoffLineInGroup(ReportContext& report, double quantity, std::string_view unit, const std::string& description,
                        int slot, std::string_view note)
{
    const double adjusted = AdjustedQuantity(report, quantity, slot);
    PrintQuantityAndDescription(report, adjusted, unit, description);
    PrintMarkAndNote(report, slot, note);
    PriceLine(report, adjusted, description);
}

void printGableSheathing(ReportContext& report, const RoofTexts& texts)
{
    const EstimateSpecs& specs = report.estimate.Specs;
    if (specs.GableArea <= 0)
        return;
    // 4x8 sheets of 32 square feet, 10 % added.
    const double gableSheets = RoundHalfUp(specs.GableArea * 1.1 / 32);
    const bool vinylOrBrick = hasPlanFlag(report.estimate.CheckFlags, PlanTypeFlags::VinylOrBrickMask);
    if (specs.WallCoverNo < 4 && !vinylOrBrick) {
        // The regular board has no adjustment slot: no mark, never adjusted.
        TakeoffLine(report, gableSheets, "pcs.", "4X8- 1/2 REG. INS. BD.", NoSlot, "(Gable Sheathing)",
                    "4X8- 1/2 REGULAR");
    } else {
        const std::string gableSheathing = "4X8-" + texts.wallSheathing;
        TakeoffLine(report, gableSheets, "pcs.", gableSheathing, 41, "(Gable Sheathing)", gableSheathing);
    }
}

// One line per joist length with footage, 8 to 16 ft; true when any footage is not 0.
bool printCeilingJoists(ReportContext& report, std::string_view size, const FeetByLength& footages,
                        const RoofTexts& texts)
{
    bool anyFootage = false;
    for (std::size_t k = 0; k < footages.size(); ++k) {
        const int footage = footages[k];
        if (footage == 0)
            continue;
        anyFootage = true;
        const int joistLength = 8 + 2 * static_cast<int>(k);
        const std::string ceilingJoist = std::string(size) + ListingForm(joistLength) + texts.framingGrade;
        TakeoffLine(report, RoundHalfUp(footage * 0.83), "pcs.", ceilingJoist, 42, "(Ceiling Joist)", ceilingJoist);
    }
    return anyFootage;
}

// Ridge and hip boards are one size deeper than the rafters of their sections.
void printRafterFraming(ReportContext& report, const RoofTallies& tallies, const RoofTexts& texts)
{
    for (int size = 0; size < RafterSizeCodes; ++size) {
        const int ridgeFeet = tallies.RidgeFeet[static_cast<std::size_t>(size)];
        if (ridgeFeet <= 0)
            continue;
        // Ridge boards are always 16 ft.
        const std::string ridge = "2X" + DigitsText(8 + 2 * size) + "- 16 " + texts.framingGrade;
        TakeoffLine(report, RoundHalfUp(ridgeFeet / 16.0), "pcs.", ridge, 43, "(Ridge)", ridge);
    }
    for (int grade = 0; grade < RafterGradeCodes; ++grade) {
        for (int size = 0; size < RafterSizeCodes; ++size) {
            for (int board = 0; board < HipValleyBoardClasses; ++board) {
                const int pieces = tallies.HipValleyCount[board][size][grade];
                if (pieces <= 0)
                    continue;
                const std::string hipValley = "2X" + DigitsText(8 + 2 * size) + "- " + DigitsText(8 + 2 * board) +
                                              " " + gradeName(report, grade);
                TakeoffLine(report, pieces, "pcs.", hipValley, 44, "(Hip/Valley Rafter)", hipValley);
            }
        }
    }
    for (int grade = 0; grade < RafterGradeCodes; ++grade) {
        for (int size = 0; size < RafterSizeCodes; ++size) {
            for (int board = 0; board < RafterBoardClasses; ++board) {
                const int pieces = tallies.RafterCount[board][size][grade];
                if (pieces <= 0)
                    continue;
                const std::string rafter = "2X" + DigitsText(6 + 2 * size) + "- " + DigitsText(8 + 2 * board) + " " +
                                           gradeName(report, grade);
                TakeoffLine(report, pieces, "pcs.", rafter, 45, "(Rafter)", rafter);
            }
        }
    }
}

void printBracing(ReportContext& report, bool stickFramed, int bracingFeet, const RoofTexts& texts)
{
    const EstimateSpecs& specs = report.estimate.Specs;
    // The eaves of the preliminary measurements, else twice the eave run.
    const double eaveFeet = specs.EaveFeet > 0 ? specs.EaveFeet : specs.EaveRunFeet * 2.0;
    const double eaveBracing = RoundHalfUp(eaveFeet * 1.5 / 16);
    const std::string bracing = "2X4- 16 SPF " + texts.plateGrade;
    if (stickFramed)
        TakeoffLine(report, RoundHalfUp(bracingFeet / 16.0) + eaveBracing, "pcs.", bracing, 47, "(Roof Bracing)",
                    bracing);
    else
        TakeoffLine(report, eaveBracing, "pcs.", bracing, 46, "(Truss Bracing)", bracing);
}

// Three independent tests on the fascia size, one page-break call for the whole group.
void printFasciaBacking(ReportContext& report, const RoofTexts& texts)
{
    const double fasciaFeet = report.estimate.Specs.FasciaFeet;
    const std::string band = "2X4- 16 SPF " + texts.plateGrade;
    if (Contains(texts.fasciaSize, "1X6"))
        takeoffLineInGroup(report, RoundHalfUp(fasciaFeet * 2.25 / 16), "pcs.", band, 48, "(Band, Barges)");
    if (Contains(texts.fasciaSize, "1X8")) {
        takeoffLineInGroup(report, RoundHalfUp(fasciaFeet * 1.25 / 16), "pcs.", band, 48, "(Band, Barges)");
        CheckPageBreak(report);
        const std::string wideBand = "2X6- 16 " + texts.framingGrade;
        takeoffLineInGroup(report, RoundHalfUp(fasciaFeet * 1.1 / 16), "pcs.", wideBand, 48, "(Band, Barges)");
    }
    if (Contains(texts.fasciaSize, "2X6") || Contains(texts.fasciaSize, "2X8"))
        takeoffLineInGroup(report, RoundHalfUp(fasciaFeet * 1.25 / 16), "pcs.", band, 50, "(Blocking)");
    CheckPageBreak(report);
}

// Counted in clips, sold in boxes of 250; the line shows the boxes where others show a quantity.
void printSheathingClips(ReportContext& report)
{
    // Four clips a sheet of 32 square feet, stored as a whole number: 250.5 stores 250.
    const double clips = roundHalfEven(report.estimate.Specs.RoofArea / 32.0 * 4 + 0.5);
    const double adjustedClips = AdjustedQuantity(report, clips, 52);
    double boxes = 1;
    std::string boxText = " 1 Box";
    if (adjustedClips >= 500) {
        boxes = RoundHalfUp(adjustedClips / 250.0);
        boxText = NumberText(boxes) + " Boxes";
    } else if (adjustedClips >= 251) {
        boxes = 2;
        boxText = " 2 Boxes";
    }
    PrintText(report, boxText);
    PrintNextZone(report);
    PrintText(report, "PLYCLIPS");
    PrintMarkAndNote(report, 52, "(Sheathing Clips)");
    PriceLine(report, boxes, "PLYCLIPS");
    CheckPageBreak(report);
}

void printRoofCover(ReportContext& report, const RoofTexts& texts)
{
    const EstimateSpecs& specs = report.estimate.Specs;
    const double roofArea = specs.RoofArea;
    // 0, no roofing chosen, counts with the roofing sold in bundles.
    const bool soldInBundles = specs.RoofingNo < 4;

    TakeoffLine(report, RoundHalfUp(roofArea / 28.8), "pcs.", texts.roofSheathing, 51, "(Roof Sheathing)",
                "4X8- " + texts.roofSheathing);
    printSheathingClips(report);

    // + 0.9975 rounds every whole area from 0 to 32767 up to the next whole roll.
    if (soldInBundles)
        TakeoffLine(report, Floor(roofArea / 400 + 0.9975), "ea.", "#15 FELT ROLL", 53, "(Underlay-Roof)",
                    "#15 FELT ROLL");
    else
        TakeoffLine(report, Floor(roofArea / 200 + 0.9975), "ea.", "#30 FELT ROLL", 53, "(Underlay-Roof)",
                    "#30 FELT ROLL");

    // Kept: the area is divided by 90, not 100, which orders that extra.
    if (specs.RoofingNo <= 3) {
        const double bundlesPerSquare = specs.RoofingNo == 3 ? 4 : 3;
        TakeoffLine(report, RoundHalfUp(roofArea / 90 * bundlesPerSquare), "bdls.", texts.roofing + " ROOFING", 54,
                    "(Shingles)", texts.roofing);
    } else {
        TakeoffLine(report, RoundHalfUp(roofArea / 90), "Sqr.", texts.roofing, 54, "(Roof Cover)", texts.roofing);
    }

    if (soldInBundles)
        TakeoffLine(report, RoundHalfUp(specs.FasciaFeet / 8.5), "pcs.", "10 ft. GALV.-STYLE T", 55, "(Roof Edge)",
                    "10 ft. GALV.-STYLE T");
    else
        CheckPageBreak(report);  // the empty line stays when no roof edge is ordered
}

}  // namespace

void PrintRoofSystem(ReportContext& report)
{
    const EstimateSpecs& specs = report.estimate.Specs;
    const RoofTexts texts = trimmedTexts(specs);
    if (BeginSection(report, RoofSystemBit, false, 35, RoofTitle)) {
        printGableSheathing(report, texts);
        const bool joists2x6 = printCeilingJoists(report, "2X6-", specs.CeilingJoist2x6Feet, texts);
        const bool joists2x8 = printCeilingJoists(report, "2X8-", specs.CeilingJoist2x8Feet, texts);
        // Any ceiling-joist footage makes the roof stick framed, whatever the roof sections hold.
        // A truss roof reads no roof section, and no line is printed for the trusses themselves.
        const bool stickFramed = joists2x6 || joists2x8;
        RoofTallies tallies;
        if (stickFramed) {
            tallies = TallyRoofSections(report.estimate.RoofSections);
            printRafterFraming(report, tallies, texts);
        }
        printBracing(report, stickFramed, tallies.BracingFeet, texts);
        printFasciaBacking(report, texts);
        printRoofCover(report, texts);
    }
    EndSection(report, RoofTitle);
}

}  // namespace qv

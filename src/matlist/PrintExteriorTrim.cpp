// The "EXTERIOR TRIM" section: blocking, fascia and brick-veneer trim; channels or freize mould,
// soffit and porch trim; then the wall cover chosen by WallCoverNo. It ignores the plan type.
#include "matlist/sections.h"

#include "matlist/exterior_trim_rules.h"
#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/estimate_record.h"

#include <string>

namespace qv {

namespace {

constexpr std::string_view Title = "EXTERIOR TRIM";
constexpr std::string_view InchMark = "\"";

// The estimate's texts, trimmed once, and the values several groups read.
struct TrimValues {
    const EstimateSpecs& specs;
    std::string framingGrade = trimBlanks(specs.FramingGrade);
    std::string plateGrade = trimBlanks(specs.PlateGrade);
    std::string fasciaMaterial = trimBlanks(specs.FasciaMaterial);
    std::string fasciaSize = trimBlanks(specs.FasciaSize);
    std::string soffit = trimBlanks(specs.Soffit);
    std::string freizeMould = trimBlanks(specs.FreizeMould);
    std::string freizeBoard = trimBlanks(specs.FreizeBoard);
    std::string siding = trimBlanks(specs.Siding);
    std::string panelSiding = trimBlanks(specs.PanelSiding);
    std::string cornerBoard = trimBlanks(specs.CornerBoard);
    FasciaKind fascia = fasciaKindOf(fasciaMaterial);
    bool woodFascia = fascia == FasciaKind::Wood;
    double fasciaFeet = specs.FasciaFeet;
    double beamFeet = specs.CarportPorchBeamFeet;
    double eaveFeet = specs.EaveFeet;
    double eaveRunFeet = specs.EaveRunFeet;
    int wallCover = specs.WallCoverNo;
};

void printFasciaAndBrickTrim(ReportContext& report, const TrimValues& trim)
{
    const EstimateSpecs& specs = trim.specs;
    const double fasciaFeet = trim.fasciaFeet;
    const bool brickVeneer = trim.wallCover == 1;

    // Kept: blocking is floored without the usual half, so it is ordered short.
    const std::string blocking = "2X4- 16 SPF " + trim.plateGrade;
    TakeoffLine(report, Floor(fasciaFeet * 1.5 / 16), "pcs.", blocking, 56, "(Blocking)", blocking);

    // Vinyl and coil fascia cover a fascia board in the framing grade.
    const std::string gradeFasciaBoard = trim.fasciaSize + " " + trim.framingGrade;
    const double fasciaBoardFeet = Floor(fasciaFeet * 1.15 + 0.5);
    if (trim.fascia == FasciaKind::Vinyl) {
        const double vinylFasciaPieces = Floor(Floor(fasciaFeet * 1.1 + 0.5) / 12.5) + 1;
        TakeoffLine(report, vinylFasciaPieces, "pcs.", trim.fasciaMaterial, 57, "(Fascia)", trim.fasciaMaterial);
        TakeoffLine(report, fasciaBoardFeet, "Lft.", gradeFasciaBoard, 57, "(Fascia)", gradeFasciaBoard);
    } else if (trim.fascia == FasciaKind::Coil) {
        double coilRolls = Floor(Floor((fasciaFeet + trim.beamFeet) * 1.15 + 0.5) / 100) + 1;
        if (brickVeneer)
            coilRolls += Floor(trim.eaveFeet / 150) + 1;  // the freize board is wrapped too
        TakeoffLine(report, coilRolls, "rls.", trim.fasciaMaterial, 57, "(Fascia)", trim.fasciaMaterial);
        TakeoffLine(report, fasciaBoardFeet, "Lft.", gradeFasciaBoard, 57, "(Fascia)", gradeFasciaBoard);
    } else {
        const std::string woodFascia = trim.fasciaSize + " " + trim.fasciaMaterial;
        TakeoffLine(report, fasciaBoardFeet, "Lft.", woodFascia, 57, "(Fascia)", woodFascia);
    }
    if (!brickVeneer)
        return;

    // Without eave feet the run, doubled, stands in for the eaves.
    const bool eavesEntered = trim.eaveFeet > 0;
    const double freizeBoardFeet =
        eavesEntered ? Floor(trim.eaveFeet * 1.1 + 0.5) : Floor(trim.eaveRunFeet * 2 * 1.1 + 0.5);
    // Under vinyl or coil the freize board is always priced as #2 SYP, whatever grade it prints.
    const std::string pricedFreizeBoard = trim.freizeBoard + " #2 SYP";
    std::string freizeBoard = pricedFreizeBoard;
    std::string freizeBoardKey = pricedFreizeBoard;
    if (trim.woodFascia) {
        freizeBoard = trim.freizeBoard + " " + trim.fasciaMaterial;
        freizeBoardKey = freizeBoard;
    } else if (eavesEntered) {
        freizeBoard = trim.freizeBoard + " " + trim.framingGrade;
    }
    const double printedFreizeBoardFeet =
        TakeoffLine(report, freizeBoardFeet, "Lft.", freizeBoard, 58, "(Freize Board)", freizeBoardKey);

    // A roll of trim coil wraps 100 ft of a 1X10 board, 150 ft of a narrower one; q \ d + 1
    // on the board's feet as printed, after its own adjustment. Kept: it is listed only when
    // no eave feet were entered.
    if (!eavesEntered && !trim.woodFascia) {
        const double feetPerRoll = ContainsUpper(trim.freizeBoard, "10") ? 100 : 150;
        const double trimCoilRolls = static_cast<double>(IntegerDivide(printedFreizeBoardFeet, feetPerRoll)) + 1;
        TakeoffLine(report, trimCoilRolls, "rls.", "PVC TRIM COIL", 59, "(Trim Coil)", "PVC TRIM COIL");
    }

    const std::string windowTrim = "1X5 " + (trim.woodFascia ? trim.fasciaMaterial : trim.framingGrade);
    TakeoffLine(report, Floor(specs.HeaderFeet * 1.1 + 0.5), "Lft.", windowTrim, 60, "(Trim Bd., Wdw.)",
                windowTrim);

    const double brickWallFeet = static_cast<double>(specs.ExtWallFeet) + specs.ExtWallFeet2 + specs.GarageWallFeetA;
    const double wallTieBoxes = Floor(Floor(brickWallFeet * 0.75 * 5) / 500) + 1;
    TakeoffLine(report, wallTieBoxes, "boxes", "22 ga. WALL TIES", 61, "(Brick Ties)", "22 ga. WALL TIES");
}

void printChannelsSoffitAndPorchTrim(ReportContext& report, const TrimValues& trim)
{
    const EstimateSpecs& specs = trim.specs;
    const double fasciaFeet = trim.fasciaFeet;
    const double porchArea = specs.CarportPorchArea;

    if (ContainsUpper(trim.freizeMould, "VINYL")) {
        // Brick veneer takes the freize board at the eaves, so no eave channel there.
        if (trim.wallCover != 1) {
            const std::string eaveChannel = "1/2" + std::string(InchMark) + " x 12'6" + std::string(InchMark) +
                                            " VINYL J-CHANNEL";
            TakeoffLine(report, Floor(trim.eaveFeet * 1.1 / 12.5) + 1, "pcs.", eaveChannel, 62, "(Eave Channel)",
                        eaveChannel);
        }
        // The rakes are the fascia feet that are not eaves; more eaves than fascia prints what it gives.
        const std::string rakeChannel =
            "3/4" + std::string(InchMark) + " x 12'6" + std::string(InchMark) + " VINYL J-CHANNEL";
        TakeoffLine(report, Floor((fasciaFeet - trim.eaveFeet) * 1.1 / 12.5) + 1, "pcs.", rakeChannel, 63,
                    "(Rake Channel)", rakeChannel);
    } else {
        const double freizeMouldFeet = Floor(fasciaFeet * 1.15 + trim.beamFeet * 1.35 + 0.5);
        TakeoffLine(report, freizeMouldFeet, "Lft.", trim.freizeMould, 64, "(Freize Mould)", trim.freizeMould);
    }

    const OverhangValues overhang = overhangValuesOf(specs.OverhangNo);
    if (!trim.woodFascia) {
        const std::string soffitPanel = trim.soffit + " SOFFIT PANEL";
        const double soffitPanels = Floor((fasciaFeet / overhang.factor + porchArea) / 12) + 1;
        TakeoffLine(report, soffitPanels, "pcs.", soffitPanel, 65, "(Soffit, Clg.'s)", soffitPanel);

        // A carport ceiling (the area not all porch) gets its mull; always two, never adjusted.
        if (specs.PorchOnlyArea != specs.CarportPorchArea)
            TakeoffLine(report, 2, "pcs.", "12'6 VINYL T-CHANNEL", NoSlot, "(Mull)", "12'6 VINYL T-CHANNEL");

        const double furringRows = furringRowCount(porchArea);
        if (furringRows * (furringRows * 0.75) > 2) {
            const std::string furring = "1X4 " + trim.framingGrade;
            TakeoffLine(report, furringRows * Floor(furringRows * 0.75), "lft.", furring, 66, "(Furring Strips)",
                        furring);
        }
        return;
    }

    const double woodSoffitSheets = Floor(fasciaFeet / overhang.feetPerSheet + porchArea / 28.8 + 0.5);
    TakeoffLine(report, woodSoffitSheets, "pcs.", trim.soffit, 65, "(Soffit, Clg.'s)", trim.soffit);

    if (specs.CarportPorchNo == 1) {
        TakeoffLine(report, Floor(porchArea / 3 + 0.5), "Lft.", "1-1/2 FIR LATTICE", NoSlot, "(Porch/Carport)",
                    "1-1/2 FIR LATTICE");
        const std::string boxBeam = "1X6 " + trim.fasciaMaterial;
        TakeoffLine(report, Floor(trim.beamFeet * 1.1 + 0.5), "Lft.", boxBeam, 67, "(Box Beam)", boxBeam);
    }

    // One vent per 8 ft of eave with 10 % added, rounded up from a tenth.
    const double eaves = trim.eaveFeet > 0 ? trim.eaveFeet : trim.eaveRunFeet * 2;
    TakeoffLine(report, Floor(eaves * 1.1 / 8 + 0.9), "pcs.", "8 FT. MF EAVE VENT", 68, "(Soffit Vent)",
                "8 FT. MF EAVE VENT");
}

void printWallCover(ReportContext& report, const TrimValues& trim)
{
    const EstimateSpecs& specs = trim.specs;
    const int wallCover = trim.wallCover;
    const double sidingArea = specs.SidingArea;
    const double sidingArea2 = specs.SidingArea2;
    const double gableArea = specs.GableArea;
    const double firstFloorCorners = specs.CornerCount;
    const double secondFloorCorners = specs.CornerCount2;
    const double corners = firstFloorCorners + secondFloorCorners;
    const double wholeSidingArea = sidingArea + sidingArea2 + gableArea;

    if (wallCover == 2) {
        // The gables are reckoned at 32 square feet a panel for 4X8 and 4X9, 40 for 4X10.
        const std::string panel8 = "4X8 " + trim.panelSiding;
        const std::string panel9 = "4X9 " + trim.panelSiding;
        const std::string panel10 = "4X10 " + trim.panelSiding;
        if (specs.PanelHeightNo == 1)
            TakeoffLine(report, Floor(sidingArea / 32 + gableArea / 32 + 0.5), "pcs.", panel8, 69,
                        "(Ext. Sdg.-1 Fl.)", panel8);
        if (specs.PanelHeightNo == 2)
            TakeoffLine(report, Floor(sidingArea / 36 + gableArea / 32 + 0.5), "pcs.", panel9, 69,
                        "(Ext. Sdg.-1 Fl.)", panel9);
        if (specs.PanelHeightNo == 3)
            TakeoffLine(report, Floor(sidingArea / 40 + gableArea / 40 + 0.5), "pcs.", panel10, 69,
                        "(Ext. Sdg.-1 Fl.)", panel10);
        // The 2nd floor is always sided in 4X9 panels, whatever the 1st floor takes.
        if (specs.Stories == 2)
            TakeoffLine(report, Floor(sidingArea2 / 36 + 0.5), "pcs.", panel9, 70, "(Ext. Sdg.-2 Fl.)", panel9);
    }

    if (wallCover == 3) {
        // The siding choice's place in its list decides the piece: feet, or 10.67, 16 or 8.25 ft
        // pieces. None of them adds the half before the floor.
        const int lapSiding = specs.SidingNo;
        double lapQuantity = 0;
        std::string_view lapUnit = "pcs.";
        if (lapSiding < 4) {
            lapQuantity = Floor(wholeSidingArea * 1.3 * 1.5);
            lapUnit = "Lft.";
        } else if (lapSiding <= 6) {
            lapQuantity = Floor(wholeSidingArea * 1.25 / 10.67);
        } else if (lapSiding <= 8) {
            lapQuantity = Floor(wholeSidingArea * 1.15 / 16);
        } else {
            lapQuantity = Floor(wholeSidingArea * 1.3 / 8.25);
        }
        TakeoffLine(report, lapQuantity, lapUnit, trim.siding, 71, "(Exterior Sdg.)", trim.siding);
    }

    if (wallCover == 2 || wallCover == 3) {
        const double headerFeet = specs.HeaderFeet;
        const std::string cornerBoards4 = cornerBoardText(trim.cornerBoard, "X4");
        const std::string cornerBoards5 = cornerBoardText(trim.cornerBoard, "X5");
        TakeoffLine(report, corners * 10, "Lft.", cornerBoards4, 72, "(Corner Boards)", cornerBoards4);
        TakeoffLine(report, corners * 10, "Lft.", cornerBoards5, 72, "(Corner Boards)", cornerBoards5);
        TakeoffLine(report, Floor(headerFeet / 10 + 0.5), "pcs.", "10 FT. ALUM. DRIP CAP", 73, "(Flashing)",
                    "10 FT. ALUM. DRIP CAP");
    }

    if (wallCover == 2) {
        const double flashingFeet = zFlashingFeet(specs.ExtWallFeet, specs.ExtWallFeet2, specs.BearingRunFeet);
        const std::string zFlashing = "1-1/4" + std::string(InchMark) + " X 10 FT. Z FLASHING";
        TakeoffLine(report, Floor(flashingFeet * 1.1 / 10 + 0.5), "pcs.", zFlashing, 74, "(Z Flashing)", zFlashing);
    }

    // A brick house under vinyl or coil fascia is sided in its gables. Kept: the note stands
    // without parentheses.
    if (wallCover == 1 && !trim.woodFascia)
        TakeoffLine(report, gableSidingSquares(gableArea), "Sqr.", trim.siding, 75, "Gable Siding", trim.siding);

    if (wallCover != 5)
        return;
    const double eaveRunFeet = trim.eaveRunFeet;
    const double bearingRunFeet = specs.BearingRunFeet;
    const double starterPieces = Floor((specs.ExtWallFeet + 2 * (eaveRunFeet - bearingRunFeet)) * 1.1 / 10);
    TakeoffLine(report, starterPieces, "pcs.", "10' VINYL STARTER STRIP", 76, "(Vinyl Starter)",
                "10' VINYL STARTER STRIP");

    const std::string undersillTrim = "12'6" + std::string(InchMark) + " VINYL UNDERSILL TRIM";
    TakeoffLine(report, Floor(eaveRunFeet * 1.1 / 12.5), "pcs.", undersillTrim, 77, "(Trim)", undersillTrim);

    const std::string channel = "3/4" + std::string(InchMark) + " x 12'6" + std::string(InchMark) + " VINYL J-CHANNEL";
    TakeoffLine(report, Floor(eaveRunFeet / 3) + Floor(eaveRunFeet / 12.5), "pcs.", channel, 78, "(Wd/Dr Channel)",
                channel);

    TakeoffLine(report, vinylSidingSquares(wholeSidingArea), "Sqr.", trim.siding, 79, "(Exterior Siding)",
                trim.siding);

    const std::string outsideCorners = "OS " + trim.cornerBoard;
    TakeoffLine(report, corners, "pcs.", outsideCorners, 80, "(OS Corners)", outsideCorners);

    // Four corners of each floor are outside ones; a one-story house needs nine for an inside one.
    const double insideCorners = (firstFloorCorners - 4) + (secondFloorCorners - 4);
    if (insideCorners > 0) {
        const std::string insideCornerText = "IS " + trim.cornerBoard;
        TakeoffLine(report, insideCorners, "pcs.", insideCornerText, 81, "(IS Corners)", insideCornerText);
    }
}

}  // namespace

void PrintExteriorTrim(ReportContext& report)
{
    const TrimValues trim{report.estimate.Specs};
    // The plan type plays no part: the estimate's values alone choose the lines.
    if (BeginSection(report, ExteriorTrimBit, false, 34, Title)) {
        printFasciaAndBrickTrim(report, trim);
        printChannelsSoffitAndPorchTrim(report, trim);
        printWallCover(report, trim);
    }
    EndSection(report, Title);
}

}  // namespace qv

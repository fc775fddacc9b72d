// The "SPECIFICATIONS " block: the estimate's main choices and measurements, one labelled line
// each, printed after the first page header when the mask has bit 512.
#include "matlist/sections.h"

#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/estimate_record.h"

#include <string>

namespace qv {

namespace {

// The value ends in column 62; an empty value prints nothing after the label.
void textLine(ReportContext& report, std::string_view label, const std::string& value)
{
    PrintAt(report, 17, label);
    if (!value.empty())
        PrintAt(report, 63 - static_cast<int>(value.size()), value);
    EndPrintLine(report);
    CountPrintLine(report);
}

// Sums of two or three fields are formed wide: they may pass 32767 and print in full.
void numberLine(ReportContext& report, std::string_view label, long value)
{
    std::string text = (value < 0 ? "" : " ") + std::to_string(value);
    if (text.size() < 10)
        text.insert(0, 10 - text.size(), ' ');
    PrintAt(report, 17, label);
    PrintAt(report, 53, text.substr(text.size() - 10));
    EndPrintLine(report);
    CountPrintLine(report);
}

}  // namespace

void PrintSpecifications(ReportContext& report)
{
    const EstimateRecord& estimate = report.estimate;
    const EstimateSpecs& specs = estimate.Specs;
    if (!report.maskHas(SpecificationsBit))
        return;
    const std::int16_t flags = estimate.CheckFlags;
    const bool slab = IsSlabPlan(flags);
    const bool crawl = IsCrawlSpacePlan(flags);
    const auto wide = [](std::int16_t value) { return static_cast<long>(value); };

    PrintAt(report, 33, "SPECIFICATIONS ");
    EndPrintLine(report);
    CheckPageBreak(report);

    textLine(report, "Floor area 1fl. heated:", slab ? "SLAB" : "CRAWL SPACE");
    if (crawl && specs.FoundationWallNo == 2) {
        textLine(report, "Foundation wall:", "PIER & CURTAIN");
        textLine(report, "Size of sill:", trimBlanks(specs.SillSize));
    }
    if (crawl && specs.MajorGirderNo == 2)
        textLine(report, "Major girder:", "DOUBLE");
    if (crawl && specs.MajorGirderNo == 3)
        textLine(report, "Major girder:", "TRIPLE");
    if (crawl && specs.MajorGirderNo == 4)
        textLine(report, "Major girder:", "QUADRUPLE");
    if (crawl && specs.MajorGirderNo == 5)
        textLine(report, "Major girder:", "SGL BEAM");
    if (crawl && specs.MajorGirderNo > 2)
        textLine(report, "Size of girder:", trimBlanks(specs.GirderSize));
    if (!slab)
        textLine(report, "Size of fl. jst.:", trimBlanks(specs.JoistSize));
    if (specs.Stories == 2 && specs.FloorFraming2No == 1)
        textLine(report, "Size of 2fl. jst.:", trimBlanks(specs.JoistSize2));
    numberLine(report, "LFT. exterior walls:", wide(specs.ExtWallFeet2) + specs.ExtWallFeet);
    numberLine(report, "LFT. interior walls:", wide(specs.IntWallFeet2) + specs.IntWallFeet);
    numberLine(report, "SQ. FT. heated area:", wide(specs.HeatedArea) + specs.HeatedArea2);
    if (specs.GarageNo == 1) {
        numberLine(report, "LFT. walls garage/storage:", wide(specs.GarageWallFeetB) + specs.GarageWallFeetA);
        numberLine(report, "SQ. FT. garage/storage:", specs.GarageArea);
    }
    if (specs.CarportPorchNo == 1) {
        numberLine(report, "LFT. beams carport/porch:", specs.CarportPorchBeamFeet);
        numberLine(report, "SQ. FT. carport/porch:", specs.CarportPorchArea);
    }
    numberLine(report, "LFT. dr., wdw., headers:", specs.HeaderFeet);
    numberLine(report, "LFT. fascia:", specs.FasciaFeet);
    numberLine(report, "SQ. FT. roof area:", specs.RoofArea);
    numberLine(report, "SQ. FT. gables:", specs.GableArea);
    // Siding is wall cover 2 (panel), 3 (lap) or 5 (vinyl); 1 is brick, 4 has no siding lines.
    // Kept: the bit test, which passes 6 and 7 too (no pick list holds them).
    if ((specs.WallCoverNo & 2) != 0 || specs.WallCoverNo == 3 || specs.WallCoverNo == 5)
        numberLine(report, "SQ. FT. ext. walls siding:",
                   wide(specs.SidingArea2) + specs.SidingArea + specs.GableArea);
    // Every plan but the one-story slab has a wood floor to sheathe: a two-story slab its 2nd.
    if (!hasPlanFlag(flags, PlanTypeFlags::Slab1Story))
        textLine(report, "Floor sheathing:", trimBlanks(specs.FloorSheathing));
    textLine(report, "Wall sheathing:", trimBlanks(specs.WallSheathing));
    textLine(report, "Roof sheathing:", trimBlanks(specs.RoofSheathing));
    textLine(report, "Roofing:", trimBlanks(specs.Roofing));
    textLine(report, "Shoe-plates:", trimBlanks(specs.PlateGrade));
    textLine(report, "Pre cut studs:", trimBlanks(specs.StudType));
    if (specs.Stories == 2)
        textLine(report, "Pre cut studs-2 fl:", trimBlanks(specs.StudType2));

    CheckPageBreak(report);
    PrintAt(report, 16, " End of Specifications");
    EndPrintLine(report);
    CheckPageBreak(report);
}

}  // namespace qv

// "SHEETROCK ": 1/2 inch 4X12 wallboard for the 1st floor, the 2nd floor and the garage.
#include "matlist/sections.h"

#include "matlist/takeoff_line.h"
#include "records/estimate_record.h"

#include <cstdint>
#include <initializer_list>

namespace qv {

namespace {

constexpr std::string_view Title = "SHEETROCK ";
// Every line's item text and price key; a sheet covers 48 sq ft.
constexpr const char* Sheet = "1/2-4X12 SHEETROCK";

// The 1st floor wall height from the stud choice: 8, 9 or 10 ft, 8 for anything unknown.
int wallHeightFeet(int studTypeNo)
{
    switch (studTypeNo) {
    case 3: case 4: case 9: case 10:
        return 9;
    case 5: case 6: case 11: case 12:
        return 10;
    default:
        return 8;
    }
}

bool isOneOf(int value, std::initializer_list<int> choices)
{
    for (const int choice : choices) {
        if (value == choice)
            return true;
    }
    return false;
}

}  // namespace

void PrintSheetrock(ReportContext& report)
{
    const EstimateSpecs& specs = report.estimate.Specs;
    const std::int64_t wallHeight = wallHeightFeet(specs.StudTypeNo);

    if (BeginSection(report, SheetrockBit, false, 29, Title)) {
        // The first line's adjustment reads the adjustments, which loads them when they are not.
        EnsureAdjustmentsLoaded(report);
        // Ceiling, both faces of the interior walls and the inner face of the exterior walls,
        // summed as a whole number. Kept: no + 0.5 here, so a part sheet is dropped.
        const std::int64_t boardedArea =
            specs.HeatedArea + specs.IntWallFeet * 2 * wallHeight + specs.ExtWallFeet * wallHeight;
        TakeoffLine(report, Floor(static_cast<double>(boardedArea) * 1.05 / 48), "pcs.", Sheet, 85, "(Wallboard)",
                    Sheet);

        // At most one of the two factors applies; the empty line stands even when neither does.
        if (specs.Stories == 2) {
            if (isOneOf(specs.StudTypeNo2, {1, 2, 5, 6}))
                TakeoffLine(report, RoundHalfUp(specs.HeatedArea2 * 3.75 / 48), "pcs.", Sheet, 86, "(Wallboard-2fl.)",
                            Sheet);
            else if (isOneOf(specs.StudTypeNo2, {3, 4, 7, 8}))
                TakeoffLine(report, RoundHalfUp(specs.HeatedArea2 * 4.1 / 48), "pcs.", Sheet, 86, "(Wallboard-2fl.)",
                            Sheet);
            else
                CheckPageBreak(report);
        }

        // Any garage choice but 2 prints the line, no choice at all included.
        if (specs.GarageNo != 2)
            TakeoffLine(report, RoundHalfUp(specs.GarageArea * 2.75 / 48), "pcs.", Sheet, 87, "(Wallboard-Garage)",
                        Sheet);
    }
    EndSection(report, Title);
}

}  // namespace qv

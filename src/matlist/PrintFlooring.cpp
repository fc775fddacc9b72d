// "FLOORING ": felt, particleboard and underlayment under the finish floors, and oak flooring.
#include "matlist/sections.h"

#include "matlist/takeoff_line.h"
#include "records/estimate_record.h"

namespace qv {

namespace {

// The trailing blank is part of the title as printed; the sub-total caption drops it.
constexpr std::string_view Title = "FLOORING ";

}  // namespace

void PrintFlooring(ReportContext& report)
{
    const EstimateRecord& estimate = report.estimate;
    const EstimateSpecs& specs = estimate.Specs;
    const bool slab = IsSlabPlan(estimate.CheckFlags);
    // Anything not on a slab counts as a crawl space, a plan with no foundation bit included.
    const bool crawlSpace = !slab;
    // A one-story slab gets no flooring section, even when it is finished.
    const bool planExcludes = slab && specs.Stories == 1;
    // The 2nd floor area counts whatever Stories says. Whole-number sums widen (int), so
    // A2 - Oak never wraps; every product with a fractional constant is a double.
    const int firstFloorArea = specs.HeatedArea;
    const int secondFloorArea = specs.HeatedArea2;
    const int oakArea = specs.OakFloorArea;
    const bool underFloors = specs.FloorSheathingNo <= 2;

    if (BeginSection(report, FlooringBit, planExcludes, 29, Title)) {
        // The first line's adjustment reads the adjustments, which loads them when they are not.
        EnsureAdjustmentsLoaded(report);
        // Whole rolls of 400 sq ft: 0.9975 makes 1 to 400 one roll and 401 two.
        if (underFloors && slab)
            TakeoffLine(report, Floor(secondFloorArea / 400.0 + 0.9975), "ea.", "#15 FELT ROLL", 82,
                        "(Underlay-Floor)", "#15 FELT ROLL");
        if (underFloors && crawlSpace)
            TakeoffLine(report, Floor(secondFloorArea / 400.0 + firstFloorArea / 400.0 + 0.9975), "ea.",
                        "#15 FELT ROLL", 82, "(Underlay-Floor)", "#15 FELT ROLL");

        // The oak area comes off the 2nd floor term; more oak than 2nd floor prints a negative count.
        // Kept: the crawl-space line's note differs from the slab line's.
        if (underFloors && slab)
            TakeoffLine(report, RoundHalfUp((secondFloorArea - oakArea) * 0.025), "pcs.", "5/8-4X8 PARTICLEBOARD", 83,
                        "(Underlay-Floor)", "5/8-4X8 PARTICLEBOARD");
        if (underFloors && crawlSpace)
            TakeoffLine(report, RoundHalfUp((secondFloorArea - oakArea) * 0.025 + firstFloorArea * 0.025), "pcs.",
                        "5/8-4X8 PARTICLEBOARD", 83, "(Underlayment)", "5/8-4X8 PARTICLEBOARD");

        // Shares slot 83 with the particleboard: one adjustment scales both.
        if (slab)
            TakeoffLine(report, RoundHalfUp(secondFloorArea * 0.0075), "pcs.", "4X8 UNDERLAYMENT", 83, "(Underlayment)",
                        "4X8 UNDERLAYMENT");
        if (crawlSpace)
            TakeoffLine(report, RoundHalfUp(secondFloorArea * 0.0075 + firstFloorArea * 0.0075), "pcs.",
                        "4X8 UNDERLAYMENT", 83, "(Underlayment)", "4X8 UNDERLAYMENT");

        if (specs.OakFloorNo == 1)
            TakeoffLine(report, RoundHalfUp(oakArea * 1.35), "bd ft", "SELECT RED OAK FLG.", 84, "(Finish Flg.)",
                        "SELECT RED OAK FLG.");
    }
    EndSection(report, Title);
}

}  // namespace qv

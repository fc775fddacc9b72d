// The sections of the materials list, in the order the driver calls them; one file each.
// Only the declarations: each body lives in the file named after it, on the frame of takeoff_line.h.
#pragma once

#include "matlist/report_state.h"

namespace qv {

// Mask bit 512: the specifications block after the first page header.
void PrintSpecifications(ReportContext& report);

void PrintFirstFloorFloorSystem(ReportContext& report);   // bit 1; loads the adjustments first
void PrintFirstFloorWallSystem(ReportContext& report);    // bit 2
void PrintSecondFloorFloorSystem(ReportContext& report);  // bit 4, only called when Stories = 2
void PrintSecondFloorWallSystem(ReportContext& report);   // bit 8, only called when Stories = 2
void PrintRoofSystem(ReportContext& report);              // bit 16
void PrintExteriorTrim(ReportContext& report);            // bit 256
// Called only when FinishOption is "FINISHED" or the plan is not on a slab.
void PrintFlooring(ReportContext& report);                // bit 32
void PrintSheetrock(ReportContext& report);               // bit 64
void PrintInteriorTrim(ReportContext& report);            // bit 128; loads the adjustments when needed

// Reads qvdata04.dat into report.adjustments unless they are loaded (the run-time holder of
// the editor's values); a failure leaves zeros and sets report.adjustmentsUnreadable.
void EnsureAdjustmentsLoaded(ReportContext& report);

}  // namespace qv

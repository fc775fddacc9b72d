// The worksheet's twelve plan-type boxes of the print dialog: their captions and the rules
// that keep them consistent when the user clicks one (box i stands for CheckFlags bit 2^i).
// It holds no widget; frmPrtSel runs the rules through its check-box group.
#pragma once

#include "entry/check_box_group.h"

#include <array>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int WorksheetPlanBoxCount = 12;
using PlanBoxValues = std::array<bool, WorksheetPlanBoxCount>;

// chkPlanDesc(0) to (11); box 8 ("Whole House Vinyl") is never shown.
inline constexpr std::array<std::string_view, WorksheetPlanBoxCount> WorksheetPlanBoxCaptions{
    "1 Story Slab Foundation", "1 1/2 or 2 Story Slab Foun.", "1 Story Crawl Space ", "1 1/2 or 2 Story Crawl Space",
    "Attached Garage/Storage", "Detached Garage",           "Attached Carport",     "Attached Porch(s)",
    "Whole House Vinyl",       "Exterior Brick Veneer",     "1 1/2 Story Field Framed", "1 1/2 Story Attic Trusses",
};

// One step of a box's rule: clear or check a box; a half-story box clears itself only while
// neither two-story foundation (box 1 or 3) is checked.
struct PlanBoxStep {
    bool check = false;
    int box = 0;
    bool unlessTwoStoryFoundation = false;
};

// The steps of the rule of the box clicked, in order.
const std::vector<PlanBoxStep>& WorksheetPlanBoxRule(int box);

// The twelve boxes on the check-box group: each marks its focus, and Space or a click on the
// marked box runs its rule, whether it checked or cleared the box; the boxes a rule changes
// raise their Click unmarked, so no rule cascades.
std::vector<BoxSpec> worksheetPlanBoxSpecs();
CheckBoxGroup makeWorksheetPlanBoxes();
PlanBoxValues valuesOf(const CheckBoxGroup& boxes);

// One of the four foundation boxes is checked: the dialog's Print needs one for a worksheet.
bool WorksheetFoundationChecked(const PlanBoxValues& values);

}  // namespace qv

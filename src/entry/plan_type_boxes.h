// The plan checklist's twelve plan-type boxes on the check-box group: their names, captions
// and bits, their rules, CheckFlags composed from them and the pointer highlight. The
// checklist form lays them out and shows them; the header display writes them through
// CheckBoxGroup::setChecked.
#pragma once

#include "entry/check_box_group.h"
#include "records/estimate_header.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

// In the order of HighlightPlanOption's k (k = box + 1), which is also the tab order.
enum PlanBox : int {
    chkSlab10,
    chkSlab15_20,
    chkCrawl10,
    chkCrawl15_20,
    chk12field,
    chk12truss,
    chkGarage_Attatch,
    chkGarage_Detatch,
    chkCarport,
    chkPorch,
    chkwhvinyl,
    chkectvinyl,
};
inline constexpr int PlanBoxCount = 12;

struct PlanBoxInfo {
    std::string_view name;
    std::string_view caption;
    std::int16_t bit;
    bool visible;
};

extern const std::array<PlanBoxInfo, PlanBoxCount> PlanBoxes;

// The checklist's rules, box by box; the six foundation and half-story boxes mark their focus.
std::vector<BoxSpec> checklistPlanBoxSpecs();
CheckBoxGroup makePlanTypeBoxes();

// CheckFlags as the checklist's OK composes it: the last checked foundation box in the order
// slab 1, slab 2, crawl 1, crawl 2 replaces the value, then the other bits are added. The
// whole-house vinyl box is not read, so 256 is dropped.
std::int16_t CheckFlagsOf(const CheckBoxGroup& boxes);
bool foundationChecked(const CheckBoxGroup& boxes);

// The header display's writes, in its order (bits 1 to 128, 512, 1024, 2048), each raising
// its box's Click when the value changes; whole-house vinyl is not written.
void showPlanTypeBoxes(CheckBoxGroup& boxes, const EstimateHeader& header);

// k = 1 to 12 names box k - 1; -1 is the frame between the boxes. Gives the box to focus.
std::optional<int> HighlightPlanOption(CheckBoxGroup& boxes, int k);

}  // namespace qv

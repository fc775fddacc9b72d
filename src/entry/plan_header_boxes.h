// The plan-type boxes shown from an estimate's header: the eleven values of EstimateHeader
// written in turn (slab, crawl, garage, carport, porch, brick veneer, the half-story boxes),
// each a program change that runs the box's rules only when the value changes and only
// while the plan frame is enabled.
#pragma once

#include "entry/check_box_group.h"
#include "records/estimate_header.h"

namespace qv {

void showHeaderPlanBoxes(CheckBoxGroup& boxes, const EstimateHeader& header);

}  // namespace qv

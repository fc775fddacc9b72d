/*
 * Copies the plan choices of an estimate header onto the check boxes through a table of box and
 * value pairs, written from top to bottom. The order counts, since a write can run rules that
 * change boxes written before it.
 */
#include "entry/plan_header_boxes.h"

#include "entry/plan_type_boxes.h"

#include <utility>

namespace qv {

void showHeaderPlanBoxes(CheckBoxGroup& boxes, const EstimateHeader& header)
{
    // The order of the bits 1, 2, 4, 8, 16, 32, 64, 128, 512, 1024, 2048.
    const std::pair<PlanBox, bool> values[] = {
        {chkSlab10, header.chkSlab10},
        {chkSlab15_20, header.chkSlab15_20},
        {chkCrawl10, header.chkCrawl10},
        {chkCrawl15_20, header.chkCrawl15_20},
        {chkGarage_Attatch, header.chkGarage_Attatch},
        {chkGarage_Detatch, header.chkGarage_Detatch},
        {chkCarport, header.chkCarport},
        {chkPorch, header.chkPorch},
        {chkectvinyl, header.chkectvinyl},
        {chk12field, header.chk12field},
        {chk12truss, header.chk12truss},
    };
    for (const auto& [box, checked] : values)
        boxes.setChecked(box, checked);
}

}  // namespace qv

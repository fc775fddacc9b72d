// The plan checklist's twelve plan-type check boxes as control-table rows inside the frame
// "frachklist", and the binding that reports their events to the check-box group and shows
// its values and colours. The checklist form owns the frame row and the group.
#pragma once

#include "entry/plan_type_boxes.h"
#include "entry/qt_check_box_group.h"
#include "ui/control_table.h"

#include <array>

namespace qv {

inline constexpr std::string_view PlanTypeFrameName = "frachklist";
// The boxes' area inside the frame, in twips, for the form to size the frame around.
inline constexpr int PlanTypeBoxesWidth = 5760;
inline constexpr int PlanTypeBoxesHeight = 2070;

// Two columns: the foundation boxes above the half-story ones on the left; garage, detached
// garage, carport and porch, then the two hidden boxes on the right. Tab order by k, from
// firstTabIndex on.
std::array<ui::ControlSpec, PlanBoxCount> planTypeBoxRows(int firstTabIndex);

// The twelve boxes of the rows above, found on the form, bound to the checklist's group.
class PlanTypeBoxBinding : public CheckBoxGroupBinding {
public:
    PlanTypeBoxBinding(const ui::Controls& controls, CheckBoxGroup& boxes, const FormServices& services,
                       QObject* parent = nullptr);
};

}  // namespace qv

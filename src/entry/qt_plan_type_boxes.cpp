/*
 * Lays the plan-type check boxes out in two columns and binds the finished widgets to their group,
 * walking PlanBoxes in the same order both times so that a position means the same box in the rows
 * and in the binding.
 */
#include "entry/qt_plan_type_boxes.h"

#include <QCheckBox>
#include <QGroupBox>

namespace qv {

namespace {

// In twips. The right column ends at 3150 + 2490 = 5640 and the last row at 360 + 5 x 270 + 240 =
// 1950, each 120 inside the area the header gives for the frame.
constexpr int BoxHeight = 240;
constexpr int LeftColumn = 120;
constexpr int RightColumn = 3150;
constexpr int LeftWidth = 2955;
constexpr int RightWidth = 2490;
constexpr int FirstTop = 360;
constexpr int RowStep = 270;

}  // namespace

std::array<ui::ControlSpec, PlanBoxCount> planTypeBoxRows(int firstTabIndex)
{
    std::array<ui::ControlSpec, PlanBoxCount> rows{};
    for (int box = 0; box < PlanBoxCount; ++box) {
        // Boxes 0 to 5 fill the left column, 6 to 11 the right one, in k order.
        const bool left = box < 6;
        // Box 7 gets the right column's second row: top 360 + 270 x 1 = 630. Hidden boxes keep
        // their row and tab index.
        rows[box] = {.name = PlanBoxes[box].name,
                     .kind = ui::ControlKind::CheckBox,
                     .left = left ? LeftColumn : RightColumn,
                     .top = FirstTop + RowStep * (left ? box : box - 6),
                     .width = left ? LeftWidth : RightWidth,
                     .height = BoxHeight,
                     .caption = PlanBoxes[box].caption,
                     .tabIndex = firstTabIndex + box,
                     .font = {"Arial", 9.75, true},
                     .container = PlanTypeFrameName,
                     .flags = PlanBoxes[box].visible ? 0u : unsigned(ui::Hidden)};
    }
    return rows;
}

namespace {

std::vector<QCheckBox*> planTypeWidgets(const ui::Controls& controls)
{
    std::vector<QCheckBox*> widgets;
    for (const PlanBoxInfo& box : PlanBoxes)
        widgets.push_back(controls.get<QCheckBox>(box.name));
    return widgets;
}

}  // namespace

PlanTypeBoxBinding::PlanTypeBoxBinding(const ui::Controls& controls, CheckBoxGroup& boxes,
                                       const FormServices& services, QObject* parent)
    : CheckBoxGroupBinding(controls.get<QGroupBox>(PlanTypeFrameName), planTypeWidgets(controls), boxes, services,
                           parent)
{
}

}  // namespace qv

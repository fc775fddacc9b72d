#include "entry/qt_plan_type_boxes.h"

#include "shell/qt_key_helpers.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/focus_helpers.h"
#include "ui/program_change.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>

namespace qv {

namespace {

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

PlanTypeBoxBinding::PlanTypeBoxBinding(const ui::Controls& controls, CheckBoxGroup& boxes,
                                       const FormServices& services, QObject* parent)
    : QObject(parent), boxes_(boxes)
{
    frame_ = controls.get<QGroupBox>(PlanTypeFrameName);
    frame_->setMouseTracking(true);
    frame_->installEventFilter(this);
    for (int box = 0; box < PlanBoxCount; ++box) {
        QCheckBox* widget = controls.get<QCheckBox>(PlanBoxes[box].name);
        widgets_[box] = widget;
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        ui::onUserChange(widget, this, [this, box](bool) {
            boxes_.userClick(box);
            refresh();
        });
        // Space toggles through the group, after the rule; Enter runs the rule and goes on
        // to the form, which moves the focus.
        ui::onKeyPress(widget, [this, box](int character) {
            boxes_.keyPress(box, static_cast<char>(character));
            refresh();
            return character == SpaceKey;
        });
        openCalculatorOnCalcKey(widget, services);
        ui::onFocusIn(widget, this, [this, box] { boxes_.focusIn(box); });
        ui::onFocusOut(widget, this, [this, box] { boxes_.focusOut(box); });
    }
    boxes_.onValueChanged = [this](int box, bool value) {
        ui::setChecked(widgets_[box], value, ui::ChangeEvent::Silent);
    };
    refresh();
}

void PlanTypeBoxBinding::refresh()
{
    frame_->setEnabled(boxes_.frameEnabled());
    for (int box = 0; box < PlanBoxCount; ++box) {
        ui::setChecked(widgets_[box], boxes_.checked(box), ui::ChangeEvent::Silent);
        ui::setForeColour(widgets_[box], boxes_.textColour(box));
    }
}

bool PlanTypeBoxBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    int k = -1;
    if (watched == frame_) {
        // A move the box under the pointer passed on to its frame is the box's, not the frame's.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (frame_->childAt(move->position().toPoint()))
            return false;
    } else {
        for (int box = 0; box < PlanBoxCount; ++box)
            if (watched == widgets_[box])
                k = box + 1;
        if (k == -1)
            return false;
    }
    const std::optional<int> focus = HighlightPlanOption(boxes_, k);
    refresh();
    if (focus)
        widgets_[*focus]->setFocus(Qt::MouseFocusReason);
    return false;
}

}  // namespace qv

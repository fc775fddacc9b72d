/*
 * Keeps a frame of check boxes in step with a CheckBoxGroup, which holds the values and decides
 * what an action does. Clicks, keys, focus changes and pointer moves go into the group by box
 * index, and refresh copies the group's state back to the widgets. Values are set silently, so
 * that they do not return as user clicks.
 */
#include "entry/qt_check_box_group.h"

#include "shell/qt_key_helpers.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/focus_helpers.h"
#include "ui/program_change.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>

namespace qv {

CheckBoxGroupBinding::CheckBoxGroupBinding(QGroupBox* frame, std::vector<QCheckBox*> widgets, CheckBoxGroup& group,
                                           const FormServices& services, QObject* parent)
    : QObject(parent), group_(group), frame_(frame), widgets_(std::move(widgets))
{
    // Without tracking, Qt reports moves only while a button is held, and hovering would go
    // unnoticed.
    frame_->setMouseTracking(true);
    frame_->installEventFilter(this);
    for (int index = 0; index < static_cast<int>(widgets_.size()); ++index) {
        QCheckBox* widget = widgets_[static_cast<std::size_t>(index)];
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        // The widget has already toggled itself by now; refresh puts the group's value back if the
        // rule settled on another.
        ui::onUserChange(widget, this, [this, index](bool) {
            group_.userClick(index);
            refresh();
        });
        // Space toggles through the group, after the rule; Enter runs the rule and goes on
        // to the form, which moves the focus.
        ui::onKeyPress(widget, [this, index](int character) {
            group_.keyPress(index, static_cast<char>(character));
            refresh();
            return character == SpaceKey;
        });
        openCalculatorOnCalcKey(widget, services);
        ui::onFocusIn(widget, this, [this, index] { group_.focusIn(index); });
        ui::onFocusOut(widget, this, [this, index] { group_.focusOut(index); });
    }
    group_.onValueChanged = [this](int index, bool value) {
        ui::setChecked(box(index), value, ui::ChangeEvent::Silent);
    };
    refresh();
}

void CheckBoxGroupBinding::refresh()
{
    frame_->setEnabled(group_.frameEnabled());
    for (int index = 0; index < static_cast<int>(widgets_.size()); ++index) {
        ui::setChecked(box(index), group_.checked(index), ui::ChangeEvent::Silent);
        ui::setForeColour(box(index), group_.textColour(index));
    }
}

// Returns false on every path, so the widgets still get their events. An index of -1 stands for
// the frame itself.
bool CheckBoxGroupBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return false;
    int hovered = -1;
    if (watched == frame_) {
        // A move the box under the pointer passed on to its frame is the box's, not the frame's.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (frame_->childAt(move->position().toPoint()))
            return false;
    } else {
        for (int index = 0; index < static_cast<int>(widgets_.size()); ++index)
            if (watched == widgets_[static_cast<std::size_t>(index)])
                hovered = index;
        if (hovered == -1)
            return false;
    }
    const std::optional<int> focus = group_.hover(hovered);
    // The refresh comes before the focus, because a box in a disabled frame cannot take it.
    refresh();
    if (focus)
        box(*focus)->setFocus(Qt::MouseFocusReason);
    return false;
}

}  // namespace qv

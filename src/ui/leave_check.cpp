#include "ui/leave_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace qv::ui {

LeaveChecks::LeaveChecks(QWidget* form) : QObject(form), form_(form)
{
    // The application's filter sees a click's press after Qt has moved the focus for it,
    // and before the control: a refused move drops the press there.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == form_)
            focusChanged(now);
    });
}

LeaveChecks::~LeaveChecks() { qApp->removeEventFilter(this); }

void LeaveChecks::onLeave(QWidget* field, LeaveCheck check)
{
    checks_[field] = std::move(check);
    connect(field, &QObject::destroyed, this, [this, field] { checks_.erase(field); });
    if (field->hasFocus())
        current_ = field;
}

void LeaveChecks::exempt(QWidget* control)
{
    exempt_.insert(control);
    connect(control, &QObject::destroyed, this, [this, control] { exempt_.erase(control); });
}

void LeaveChecks::focusOnAccessKey(QAbstractButton* button)
{
    accessKeyButtons_.insert(button);
    connect(button, &QObject::destroyed, this, [this, button] { accessKeyButtons_.erase(button); });
}

void LeaveChecks::focusChanged(QWidget* now)
{
    QWidget* left = current_;
    current_ = now;
    if (busy_ || left == now || !left)
        return;
    const auto found = checks_.find(left);
    if (found == checks_.end() || exempt_.count(now))
        return;
    // Whether a press moved the focus (not the mouse passing over a control), taken
    // before the check can show a message.
    const bool byClick = lastReason_ == Qt::MouseFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton;
    dropPressOn_ = nullptr;
    const LeaveCheck check = found->second;  // a copy: the check may replace it
    busy_ = true;
    const LeaveOutcome outcome = check(now);
    lastRefused_ = outcome == LeaveOutcome::Refuse;
    // A message shown inside the check took the activation; without a window manager
    // nothing would give it back, and no key would reach the form.
    if (form_->isVisible() && !form_->isActiveWindow())
        form_->activateWindow();
    if (lastRefused_ && left) {
        left->setFocus(Qt::OtherFocusReason);
        current_ = left;
        if (byClick)
            dropClickOn(now);
    }
    busy_ = false;
}

void LeaveChecks::dropClickOn(QWidget* control)
{
    dropPressOn_ = control;
    // The press comes before the event loop runs again; a focus moved by a right click's
    // menu event has no press still to come.
    QTimer::singleShot(0, this, [this] { dropPressOn_ = nullptr; });
}

bool LeaveChecks::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Hide:
        // Shown again, the form starts with no field to leave.
        if (watched == form_)
            current_ = nullptr;
        return false;
    case QEvent::FocusIn:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == form_)
            lastReason_ = static_cast<QFocusEvent*>(event)->reason();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!dropPressOn_ || !watched->isWidgetType())
            return false;
        // The press Qt moved the focus for comes next, to the control or a child of it.
        auto* receiver = static_cast<QWidget*>(watched);
        QWidget* target = dropPressOn_;
        dropPressOn_ = nullptr;
        if (receiver != target && !target->isAncestorOf(receiver))
            return false;
        // The release still to come goes too; one that came while a message was up is gone.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (QGuiApplication::mouseButtons() & mouse->button())
            dropReleaseOn_ = receiver;
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (dropReleaseOn_ && watched == dropReleaseOn_) {
            dropReleaseOn_ = nullptr;
            return true;
        }
        return false;
    case QEvent::Shortcut:
        if (accessKeyButtons_.count(watched)) {
            auto* button = static_cast<QAbstractButton*>(watched);
            if (button->hasFocus() || !button->isEnabled() || !button->isVisible())
                return false;
            lastRefused_ = false;
            button->setFocus(Qt::ShortcutFocusReason);
            // Refused: the focus went back and the button is not pressed.
            return lastRefused_;
        }
        return false;
    default: return false;
    }
}

}  // namespace qv::ui

/*
 * Attaches focus behaviour to existing controls through event filters, so no control class has to
 * be subclassed. Each filter reacts to one event type and returns false, leaving the event to run
 * its normal course. Filters for mouse-over and select-all belong to the watched widget, while
 * focus handlers belong to the caller's context and end with it. Work that must follow the current
 * event is queued with a zero timer.
 */
#include "ui/focus_helpers.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qv::ui {

namespace {

class MouseOverFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A real move only: a form that opens under a resting pointer keeps its first focus,
        // so Enter at once still presses the button the form meant (CANCEL on OK/CANCEL).
        if (event->type() == QEvent::MouseMove) {
            auto* control = static_cast<QWidget*>(watched);
            // The hasFocus test keeps the stream of move events from setting the focus again and
            // again.
            if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus && !control->hasFocus())
                control->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }
};

// Finds the line edit that holds a control's text. Null for other controls, a combo box that is
// not editable included, which makes both select-all functions do nothing there.
QLineEdit* lineEditOf(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        return combo->lineEdit();
    return nullptr;
}

class EntrySelectsAll : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            QPointer<QWidget> control = static_cast<QWidget*>(watched);
            selectAllText(control);
            // A click places the cursor after the focus arrives; select again after it.
            QTimer::singleShot(0, control, [control] {
                // By the time this runs the focus may have moved on or the control may be gone, so
                // both are checked again.
                if (control && control->hasFocus())
                    selectAllText(control);
            });
        }
        return false;
    }
};

class FocusHandler : public QObject {
public:
    // The context is the parent, so deleting it deletes the filter and Qt stops calling the
    // handler, even if the control lives on.
    FocusHandler(QObject* context, QEvent::Type type, std::function<void()> handler)
        : QObject(context), type_(type), handler_(std::move(handler))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A filter sees the event first, so the handler runs before the control has processed its
        // own focus change.
        if (event->type() == type_)
            handler_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

}  // namespace

void onFocusIn(QWidget* control, QObject* context, std::function<void()> handler)
{
    control->installEventFilter(new FocusHandler(context, QEvent::FocusIn, std::move(handler)));
}

void onFocusOut(QWidget* control, QObject* context, std::function<void()> handler)
{
    control->installEventFilter(new FocusHandler(context, QEvent::FocusOut, std::move(handler)));
}

void focusNowAndAfterThisEvent(QWidget* control)
{
    // The timer is tied to control and is dropped if control is deleted first. Queued before the
    // immediate setFocus, it leaves nothing here touching control after the focus handlers have
    // run.
    QTimer::singleShot(0, control, [control] { control->setFocus(); });
    control->setFocus();
}

void focusOnMouseOver(QWidget* control)
{
    // Without tracking, Qt sends move events only while a mouse button is held down.
    control->setMouseTracking(true);
    control->installEventFilter(new MouseOverFocus(control));
}

void selectAllOnEntry(QWidget* control)
{
    // The line edit is looked up once, so a combo box must already be editable when this is
    // called.
    QWidget* target = lineEditOf(control);
    if (target)
        target->installEventFilter(new EntrySelectsAll(target));
}

void selectAllText(QWidget* control)
{
    if (QLineEdit* edit = lineEditOf(control))
        edit->selectAll();
}

}  // namespace qv::ui

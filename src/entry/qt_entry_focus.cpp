/*
 * Runs a handler when a control loses the focus for a reason other than a window change or a
 * popup, and can hand the focus back afterwards.
 */
#include "entry/qt_entry_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qv {

namespace {

class LeaveFilter : public QObject {
public:
    LeaveFilter(QObject* context, std::function<void()> handler) : QObject(context), handler_(std::move(handler)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void onLeaveToControl(QWidget* control, QObject* context, std::function<void()> handler)
{
    // The context owns the filter, so the handler lasts as long as the context does.
    control->installEventFilter(new LeaveFilter(context, std::move(handler)));
}

void giveFocusBack(QWidget* control, std::function<void()> done)
{
    QPointer<QWidget> target = control;
    // The zero timer lets the focus change under way finish first. done runs even if the control
    // is hidden or disabled by then, but not once it is destroyed, since the timer is bound to it.
    QTimer::singleShot(0, control, [target, done = std::move(done)] {
        if (target && target->isVisible() && target->isEnabled())
            target->setFocus(Qt::OtherFocusReason);
        if (done)
            done();
    });
}

}  // namespace qv

/*
 * Runs a callback when a control receives a chosen mouse event, through a filter object attached
 * to that control. The control is the filter's parent and deletes it, so callers keep nothing.
 * Each further call adds a handler beside the earlier ones.
 */
#include "ui/mouse_events.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace qv::ui {

namespace {

class MouseHandler : public QObject {
public:
    MouseHandler(QWidget* control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), type_(type), handler_(std::move(handler))
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = static_cast<QWidget*>(watched);
        if (event->type() != type_ || !control->isEnabled())
            return false;
        if (type_ == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Qt sends the release to the widget that took the press, even if the pointer has
            // since left it.
            if (mouse->button() != Qt::LeftButton || !control->rect().contains(mouse->position().toPoint()))
                return false;
        }
        handler_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

}  // namespace

void onMouseMove(QWidget* control, std::function<void()> handler)
{
    // Without tracking, Qt reports moves only while a button is held.
    control->setMouseTracking(true);
    new MouseHandler(control, QEvent::MouseMove, std::move(handler));
}

void onClick(QWidget* control, std::function<void()> handler)
{
    new MouseHandler(control, QEvent::MouseButtonRelease, std::move(handler));
}

}  // namespace qv::ui

/*
 * Recolours a frame label as focus and mouse events reach the button in front of it.
 * highlightButton sets the idle state and attaches a HighlightFilter, which changes the label
 * through setBackColour and passes the events on to the button. The filter belongs to the button
 * and holds the label by a guarded pointer, so either widget may be deleted first.
 */
#include "ui/button_highlight.h"

#include "ui/colours.h"
#include "ui/focus_helpers.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace qv::ui {

namespace {

class HighlightFilter : public QObject {
public:
    HighlightFilter(QAbstractButton* button, QLabel* frame, const HighlightColours& colours)
        : QObject(button), frame_(frame), colours_(colours)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!frame_)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: setBackColour(frame_, colours_.focus); break;
        case QEvent::FocusOut: setBackColour(frame_, colours_.idle); break;
        case QEvent::MouseButtonPress:
            if (colours_.pressed)
                setBackColour(frame_, *colours_.pressed);
            break;
        // Idle again on release, even while the button keeps the focus.
        case QEvent::MouseButtonRelease:
            // Without a pressed colour the release is ignored too; otherwise a click would wipe
            // out the focus colour.
            if (colours_.pressed)
                setBackColour(frame_, colours_.idle);
            break;
        default: break;
        }
        return false;
    }

private:
    QPointer<QLabel> frame_;
    HighlightColours colours_;
};

}  // namespace

void highlightButton(QAbstractButton* button, QLabel* frame, const HighlightColours& colours,
                     MouseOverButton mouseOver)
{
    setBackColour(frame, colours.idle);
    // stackUnder works between siblings, so frame and button need the same parent.
    frame->stackUnder(button);
    button->installEventFilter(new HighlightFilter(button, frame, colours));
    if (mouseOver == MouseOverButton::TakesFocus)
        focusOnMouseOver(button);
}

void placeFrameAround(QLabel* frame, const QAbstractButton* button)
{
    const int margin = twipsToPixels(30);
    // Reads the button's present geometry, so place the button first. With a margin of 2 pixels, a
    // button at (10, 10) sized 100 by 20 gets a frame at (8, 8) sized 104 by 24.
    frame->setGeometry(button->geometry().adjusted(-margin, -margin, margin, margin));
}

}  // namespace qv::ui

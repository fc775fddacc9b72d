/*
 * Turns Qt key and mouse events into the key codes, shift bits and characters that the forms'
 * handlers take. The attaching functions for keys and double clicks add to one ControlEvents
 * filter per control, made on first use and owned by the control. A key press runs the key-down
 * handlers, then sends its character through the key-press handlers in the order they were
 * attached. An unchanged character goes on to the control, 0 swallows the key, and a different one
 * is sent as a new key event. Background double clicks have a separate filter.
 */
#include "ui/control_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace qv::ui {

namespace {

// All handlers of one control in one filter, so KeyDown runs before KeyPress as the
// forms expect, whatever order they were attached in.
class ControlEvents : public QObject {
public:
    explicit ControlEvents(QWidget* control) : QObject(control) { control->installEventFilter(this); }

    static ControlEvents& of(QWidget* control)
    {
        // A dynamic property remembers the control's filter; it reads as null until the first
        // handler is attached.
        auto* events = static_cast<ControlEvents*>(control->property("qvControlEvents").value<QObject*>());
        if (!events) {
            events = new ControlEvents(control);
            control->setProperty("qvControlEvents", QVariant::fromValue<QObject*>(events));
        }
        return *events;
    }

    std::vector<KeyCodeHandler> keyDown;
    std::vector<KeyPressChanger> keyPress;
    std::vector<KeyCodeHandler> keyUp;
    std::vector<std::function<void()>> doubleClick;

    // Sends the control the key again with another character, past these handlers.
    void retype(QWidget* control, const QKeyEvent& original, int character)
    {
        // The key code must fit the new character: 'b' gives Key_A + 1, the code of the B key.
        // Characters outside both ranges keep the original key.
        int key = original.key();
        if (character >= 'a' && character <= 'z')
            key = Qt::Key_A + (character - 'a');
        else if (character >= 32 && character < 127)
            key = character;  // Qt's codes of the printable ASCII are the characters
        QKeyEvent changed(QEvent::KeyPress, key, original.modifiers(), QString(QChar(character)));
        // sendEvent delivers before it returns, so the flag covers just this event. Without it the
        // handlers would run again on their own result, and could do so without end.
        retyping_ = true;
        QCoreApplication::sendEvent(control, &changed);
        retyping_ = false;
    }
    bool retyping_ = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            if (retyping_)
                return false;  // the changed character, on its way to the control
            const auto* key = static_cast<QKeyEvent*>(event);
            // These run for keys that type nothing as well, such as F2, and for auto-repeated
            // presses. They return nothing to the filter, so they cannot hold the key back.
            for (const auto& handler : keyDown)
                handler(keyCodeOf(key), shiftBitsOf(key->modifiers()));
            const int typed = typedCharacter(key);
            int character = typed;
            for (const auto& handler : keyPress) {
                // Each handler gets the character as the one before left it. A 0 ends the chain,
                // so later handlers do not see a swallowed key, and keys without a character skip
                // the chain altogether.
                if (character == 0)
                    break;
                handler(character);
            }
            // Also true when both are 0, which lets arrows and function keys through to the
            // control.
            if (character == typed)
                return false;
            if (character != 0)
                retype(static_cast<QWidget*>(watched), *key, character);
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            for (const auto& handler : keyUp)
                handler(keyCodeOf(key), shiftBitsOf(key->modifiers()));
            return false;
        }
        case QEvent::MouseButtonDblClick:
            for (const auto& handler : doubleClick)
                handler();
            // Consumed only if a handler is attached; otherwise the control keeps its own
            // response, such as selecting a word.
            return !doubleClick.empty();
        default: return false;
        }
    }
};

class BackgroundDoubleClick : public QObject {
public:
    BackgroundDoubleClick(QWidget* widget, std::function<void()> handler)
        : QObject(widget), widget_(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_ || event->type() != QEvent::MouseButtonDblClick)
            return false;
        // A control's double click reaches its form too when the control ignores it.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // childAt is null where no visible child lies under the point, which leaves the bare
        // background.
        if (widget_->childAt(at))
            return false;
        handler_();
        return true;
    }

private:
    QWidget* widget_;
    std::function<void()> handler_;
};

}  // namespace

int shiftBitsOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftBit : 0) | (modifiers & Qt::ControlModifier ? CtrlBit : 0) |
           (modifiers & Qt::AltModifier ? AltBit : 0);
}

int typedCharacter(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Alt and Meta combinations count as commands, so key-press handlers are not called for
    // Alt+F2.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return 0;
    switch (event->key()) {
    case Qt::Key_Backspace: return modifiers & Qt::ControlModifier ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    // Named here because a Delete event can carry character 127 as its text, which the range test
    // below would accept.
    case Qt::Key_Delete: return 0;
    default: break;
    }
    // Worked out from the key, since the event's text may be a control character, which the test
    // below rejects. Ctrl+C gives 67 - 65 + 1 = 3.
    if ((modifiers & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return event->key() - Qt::Key_A + 1;  // Ctrl+A is 1
    const QString text = event->text();
    // Empty or longer text and characters above 255 give 0. A euro sign (8364) therefore reaches
    // the control without passing the key-press handlers.
    if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() > 255)
        return 0;
    return text.at(0).unicode();
}

int keyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    // Keypad digits have the same Qt codes as the top row, so handlers cannot tell them apart.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;  // Qt's codes are the ASCII upper case
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return KeyCodeF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return KeyCodeInsert;
    case Qt::Key_Delete: return 46;
    // Other keys, punctuation among them, report 0; the handlers are still called.
    default: return 0;
    }
}

void onKeyPress(QWidget* control, KeyPressHandler handler)
{
    // Wraps a yes-or-no handler as a changing one: true becomes character 0, which swallows the
    // key. Both kinds share one list, so their order of attachment holds across them.
    ControlEvents::of(control).keyPress.push_back([handler = std::move(handler)](int& character) {
        if (handler(character))
            character = 0;
    });
}

void onKeyPressChanging(QWidget* control, KeyPressChanger handler)
{
    ControlEvents::of(control).keyPress.push_back(std::move(handler));
}

void onKeyDown(QWidget* control, KeyCodeHandler handler)
{
    ControlEvents::of(control).keyDown.push_back(std::move(handler));
}

void onKeyUp(QWidget* control, KeyCodeHandler handler) { ControlEvents::of(control).keyUp.push_back(std::move(handler)); }

void onDoubleClick(QWidget* control, std::function<void()> handler)
{
    ControlEvents::of(control).doubleClick.push_back(std::move(handler));
}

void onBackgroundDoubleClick(QWidget* widget, std::function<void()> handler)
{
    // The widget is the new object's parent and deletes it, so the pointer need not be kept.
    new BackgroundDoubleClick(widget, std::move(handler));
}

}  // namespace qv::ui

// Focus helpers the forms attach to controls: the focus follows the mouse over a control,
// and entering a text box selects its whole text.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace qv::ui {

// Moving the mouse over control gives it the focus (where it can take it).
void focusOnMouseOver(QWidget* control);

// Entering control selects its whole text when it is a text box (QLineEdit or an
// editable combo box); any other control is left alone. Also after a mouse click,
// which would otherwise put the cursor where it landed.
void selectAllOnEntry(QWidget* control);
// The same, once, now: selection start 0, length the whole text.
void selectAllText(QWidget* control);

// Gives control the focus now, and again once the event being handled is done: a key whose
// handler ends a step (Enter ending a search) still moves the focus on after it.
void focusNowAndAfterThisEvent(QWidget* control);

// GotFocus and LostFocus handlers: handler runs when control gets (or loses) the focus,
// for as long as context lives.
void onFocusIn(QWidget* control, QObject* context, std::function<void()> handler);
void onFocusOut(QWidget* control, QObject* context, std::function<void()> handler);

}  // namespace qv::ui

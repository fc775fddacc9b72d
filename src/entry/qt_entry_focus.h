// Focus events of the entry forms' boxes: a LostFocus that counts only a move to another
// control of the same window (a message or the calculator taking the focus is none), and
// a focus given back once the move in progress has ended.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace qv {

// handler runs when control loses the focus to another control of its window.
void onLeaveToControl(QWidget* control, QObject* context, std::function<void()> handler);

// Gives control the focus once the event being handled is done (a LostFocus handler's
// SetFocus would otherwise be undone by the move that raised it).
void giveFocusBack(QWidget* control, std::function<void()> done = {});

}  // namespace qv

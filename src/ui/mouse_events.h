// MouseMove and Click handlers for controls that Qt gives no such signal (labels, picture
// boxes). A disabled control, and a control inside a disabled one, gets neither.
#pragma once

#include <functional>

class QWidget;

namespace qv::ui {

// A real move of the pointer over the control.
void onMouseMove(QWidget* control, std::function<void()> handler);
// The left button pressed and released over the control.
void onClick(QWidget* control, std::function<void()> handler);

}  // namespace qv::ui

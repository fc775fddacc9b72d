// The shell's key services for every form: Alt+F2 (HandleCalcKey) opens the calculator for
// the focused control, and the opener behind ui/calculator_key.h (numeric boxes' Alt+F2 and
// right click) is this calculator; F1 opens the help of estimate.hlp.
// Enter as Tab and select-all on entry are the form base's (ui/form.h, ui/focus_helpers.h).
#pragma once

class QWidget;

namespace qv {

// From a KeyDown handler (ui/control_events.h codes): with key code 113 (F2) and the Alt
// bit (4) set, writes the calculator's key help on the status line, runs the calculator
// for the focused control with CalcPaste and repaints the active window. The key is not
// consumed.
void HandleCalcKey(int& keyCode, int& shift);

// Alt+F2 in this control opens the calculator: its KeyDown calls HandleCalcKey.
void openCalculatorOnCalcKey(QWidget* control);

// Makes ui::openCalculator (numeric boxes, ui::openCalculatorOnRightClick) run this
// calculator, with its key help on the status line. The program's start calls it.
void installShellCalculator();

// F1 in every window shows estimate.hlp from the working folder; problems go to frmMbox.
void installShellHelpKey();

}  // namespace qv

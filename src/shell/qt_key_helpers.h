// The shell's key services for every form: Alt+F2 (HandleCalcKey) opens the calculator for
// the focused control, and the opener behind ui/calculator_key.h (numeric boxes' Alt+F2 and
// right click) is this calculator; F1 opens the help of estimate.hlp.
// Enter as Tab and select-all on entry are the form base's (ui/form.h, ui/focus_helpers.h).
#pragma once

#include "shell/form_services.h"

#include <filesystem>
#include <string>

class QWidget;

namespace qv {

// From a KeyDown handler (ui/control_events.h codes): with key code 113 (F2) and the Alt
// bit (4) set, writes the calculator's key help on the status line, runs the calculator
// for the focused control, pasting where *services.calcPaste is not 0, and repaints the
// active window. The key is not consumed.
void HandleCalcKey(int& keyCode, int& shift, const FormServices& services);

// Alt+F2 in this control opens the calculator: its KeyDown calls HandleCalcKey.
void openCalculatorOnCalcKey(QWidget* control, const FormServices& services);

// Makes ui::openCalculator run this calculator for the controls of window (a form, or one
// field) with the form's services: the numeric boxes' Alt+F2 and right click
// (ui/numeric_box.h), ui::openCalculatorOnRightClick. A form calls it once in its
// constructor; CalculatorPaste::AsProgramSet pastes where *services.calcPaste is not 0.
void installCalculator(QWidget* window, FormServices services);
// A right click on this field opens the calculator for it, as Alt+F2 does, for desktops
// that keep Alt+F2 for themselves (ui::openCalculatorOnRightClick with these services).
void openCalculatorOnRightClick(QWidget* field, const FormServices& services);

// Opens the calculator for field as Alt+F2 does: its key help on the status line, its
// transfer pasted into field where paste is not 0, the active window repainted after.
void runCalculatorFor(QWidget* field, int paste, const FormServices& services);
// The calculator keys of ui/ (ui/calculator_key.h, the numeric boxes') open this calculator
// with services; the main menu installs its own when it loads.
void installShellCalculator(const FormServices& services);

// F1 in every window shows estimate.hlp from folder; problems go to frmMbox.
void installShellHelpKey(const std::filesystem::path& folder, std::string messageTitle);

}  // namespace qv

// The shell's key services for every form: Alt+F2 (HandleCalcKey) and the right click on a
// numeric field open the calculator for the field; F1 opens the help of estimate.hlp.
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
// A right click on this numeric field opens the calculator for it, as Alt+F2 does, for
// desktops that keep Alt+F2 for themselves.
void openCalculatorOnRightClick(QWidget* field, const FormServices& services);

// F1 in every window shows estimate.hlp from folder; problems go to frmMbox.
void installShellHelpKey(const std::filesystem::path& folder, std::string messageTitle);

}  // namespace qv

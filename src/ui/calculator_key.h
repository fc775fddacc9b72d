// Opening the calculator for a field: Alt+F2 in it, or a right click on it for desktops that
// keep Alt+F2 for themselves. The calculator itself lives above ui/: the shell gives each
// form how to open it (shell/qt_key_helpers.h installCalculator), and without that these
// keys do nothing.
#pragma once

#include <functional>

class QWidget;

namespace qv::ui {

// Whether the calculator's "Transfer Result" writes the result into the field.
enum class CalculatorPaste {
    AsProgramSet,  // as the program's paste permission stands when the calculator opens
    IntoField,     // always (the price boxes, which allow it around their own Alt+F2)
    None,          // never
};

using CalculatorOpener = std::function<void(QWidget* field, CalculatorPaste paste)>;

// The opener for the controls inside widget (a form, or one field), in place of the
// application's; an empty one takes it away.
void setCalculatorOpener(QWidget* widget, CalculatorOpener opener);
// The application's opener, for fields no form opener covers; an empty one switches it off.
void installCalculatorOpener(CalculatorOpener opener);

// Runs the opener nearest field (its own, its form's), else the application's, or nothing.
void openCalculator(QWidget* field, CalculatorPaste paste);

// Alt+F2 in control opens the calculator for it; the key is not consumed.
void openCalculatorOnCalcKey(QWidget* control, CalculatorPaste paste);
// A right click on an enabled field gives it the focus and opens the calculator for it, in
// place of the edit menu.
void openCalculatorOnRightClick(QWidget* field, CalculatorPaste paste);

}  // namespace qv::ui

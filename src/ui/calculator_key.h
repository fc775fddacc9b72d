// Opening the calculator for a field: Alt+F2 in it, or a right click on it for desktops that
// keep Alt+F2 for themselves. The calculator itself lives above ui/: the program's start
// installs how to open it, and without that these keys do nothing.
#pragma once

#include <functional>

class QWidget;

namespace qv::ui {

// Whether the calculator's "Transfer Result" writes the result into the field.
enum class CalculatorPaste { IntoField, None };

using CalculatorOpener = std::function<void(QWidget* field, CalculatorPaste paste)>;

// Replaces the opener; an empty one switches the keys off.
void installCalculatorOpener(CalculatorOpener opener);

// Runs the installed opener for field, or nothing.
void openCalculator(QWidget* field, CalculatorPaste paste);

// Alt+F2 in control opens the calculator for it; the key is not consumed.
void openCalculatorOnCalcKey(QWidget* control, CalculatorPaste paste);
// A right click on an enabled field gives it the focus and opens the calculator for it, in
// place of the edit menu.
void openCalculatorOnRightClick(QWidget* field, CalculatorPaste paste);

}  // namespace qv::ui

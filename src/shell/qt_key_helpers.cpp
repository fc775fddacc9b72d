/*
 * Connects the shell's calculator and help to the keys and clicks of ui/. The calculator paths
 * shown here all end in runCalculatorFor: the key-down handler calls it directly, the numeric
 * boxes and right clicks through the opener that shellOpener builds. They differ in the paste
 * argument, which is read from the calcPaste flag at the moment of opening or fixed by the
 * requested CalculatorPaste. The callbacks hold their own copy of the services but reach the flag
 * through a pointer, so they see later changes to it.
 */
#include "shell/qt_key_helpers.h"

#include "records/record_file.h"
#include "shell/frmCalc.h"
#include "shell/frmMbox.h"
#include "shell/help_lookup.h"
#include "ui/calculator_key.h"
#include "ui/control_events.h"
#include "ui/help_viewer.h"

#include <QApplication>

#include <memory>

namespace qv {

namespace {

// A form without a paste flag gets 0, so its calculator opens but does not paste.
int calcPasteOf(const FormServices& services) { return services.calcPaste ? *services.calcPaste : 0; }

}  // namespace

void HandleCalcKey(int& keyCode, int& shift, const FormServices& services)
{
    // Alt is tested as one bit among several, so the key also works with Shift or Ctrl held as
    // well.
    if (keyCode == ui::KeyCodeF2 && (shift & ui::AltBit))
        runCalculatorFor(QApplication::focusWidget(), calcPasteOf(services), services);
}

void runCalculatorFor(QWidget* field, int paste, const FormServices& services)
{
    services.status(" F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", 0);
    RunCalculator(field, paste, services);
    // No window is active while another application has the focus, hence the null test.
    if (QWidget* active = QApplication::activeWindow())
        active->update();
}

void openCalculatorOnCalcKey(QWidget* control, const FormServices& services)
{
    ui::onKeyDown(control, [services](int keyCode, int shift) { HandleCalcKey(keyCode, shift, services); });
}

namespace {

ui::CalculatorOpener shellOpener(FormServices services)
{
    return [services](QWidget* field, ui::CalculatorPaste paste) {
        switch (paste) {
        case ui::CalculatorPaste::AsProgramSet: runCalculatorFor(field, calcPasteOf(services), services); break;
        // CalcPaste is 1 while the calculator runs, as around a price box's Alt+F2.
        case ui::CalculatorPaste::IntoField:
            if (services.calcPaste)
                *services.calcPaste = 1;
            // The 1 is passed directly, so the result is pasted even when the services carry no
            // flag.
            runCalculatorFor(field, 1, services);
            if (services.calcPaste)
                *services.calcPaste = 0;
            break;
        case ui::CalculatorPaste::None: runCalculatorFor(field, 0, services); break;
        }
    };
}

}  // namespace

void installCalculator(QWidget* window, FormServices services)
{
    ui::setCalculatorOpener(window, shellOpener(std::move(services)));
}

void installShellCalculator(const FormServices& services) { ui::installCalculatorOpener(shellOpener(services)); }

void openCalculatorOnRightClick(QWidget* field, const FormServices& services)
{
    installCalculator(field, services);
    ui::openCalculatorOnRightClick(field, ui::CalculatorPaste::AsProgramSet);
}

void installShellHelpKey(const std::filesystem::path& folder, std::string messageTitle)
{
    // Copies of lookUp share this one DataFolder, which lives until the last copy is gone.
    auto files = std::make_shared<const DataFolder>(folder);
    const auto lookUp = [files](int context) { return lookUpHelp(*files, context); };
    ui::installHelpKey(lookUp, messageForm(), std::move(messageTitle));
}

}  // namespace qv

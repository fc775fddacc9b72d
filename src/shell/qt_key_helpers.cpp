#include "shell/qt_key_helpers.h"

#include "shell/frmCalc.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "shell/help_lookup.h"
#include "shell/program.h"
#include "ui/calculator_key.h"
#include "ui/control_events.h"
#include "ui/help_viewer.h"

#include <QApplication>

#include <filesystem>

namespace qv {

namespace {

void runCalculatorFor(QWidget* control, int paste)
{
    ShowStatus(" F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", 0);
    RunCalculator(control, paste);
    if (QWidget* active = QApplication::activeWindow())
        active->update();
}

}  // namespace

void HandleCalcKey(int& keyCode, int& shift)
{
    if (keyCode == ui::KeyCodeF2 && (shift & ui::AltBit))
        runCalculatorFor(QApplication::focusWidget(), theProgram().shell.CalcPaste);
}

void openCalculatorOnCalcKey(QWidget* control)
{
    ui::onKeyDown(control, [](int keyCode, int shift) { HandleCalcKey(keyCode, shift); });
}

void installShellCalculator()
{
    ui::installCalculatorOpener([](QWidget* field, ui::CalculatorPaste paste) {
        const int permission = paste == ui::CalculatorPaste::AsProgramSet ? theProgram().shell.CalcPaste
                               : paste == ui::CalculatorPaste::IntoField  ? 1
                                                                          : 0;
        runCalculatorFor(field, permission);
    });
}

void installShellHelpKey()
{
    const auto lookUp = [](int context) {
        const Program& program = theProgram();
        if (program.folder)
            return lookUpHelp(*program.folder, context);
        return lookUpHelp(DataFolder(std::filesystem::current_path()), context);
    };
    ui::installHelpKey(lookUp, messageForm(), theProgram().settings.MessageTitle);
}

}  // namespace qv

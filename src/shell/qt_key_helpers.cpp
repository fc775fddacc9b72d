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

void runCalculatorFor(QWidget* control, const FormServices& services)
{
    services.status(" F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", 0);
    RunCalculator(control, services.calcPaste ? *services.calcPaste : 0, services);
    if (QWidget* active = QApplication::activeWindow())
        active->update();
}

}  // namespace

void HandleCalcKey(int& keyCode, int& shift, const FormServices& services)
{
    if (keyCode == ui::KeyCodeF2 && (shift & ui::AltBit))
        runCalculatorFor(QApplication::focusWidget(), services);
}

void openCalculatorOnCalcKey(QWidget* control, const FormServices& services)
{
    ui::onKeyDown(control, [services](int keyCode, int shift) { HandleCalcKey(keyCode, shift, services); });
}

void installCalculator(QWidget* window, FormServices services)
{
    ui::setCalculatorOpener(window, [services](QWidget* field, ui::CalculatorPaste paste) {
        switch (paste) {
        case ui::CalculatorPaste::AsProgramSet: runCalculatorFor(field, services); break;
        // CalcPaste is 1 while the calculator runs, as around a price box's Alt+F2.
        case ui::CalculatorPaste::IntoField:
            if (services.calcPaste)
                *services.calcPaste = 1;
            runCalculatorFor(field, services);
            if (services.calcPaste)
                *services.calcPaste = 0;
            break;
        case ui::CalculatorPaste::None: {
            FormServices noPaste = services;
            noPaste.calcPaste = nullptr;
            runCalculatorFor(field, noPaste);
            break;
        }
        }
    });
}

void openCalculatorOnRightClick(QWidget* field, const FormServices& services)
{
    installCalculator(field, services);
    ui::openCalculatorOnRightClick(field, ui::CalculatorPaste::AsProgramSet);
}

void installShellHelpKey(const std::filesystem::path& folder, std::string messageTitle)
{
    auto files = std::make_shared<const DataFolder>(folder);
    const auto lookUp = [files](int context) { return lookUpHelp(*files, context); };
    ui::installHelpKey(lookUp, messageForm(), std::move(messageTitle));
}

}  // namespace qv

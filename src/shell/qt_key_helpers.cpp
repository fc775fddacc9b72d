#include "shell/qt_key_helpers.h"

#include "shell/frmCalc.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "shell/help_lookup.h"
#include "shell/program.h"
#include "ui/control_events.h"
#include "ui/help_viewer.h"

#include <QApplication>

#include <filesystem>

namespace qv {

namespace {

void runCalculatorFor(QWidget* control)
{
    ShowStatus(" F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", 0);
    RunCalculator(control, theProgram().shell.CalcPaste);
    if (QWidget* active = QApplication::activeWindow())
        active->update();
}

class RightClickFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* field = static_cast<QWidget*>(watched);
        if (!field->isEnabled())
            return false;
        field->setFocus(Qt::MouseFocusReason);
        runCalculatorFor(field);
        return true;  // no edit menu
    }
};

}  // namespace

void HandleCalcKey(int& keyCode, int& shift)
{
    if (keyCode == ui::KeyCodeF2 && (shift & ui::AltBit))
        runCalculatorFor(QApplication::focusWidget());
}

void openCalculatorOnCalcKey(QWidget* control)
{
    ui::onKeyDown(control, [](int keyCode, int shift) { HandleCalcKey(keyCode, shift); });
}

void openCalculatorOnRightClick(QWidget* field) { field->installEventFilter(new RightClickFilter(field)); }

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

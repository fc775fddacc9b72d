#include "shell/qt_key_helpers.h"

#include "shell/frmCalc.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "shell/program.h"
#include "ui/help_viewer.h"

#include <QApplication>
#include <QKeyEvent>

#include <filesystem>

namespace qv {

namespace {

int modifierBits(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftBit : 0) | (modifiers & Qt::ControlModifier ? CtrlBit : 0) |
           (modifiers & Qt::AltModifier ? AltBit : 0);
}

void runCalculatorFor(QWidget* control)
{
    ShowStatus(" F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", 0);
    RunCalculator(control, theProgram().shell.CalcPaste);
    if (QWidget* active = QApplication::activeWindow())
        active->update();
}

class CalcKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            handleCalcKey(static_cast<QKeyEvent*>(event));
        return false;
    }
};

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
    if (keyCode == KeyCodeF2 && (shift & AltBit))
        runCalculatorFor(QApplication::focusWidget());
}

void handleCalcKey(const QKeyEvent* event)
{
    if (event->key() != Qt::Key_F2)
        return;
    int keyCode = KeyCodeF2;
    int shift = modifierBits(event->modifiers());
    HandleCalcKey(keyCode, shift);
}

void openCalculatorOnCalcKey(QWidget* control) { control->installEventFilter(new CalcKeyFilter(control)); }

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

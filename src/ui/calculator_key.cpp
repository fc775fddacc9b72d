#include "ui/calculator_key.h"

#include "ui/control_events.h"

#include <QEvent>
#include <QWidget>

namespace qv::ui {

namespace {

CalculatorOpener& installedOpener()
{
    static CalculatorOpener opener;
    return opener;
}

class RightClickFilter : public QObject {
public:
    RightClickFilter(QWidget* field, CalculatorPaste paste) : QObject(field), paste_(paste) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* field = static_cast<QWidget*>(watched);
        if (!field->isEnabled())
            return false;
        field->setFocus(Qt::MouseFocusReason);
        openCalculator(field, paste_);
        return true;  // no edit menu
    }

private:
    CalculatorPaste paste_;
};

}  // namespace

void installCalculatorOpener(CalculatorOpener opener) { installedOpener() = std::move(opener); }

void openCalculator(QWidget* field, CalculatorPaste paste)
{
    // A copy: the opener may be replaced while the calculator is up.
    const CalculatorOpener opener = installedOpener();
    if (opener)
        opener(field, paste);
}

void openCalculatorOnCalcKey(QWidget* control, CalculatorPaste paste)
{
    onKeyDown(control, [control, paste](int keyCode, int shift) {
        if (keyCode == KeyCodeF2 && (shift & AltBit))
            openCalculator(control, paste);
    });
}

void openCalculatorOnRightClick(QWidget* field, CalculatorPaste paste)
{
    field->installEventFilter(new RightClickFilter(field, paste));
}

}  // namespace qv::ui

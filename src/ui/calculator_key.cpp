/*
 * Finds and runs the function that opens a calculator for a field, without knowing the calculator
 * itself. Openers are kept at two levels: one per widget in a child OpenerHolder, and one for the
 * application in a static. The Alt+F2 handler and the right-click filter both call openCalculator,
 * which searches from the field up to its window before using the application's opener. The search
 * is made at each opening, so openers may be set before or after the keys are attached.
 */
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

// A widget's own opener, kept by a child object so it goes with the widget.
class OpenerHolder : public QObject {
public:
    OpenerHolder(QWidget* widget, CalculatorOpener held) : QObject(widget), opener(std::move(held))
    {
        // The class has no Q_OBJECT, so findChild cannot tell it from other child objects by type;
        // the name singles it out.
        setObjectName(HolderName);
    }
    static constexpr const char* HolderName = "qvCalculatorOpener";
    CalculatorOpener opener;
};

OpenerHolder* holderOf(const QWidget* widget)
{
    // A search of all descendants would let a form pick up the opener of one of its fields.
    return widget->findChild<OpenerHolder*>(QString::fromLatin1(OpenerHolder::HolderName), Qt::FindDirectChildrenOnly);
}

CalculatorOpener openerFor(const QWidget* field)
{
    for (const QWidget* widget = field; widget; widget = widget->parentWidget()) {
        if (const OpenerHolder* holder = holderOf(widget))
            return holder->opener;
        // A dialog may have a parent widget in another window; stopping here keeps it from using
        // that window's opener.
        if (widget->isWindow())
            break;
    }
    return installedOpener();
}

class RightClickFilter : public QObject {
public:
    RightClickFilter(QWidget* field, CalculatorPaste paste) : QObject(field), paste_(paste) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The keyboard's menu key sends this event too, so it also opens the calculator.
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* field = static_cast<QWidget*>(watched);
        if (!field->isEnabled())
            return false;
        // Focus moves first, so the focus handling of both controls has run before the calculator
        // opens.
        field->setFocus(Qt::MouseFocusReason);
        openCalculator(field, paste_);
        return true;  // no edit menu
    }

private:
    CalculatorPaste paste_;
};

}  // namespace

void setCalculatorOpener(QWidget* widget, CalculatorOpener opener)
{
    // Reusing the holder keeps at most one per widget, so holderOf has a single match.
    if (OpenerHolder* holder = holderOf(widget))
        holder->opener = std::move(opener);
    else
        new OpenerHolder(widget, std::move(opener));
}

void installCalculatorOpener(CalculatorOpener opener) { installedOpener() = std::move(opener); }

void openCalculator(QWidget* field, CalculatorPaste paste)
{
    // A copy: the opener may be replaced while the calculator is up.
    const CalculatorOpener opener = field ? openerFor(field) : installedOpener();
    if (opener)
        opener(field, paste);
}

void openCalculatorOnCalcKey(QWidget* control, CalculatorPaste paste)
{
    // The captured control stays valid: its handlers live in a child object of it.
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

/*
 * Runs a modal form through load, show, hide and unload, and routes Enter, Esc and window closes
 * to its buttons. Loading happens once until an unload resets it, and it also arms the placing of
 * the first focus, which the next show event carries out. Esc and a window close both end up
 * pressing the cancel button, so that button's handler decides whether the form goes away. A flag
 * raised during unload lets the program's own close pass without that detour.
 */
#include "ui/form.h"

#include "ui/fonts.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace qv::ui {

void setEnterKey(QWidget* control, EnterKey action)
{
    control->setProperty("EnterKey", static_cast<int>(action));
}

EnterKey enterKey(const QWidget* control)
{
    const QVariant value = control->property("EnterKey");
    // A control never given an action has no such property, and the invalid value reads as
    // MovesOn.
    return value.isValid() ? static_cast<EnterKey>(value.toInt()) : EnterKey::MovesOn;
}

Form::Form(QWidget* parent) : QDialog(parent)
{
    // Child widgets without a font of their own inherit this one.
    setFont(formFont(DefaultFormFont));
    setModal(true);
}

void Form::load()
{
    if (loaded_)
        return;
    // Set before formLoad, so a load call made from inside it returns at once instead of running
    // the step again.
    loaded_ = true;
    placeFocusOnShow_ = true;
    formLoad();
}

int Form::showModal()
{
    load();
    // Qt's dialogs press a focused or default push button on Return by themselves.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    closingByProgram_ = false;
    return exec();
}

void Form::unload()
{
    // The Unload step runs while the form still counts as loaded, and a second unload does not
    // repeat it.
    if (loaded_)
        formUnload();
    loaded_ = false;
    closingByProgram_ = true;
    done(QDialog::Accepted);
    hide();
    closingByProgram_ = false;
}

// Hiding a modal dialog ends its exec loop. loaded_ stays set, so the next showModal skips
// formLoad and leaves the focus alone.
void Form::hideForm() { hide(); }

const Controls& Form::buildControls(std::span<const ControlSpec> table)
{
    // The ui:: prefix is needed because the member of the same name hides the free function.
    controls_ = ui::buildControls(this, table);
    return controls_;
}

const Controls& Form::buildControls(std::span<const ControlSpec> fixedRows, std::span<const ControlSpec> generatedRows)
{
    controls_ = ui::buildControls(this, fixedRows, generatedRows);
    return controls_;
}

void Form::setDesignGeometry(int left, int top, int width, int height)
{
    move(twipsPoint(left, top));
    // Qt sizes the client area, so the frame is taken off first: a design width of 4890 twips
    // leaves 4800. The fixed size also stops the user from resizing.
    setFixedSize(twipsSize(width - NonClientWidthTwips, height - NonClientHeightTwips));
}

void Form::setDesignHeight(int height)
{
    setFixedHeight(twipsToPixels(height - NonClientHeightTwips));
}

void Form::setControlBox(ControlBox box)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (box == ControlBox::Shown)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Qt hides a visible window when its flags change, so this belongs before the form is shown.
    setWindowFlags(flags);
}

bool Form::pressIfUsable(QAbstractButton* button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// QDialog::reject is not called, so the dialog stays open unless the cancel button's handler
// closes it.
void Form::reject() { pressIfUsable(cancelButton_); }

void Form::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter carries a modifier of its own and still counts as plain; Shift+Enter does
    // not and goes on to QDialog.
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (plain && event->key() == Qt::Key_Escape) {
        reject();
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A focused push button wins over any EnterKey setting. With PressesDefault and no usable
        // default button, Enter does nothing and the focus stays put.
        QWidget* focused = focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(focused))
            pressIfUsable(button);
        else if (focused && enterKey(focused) == EnterKey::PressesDefault)
            pressIfUsable(defaultButton_);
        else
            focusNextChild();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (closingByProgram_) {
        event->accept();
        return;
    }
    // The window manager's close: the form decides through its cancel button.
    event->ignore();
    reject();
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!placeFocusOnShow_)
        return;
    // Cleared at once, so a show after hideForm returns early above and keeps the last focus.
    placeFocusOnShow_ = false;
    // The first control in tab order takes the focus, whatever Qt would pick.
    QWidget* first = initialFocus_ ? initialFocus_.data() : controls_.firstInTabOrder();
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv::ui

// The base of every form: a QDialog shown modally, with Load and Unload steps, a control
// table, one default and one cancel button, and the keys every form shares.
// What Qt would do by itself with Return, Esc and the window's close is replaced here.
#pragma once

#include "ui/control_table.h"

#include <QDialog>
#include <QPointer>

#include <span>

#include <QAbstractButton>

namespace qv::ui {

// What Enter does in a control that is not a command button.
enum class EnterKey {
    MovesOn,         // to the next control in tab order (entry fields: the default)
    PressesDefault,  // presses the form's default button, where it has one
};
void setEnterKey(QWidget* control, EnterKey action);
EnterKey enterKey(const QWidget* control);

// Window decoration: a form without a control box has no close button in its title bar;
// a close from the window manager then does what its cancel button does, or nothing.
enum class ControlBox { Shown, None };

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Loads the form when it is not loaded yet, then shows it modally; returns when the
    // form is hidden or unloaded.
    int showModal();
    // Runs the Load step once (also for a form that is shown without showModal).
    void load();
    bool isLoaded() const { return loaded_; }
    // Runs the Unload step and closes the form; a later showModal loads it again.
    void unload();
    // Hides the form; a modal show returns, the form stays loaded.
    void hideForm();

    QAbstractButton* defaultButton() const { return defaultButton_; }
    QAbstractButton* cancelButton() const { return cancelButton_; }

    // Esc and the window's close both come here: press the cancel button or do nothing.
    void reject() override;

protected:
    // The Load step: the form lays itself out from the program's state.
    virtual void formLoad() {}
    // The Unload step.
    virtual void formUnload() {}

    // Builds the controls of the table on this form, once: a second call replaces the
    // Controls (not the widgets). The rows' texts need to live only during the call.
    const Controls& buildControls(std::span<const ControlSpec> table);
    // The fixed rows and a generated list of rows in one table (ui::buildControls).
    const Controls& buildControls(std::span<const ControlSpec> fixedRows, std::span<const ControlSpec> generatedRows);
    const Controls& controls() const { return controls_; }

    // Outer size and place of the window as designed (title bar and borders included).
    void setDesignGeometry(int left, int top, int width, int height);
    // Height of the window, outer, in twips; the client area shrinks by the title bar.
    void setDesignHeight(int height);
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void setControlBox(ControlBox box);

    // Enter, where the focused control lets it, presses this button.
    void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    // Esc and the window's close press this button; without one they do nothing.
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    // The control focused when the form is first shown after its load; by default the
    // first in tab order. Shown again after hideForm, the form keeps its last focus.
    void setInitialFocus(QWidget* control) { initialFocus_ = control; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool pressIfUsable(QAbstractButton* button);

    Controls controls_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    QPointer<QWidget> initialFocus_;
    bool loaded_ = false;
    bool closingByProgram_ = false;
    // The first show after a load places the focus; a later show keeps the last one.
    bool placeFocusOnShow_ = true;
};

// Window frame the design sizes include: borders and title bar of a fixed dialog.
inline constexpr int NonClientWidthTwips = 90;   // 3 pixels a side
inline constexpr int NonClientHeightTwips = 390; // title bar and borders, 26 pixels

}  // namespace qv::ui

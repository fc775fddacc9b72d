// frmDisplay, the eleven specification screens: a view of the loaded SpecScreens. It builds
// one label and one control (and a joist box beside ten boxes) per line of the loaded line
// file, shows the state after every change of it without raising any handler, and hands
// only the user's input (typing, a choice, the focus) to its setters. Rules live in the core.
#pragma once

#include "entry/spec_screens.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <QPointer>

#include <array>
#include <functional>
#include <map>

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

namespace ui {
class NumericBox;
}

class frmDisplay : public ui::Form {
    Q_OBJECT
public:
    // screens must be loaded (LoadSpecScreens) and outlive the form.
    frmDisplay(SpecScreens& screens, FormServices services, QWidget* parent = nullptr);
    ~frmDisplay() override;

    // The command buttons' handlers beyond paging; empty ones do nothing.
    std::function<void()> onPrint;        // cmdDISP3
    std::function<void()> onExit;         // cmdDISP4, also Esc
    std::function<void()> onRoofTakeoff;  // cmdDOROOF
    // Next and Prev move on only from a complete screen; empty: always.
    std::function<bool()> currentScreenComplete;

    QWidget* lineControl(SpecControlRef control) const;
    QLabel* lineLabel(int k) const;

    static constexpr const char* StatusText =
        " TAB or SHIFT+TAB To Move; ALT+DN=List F1=Help ALT+F2=Calculator  ESC=Exit";

protected:
    // The Load's part on the shell: the calculator may paste into the screens.
    void formLoad() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void connectLineControls();
    void applyModel();
    void applyOnce();
    void focusChanged(QWidget* now);
    void cmdDISP1_Click();
    void cmdDISP2_Click();
    void highlightCommandButtons();

    SpecScreens& screens_;
    FormServices services_;

    std::array<QLabel*, SpecLineCount> lblLine_{};
    std::array<QComboBox*, PickListCount> combo1_{};
    std::array<ui::NumericBox*, NumericBoxCount> TxtDisp_{};
    std::array<ui::NumericBox*, JoistBoxCount> TxtDispJoist_{};
    std::map<const QWidget*, SpecControlRef> refs_;
    QLabel* Label1_ = nullptr;
    QLabel* PageLabel_ = nullptr;
    QLabel* lblc1_ = nullptr;
    QLabel* lblc2_ = nullptr;
    QPushButton* cmdDISP1_ = nullptr;
    QPushButton* cmdDISP2_ = nullptr;
    QPushButton* cmdDISP3_ = nullptr;
    QPushButton* cmdDISP4_ = nullptr;
    QPushButton* cmdDOROOF_ = nullptr;
    bool applying_ = false;
    bool applyAgain_ = false;
};

}  // namespace qv

// frmChecklst, "Quorvant: Plan CheckList": the plan header of one estimate, its price level
// and plan type, and the buttons that step, find, delete, change the plan type and run the
// entry. Its state and rules are entry/checklist.h, estimate_browse.h and checklist_ok.h;
// the plan-type boxes are the box group's. Save As New shows a second one over the same state.
#pragma once

#include "entry/check_box_group.h"
#include "entry/checklist_ok.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class PlanTypeBoxBinding;

namespace ui {
class LeaveChecks;
class NumericBox;
}  // namespace ui

class frmChecklst : public ui::Form {
    Q_OBJECT
public:
    // The first showing runs the Load (the estimate files opened, a stored estimate read);
    // the second showing of Save As New is built over the same state without it.
    enum class Showing { First, Second };

    frmChecklst(ChecklistContext& context, CheckBoxGroup& boxes, FormServices services,
                Showing showing = Showing::First, QWidget* parent = nullptr);
    ~frmChecklst() override;

    // The steps OK runs the entry flow with; the flow that built the forms hands them in.
    void setOkSteps(EntryFlowSteps steps) { okSteps_ = std::move(steps); }
    // "&PRINT": the estimate picker's print of the estimate on show.
    void setPrintShown(std::function<void()> print) { printShown_ = std::move(print); }

    // How the Load ended: Hidden when the files could not be opened or, stored, none is left.
    ChecklistEnd loadOutcome() const { return loadOutcome_; }
    // Shows the checklist's state: texts, price level, buttons, frame and boxes.
    void refresh();

protected:
    void formLoad() override;
    void changeEvent(QEvent* event) override;

private:
    void connectControls();
    void headerBoxFocusIn(HeaderBox box, QWidget* control);
    void afterStep();
    void endIfHidden();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdchange_Click();
    void cmdnext_Click();
    void Cmdprev_Click();
    void cmdFind_Click();
    void cmdDelete_Click();
    void cmdOk_GotFocus();

    ChecklistContext& context_;
    CheckBoxGroup& boxes_;
    FormServices services_;
    std::function<void()> printShown_;
    Showing showing_;
    EntryFlowSteps okSteps_;
    ChecklistEnd loadOutcome_ = ChecklistEnd::Stays;
    bool refreshing_ = false;

    QLineEdit* txtCustName_ = nullptr;
    ui::NumericBox* txtcustnum_ = nullptr;
    ui::NumericBox* txtPlanNbr_ = nullptr;
    ui::NumericBox* txtdate_ = nullptr;
    std::array<QRadioButton*, 5> optprice_{};
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdchange_ = nullptr;
    QPushButton* cmdnext_ = nullptr;
    QPushButton* Cmdprev_ = nullptr;
    QPushButton* cmdFind_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    std::unique_ptr<PlanTypeBoxBinding> planBoxes_;
    ui::LeaveChecks* leaveChecks_ = nullptr;
};

}  // namespace qv

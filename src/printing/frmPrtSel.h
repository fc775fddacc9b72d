// frmPrtSel, the print-selection dialog: the sections of a materials list and whether with
// prices, the customer range of a list, the plan type and kind of a blank worksheet, the
// number of copies, and the printer setup. It prints nothing; Print stores the choices and
// hides the dialog, and PrintReport (qt_print_report.h) reads them. The rules are the core's
// (print_dialog.h, print_driver.h, worksheet_plan_boxes.h).
#pragma once

#include "printing/print_dialog.h"
#include "printing/print_driver.h"
#include "printing/worksheet_plan_boxes.h"
#include "shell/form_services.h"
#include "ui/form.h"
#include "ui/leave_check.h"

#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class CheckBoxGroupBinding;

class frmPrtSel : public ui::Form {
    Q_OBJECT
public:
    // Print stores into state; selectPrinter opens the main menu's printer dialog.
    frmPrtSel(PrintDriverState& state, FormServices services, std::function<void()> selectPrinter,
              QWidget* parent = nullptr);
    ~frmPrtSel() override;

    // The driver's set-up for a kind: the frames it shows, the range presets, the section
    // boxes' presets for an estimate, the caption "Print", one copy, Cancel as cancel button.
    void prepare(PrintKind kind, const SectionBoxPresets& presets = {});
    // What the driver reads once the dialog has returned.
    PrintDialogAnswer answer() const;
    // cmdPrintCancel.Tag: "OK" once Print has passed.
    QString printTag() const;

    QCheckBox* chkPrtSel(int i) const { return chkPrtSel_.at(static_cast<std::size_t>(i)); }
    QCheckBox* chkPlanDesc(int i) const { return chkPlanDesc_.at(static_cast<std::size_t>(i)); }
    QRadioButton* optWorkSheet(int i) const { return optWorkSheet_.at(static_cast<std::size_t>(i)); }
    QRadioButton* optCustAll() const { return optCustAll_; }
    QRadioButton* optCustSel() const { return optCustSel_; }
    QLineEdit* txtCustFrom() const { return txtCustFrom_; }
    QLineEdit* txtCustTo() const { return txtCustTo_; }
    QLineEdit* txtPrintCopies() const { return txtPrintCopies_; }
    QPushButton* cmdPrintOK() const { return cmdPrintOK_; }
    QPushButton* cmdpsetup() const { return cmdpsetup_; }
    QPushButton* cmdPrintCancel() const { return cmdPrintCancel_; }
    QGroupBox* FraPrintSelect() const { return FraPrintSelect_; }
    QGroupBox* fraCustRange() const { return fraCustRange_; }
    QGroupBox* fraPlanType() const { return fraPlanType_; }
    QGroupBox* fraWorkSheet() const { return fraWorkSheet_; }

protected:
    void formLoad() override;

private:
    void cmdPrintOK_Click();
    void optCust_Click(bool selected);
    ui::LeaveOutcome txtCustFrom_LostFocus();
    ui::LeaveOutcome txtCustTo_LostFocus();
    void tell(std::string_view text);
    // The option buttons shown in their pointer colours.
    void showOptionColours();
    bool refuse(const RangeVerdict& verdict, QLineEdit* box);

    PrintDriverState& state_;
    FormServices services_;
    std::function<void()> selectPrinter_;
    std::array<QCheckBox*, SectionBoxCount> chkPrtSel_{};
    std::array<QCheckBox*, WorksheetPlanBoxCount> chkPlanDesc_{};
    // The section boxes (no rules) and the plan-type boxes: values, focus marks and pointer
    // colours; the bindings show them.
    CheckBoxGroup sectionBoxes_{std::vector<BoxSpec>(SectionBoxCount), 0x800001};
    CheckBoxGroupBinding* sectionBinding_ = nullptr;
    CheckBoxGroup planBoxes_ = makeWorksheetPlanBoxes();
    CheckBoxGroupBinding* planBinding_ = nullptr;
    std::array<QRadioButton*, 3> optWorkSheet_{};
    OptionPointerColours optionColours_;
    QRadioButton* optCustAll_ = nullptr;
    QRadioButton* optCustSel_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLineEdit* txtCustFrom_ = nullptr;
    QLineEdit* txtCustTo_ = nullptr;
    QLineEdit* txtPrintCopies_ = nullptr;
    QPushButton* cmdPrintOK_ = nullptr;
    QPushButton* cmdpsetup_ = nullptr;
    QPushButton* cmdPrintCancel_ = nullptr;
    QGroupBox* FraPrintSelect_ = nullptr;
    QGroupBox* fraCustRange_ = nullptr;
    QGroupBox* fraPlanType_ = nullptr;
    QGroupBox* fraWorkSheet_ = nullptr;
};

}  // namespace qv

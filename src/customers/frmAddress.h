// frmAddress, "Customer Information": one customer at a time, find by number or name, step,
// add, delete, pick; in company mode the company's own record. The rules are the core's
// (customers/customer_form.h); this form mirrors its boxes and enabled controls and calls it.
#pragma once

#include "customers/customer_form.h"
#include "shell/form_services.h"
#include "ui/form.h"
#include "ui/leave_check.h"

#include <array>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class frmAddress : public ui::Form {
    Q_OBJECT
public:
    // The core works on context; services give the status line and the calculator's paste.
    frmAddress(CustomerFormContext context, FormServices services, QWidget* parent = nullptr);

    // What the Load step found (the form loads once; callers that never show it call load()).
    CustomerLoad loadOutcome() const { return loadOutcome_; }
    // Fills the boxes from CurrentCustomer, as a look-up of the checklist leaves it.
    void ShowCustomer();

    // frmAddress.Tag: "Estimate", "Customer" or "PrgmOwnerDat".
    void setTag(std::string_view tag) { model_.Tag = tag; }
    const std::string& Tag() const { return model_.Tag; }
    // Company Info's set-up: the menu's picture, "Fax: " white, the caption, the Tag, and
    // only Ok and Cancel with their frames; no customer number.
    void setCompanyInformation();
    // Edit Customer's set-up: Tag "Customer"; "&Delete " in the place of "&Add New".
    void setCustomerMaintenance();

    const CustomerForm& model() const { return model_; }
    QLineEdit* txtAddress(int index) const { return txtAddress_[static_cast<std::size_t>(index)]; }
    QPushButton* cmdAddress(int index) const { return cmdAddress_[static_cast<std::size_t>(index)]; }
    QLabel* lbladdress(int index) const { return lbladdress_[static_cast<std::size_t>(index)]; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label8() const { return Label8_; }

protected:
    void formLoad() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void readBoxes();
    void refresh();
    void paintStep();
    ui::LeaveOutcome leaving(int field, QWidget* next);

    void cmdAddress_Click(int index);
    void txtAddress_GotFocus(int index);
    void Form_DblClick();

    CustomerForm model_;
    FormServices services_;
    CustomerLoad loadOutcome_ = CustomerLoad::Failed;
    std::array<QLineEdit*, 12> txtAddress_{};
    std::array<QPushButton*, 7> cmdAddress_{};
    std::array<QLabel*, 6> lbladdress_{};
    QLabel* Label2_ = nullptr;
    QLabel* Label8_ = nullptr;
};

}  // namespace qv

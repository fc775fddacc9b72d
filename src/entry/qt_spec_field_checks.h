// The field rules of the specification screens attached to frmDisplay: the numeric boxes'
// digit filter, Alt+F2 on every list, the leave checks of the numeric and joist boxes with
// their messages, the access keys of the four buttons taking the focus first, and the double
// click on the roof-area box. The rules are the core's (spec_field_handlers.h).
#pragma once

#include "entry/frmDisplay.h"
#include "shell/form_services.h"
#include "ui/leave_check.h"

#include <QObject>

namespace qv {

struct SpecFieldServices {
    FormServices form;                           // the message form, its title, Alt+F2
    const EstimateRecord* estimate = nullptr;    // CurrentEstimate: CheckFlags at each check
    const int* exitConfirmed = nullptr;          // the shell's ExitConfirmed
};

class SpecFieldChecks : public QObject {
public:
    // form shows screens; both outlive this object, which is a child of form.
    SpecFieldChecks(frmDisplay& form, SpecScreens& screens, SpecFieldServices services);

    ui::LeaveChecks& leaveChecks() const { return *leaveChecks_; }

private:
    ui::LeaveOutcome leaveBox(int box, QWidget* next);
    ui::LeaveOutcome leaveJoistBox(int joist);
    void show(const std::string& message) const;

    frmDisplay& form_;
    SpecScreens& screens_;
    SpecFieldServices services_;
    ui::LeaveChecks* leaveChecks_ = nullptr;
};

}  // namespace qv

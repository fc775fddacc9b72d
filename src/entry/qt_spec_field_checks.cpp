#include "entry/qt_spec_field_checks.h"

#include "entry/spec_field_handlers.h"
#include "shell/qt_key_helpers.h"
#include "ui/control_events.h"
#include "ui/numeric_box.h"

#include <QComboBox>
#include <QPushButton>

namespace qv {

namespace {

constexpr int RoofAreaBox = 47;

}  // namespace

SpecFieldChecks::SpecFieldChecks(frmDisplay& form, SpecScreens& screens, SpecFieldServices services)
    : QObject(&form), form_(form), screens_(screens), services_(std::move(services))
{
    // No button is exempt: a move to Exit is checked too, while Esc presses it unchecked.
    leaveChecks_ = new ui::LeaveChecks(&form);
    for (int n = 0; n < NumericBoxCount; ++n) {
        auto* box = qobject_cast<ui::NumericBox*>(form.lineControl({SpecControl::Box, n}));
        if (!box)
            continue;
        box->setKeyRule(numericBoxKeyRule());
        leaveChecks_->onLeave(box, [this, n](QWidget* next) { return leaveBox(n, next); });
    }
    // The joist boxes take any character; only their value counts.
    for (int m = 0; m < JoistBoxCount; ++m) {
        if (QWidget* joist = form.lineControl({SpecControl::JoistBox, m}))
            leaveChecks_->onLeave(joist, [this, m](QWidget*) { return leaveJoistBox(m); });
    }
    for (int n = 0; n < PickListCount; ++n) {
        if (QWidget* list = form.lineControl({SpecControl::PickList, n}))
            openCalculatorOnCalcKey(list, services_.form);
    }
    // Without the focus first, Qt presses a button by its key with the focus left in the box,
    // and Next's paging would hide the box unchecked.
    for (const char* name : {"cmdDISP1", "cmdDISP2", "cmdDISP3", "cmdDISP4"})
        leaveChecks_->focusOnAccessKey(form.findChild<QPushButton*>(QString::fromLatin1(name)));
    if (QWidget* roofArea = form.lineControl({SpecControl::Box, RoofAreaBox})) {
        ui::onDoubleClick(roofArea, [this] {
            if (form_.onRoofTakeoff)
                form_.onRoofTakeoff();
        });
    }
}

ui::LeaveOutcome SpecFieldChecks::leaveBox(int box, QWidget* next)
{
    const auto* nextBox = qobject_cast<ui::NumericBox*>(next);
    const FocusWent went = nextBox ? FocusWent::TextBox : FocusWent::OtherControl;
    const NumericLeaveContext context{.checkFlags = services_.estimate ? services_.estimate->CheckFlags
                                                                      : std::int16_t{0},
                                      .exitConfirmed = services_.exitConfirmed ? *services_.exitConfirmed : 0,
                                      .messageTitle = services_.form.messageTitle};
    const FieldVerdict verdict = leaveNumericBox(screens_, context, box, went);
    if (!verdict.message.empty())
        show(verdict.message);
    if (!verdict.focusBack)
        return ui::LeaveOutcome::Accept;
    // The box the focus had reached loses it again at once; its own check, run now, lets it go
    // once after this warning, which also clears FieldWarned.
    for (int other = 0; other < NumericBoxCount; ++other)
        if (nextBox && form_.lineControl({SpecControl::Box, other}) == nextBox)
            leaveNumericBox(screens_, context, other, FocusWent::TextBox);
    return ui::LeaveOutcome::Refuse;
}

ui::LeaveOutcome SpecFieldChecks::leaveJoistBox(int joist)
{
    const FieldVerdict verdict = qv::leaveJoistBox(screens_, joist, services_.form.messageTitle);
    if (!verdict.message.empty())
        show(verdict.message);
    return verdict.focusBack ? ui::LeaveOutcome::Refuse : ui::LeaveOutcome::Accept;
}

void SpecFieldChecks::show(const std::string& message) const
{
    std::string text = message;
    if (services_.form.showMessage)
        services_.form.showMessage(text);
}

}  // namespace qv

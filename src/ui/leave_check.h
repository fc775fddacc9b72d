// Checks run when the focus leaves a field for another control of the same form, each able
// to refuse: the focus then goes back to the field and the click that moved it is dropped.
// A move to a message, the calculator or any other window is no leave; the check itself
// shows its message (the field's rule belongs to the form's core).
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <set>

class QAbstractButton;
class QWidget;

namespace qv::ui {

enum class LeaveOutcome { Accept, Refuse };

// next: the control of the same form that is getting the focus.
using LeaveCheck = std::function<LeaveOutcome(QWidget* next)>;

// One per form, a child of it. The checks run in the order the focus moves: each move from
// a checked field to another control of the form runs that field's check once. While a
// check runs (a message up inside it) and while the focus goes back, no other check runs,
// so a refusal shows one message, and the box the focus was leaving for is not checked.
class LeaveChecks : public QObject {
    Q_OBJECT
public:
    explicit LeaveChecks(QWidget* form);
    ~LeaveChecks() override;

    // Runs check whenever the focus leaves field for another control of the form.
    void onLeave(QWidget* field, LeaveCheck check);
    // A move to control runs no check (a form's Cancel that must work with a bad entry).
    // Esc and the window's close press the cancel button with no move, so no check.
    void exempt(QWidget* control);
    // The button's access key first gives it the focus, so a field's check runs before it
    // is pressed and a refusal leaves it unpressed. Without this, Qt presses a button by its
    // access key with the focus left in the field, and no leave runs.
    void focusOnAccessKey(QAbstractButton* button);

    // Whether the last check that ran refused.
    bool lastRefused() const { return lastRefused_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* now);
    void dropClickOn(QWidget* control);

    QWidget* form_;
    std::map<QWidget*, LeaveCheck> checks_;
    std::set<QWidget*> exempt_;
    std::set<QObject*> accessKeyButtons_;
    QPointer<QWidget> current_;  // the control of the form that last held the focus
    bool busy_ = false;          // a check running or the focus going back
    bool lastRefused_ = false;
    Qt::FocusReason lastReason_ = Qt::OtherFocusReason;
    QPointer<QWidget> dropPressOn_;
    QPointer<QWidget> dropReleaseOn_;
};

}  // namespace qv::ui

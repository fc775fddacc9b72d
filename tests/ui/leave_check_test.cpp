// Leave checks driven by real events: Tab, clicks on a box and on a button, access keys, Esc,
// a message shown inside a check and the calculator taking the focus.
#include "ui/leave_check.h"

#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"
#include "ui/form.h"
#include "ui/numeric_box.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace qv::ui {
namespace {

using K = ControlKind;

// Tab order is txtA, txtB, Next, Cancel, so Tab in txtA heads for txtB. The captions give Alt+N
// and Alt+C.
constexpr std::array<ControlSpec, 4> TestControls{{
    {.name = "txtA", .kind = K::NumericBox, .left = 120, .top = 120, .width = 1500, .height = 375, .tabIndex = 0},
    {.name = "txtB", .kind = K::NumericBox, .left = 1800, .top = 120, .width = 1500, .height = 375, .tabIndex = 1},
    {.name = "cmdNext", .kind = K::CommandButton, .left = 120, .top = 900, .width = 1335, .height = 465,
     .caption = "&Next", .tabIndex = 2},
    {.name = "cmdCancel", .kind = K::CommandButton, .left = 1800, .top = 900, .width = 1335, .height = 465,
     .caption = "&Cancel", .tabIndex = 3},
}};

// A modal window shown from inside a check, closed by the test's timer as a user would.
void showMessageWindow(QWidget* parent)
{
    // exec runs its own event loop, so the check that calls this is held up halfway while the
    // message has the focus and the form is not active.
    QDialog message(parent);
    message.resize(100, 50);
    // Set up before exec, which returns only after the dialog has been closed from in here.
    test::whenModalShown([](QWidget* shown) {
        if (shown)
            static_cast<QDialog*>(shown)->accept();
    });
    message.exec();
}

// Each box has a check that refuses the text "bad" and records where the focus was going; each
// button records its presses. Comparing the two lists tells whether a move was checked, how often,
// and whether the click got through.
class TestForm : public Form {
public:
    TestForm()
    {
        setDesignGeometry(0, 0, 4000, 2200);
        buildControls(TestControls);
        // Makes Esc press Cancel, which the test of Esc needs.
        setCancelButton(controls().get<QPushButton>("cmdCancel"));
        checks = new LeaveChecks(this);
        for (const char* name : {"txtA", "txtB"}) {
            QWidget* box = controls().find(name);
            // box and name are captured by value because both change with each round of the loop.
            checks->onLeave(box, [this, box, name](QWidget* next) {
                // Recorded before the answer is known, so refused and accepted moves both leave an
                // entry.
                seen.push_back(std::string(name) + " to " + next->objectName().toStdString());
                const bool refused = qobject_cast<QLineEdit*>(box)->text() == "bad";
                // The window opens before the check has answered, so the focus moves once more in
                // the middle of a leave.
                if ((refused && messageOnRefusal) || withMessage)
                    showMessageWindow(this);
                return refused ? LeaveOutcome::Refuse : LeaveOutcome::Accept;
            });
        }
        for (const char* name : {"cmdNext", "cmdCancel"})
            connect(controls().get<QPushButton>(name), &QPushButton::clicked, this,
                    [this, name] { clicked.push_back(name); });
    }
    LeaveChecks* checks = nullptr;
    // Shows a message when a check refuses. Turned off, together with withMessage, the refusal is
    // silent and the form stays active.
    bool messageOnRefusal = true;
    // Shows a message for accepted moves too.
    bool withMessage = false;
    std::vector<std::string> seen;     // the checks run: "txtA to cmdNext"
    std::vector<std::string> clicked;  // the buttons pressed
};

class LeaveCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showActive(form));
        a = test::findControl<NumericBox>(form, "txtA");
        b = test::findControl<NumericBox>(form, "txtB");
        next = test::findControl<QPushButton>(form, "cmdNext");
        cancel = test::findControl<QPushButton>(form, "cmdCancel");
        ASSERT_TRUE(a && b && next && cancel);
        // Every test starts with the focus in txtA, so its check is the first that can run.
        a->setFocus();
        ASSERT_TRUE(a->hasFocus());
    }
    // The opener set by the calculator test captures the test object, so it has to be removed
    // before that object is destroyed.
    void TearDown() override { installCalculatorOpener({}); }

    // Lets an access key's delayed click (Qt animates it for 100 ms) arrive, if it comes.
    static void settle() { QTest::qWait(250); }

    TestForm form;
    NumericBox* a = nullptr;
    NumericBox* b = nullptr;
    QPushButton* next = nullptr;
    QPushButton* cancel = nullptr;
};

using Seen = std::vector<std::string>;


TEST_F(LeaveCheckTest, ARefusalByTabOrAClickOnABoxTakesTheFocusBackWithOneCheck)
{
    a->setText("bad");
    QTest::keyClick(a, Qt::Key_Tab);
    // The check shows a message here, so the focus comes back only after that window has closed,
    // hence the wait.
    EXPECT_TRUE(test::eventually([&] { return a->hasFocus(); }));
    EXPECT_EQ(form.seen, Seen{"txtA to txtB"}) << "the box the focus was leaving for is not checked";

    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(test::eventually([&] { return a->hasFocus(); }));
    // The second attempt adds one entry, again from txtA. Taking the focus back from txtB did not
    // count as leaving txtB.
    EXPECT_EQ(form.seen, (Seen{"txtA to txtB", "txtA to txtB"}));
    EXPECT_TRUE(form.checks->lastRefused());

    a->setText("12");
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(b->hasFocus());
    // lastRefused follows the latest check: true after the two refusals, false once "12" has been
    // accepted.
    EXPECT_FALSE(form.checks->lastRefused());
}

TEST_F(LeaveCheckTest, ASilentRefusalTakesTheFocusBackWithoutCheckingTheOtherBox)
{
    // No message: the focus goes back while the form stays active.
    form.messageOnRefusal = false;
    a->setText("bad");
    // Makes txtB refuse as well. If the way back to txtA ran its check, that would show in the
    // list.
    b->setText("bad");
    QTest::keyClick(a, Qt::Key_Tab);
    // No wait, unlike the test above: without a message the focus is back by the time the key
    // event returns.
    EXPECT_TRUE(a->hasFocus());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(form.seen, (Seen{"txtA to txtB", "txtA to txtB"}));
}

TEST_F(LeaveCheckTest, ARefusedClickOnAButtonIsDroppedAndAnAcceptedOneArrivesOnce)
{
    a->setText("bad");
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_TRUE(test::eventually([&] { return a->hasFocus(); }));
    EXPECT_TRUE(form.clicked.empty());
    EXPECT_FALSE(next->isDown()) << "no button left down";
    EXPECT_EQ(form.seen, Seen{"txtA to cmdNext"});

    a->setText("12");
    QTest::mouseClick(next, Qt::LeftButton);
    // Exactly one entry, so the check in the middle of the click neither lost nor doubled it.
    EXPECT_EQ(form.clicked, Seen{"cmdNext"});
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(LeaveCheckTest, AMessageShownInsideTheCheckKeepsTheProtocol)
{
    // Accepted moves show the message as well, which the second half of the test needs.
    form.withMessage = true;
    a->setText("bad");
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_TRUE(test::eventually([&] { return a->hasFocus(); }));
    EXPECT_TRUE(form.clicked.empty());
    EXPECT_EQ(form.seen, Seen{"txtA to cmdNext"}) << "one check, one message";

    // Now the check accepts, but its message window still opens between the press and the click.
    // The click has to survive that interruption.
    a->setText("12");
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_TRUE(test::eventually([&] { return next->hasFocus(); }));
    EXPECT_EQ(form.clicked, Seen{"cmdNext"}) << "accepted with a message: the click arrives once";
    EXPECT_EQ(form.seen, (Seen{"txtA to cmdNext", "txtA to cmdNext"}));
}

TEST_F(LeaveCheckTest, AnAccessKeyChecksFirstOnlyWhereTheFormAsks)
{
    a->setText("bad");
    QTest::keyClick(a, Qt::Key_N, Qt::AltModifier);
    // The click of an access key comes late. Without this pause the lists would be read before it
    // arrived.
    settle();
    EXPECT_EQ(form.clicked, Seen{"cmdNext"}) << "Qt presses it with the focus left in the box";
    EXPECT_TRUE(form.seen.empty());

    form.clicked.clear();
    // From here on Alt+N first moves the focus to the button. That is a leave, so the check runs
    // before the click.
    form.checks->focusOnAccessKey(next);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_N, Qt::AltModifier);
    settle();
    EXPECT_TRUE(test::eventually([&] { return a->hasFocus(); }));
    // The pause has given a click time to arrive, so an empty list means that it was dropped.
    EXPECT_TRUE(form.clicked.empty());
    EXPECT_EQ(form.seen, Seen{"txtA to cmdNext"});

    a->setText("12");
    QTest::keyClick(a, Qt::Key_N, Qt::AltModifier);
    settle();
    EXPECT_EQ(form.clicked, Seen{"cmdNext"});
    EXPECT_TRUE(next->hasFocus());
}

TEST_F(LeaveCheckTest, CancelIsCheckedUnlessExemptAndEscNeverLeaves)
{
    a->setText("bad");
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(test::eventually([&] { return a->hasFocus(); }));
    EXPECT_TRUE(form.clicked.empty()) << "not exempt: the move to Cancel is checked";

    // Esc presses Cancel from the keyboard and leaves the focus in the box, so the text "bad" is
    // not checked.
    QTest::keyClick(a, Qt::Key_Escape);
    EXPECT_EQ(form.clicked, Seen{"cmdCancel"});
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(form.seen, Seen{"txtA to cmdCancel"}) << "Esc pressed Cancel with no leave";

    form.clicked.clear();
    // The text is still "bad", so the same click that was refused above now passes because of the
    // exemption alone.
    form.checks->exempt(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(form.clicked, Seen{"cmdCancel"});
    EXPECT_EQ(form.seen.size(), 1u) << "exempt: no check";
}

TEST_F(LeaveCheckTest, TheCalculatorTakingTheFocusIsNoLeave)
{
    // The calculator here is a modal dialog whose button takes the focus from the box, just as a
    // leave would.
    installCalculatorOpener([this](QWidget* field, CalculatorPaste) {
        QDialog calculator(&form);
        auto* key = new QPushButton(QStringLiteral("8"), &calculator);
        key->setFocus();
        test::whenModalShown([field](QWidget* shown) {
            if (!shown)
                return;
            // With "bad" in the box, a check run when the calculator opens or closes would refuse
            // and leave an entry in the list.
            static_cast<QLineEdit*>(field)->setText("bad");  // what a transfer could leave
            static_cast<QDialog*>(shown)->accept();
        });
        calculator.exec();
    });
    a->setText("12");
    QTest::keyClick(a, Qt::Key_F2, Qt::AltModifier);
    // The window manager's part: the form active again after the calculator.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(a->hasFocus());
    // The focus has left the box and come back, and no check has run for either move.
    EXPECT_TRUE(form.seen.empty());

    // The box's next real leave is checked as usual.
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(test::eventually([&] { return a->hasFocus(); }));
    // One check in the whole test. It refuses because the calculator replaced "12" with "bad",
    // which also shows that ignoring the calculator did not switch the check off.
    EXPECT_EQ(form.seen, Seen{"txtA to txtB"});
}

}  // namespace
}  // namespace qv::ui

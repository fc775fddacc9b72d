/*
 * Runs the checks on the specification entry fields through the real display form, with typed
 * keys, clicks and focus moves. A check happens when a field loses the focus: an accepted value
 * may be rewritten and the focus moves on, while a refused one gives a message and brings the
 * focus back. The fixture loads the screens, applies the plan rules, attaches the checks and
 * records messages, exits and roof takeoffs, so that tests can count them. Tests pick a screen
 * with showScreen before they touch its fields.
 */
#include "entry/qt_spec_field_checks.h"

#include "entry/enable_rules.h"
#include "entry/screen_paging.h"
#include "entry/spec_field_handlers.h"
#include "support/screens_fixtures.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"
#include "ui/calculator_key.h"
#include "ui/numeric_box.h"
#include "ui/program_change.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

// A recorded message is compared whole, with the leading number, the text, the bar and the title.
const std::string Required = std::string("0 This Entry is REQUIRED for calculations!|") + test::TestMessageTitle;
const std::string TooSmall = std::string("0 This Entry is TOO SMALL for calculations!|") + test::TestMessageTitle;

// The screens of a new one-story crawl-space estimate after the checklist's rules, shown with
// the field checks attached; messages are recorded, not shown.
class SpecFieldChecksOnScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        installSpecFieldHandlers(screens, estimate, [] { return false; });
        test::loadShipped(screens, estimate, test::newEstimateRequest());
        // Set after the load and before the rules that work from it; 4 stands for the one-story
        // crawl space.
        estimate.CheckFlags = 4;
        ApplyPlanTypeAndLineRules(screens, estimate, false);
        SpecFieldServices services;
        services.form.messageTitle = test::TestMessageTitle;
        services.form.showMessage = [this](std::string& text) { messages.push_back(text); };
        form = std::make_unique<frmDisplay>(screens, services.form);
        form->onExit = [this] { ++exits; };
        form->onRoofTakeoff = [this] { ++roofTakeoffs; };
        services.estimate = &estimate;
        services.exitConfirmed = &exitConfirmed;
        checks = new SpecFieldChecks(*form, screens, services);
        form->load();
        // Focus moves need an active window, so no test can go on without one.
        ASSERT_TRUE(test::showActive(*form));
    }
    // The opener is shared by the whole program, and one test installs a lambda that refers to its
    // own local window. Clearing it keeps later tests from calling into that dead window.
    void TearDown() override { ui::installCalculatorOpener({}); }

    void showScreen(int index)
    {
        // ShowScreen is not given the index, so it has to be in CurrentScreen before the call.
        screens.CurrentScreen = index;
        ShowScreen(screens, 0);
    }
    // The cast gives null when the line has no control of this type. The tests use the result
    // directly, so the number must belong to an existing box.
    ui::NumericBox* box(int n) { return qobject_cast<ui::NumericBox*>(form->lineControl({SpecControl::Box, n})); }
    ui::NumericBox* joist(int m)
    {
        return qobject_cast<ui::NumericBox*>(form->lineControl({SpecControl::JoistBox, m}));
    }
    QComboBox* list(int n) { return qobject_cast<QComboBox*>(form->lineControl({SpecControl::PickList, n})); }
    QPushButton* button(const char* name) { return test::findControl<QPushButton>(*form, name); }
    void focus(QWidget* control)
    {
        control->setFocus();
        // Waits for the focus to arrive; keys sent earlier could reach a field whose entry has not
        // begun.
        EXPECT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
    }

    EstimateRecord estimate;
    // The form works on screens and the checks hold pointers to estimate and exitConfirmed, so
    // these three are declared before the form and outlive it.
    SpecScreens screens;
    int exitConfirmed = 0;
    std::unique_ptr<frmDisplay> form;
    SpecFieldChecks* checks = nullptr;
    std::vector<std::string> messages;
    int exits = 0;
    int roofTakeoffs = 0;
};

TEST_F(SpecFieldChecksOnScreens, TypedEntryRoundsOnTabAndMarksAChange)
{
    showScreen(2);
    focus(box(1));
    QTest::keyClicks(box(1), "12.3");
    QTest::keyClick(box(1), Qt::Key_Tab);
    // The entry is rounded up, not to the nearest: 12.3 becomes 13. The stored text follows the
    // widget.
    EXPECT_EQ(box(1)->text().toStdString(), "13");
    EXPECT_EQ(screens.box(1).text, "13");
    EXPECT_EQ(screens.ChangeMarker, "M");
    EXPECT_TRUE(box(2)->hasFocus());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SpecFieldChecksOnScreens, DigitFilterDropsEverythingButDigitsAndThePoint)
{
    showScreen(2);
    focus(box(1));
    QTest::keyClicks(box(1), "a-1x2.5");
    // The letters and the minus sign are dropped one by one, leaving 1, 2, the point and 5. No
    // rounding yet, because the box has not been left.
    EXPECT_EQ(box(1)->text().toStdString(), "12.5");
    // Joist boxes take any character.
    showScreen(6);
    focus(joist(0));
    QTest::keyClicks(joist(0), "9ft");
    EXPECT_EQ(screens.joistBox(0).text, "9ft");
}

TEST_F(SpecFieldChecksOnScreens, TabIntoAnEmptyRequiredBoxGivesOneMessage)
{
    showScreen(2);
    focus(box(1));
    // Tab gives box 2 the focus for a moment before box 1 takes it back. That makes box 2 lose it
    // too, and this second leave must neither add a message nor keep FieldWarned set.
    QTest::keyClick(box(1), Qt::Key_Tab);
    EXPECT_EQ(messages, std::vector<std::string>{Required});
    EXPECT_TRUE(box(1)->hasFocus());
    EXPECT_EQ(screens.FieldWarned, 0) << "the box that had got the focus let the warning go";
}

TEST_F(SpecFieldChecksOnScreens, AfterAWarningBox3IsCheckedAgainOnItsNextLeave)
{
    showScreen(2);
    // Box 2 is filled so that only box 3 can give cause for a message.
    screens.setBoxText(2, "20");
    focus(box(3));
    QTest::mouseClick(box(2), Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{Required});
    EXPECT_TRUE(box(3)->hasFocus());
    // The same click again: one warning does not excuse box 3 from the next check.
    QTest::mouseClick(box(2), Qt::LeftButton);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(box(3)->hasFocus());
    QTest::keyClicks(box(3), "30");
    QTest::mouseClick(box(2), Qt::LeftButton);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(box(2)->hasFocus());
}

TEST_F(SpecFieldChecksOnScreens, ARefusedLeaveKeepsNextUnpressed)
{
    showScreen(2);
    focus(box(1));
    // The press moves the focus to the button, which triggers the check on box 1. The refusal
    // takes the focus back before the click can count.
    QTest::mouseClick(button("cmdDISP1"), Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{Required});
    EXPECT_TRUE(box(1)->hasFocus());
    EXPECT_EQ(screens.CurrentScreen, 2) << "Next not pressed";

    // The shortcut takes another way to the same button and must be stopped just the same.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(box(1)->hasFocus());
    EXPECT_EQ(screens.CurrentScreen, 2);
}

TEST_F(SpecFieldChecksOnScreens, AMoveToExitIsCheckedAndEscIsNot)
{
    showScreen(2);
    focus(box(1));
    QTest::mouseClick(button("cmdDISP4"), Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{Required});
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(box(1)->hasFocus());
    // Esc exits without moving the focus to a button first, so the box is still empty and no
    // second message comes.
    QTest::keyClick(box(1), Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(SpecFieldChecksOnScreens, TheCalculatorTakingTheFocusIsNoLeaveAndItsPasteIsChecked)
{
    showScreen(2);
    QWidget calculator;
    // Stands in for the calculator: it takes the activation away, hides, writes its result into
    // the field and gives the activation back. Raise lets the change reach the stored text as
    // typing would.
    ui::installCalculatorOpener([&calculator](QWidget* field, ui::CalculatorPaste) {
        ASSERT_TRUE(test::showActive(calculator));
        calculator.hide();
        ui::setText(qobject_cast<QLineEdit*>(field), QStringLiteral("-5"), ui::ChangeEvent::Raise);
        field->window()->activateWindow();
    });
    focus(box(1));
    QTest::keyClicks(box(1), "12.3");
    QTest::keyClick(box(1), Qt::Key_F2, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box(1)->hasFocus(); }));
    // The 12.3 was not rounded or checked when the other window took over. The pasted minus sign
    // also got in, as the digit filter works on typed keys.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(screens.box(1).text, "-5");
    QTest::keyClick(box(1), Qt::Key_Tab);
    EXPECT_EQ(messages, std::vector<std::string>{TooSmall});
    // The refused value stays in the box with its minus sign turned into a space.
    EXPECT_EQ(box(1)->text().toStdString(), " 5");
    EXPECT_TRUE(box(1)->hasFocus());
}

TEST_F(SpecFieldChecksOnScreens, OakFlooringChosenShowsItsAreaLine)
{
    showScreen(6);
    // Row 0 is "YES", so selection 1 means no oak flooring, and the area line starts hidden.
    ASSERT_EQ(screens.list(25).selection, 1);
    ASSERT_FALSE(form->lineLabel(58)->isVisible());
    // A click opens the list, a click on "YES" chooses it.
    QTest::mouseClick(list(25), Qt::LeftButton);
    QAbstractItemView* view = list(25)->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    // The popup lets a release go by when it comes as fast as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    EXPECT_TRUE(QTest::qWaitFor([this] { return screens.list(25).selection == 0; }));
    EXPECT_TRUE(form->lineLabel(58)->isVisible());
    EXPECT_TRUE(box(31)->isVisible());
    EXPECT_EQ(screens.ChangeMarker, "M");
}

TEST_F(SpecFieldChecksOnScreens, AJoistEditMarksAChangeAndTheJoistRuleRunsOnLeave)
{
    showScreen(6);
    focus(joist(0));
    QTest::keyClicks(joist(0), "7");
    // The mark is set by the keystroke itself, before the box is left and its rule turns 7 into 8.
    EXPECT_EQ(screens.ChangeMarker, "M");
    QTest::keyClick(joist(0), Qt::Key_Tab);
    EXPECT_EQ(joist(0)->text().toStdString(), "8");
    focus(joist(1));
    QTest::keyClicks(joist(1), "99999");
    QTest::keyClick(joist(1), Qt::Key_Tab);
    EXPECT_EQ(messages.size(), 1u);
    // A joist value that is too large is wiped, not corrected, and the focus stays for a new
    // entry.
    EXPECT_EQ(joist(1)->text().toStdString(), "");
    EXPECT_TRUE(joist(1)->hasFocus());
}

TEST_F(SpecFieldChecksOnScreens, DoubleClickOnTheRoofAreaOpensTheRoofTakeoff)
{
    showScreen(9);
    QTest::mouseDClick(box(47), Qt::LeftButton);
    EXPECT_EQ(roofTakeoffs, 1);
    showScreen(8);
    QTest::mouseDClick(box(45), Qt::LeftButton);
    // Still 1: the double click belongs to box 47 alone, and box 45 does not open the takeoff.
    EXPECT_EQ(roofTakeoffs, 1);
}

TEST_F(SpecFieldChecksOnScreens, AltF2OnAListOpensTheCalculator)
{
    bool opened = false;
    // Has to be set up before the key press, because a modal calculator holds up keyClick until it
    // is closed. Esc closes it from inside, and a null widget leaves opened false.
    test::whenModalShown([&opened](QWidget* calculator) {
        opened = calculator != nullptr;
        if (calculator)
            QTest::keyClick(calculator, Qt::Key_Escape);
    });
    focus(list(0));
    QTest::keyClick(list(0), Qt::Key_F2, Qt::AltModifier);
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace qv

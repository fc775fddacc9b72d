/*
 * Drives the roof takeoff with real key and mouse events and compares its controls with the
 * EstimateRecord it edits. Work goes from the joist panel, whose button stores the joist feet and
 * opens the section panel, to the sections, which are added, paged and finally totalled. The
 * fixture tests open the form directly on their own estimate. The last test starts from the roof
 * button of the data entry screens and follows the total back into their box 47.
 */
#include "entry/frmROOF.h"

#include "entry/frmDisplay.h"
#include "entry/qt_entry_hooks.h"
#include "entry/screen_paging.h"
#include "entry/spec_field_handlers.h"
#include "shell/program.h"
#include "support/screens_fixtures.h"

#include "support/entry_fakes.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"
#include "ui/colours.h"
#include "ui/control_table.h"
#include "ui/numeric_box.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

// Lengths are given in feet and stored in inches: section(3, 48, 14) holds 576 and 168. With the
// fixed values between them the form shows pitch 6 / 12 and rafter 2 x 8.
RoofSection section(int type, int lengthFeet, int runFeet)
{
    return RoofSection{static_cast<std::uint8_t>(type), 0, 3, 1, static_cast<std::int16_t>(lengthFeet * 12),
                       static_cast<std::int16_t>(runFeet * 12), 0};
}

// The form works on these members directly, so a test reads its results from estimate, screens and
// messages. Each test keeps its form in a local variable, which is destroyed before the fixture's
// members.
class FrmROOFTest : public ::testing::Test {
protected:
    // Fill estimate before calling this, since the form takes its first display from it. The
    // window has to be active for the focus checks to mean anything; a failure is only an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<frmROOF> open()
    {
        FormServices services;
        services.showMessage = messages.show();
        services.messageTitle = "Quorvant Help Notice";
        auto form = std::make_unique<frmROOF>(estimate, screens, services);
        form->load();
        EXPECT_TRUE(test::showActive(*form));
        return form;
    }
    // An index of -1 asks for a control that stands alone; 0 and up pick a member of a control
    // array, as in txtTWOxSIX(2).
    template <class Widget = QWidget>
    static Widget* find(const frmROOF& form, const char* name, int index = -1)
    {
        return test::findControl<Widget>(form, ui::controlName(name, index).toStdString());
    }

    EstimateRecord estimate;
    test::TestScreens screens;
    test::ScriptedMessages messages;
};

TEST_F(FrmROOFTest, OpensOnTheJoistPanelAloneAndTabStaysInIt)
{
    estimate.Specs.CeilingJoist2x6Feet = {120, 0, 0, 0, 40};
    estimate.RoofSections[0] = section(1, 40, 14);
    auto form = open();
    EXPECT_EQ(form->windowTitle(), "Quorvant Roof Takeoff");
    EXPECT_TRUE(find(*form, "pctjoist")->isVisible());
    EXPECT_FALSE(find(*form, "pctSection")->isVisible());
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(find(*form, "pctVIEW", k)->isVisible());
    EXPECT_EQ(find<QLineEdit>(*form, "txtTWOxSIX", 0)->text(), "120");
    EXPECT_EQ(find<QLineEdit>(*form, "txtTWOxSIX", 4)->text(), "40");
    // Nothing was stored for this length, and the box shows that as blank, not as "0".
    EXPECT_EQ(find<QLineEdit>(*form, "txtTWOxEIGHT", 0)->text(), "");
    // The marker is set by opening the form, before anything has been typed.
    EXPECT_EQ(screens.ChangeMarker, "M");
    ASSERT_TRUE(find(*form, "txtTWOxSIX", 0)->hasFocus());

    QWidget* pctSection = find(*form, "pctSection");
    // The focus widget is asked for anew at each step because Tab has moved it, and ASSERT stops
    // at the first step that lands on the hidden section panel.
    for (int step = 0; step < 14; ++step) {
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        ASSERT_FALSE(pctSection->isAncestorOf(form->focusWidget())) << "tab " << step;
    }
}

TEST_F(FrmROOFTest, TwoBySixBoxesRoundOnLeavingAndTwoByEightBoxesTakeNoPoint)
{
    auto form = open();
    auto* sixes = find<ui::NumericBox>(*form, "txtTWOxSIX", 1);
    sixes->setFocus();
    // The letter is refused while typing, which leaves 10.01; leaving the box rounds up to 11,
    // where rounding to the nearest foot would give 10.
    QTest::keyClicks(sixes, "10.01x");
    QTest::keyClick(sixes, Qt::Key_Tab);
    EXPECT_EQ(sixes->text(), "11");
    auto* eights = find<ui::NumericBox>(*form, "txtTWOxEIGHT", 1);
    eights->setFocus();
    // The point is dropped as it is typed and the digits on both sides stay, so 2.5 becomes 25.
    QTest::keyClicks(eights, "2.5");
    EXPECT_EQ(eights->text(), "25");
}

TEST_F(FrmROOFTest, JoistDoneOpensSectionOneWithItsDrawing)
{
    // Three different roof types, so that each section has a drawing of its own and a drawing left
    // over from the previous section would show up.
    estimate.RoofSections[0] = section(3, 48, 14);
    estimate.RoofSections[1] = section(1, 40, 14);
    estimate.RoofSections[2] = section(5, 20, 10);
    auto form = open();
    auto* eights = find<ui::NumericBox>(*form, "txtTWOxEIGHT", 2);
    eights->setFocus();
    QTest::keyClicks(eights, "60");
    QTest::mouseClick(find<QPushButton>(*form, "cmdJOIST"), Qt::LeftButton);
    // The joist button is what stores the boxes: the 60 typed into box 2 arrives at index 2 of the
    // 2x8 feet.
    EXPECT_EQ(estimate.Specs.CeilingJoist2x8Feet[2], 60);
    EXPECT_FALSE(find(*form, "pctjoist")->isVisible());
    EXPECT_TRUE(find(*form, "pctSection")->isVisible());
    // The drawing follows the section's type, not its position: section 1 has type 3, so only
    // pctVIEW(3) may show.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(find(*form, "pctVIEW", k)->isVisible(), k == 3) << k;
    EXPECT_TRUE(find<QRadioButton>(*form, "optRoof", 3)->isChecked());
    EXPECT_EQ(find<QLabel>(*form, "lblsection")->text(), "1 of 3");
    // The stored 576 inches come back as 48 feet, written with a trailing point.
    EXPECT_EQ(find<QLineEdit>(*form, "txtSection")->text(), "48.");
    EXPECT_EQ(find<QComboBox>(*form, "cboPitch")->currentText(), "6 / 12");
    EXPECT_EQ(find<QComboBox>(*form, "cboRafter")->currentText(), "2 x 8");
    // Paging stops at the ends: with section 1 of 3 on display there is nothing before it and
    // something after it.
    EXPECT_FALSE(find(*form, "cmdPREV")->isEnabled());
    EXPECT_TRUE(find(*form, "cmdNEXT")->isEnabled());

    QTest::mouseClick(find<QPushButton>(*form, "cmdNEXT"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>(*form, "lblsection")->text(), "2 of 3");
    EXPECT_TRUE(find(*form, "pctVIEW", 1)->isVisible());
    EXPECT_FALSE(find(*form, "pctVIEW", 3)->isVisible());
    // Section 2 has type 1, so drawing 4 can only come from this click on the option button.
    QTest::mouseClick(find<QRadioButton>(*form, "optRoof", 4), Qt::LeftButton);
    EXPECT_TRUE(find(*form, "pctVIEW", 4)->isVisible()) << "the user's choice shows its drawing";
}

TEST_F(FrmROOFTest, FrameColoursAndAddTakesNoFocusFromTheMouse)
{
    estimate.RoofSections[0] = section(1, 40, 14);
    estimate.RoofSections[1] = section(1, 20, 10);
    auto form = open();
    QLabel* lblJOIST = find<QLabel>(*form, "lblJOIST");
    // 0x40 is the colour the frame labels have on opening. It does not come back: after the button
    // has had the focus once, losing it leaves the label at 0.
    EXPECT_EQ(ui::backColour(lblJOIST), 0x40u);
    EXPECT_EQ(ui::backColour(find(*form, "lblCANCEL")), 0x40u);
    // The focus goes to the button, but the colour is read from the label that frames it.
    find(*form, "cmdJOIST")->setFocus();
    EXPECT_EQ(ui::backColour(lblJOIST), 0x4080u);
    find(*form, "txtTWOxSIX", 0)->setFocus();
    EXPECT_EQ(ui::backColour(lblJOIST), 0x0u);

    QTest::mouseClick(find<QPushButton>(*form, "cmdJOIST"), Qt::LeftButton);
    EXPECT_EQ(ui::backColour(find(*form, "lblADD")), 0x0u);
    auto* run = find<ui::NumericBox>(*form, "txtRafterRun");
    // The run box holds the focus as a witness: a hover that takes focus has to take it from here.
    run->setFocus();
    QWidget* add = find(*form, "cmdADD");
    // Two moves at different points, so the pointer also moves within the button and does not just
    // arrive on it.
    QTest::mouseMove(add, QPoint(5, 5));
    QTest::mouseMove(add, QPoint(20, 10));
    EXPECT_TRUE(run->hasFocus()) << "ADD stays out of the way of the mouse";
    // Two sections are stored, so NEXT is enabled and can take the focus that ADD left alone.
    QWidget* next = find(*form, "cmdNEXT");
    QTest::mouseMove(next, QPoint(5, 5));
    QTest::mouseMove(next, QPoint(20, 10));
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(ui::backColour(find(*form, "lblNEXT")), 0xE0FFFFu);
}

TEST_F(FrmROOFTest, TypedSectionsAreStoredAndAMissingRunIsReported)
{
    auto form = open();
    QTest::mouseClick(find<QPushButton>(*form, "cmdJOIST"), Qt::LeftButton);
    // With no section stored there is nothing to type into, so the run box stays disabled until
    // ADD makes the first section.
    EXPECT_FALSE(find(*form, "txtRafterRun")->isEnabled());
    EXPECT_EQ(find<QLabel>(*form, "lblsection")->text(), "0 of 0");
    QTest::mouseClick(find<QPushButton>(*form, "cmdADD"), Qt::LeftButton);
    auto* run = find<ui::NumericBox>(*form, "txtRafterRun");
    ASSERT_TRUE(run->hasFocus());
    // Feet and inches are typed with a dash: 14-0 is 14 feet, stored as 168 inches.
    QTest::keyClicks(run, "14-0");
    QTest::keyClick(run, Qt::Key_Tab);
    // Typed into whatever Tab reached, so the 480 checked below also proves that the length box
    // follows the run box.
    QTest::keyClicks(form->focusWidget(), "40");
    QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    // The section's area and the roof's total are equal because this is the only section.
    EXPECT_EQ(find<QLabel>(*form, "lblsqft")->text(), "628 SF of 628 SF");
    EXPECT_EQ(estimate.RoofSections[0], (RoofSection{1, 0, 3, 1, 480, 168, 0}));

    // The first click opens section 2 with its run still empty. The second is refused for that
    // reason: it reports the missing run, puts the focus back on it and leaves the count at 2.
    QTest::mouseClick(find<QPushButton>(*form, "cmdADD"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(*form, "cmdADD"), Qt::LeftButton);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"0 Missing Lft of Rafter Run|Quorvant Help Notice"}));
    EXPECT_TRUE(run->hasFocus());
    EXPECT_EQ(find<QLabel>(*form, "lblsection")->text(), "2 of 2");
}

TEST_F(FrmROOFTest, CancelClosesAndStoresNoJoist)
{
    estimate.Specs.CeilingJoist2x6Feet = {120, 0, 0, 0, 40};
    auto form = open();
    auto* box = find<ui::NumericBox>(*form, "txtTWOxSIX", 0);
    // Typing replaces the 120 only if it is selected; the box then reads 5 when Esc arrives, and
    // the estimate must still hold 120.
    box->selectAll();
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(estimate.Specs.CeilingJoist2x6Feet, (FeetByLength{120, 0, 0, 0, 40}));
}

// The screens' roof button opens the takeoff over the loaded screens and CurrentEstimate.
TEST(FrmROOFFromTheScreens, TheRoofButtonOpensItAndDoneTransfersTheTotal)
{
    // Declared first because the screens, the handlers and the roof hook all work on it, and
    // locals are destroyed in reverse order.
    Program program;
    test::loadShipped(program.specScreens, program.estimates.CurrentEstimate, test::newEstimateRequest());
    installSpecFieldHandlers(program.specScreens, program.estimates.CurrentEstimate, [] { return false; });
    test::ScriptedMessages messages;
    FormServices services;
    services.showMessage = messages.show();
    services.messageTitle = "Quorvant Help Notice";
    frmDisplay screens(program.specScreens, services);
    const EntryHooks hooks = entryHooks(services);
    // Captures hooks and program by reference; both outlive the click that runs this.
    screens.onRoofTakeoff = [&] { hooks.roofTakeoff(program); };
    screens.load();
    ShowScreen(program.specScreens, 0);
    ASSERT_TRUE(test::showActive(screens));
    auto* roofButton = test::findControl<QPushButton>(screens, "cmdDOROOF");
    ASSERT_TRUE(roofButton->isVisible());

    // The answer has to be queued before the click, since the transfer question comes up while the
    // click is still being handled.
    messages.answers = {MessageAnswer::Yes};
    bool shown = false;
    // Registered before the button is clicked, because that click returns only after the takeoff
    // has closed.
    test::whenModalShown([&](QWidget* window) {
        auto* roof = qobject_cast<frmROOF*>(window);
        ASSERT_NE(roof, nullptr);
        shown = true;
        auto* sixes = test::findControl<ui::NumericBox>(*roof, "txtTWOxSIX(2)");
        sixes->setFocus();
        QTest::keyClicks(sixes, "96");
        QTest::mouseClick(test::findControl<QPushButton>(*roof, "cmdJOIST"), Qt::LeftButton);
        QTest::mouseClick(test::findControl<QPushButton>(*roof, "cmdADD"), Qt::LeftButton);
        auto* run = test::findControl<ui::NumericBox>(*roof, "txtRafterRun");
        EXPECT_EQ(roof->focusWidget(), run);
        // Plain 14 stores the same 168 inches as 14-0 in the test above.
        QTest::keyClicks(run, "14");
        QTest::keyClick(run, Qt::Key_Tab);
        auto* length = test::findControl<ui::NumericBox>(*roof, "txtSection");
        EXPECT_EQ(roof->focusWidget(), length);
        QTest::keyClicks(length, "40");
        // The length box still has the focus at this point, without a Tab out of it, and its 40
        // must be stored all the same, as the 480 below shows.
        QTest::mouseClick(test::findControl<QPushButton>(*roof, "cmdDONE"), Qt::LeftButton);
        // A failed step leaves the takeoff open: close it, so the test fails instead of hanging.
        if (roof->isVisible()) {
            ADD_FAILURE() << "the takeoff stayed open after " << messages.shown.size() << " messages: "
                          << (messages.shown.empty() ? "" : messages.shown.back());
            roof->unload();
        }
    });
    QTest::mouseClick(roofButton, Qt::LeftButton);
    // Without this check a button that opened nothing would skip the whole script unnoticed.
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"2 Transfer Square Footage of Roof Area to Data Entry Screen?|UPDATE ROOF AREA?"}));
    // Yes to the question writes the total, 628, into box 47 as text.
    EXPECT_EQ(program.specScreens.box(47).text, "628");
    EXPECT_EQ(program.specScreens.ChangeMarker, "M");
    const EstimateRecord& estimate = program.estimates.CurrentEstimate;
    EXPECT_EQ(estimate.Specs.CeilingJoist2x6Feet, (FeetByLength{0, 0, 96, 0, 0}));
    EXPECT_EQ(estimate.RoofSections[0], (RoofSection{1, 0, 3, 1, 480, 168, 0}));
    EXPECT_TRUE(screens.isVisible());
}

}  // namespace
}  // namespace qv

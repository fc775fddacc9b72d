/*
 * Shows the roof and gable form, drives it with key and mouse events, and checks what it leaves
 * behind. The fixture's estimate, screens and skipEstimateSave are handed to each form: an
 * accepted OK writes its figures to the screens and EaveFeet to the estimate, while Escape writes
 * nothing and sets skipEstimateSave to -1. A test sets the plan type through open(), fills the
 * boxes and then reads those members. Focus moves made by the form can come later than the key or
 * click that caused them, so such checks wait with test::eventually.
 */
#include "entry/Frmnewest.h"

#include "entry/frmShoPic.h"
#include "support/entry_fakes.h"
#include "support/ui_form_driver.h"
#include "ui/calculator_key.h"
#include "ui/numeric_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using Writes = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the counters start from zero there. A test
// that opens more than one form carries the members from one to the next and has to reset what
// matters.
class FrmnewestTest : public ::testing::Test {
protected:
    std::unique_ptr<Frmnewest> open(std::int16_t checkFlags)
    {
        estimate.CheckFlags = checkFlags;
        FormServices services;
        services.calcPaste = &calcPaste;
        services.showStatus = [this](std::string_view text, int) { status = std::string(text); };
        auto form = std::make_unique<Frmnewest>(estimate, screens, skipEstimateSave, services);
        form->load();
        // Focus checks need an active window. This is an EXPECT because an ASSERT cannot stand in
        // a function that returns a value.
        EXPECT_TRUE(test::showActive(*form));
        return form;
    }
    static void type(QLineEdit* box, const char* keys)
    {
        box->setFocus();
        QTest::keyClicks(box, keys);
    }
    static void tab(QWidget* from) { QTest::keyClick(from, Qt::Key_Tab); }

    EstimateRecord estimate;
    test::TestScreens screens;
    int skipEstimateSave = 0;
    int calcPaste = 0;
    std::string status;
};

TEST_F(FrmnewestTest, CaptionsAndTheRowsThePlanTypeDisables)
{
    auto form = open(PlanTypeFlags::Crawl1Story | PlanTypeFlags::DetachedGarage | PlanTypeFlags::AttachedCarport);
    EXPECT_EQ(form->windowTitle(), "Preliminary Roof & Gable Measurements");
    EXPECT_EQ(form->lblfootage(0)->text(), "Square Footage of Detatched Garage:");
    EXPECT_EQ(form->lblfootage(7)->text(), "Roof overhang in inches:");
    EXPECT_EQ(form->lblfootage(8)->text(), "Total number of gables from all elevations:");
    // With this mix of flags rows 1 and 3 are off, label and box alike, and rows 4 to 8 stay on.
    const std::array<bool, 9> enabled{true, false, true, false, true, true, true, true, true};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(form->txtfootage(k)->isEnabled(), enabled[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(form->lblfootage(k)->isEnabled(), enabled[static_cast<std::size_t>(k)]) << k;
    }
    EXPECT_TRUE(form->cmdOK()->isEnabled());
    EXPECT_EQ(calcPaste, 1);
    EXPECT_EQ(status, " TAB or SHIFT+TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit");
    EXPECT_TRUE(form->txtfootage(0)->hasFocus());
}

TEST_F(FrmnewestTest, BoxesTakeDigitsUpToTheirRowsLength)
{
    auto form = open(PlanTypeFlags::Crawl1Story);
    // The letter, minus, point and space are dropped, leaving 123456, and the limit of five cuts
    // that to 12345. Box 4 takes two digits, so 123 becomes 12.
    type(form->txtfootage(0), "12a-3.4 56");
    EXPECT_EQ(form->txtfootage(0)->text(), "12345");
    type(form->txtfootage(4), "123");
    EXPECT_EQ(form->txtfootage(4)->text(), "12");
    QTest::keyClick(form->txtfootage(4), Qt::Key_Backspace);
    EXPECT_EQ(form->txtfootage(4)->text(), "1");
}

TEST_F(FrmnewestTest, TabThroughTheGablePromptsThenOk)
{
    auto form = open(PlanTypeFlags::Crawl1Story);
    // Boxes 1 to 3 are left out: with Crawl1Story alone OK comes on at the end without them.
    const std::vector<std::pair<int, const char*>> rows{{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "16"}};
    for (const auto& [k, text] : rows) {
        type(form->txtfootage(k), text);
        tab(form->txtfootage(k));
    }
    QLineEdit* gables = form->txtfootage(8);
    ASSERT_TRUE(gables->hasFocus());
    EXPECT_FALSE(form->cmdOK()->isEnabled()) << "box 8 was left empty so far";

    // The count in box 8 starts a series of prompts in the same box: 2 gables ask for the span of
    // #2, then of #1. Tab and Enter both take a span, and the last one sends the focus to OK.
    QTest::keyClicks(gables, "2");
    tab(gables);
    EXPECT_TRUE(test::eventually([&] { return gables->hasFocus(); }));
    EXPECT_EQ(form->lblfootage(8)->text(), " Enter the span of gable #2 W/O overhang:");
    EXPECT_EQ(gables->text(), "0");
    // The 0 has to be selected before the typing goes on, or 30 would be added to it and not
    // replace it.
    EXPECT_TRUE(test::eventually([&] { return gables->selectedText() == "0"; }));
    QTest::keyClicks(gables, "30");
    QTest::keyClick(gables, Qt::Key_Return);
    EXPECT_TRUE(test::eventually([&] { return gables->hasFocus(); }));
    EXPECT_EQ(form->lblfootage(8)->text(), " Enter the span of gable #1 W/O overhang:");
    QTest::keyClicks(gables, "24");
    tab(gables);
    EXPECT_TRUE(test::eventually([&] { return form->cmdOK()->hasFocus(); }));
    // Box 8 ends up showing the last span, not the number of gables, so its text cannot be read as
    // the count any more.
    EXPECT_EQ(gables->text(), "24");
    EXPECT_TRUE(form->cmdOK()->isEnabled());

    QTest::keyClick(form->cmdOK(), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    // Box 51 is the gable area: at a pitch of 6 in 12 a span of 30 gives 15 x 7.5 = 112.5 and a
    // span of 24 gives 12 x 6 = 72, in all 184.5; adding 0.5 and dropping the fraction makes 185.
    EXPECT_EQ(test::preliminaryEntries(screens), (Writes{"list 33 = 1", "box 46 = 189", "box 47 = 1963", "box 25 = 1500", "box 34 = 0",
                                      "box 36 = 0", "tag 36 = 0", "box 51 = 185"}));
    EXPECT_EQ(estimate.Specs.EaveFeet, 100);
    EXPECT_EQ(skipEstimateSave, 0);
}

TEST_F(FrmnewestTest, AltKInTheLastSpanStoresItBeforeOk)
{
    auto form = open(PlanTypeFlags::Crawl1Story);
    for (const auto& [k, text] : std::vector<std::pair<int, const char*>>{{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "16"}}) {
        type(form->txtfootage(k), text);
        tab(form->txtfootage(k));
    }
    QLineEdit* gables = form->txtfootage(8);
    ASSERT_TRUE(gables->hasFocus());
    QTest::keyClicks(gables, "1");
    QTest::keyClick(gables, Qt::Key_Return);
    EXPECT_TRUE(test::eventually([&] { return gables->hasFocus(); }));
    QTest::keyClicks(gables, "30");
    // The span is typed but not yet taken by Tab or Enter when the shortcut arrives. It belongs to
    // the only gable, so box 51 would lack the whole area if OK ran first.
    QTest::keyClick(gables, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(test::eventually([&] { return !form->isVisible(); }));
    EXPECT_EQ(screens.box(51).text, "113") << "15 x 7.5 + 0.5: the span typed last is in";
}

// OK is enabled at open; the press that moves the focus out of box 0 must not take it away,
// and the empty boxes read 0. Once a box was left for another box, an empty one keeps OK off.
TEST_F(FrmnewestTest, OkPressedBeforeAnyBoxIsLeftWritesZerosAndCloses)
{
    const Writes zeros{"list 33 = 0", "box 46 = 0", "box 47 = 0", "box 25 = 0", "box 34 = 0",
                       "box 36 = 0", "tag 36 = 0", "box 51 = 0"};
    // The three ways differ in focus: a click takes it from box 0 with the press, the mouse over
    // the button moves it there before the press, and Alt+K starts while box 0 still has it.
    enum class Press { Click, MouseOverThenClick, AltK };
    for (const Press press : {Press::Click, Press::MouseOverThenClick, Press::AltK}) {
        SCOPED_TRACE(static_cast<int>(press));
        screens = test::TestScreens{};
        // The 7 is there to be overwritten: the 0 expected below then proves that OK wrote the
        // field.
        estimate.Specs.EaveFeet = 7;
        auto form = open(PlanTypeFlags::Crawl1Story);
        ASSERT_TRUE(form->txtfootage(0)->hasFocus());
        ASSERT_TRUE(form->cmdOK()->isEnabled());
        if (press == Press::AltK) {
            QTest::keyClick(form->txtfootage(0), Qt::Key_K, Qt::AltModifier);
        } else {
            if (press == Press::MouseOverThenClick) {
                QTest::mouseMove(form->cmdOK());
                EXPECT_TRUE(test::eventually([&] { return form->cmdOK()->hasFocus(); }));
                EXPECT_TRUE(form->cmdOK()->isEnabled());
            }
            QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        }
        EXPECT_TRUE(test::eventually([&] { return !form->isVisible(); }));
        EXPECT_EQ(test::preliminaryEntries(screens), zeros);
        EXPECT_EQ(estimate.Specs.EaveFeet, 0);
        EXPECT_EQ(skipEstimateSave, 0);
    }
}

TEST_F(FrmnewestTest, OkAtOpenRefusesAPastedNegativeAndAfterALeaveWaitsForEveryBox)
{
    {
        auto form = open(PlanTypeFlags::Crawl1Story);
        form->txtfootage(0)->setText("-2000");
        // Qt sends textEdited only for a user's edits, so setText alone would not look like one to
        // the form.
        emit form->txtfootage(0)->textEdited("-2000");
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(test::eventually([&] { return form->txtfootage(0)->hasFocus(); }));
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(test::preliminaryEntries(screens), test::preliminaryEntries(test::TestScreens{}));
        form->cmdCANCEL()->click();
    }
    skipEstimateSave = 0;
    auto form = open(PlanTypeFlags::Crawl1Story);
    type(form->txtfootage(0), "1500");
    // Leaving box 0 for another box starts the check for empty boxes. From here both the mouse and
    // Alt+K have to be ignored.
    tab(form->txtfootage(0));
    EXPECT_FALSE(form->cmdOK()->isEnabled());
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    QTest::keyClick(form->txtfootage(1), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(test::preliminaryEntries(screens), test::preliminaryEntries(test::TestScreens{}));
}

TEST_F(FrmnewestTest, OkGivesTheFocusToAPastedNegativeAndWritesNothing)
{
    auto form = open(PlanTypeFlags::Crawl1Story);
    // The calculator's transfer writes unfiltered, as a user's edit.
    form->txtfootage(5)->setFocus();
    form->txtfootage(5)->setText("-100");
    emit form->txtfootage(5)->textEdited("-100");
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(test::eventually([&] { return form->txtfootage(5)->hasFocus(); }));
    EXPECT_EQ(test::preliminaryEntries(screens), test::preliminaryEntries(test::TestScreens{}));
    // Box 5 is the one that fills EaveFeet, so -100 here would mean that OK stored the value
    // before refusing it.
    EXPECT_EQ(estimate.Specs.EaveFeet, 0);
}

TEST_F(FrmnewestTest, EscCancelsAndWritesNothing)
{
    auto form = open(PlanTypeFlags::Crawl1Story);
    type(form->txtfootage(0), "1500");
    QTest::keyClick(form->txtfootage(0), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(skipEstimateSave, -1);
    EXPECT_EQ(test::preliminaryEntries(screens), test::preliminaryEntries(test::TestScreens{}));
}

TEST_F(FrmnewestTest, DoubleClickOnPitchOrOverhangShowsTheViewer)
{
    auto form = open(PlanTypeFlags::Crawl1Story);
    for (int k : {4, 7}) {
        SCOPED_TRACE(k);
        bool shown = false;
        test::whenModalShown([&](QWidget* viewer) {
            auto* picture = qobject_cast<frmShoPic*>(viewer);
            ASSERT_NE(picture, nullptr);
            shown = true;
            EXPECT_EQ(picture->windowTitle(), "Quorvant Tutorial Viewer");
            EXPECT_TRUE(picture->pctVIEW(0)->isVisible());
            // Enter closes the viewer for box 4 and Escape for box 7, and neither key may reach
            // the form behind it.
            QTest::keyClick(picture, k == 4 ? Qt::Key_Return : Qt::Key_Escape);
        });
        QTest::mouseDClick(form->txtfootage(k), Qt::LeftButton);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(form->isVisible());
    }
    // Any viewer that opened would be found and closed here, so the test cannot hang.
    bool other = false;
    QTimer::singleShot(200, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<frmShoPic*>(window); viewer && viewer->isVisible()) {
                other = true;
                viewer->cmdDONE()->click();
            }
    });
    QTest::mouseDClick(form->txtfootage(5), Qt::LeftButton);
    // The wait of 300 ms covers the timer's 200 ms, so the timer has fired while the variables it
    // captures by reference still exist.
    QTest::qWait(300);
    EXPECT_FALSE(other) << "the other boxes open nothing";
}

TEST_F(FrmnewestTest, CalculatorOnAltF2ButBox8AndOnTheRightClickEverywhere)
{
    std::vector<QWidget*> opened;
    auto form = open(PlanTypeFlags::Crawl1Story);
    // In place of the calculator the form installed.
    ui::setCalculatorOpener(form.get(), [&opened](QWidget* field, ui::CalculatorPaste) { opened.push_back(field); });
    QTest::keyClick(form->txtfootage(0), Qt::Key_F2, Qt::AltModifier);
    form->txtfootage(8)->setFocus();
    QTest::keyClick(form->txtfootage(8), Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(opened, (std::vector<QWidget*>{form->txtfootage(0)})) << "no calculator key on box 8";
    // The context menu event is built by hand, because a right click sent by QTest yields only the
    // mouse press and release.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), form->txtfootage(8)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form->txtfootage(8), &rightClick);
    EXPECT_EQ(opened.back(), form->txtfootage(8));
    EXPECT_EQ(calcPaste, 1) << "a calculator result may be pasted into a box";
}

}  // namespace
}  // namespace qv

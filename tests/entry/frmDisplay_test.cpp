/*
 * Shows the specification screens in a real window and checks that widgets and the SpecScreens
 * model stay in step in both directions. The fixture's open installs the call log, loads the
 * shipped data, builds the form over the model and shows it, so a test calls it first. Clicks and
 * keys go into the widgets and are read back from the model; program changes go into the model and
 * are read back from the widgets. HandlerLog records the handler calls and so shows whether a
 * change was raised once or twice.
 */
#include "entry/frmDisplay.h"

#include "entry/screen_paging.h"
#include "support/screens_fixtures.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"
#include "ui/help_viewer.h"
#include "ui/numeric_box.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace qv {
namespace {

// The framework builds a new fixture for each test, so the model, the log and the counters start
// fresh.
class FrmDisplay : public ::testing::Test {
protected:
    void open(const SpecScreensLoadRequest& request = test::newEstimateRequest())
    {
        // Installed ahead of the load, so the log may already hold entries when open returns.
        // Tests that compare calls clear it first.
        log.install(screens);
        test::loadShipped(screens, estimate, request);
        FormServices services;
        services.showStatus = [this](std::string_view text, int mode) {
            status.push_back(std::string(text) + " mode " + std::to_string(mode));
        };
        services.calcPaste = &calcPaste;
        form = std::make_unique<frmDisplay>(screens, services);
        form->load();
        // Widgets report themselves visible only inside a shown window, so the visibility checks
        // depend on this.
        ASSERT_TRUE(test::showActive(*form));
    }
    template <class Widget>
    Widget* control(const std::string& name)
    {
        return test::findControl<Widget>(*form, name);
    }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }

    // Every line widget as the model says, at its line's top.
    void expectWidgetsAsTheModel()
    {
        for (int k = 0; k < SpecLineCount; ++k) {
            SCOPED_TRACE("line " + std::to_string(k));
            // Positions are kept in twips and go through the form's own conversion, so rounding to
            // pixels is the same on both sides.
            const int top = ui::twipsToPixels(screens.line(k).top);
            QLabel* label = form->lineLabel(k);
            EXPECT_EQ(label->isVisible(), screens.line(k).visible);
            EXPECT_EQ(label->y(), top);
            EXPECT_EQ(label->x(), ui::twipsToPixels(90));
            const SpecControlRef ref = screens.controlOfLine(k);
            QWidget* widget = form->lineControl(ref);
            const bool list = ref.array == SpecControl::PickList;
            const bool visible = list ? screens.list(ref.index).visible : screens.box(ref.index).visible;
            EXPECT_EQ(widget->isVisible(), visible);
            EXPECT_EQ(widget->y(), top);
            // Girder boxes 9 to 13 in the second column.
            const int left = list ? 5836 : ref.index >= 9 && ref.index <= 13 ? 6850 : 5850;
            EXPECT_EQ(widget->x(), ui::twipsToPixels(left));
            if (const auto joist = screens.joistBoxOfLine(k)) {
                QWidget* joistBox = form->lineControl({SpecControl::JoistBox, *joist});
                EXPECT_EQ(joistBox->isVisible(), screens.joistBox(*joist).visible);
                EXPECT_EQ(joistBox->y(), top);
                EXPECT_EQ(joistBox->x(), ui::twipsToPixels(6850));
            }
        }
        EXPECT_EQ(control<QLabel>("PageLabel")->text().toStdString(), screens.PageLabel);
        EXPECT_EQ(button("cmdDISP1")->isEnabled(), screens.NextEnabled);
        EXPECT_EQ(button("cmdDISP2")->isEnabled(), screens.PrevEnabled);
        EXPECT_EQ(button("cmdDISP3")->isEnabled(), screens.PrintEnabled);
        EXPECT_EQ(button("cmdDOROOF")->isVisible(), screens.RoofVisible);
        // The button's place is compared only while it is shown, since a hidden one need not have
        // been moved.
        if (screens.RoofVisible) {
            EXPECT_EQ(button("cmdDOROOF")->x(), ui::twipsToPixels(screens.RoofLeft));
        }
        EXPECT_EQ(control<QLabel>("Label1")->isVisible(), screens.Label1Visible);
        EXPECT_EQ(control<QLabel>("lblc1")->isVisible(), screens.GirderHeadingsVisible);
    }

    // Saves the form's picture when QV_SCREEN_GRABS names a folder.
    void grab(const std::string& name)
    {
        const char* folder = std::getenv("QV_SCREEN_GRABS");
        if (folder == nullptr)
            return;
        QDir().mkpath(QString::fromUtf8(folder));
        form->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
    }

    SpecScreens screens;
    EstimateRecord estimate;
    int calcPaste = 0;
    test::HandlerLog log;
    std::vector<std::string> status;
    // Declared last so that it is destroyed first, while the model, the log and the status list it
    // refers to still exist.
    std::unique_ptr<frmDisplay> form;
};

TEST_F(FrmDisplay, ElevenScreensForwardAndBackShowExactlyTheirLinesAtTheirTops)
{
    open();
    EXPECT_EQ(form->windowTitle().toStdString(), SpecScreensCaption("SMITH", "A-100"));
    ASSERT_FALSE(status.empty()) << "the status line is written on show";
    for (const std::string& text : status)
        EXPECT_EQ(text, std::string(frmDisplay::StatusText) + " mode 0");
    EXPECT_EQ(calcPaste, 1) << "the calculator pastes into the screens";
    for (int screen = 0; screen < ScreenCount; ++screen) {
        SCOPED_TRACE("screen index " + std::to_string(screen));
        // The first screen is already shown by open, so no click comes before index 0 is checked.
        if (screen > 0)
            QTest::mouseClick(button("cmdDISP1"), Qt::LeftButton);
        ASSERT_EQ(screens.CurrentScreen, screen);
        expectWidgetsAsTheModel();
        // Names count from 1 with two digits: index 8 gives screen-09 and index 9 gives screen-10,
        // so the files sort in screen order.
        grab("screen-" + std::string(screen < 9 ? "0" : "") + std::to_string(screen + 1));
    }
    // Starts one below the last index, because the forward loop ended on the last screen and the
    // first click back leaves it.
    for (int screen = ScreenCount - 2; screen >= 0; --screen) {
        SCOPED_TRACE("back to screen index " + std::to_string(screen));
        QTest::mouseClick(button("cmdDISP2"), Qt::LeftButton);
        ASSERT_EQ(screens.CurrentScreen, screen);
        expectWidgetsAsTheModel();
    }
}

TEST_F(FrmDisplay, EveryCaptionFitsItsLabel)
{
    open();
    for (int screen = 0; screen < ScreenCount; ++screen) {
        // Setting the index alone moves nothing; ShowScreen then lays out the lines of that
        // screen. This reaches every screen without relying on the buttons.
        screens.CurrentScreen = screen;
        ShowScreen(screens, 0);
        for (int k = 0; k < SpecLineCount; ++k) {
            QLabel* label = form->lineLabel(k);
            if (!label->isVisible())
                continue;
            EXPECT_EQ(label->text().toStdString(), trimBlanks(screens.specLines()[static_cast<std::size_t>(k)].LineCaption));
            // Measured with the label's own font, so a caption wider than its label, which would
            // be cut off, fails here.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << "line " << k;
        }
    }
}

TEST_F(FrmDisplay, TheSecondGirderColumnsLabelsCoverTheFirstColumns)
{
    open();
    screens.CurrentScreen = GirderScreen;
    ShowScreen(screens, 0);
    for (int k = 23; k <= 27; ++k) {
        QLabel* first = form->lineLabel(k);
        QLabel* second = form->lineLabel(k + 5);
        // The pairs are five lines apart, 23 with 28 up to 27 with 32, and share one rectangle.
        // The upper label therefore needs a filled background, or the lower caption would show
        // through.
        ASSERT_EQ(first->geometry(), second->geometry());
        EXPECT_TRUE(second->autoFillBackground()) << "opaque";
        // childAt takes a point in the parent's coordinates, as geometry gives it, and returns the
        // topmost child there.
        const QWidget* onTop = first->parentWidget()->childAt(first->geometry().center());
        EXPECT_EQ(onTop, second) << "line " << k + 5 << " lies over line " << k;
    }
}

TEST_F(FrmDisplay, TypingAndChoosingReachTheScreensOnceEach)
{
    open();
    QTest::mouseClick(button("cmdDISP1"), Qt::LeftButton);  // exterior walls, line 13
    auto* walls = control<ui::NumericBox>("TxtDisp(0)");
    walls->setFocus();
    EXPECT_EQ(screens.focused(), (SpecControlRef{SpecControl::Box, 0}));
    log.calls.clear();
    QTest::keyClicks(walls, "1883456");
    EXPECT_EQ(walls->text(), "18834") << "five typed characters";
    EXPECT_EQ(screens.box(0).text, "18834");
    // Seven keys are typed but five changes logged: the two refused characters must not reach the
    // handlers.
    EXPECT_EQ(log.calls, (std::vector<std::string>(5, "Change 0")));

    // List 0 belongs to the first screen, so the form has to go back before its list can take the
    // focus.
    QTest::mouseClick(button("cmdDISP2"), Qt::LeftButton);
    auto* grade = control<QComboBox>("combo1(0)");
    grade->setFocus();
    log.calls.clear();
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_EQ(screens.list(0).selection, 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Click 0 visible"}));
    EXPECT_EQ(grade->currentText(), "#2 SPF");
}

TEST_F(FrmDisplay, TheProgramsChangesShowWithoutRaisingAnythingTwice)
{
    open();
    log.calls.clear();
    screens.setBoxText(0, "-32768");
    screens.setSelection(0, 3);
    screens.setJoistText(2, "14");
    // If a widget sent its new value back to the model, one of these calls would be logged a
    // second time.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Change 0", "Click 0 visible", "JoistChange 2"}));
    // The typing limit of five characters does not apply to texts set by the program: this one has
    // six.
    EXPECT_EQ(control<ui::NumericBox>("TxtDisp(0)")->text(), "-32768") << "a program text shows whole";
    EXPECT_EQ(control<QComboBox>("combo1(0)")->currentIndex(), 3);
    EXPECT_EQ(control<ui::NumericBox>("TxtDispJoist(2)")->text(), "14");

    screens.setListEnabled(1, false);
    EXPECT_FALSE(control<QComboBox>("combo1(1)")->isEnabled());
    screens.setLineEnabled(2, false);
    ShowScreen(screens, 0);
    EXPECT_FALSE(form->lineLabel(2)->isVisible()) << "a line not in use is hidden whole";
    EXPECT_FALSE(control<QComboBox>("combo1(2)")->isVisible());
}

TEST_F(FrmDisplay, AMoveToAScreenStartingWithAListPutsTheFocusOnIt)
{
    open();
    button("cmdDISP1")->setFocus();
    QTest::mouseClick(button("cmdDISP1"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), control<QComboBox>("combo1(7)"));
    EXPECT_EQ(screens.focused(), (SpecControlRef{SpecControl::PickList, 7}));
    // A box at the start does not draw the focus as a list does. The model must then report no
    // focused control, and not the list of the screen just left.
    QTest::mouseClick(button("cmdDISP1"), Qt::LeftButton);  // screen index 2 starts with a box
    EXPECT_EQ(QApplication::focusWidget(), button("cmdDISP1")) << "the focus stays on the button pressed";
    EXPECT_EQ(screens.focused(), std::nullopt);
}

TEST_F(FrmDisplay, TabRunsThroughTheLinesInOrderEachJoistBoxAfterItsBox)
{
    open();
    screens.CurrentScreen = 6;  // joist bays of the first floor, lines 51 to 55
    ShowScreen(screens, 0);
    auto* first = control<ui::NumericBox>("TxtDisp(26)");
    first->setFocus();
    const std::vector<std::string> expected{"TxtDispJoist(0)", "TxtDisp(27)", "TxtDispJoist(1)", "TxtDisp(28)"};
    for (const std::string& name : expected) {
        // Each Tab goes to the widget that has the focus at that moment, so one wrong step also
        // shifts the comparisons after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
}

TEST_F(FrmDisplay, ControlsCarryTheirLinesHelpNumbers)
{
    open();
    EXPECT_EQ(ui::helpContextOf(control<QComboBox>("combo1(0)")), 1000);
    EXPECT_EQ(ui::helpContextOf(control<ui::NumericBox>("TxtDisp(26)")), 1051);
    EXPECT_EQ(ui::helpContextOf(control<ui::NumericBox>("TxtDispJoist(0)")), 1051);
}

TEST_F(FrmDisplay, NextAndPrevPageAndEscPressesExit)
{
    open();
    int exits = 0;
    form->onExit = [&] { ++exits; };
    // Qt animates an access key's click for 100 ms before it arrives.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // The wait has to outlast the 100 ms animation, or the screen index would be read before the
    // click has arrived.
    QTest::qWait(250);
    EXPECT_EQ(screens.CurrentScreen, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    QTest::qWait(250);
    EXPECT_EQ(screens.CurrentScreen, 0);
    // Escape is checked without a wait, and the count also shows that the two paging keys before
    // it did not call onExit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace qv

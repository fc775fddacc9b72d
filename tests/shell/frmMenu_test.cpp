// The main menu driven on the offscreen platform: panels, key letters, Esc, the status
// line, the clock, Exit and the common frame of a flow.
#include "shell/frmMenu.h"

#include "shell/frmCalc.h"
#include "shell/frmMbox.h"
#include "shell/program.h"
#include "shell/qt_main.h"
#include "shell/status_line.h"
#include "refdata/frmMatDefault.h"
#include "support/menu_on_folder.h"
#include "support/refdata_builders.h"
#include "support/scratch_folder.h"
#include "support/ui_form_driver.h"
#include "ui/colours.h"
#include "ui/help_viewer.h"
#include "ui/numeric_box.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qv {
namespace {

// The part of the key help that all panels share; the letters of the panel go in front of it.
const std::string KeysHelp = "or TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit";

// The status label shows the key help trimmed: keyHelp(" N,E,X ") shows as "N,E,X or ...".
std::string keyHelp(const std::string& letters) { return letters.substr(1) + KeysHelp; }

// A flow source for buttons that do nothing.
MenuFlow noFlow(MenuAction) { return {}; }

// A fresh program state and a menu shown and active, as Main shows it; folder, when given,
// is the working folder.
struct ShownMenu : test::MainMenuShown {
    // The actions whose flows were run, in the order they ran.
    std::vector<MenuAction> flowsRun;
    // The reply to each question the menu asks. It is No at first, so a test that presses Exit has
    // to choose Yes before the program ends.
    MessageButton answer = MessageButton::No;
    bool ended = false;

    // The answers, the flows and the end of the program are all replaced before show, so the menu
    // is under the test's control from its first event.
    explicit ShownMenu(std::unique_ptr<DataFolder> folder = nullptr)
    {
        // The lambda reads answer at the time of each question, so a test can change it between
        // two key presses.
        answerOf = [this](const std::string&) { return answer; };
        // Every flow is built here: it records itself.
        menu.setFlowSource([this](MenuAction action) -> MenuFlow {
            // The action is copied into the flow, which runs after the source has returned and its
            // parameter is gone.
            return [this, action](Program&, frmMenu&) { flowsRun.push_back(action); };
        });
        // Ending just sets a flag, so the menu is still there to be examined after a Yes.
        menu.setEndProgram([this] { ended = true; });
        show(std::move(folder));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QPushButton* button(MenuPanel panel, int index) const { return menu.menuButton(panel, index); }
    std::string status() const { return ui::toLatin1(menu.lblMessage()->text()); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(typingTarget(), key, modifiers);
    }
    void typeChar(char c) { QTest::keyClicks(typingTarget(), QString(QChar(c))); }
    // Opens a sub-menu as the user does: its letter on the Main panel, then Enter.
    void open(MenuPanel panel)
    {
        // The panel values start at 1 for Main, which has no letter to open it: Print is 4, so
        // index 3 gives p. The letter works from the Main panel and merely moves the focus, so
        // Return must follow to press the button.
        const char letters[] = {0, 'e', 'c', 'p', 'u'};
        typeChar(letters[static_cast<int>(panel) - 1]);
        key(Qt::Key_Return);
    }
    // Every panel is compared, so the result is false when a second panel is visible as well as
    // when the wanted one is hidden.
    bool onlyVisible(MenuPanel shown) const
    {
        for (MenuPanel panel : AllMenuPanels) {
            if (menu.panelBox(panel)->isVisible() != (panel == shown))
                return false;
        }
        return true;
    }
};

// The date and time labels still hold their design texts, because the clock first writes to them
// when its timer fires after 1001 milliseconds.
TEST(frmMenu, FirstShownWithEstimateMenuFocusedAndMainKeyHelp)
{
    ShownMenu shown;
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Main, 0));
    EXPECT_TRUE(shown.onlyVisible(MenuPanel::Main));
    EXPECT_EQ(keyHelp(" E,C,P,U,X "), shown.status());
    EXPECT_EQ("Date", ui::toLatin1(shown.menu.lblDate()->text()));
    EXPECT_EQ("time", ui::toLatin1(shown.menu.lblTime()->text()));
    EXPECT_EQ(1001, shown.menu.TimerClock()->interval());
    EXPECT_TRUE(shown.menu.TimerClock()->isActive());
    EXPECT_EQ(QString(12, ' ') + "Quorvant Material Estimator" + QString(12, ' '), shown.menu.windowTitle());
    EXPECT_TRUE(shown.menu.pctShadow()->isVisible());
    EXPECT_EQ(0x4080u, ui::backColour(shown.menu.pctShadow()));
}

// Each round ends with Esc back on the Main panel, which the next open needs because its letter
// belongs to a Main button. Return and Esc are tied to the default and the cancel button, and both
// must change with the panel.
TEST(frmMenu, EachPanelShowsItsButtonsTitleAndKeyHelp)
{
    struct Case {
        MenuPanel panel;
        std::string title;
        std::vector<std::string> captions;
        std::string keyHelp;
    } cases[] = {
        {MenuPanel::Estimate, "Estimate Menu ", {"Create &New", "&Edit Existing", "E&xit"}, " N,E,X "},
        {MenuPanel::Customer, "Customer Menu ", {"&Edit Customer", "Customer &List", "E&xit"}, " E,L,X "},
        {MenuPanel::Print, "Print Menu ",
         {"&Worksheets", "&Estimates", "Estimate &List", "&Customer List", "E&xit"}, " W,E,L,C,X "},
        {MenuPanel::Utility, "Utility Menu ",
         {"Company &Info", "Materia&l Defaults", "&Maintain Pricing", "Edit Waste Factors", "E&xit"}, " I,L,M,X "},
    };
    ShownMenu shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        shown.open(c.panel);
        EXPECT_TRUE(shown.onlyVisible(c.panel));
        EXPECT_EQ(c.title, ui::toLatin1(shown.menu.Label1()->text()));
        // The captions are compared with their ampersands, which mark the letter of the access
        // key.
        for (std::size_t i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(c.captions[i], ui::toLatin1(shown.button(c.panel, static_cast<int>(i))->text()));
        EXPECT_EQ(shown.focused(), shown.button(c.panel, 0));
        EXPECT_EQ(keyHelp(c.keyHelp), shown.status());
        EXPECT_EQ(shown.menu.defaultButton(), shown.button(c.panel, 0));
        EXPECT_EQ(shown.menu.cancelButton(), shown.button(c.panel, menuPanel(c.panel).exitButton));
        shown.key(Qt::Key_Escape);  // the panel's Exit
        EXPECT_TRUE(shown.onlyVisible(MenuPanel::Main));
        EXPECT_EQ("Main Menu ", ui::toLatin1(shown.menu.Label1()->text()));
        EXPECT_EQ(keyHelp(" E,C,P,U,X "), shown.status());
    }
    // Opening and leaving the sub-menus runs no flow and asks nothing; the question belongs to the
    // Exit of the Main panel.
    EXPECT_TRUE(shown.flowsRun.empty());
    EXPECT_TRUE(shown.requests.empty());
}

// A letter moves the focus in either case, upper or lower, and leaves the pressing to Return. The
// same letter means different buttons on different panels: e opens the Estimate panel from Main
// but goes to Edit Existing once there.
TEST(frmMenu, LettersMoveTheFocusAndEnterPresses)
{
    ShownMenu shown;
    shown.typeChar('x');
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Main, 4));
    EXPECT_TRUE(shown.requests.empty());
    shown.typeChar('P');
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Main, 2));
    EXPECT_TRUE(shown.onlyVisible(MenuPanel::Main));

    shown.open(MenuPanel::Estimate);
    shown.typeChar('e');
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Estimate, 1));
    shown.typeChar('n');
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Estimate, 0));
    EXPECT_TRUE(shown.flowsRun.empty());  // moved, not pressed
    shown.typeChar('q');                  // no such letter: nothing happens
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Estimate, 0));
    shown.key(Qt::Key_Return);
    EXPECT_EQ(std::vector<MenuAction>{MenuAction::CreateNew}, shown.flowsRun);
}

// Alt+C belongs to a button on the Main panel and to one on the Print panel, so the hidden one
// must not take it or make it ambiguous.
TEST(frmMenu, AccessKeysPressOnlyTheShownPanelsButtons)
{
    ShownMenu shown;
    shown.key(Qt::Key_P, Qt::AltModifier);  // "&Print Menu"
    // Qt presses a button from its access key with a short animation, so the click comes later and
    // has to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.onlyVisible(MenuPanel::Print); }, 2000));
    shown.key(Qt::Key_C, Qt::AltModifier);  // "&Customer List", not the hidden "&Customer Menu"
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.flowsRun.empty(); }, 2000));
    EXPECT_EQ(std::vector<MenuAction>{MenuAction::PrintCustomers}, shown.flowsRun);
    EXPECT_TRUE(shown.onlyVisible(MenuPanel::Print));
}

// The caption of this button has no ampersand and the key help lists no letter for it. The letters
// tried leave the focus on the first button, and Tab from Maintain Pricing reaches it.
TEST(frmMenu, EditWasteFactorsHasNoLetter)
{
    ShownMenu shown;
    shown.open(MenuPanel::Utility);
    for (char letter : {'e', 'w', 'f'}) {
        shown.typeChar(letter);
        EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Utility, 0));
    }
    shown.typeChar('m');
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Utility, 2));
    QTest::keyClick(shown.focused(), Qt::Key_Tab);
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Utility, 3));
}

TEST(frmMenu, MovingWithinAPanelKeepsTheKeyHelpUntilAClick)
{
    ShownMenu shown;
    // A text unlike the key help shows whether moving the focus rewrites the status line.
    shown.menu.showStatus("something else", 0);
    shown.key(Qt::Key_Tab);
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Main, 1));
    EXPECT_EQ("something else", shown.status());
    shown.open(MenuPanel::Print);  // a click clears MenuHelpShown
    EXPECT_EQ(keyHelp(" W,E,L,C,X "), shown.status());
}

// The same question is answered twice: No leaves the menu as it was with the focus on Exit, and
// Yes ends the program.
TEST(frmMenu, ExitAsksAndEndsOnYes)
{
    ShownMenu shown;
    shown.key(Qt::Key_Escape);  // Esc on the Main panel presses its Exit
    ASSERT_EQ(1u, shown.requests.size());
    EXPECT_EQ("2 Leave QUORVANT Program ? |End Program", shown.requests[0]);
    EXPECT_FALSE(shown.ended);
    EXPECT_TRUE(shown.onlyVisible(MenuPanel::Main));
    EXPECT_TRUE(shown.menu.pctShadow()->isVisible());
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Main, 4));

    shown.answer = MessageButton::Yes;
    shown.typeChar('x');
    shown.key(Qt::Key_Return);
    EXPECT_EQ(2u, shown.requests.size());
    EXPECT_TRUE(shown.ended);
    // The answer sits at index 1 of the program's own message string, where 6 stands for Yes.
    EXPECT_EQ('6', shown.program.MessageText[1]);
    EXPECT_FALSE(shown.program.customers.CustDbFile.isOpen());
    EXPECT_FALSE(shown.program.estimates.EstIxFile.isOpen());
}

TEST(frmMenu, ExitAnsweredNoLeavesTheStatusLineAsItWas)
{
    ShownMenu shown;
    shown.menu.showStatus("something else", 0);
    // Esc moves the focus to Exit as well as pressing it, and neither step may write over the
    // status text.
    shown.key(Qt::Key_Escape);
    ASSERT_EQ(1u, shown.requests.size());
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Main, 4));
    EXPECT_EQ("something else", shown.status());
    EXPECT_FALSE(shown.ended);
    // The click cleared MenuHelpShown: the next button entered writes the key help.
    shown.key(Qt::Key_Tab);
    // Exit is the last button of the panel, so Tab goes round to the first.
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Main, 0));
    EXPECT_EQ(keyHelp(" E,C,P,U,X "), shown.status());
}

TEST(frmMenu, ExitAnsweredYesUnloadsTheMenuByDefault)
{
    ShownMenu shown;
    // An empty function brings back the default ending, which unloads the menu instead of setting
    // the flag of ShownMenu.
    shown.menu.setEndProgram({});
    shown.answer = MessageButton::Yes;
    shown.menu.menuButton(MenuPanel::Main, 4)->click();
    EXPECT_FALSE(shown.menu.isVisible());
    EXPECT_FALSE(shown.menu.isLoaded());
}

// A flow runs with the panel, its shadow and the title hidden and the status label left visible;
// all of them come back afterwards with the focus on the button that was pressed. Two tags tell
// the flow what was chosen. The Existing tag is cleared when the flow returns, while the Estimate
// tag stays until the Print panel is left.
TEST(frmMenu, FlowRunsInsideTheCommonFrame)
{
    ShownMenu shown;
    bool panelHidden = false;
    std::string tagDuringFlow;
    shown.menu.setFlowSource([&](MenuAction action) -> MenuFlow {
        return [&, action](Program& program, frmMenu& menu) {
            shown.flowsRun.push_back(action);
            // The state is taken inside the flow, because everything is visible again by the time
            // the key press returns.
            panelHidden = !menu.panelBox(MenuPanel::Print)->isVisible() && !menu.pctShadow()->isVisible() &&
                          !menu.Label1()->isVisible() && menu.lblMessage()->isVisible();
            tagDuringFlow = program.shell.pctPrintMenuTag + "/" + program.shell.pctEstMenuTag;
        };
    });
    shown.open(MenuPanel::Print);
    shown.typeChar('e');
    shown.key(Qt::Key_Return);
    EXPECT_EQ(std::vector<MenuAction>{MenuAction::Estimates}, shown.flowsRun);
    EXPECT_TRUE(panelHidden);
    EXPECT_EQ("Estimate/Existing", tagDuringFlow);
    EXPECT_TRUE(shown.onlyVisible(MenuPanel::Print));
    EXPECT_TRUE(shown.menu.pctShadow()->isVisible());
    EXPECT_TRUE(shown.menu.Label1()->isVisible());
    EXPECT_EQ("Print Menu ", ui::toLatin1(shown.menu.Label1()->text()));
    EXPECT_EQ("", shown.program.shell.pctEstMenuTag);
    EXPECT_EQ("Estimate", shown.program.shell.pctPrintMenuTag);
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Print, 1));
    shown.key(Qt::Key_Escape);
    EXPECT_EQ("", shown.program.shell.pctPrintMenuTag);
}

TEST(frmMenu, UtilityFlowClearsTheStatusLineFirst)
{
    ShownMenu shown;
    // Starting from a text that is not empty makes the check fail if the flow never runs.
    std::string statusDuringFlow = "unset";
    shown.menu.setFlowSource([&](MenuAction) -> MenuFlow {
        return [&](Program&, frmMenu& menu) { statusDuringFlow = ui::toLatin1(menu.lblMessage()->text()); };
    });
    shown.open(MenuPanel::Utility);
    shown.typeChar('m');
    shown.key(Qt::Key_Return);
    EXPECT_EQ("", statusDuringFlow);
    EXPECT_EQ(keyHelp(" I,L,M,X "), shown.status());  // the key help again after the click
}

TEST(frmMenu, ButtonOfAFlowNotBuiltDoesNothing)
{
    ShownMenu shown;
    // The source returns an empty flow for every action. The menu then sets no tag and keeps the
    // panel and the focus where they were.
    shown.menu.setFlowSource(noFlow);
    shown.open(MenuPanel::Customer);
    shown.key(Qt::Key_Return);  // "&Edit Customer"
    EXPECT_TRUE(shown.onlyVisible(MenuPanel::Customer));
    EXPECT_EQ("", shown.program.shell.pctCustMenuTag);
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Customer, 0));
}

TEST(frmMenu, TheProgramsFlowsWorkOnTheMenusProgram)
{
    // Declared before the menu so that it is destroyed after it, and the folder outlasts the
    // program working in it.
    test::ScratchFolder scratch;
    ShownMenu shown(std::make_unique<DataFolder>(scratch.path()));
    shown.menu.setFlowSource({});  // the program's own flows
    shown.open(MenuPanel::Utility);
    shown.typeChar('m');
    shown.key(Qt::Key_Return);  // "&Maintain Pricing" in a folder without a price list
    // The folder is empty, so the flow stops at the missing price list. The message proves that
    // the flow looked in the folder given to this menu.
    EXPECT_EQ(std::vector<std::string>{"0 The price list file qvdata03.db was not found.|Quorvant Help Notice"},
              shown.requests);
    EXPECT_TRUE(shown.onlyVisible(MenuPanel::Utility));
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Utility, 2));
}

// After a flow's forms have closed the menu takes the keyboard back itself: nothing else
// activates it on a desktop without a window manager, nor on the offscreen platform.
TEST(frmMenu, AfterAFlowTheMenuIsActiveAndTakesTheKeys)
{
    test::ScratchFolder scratch;
    // These two files give the material defaults editor what it needs to open, so there is a form
    // whose closing can be tested.
    scratch.write("QVdata01.idx", test::specLineFile({{"Framing Grade: ", "C:00"}}));
    scratch.write("QVdata02.idx", test::pickListFile({{0, "#2 SYP", -1}}));
    ShownMenu shown(std::make_unique<DataFolder>(scratch.path()));
    shown.menu.setFlowSource({});
    // Esc in the editor raises a question, and Yes lets it close.
    shown.answer = MessageButton::Yes;  // "Cancel ... ?"
    bool editorShown = false;
    test::whenModalShown([&](QWidget* form) {
        editorShown = qobject_cast<frmMatDefault*>(form) != nullptr;
        if (form)
            QTest::keyClick(form, Qt::Key_Escape);
    });
    shown.open(MenuPanel::Utility);
    shown.typeChar('l');
    shown.key(Qt::Key_Return);  // "Materia&l Defaults", cancelled
    // Without the editor there was no other form to take the keyboard away, and the checks below
    // would prove nothing.
    ASSERT_TRUE(editorShown);
    ASSERT_EQ(1u, shown.requests.size());
    // QTRY_ macros would end a GoogleTest test silently: wait with qWaitFor.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &shown.menu; }, 2000));
    // The next key goes straight to the focused widget, which must therefore exist and be the
    // right one.
    ASSERT_EQ(shown.focused(), shown.button(MenuPanel::Utility, 1));
    QTest::keyClicks(shown.focused(), "m");
    EXPECT_EQ(shown.focused(), shown.button(MenuPanel::Utility, 2));
    EXPECT_EQ(keyHelp(" I,L,M,X "), shown.status());
}

// The readings cover the edges of the twelve-hour clock: hour 0 shows as 12 am, hour 12 as 12 pm,
// and hour 23 as 11 pm. Month and day are padded to two digits, so March 7 gives 03-07.
TEST(frmMenu, ClockShowsDateAndTwelveHourTime)
{
    struct Case {
        ClockReading reading;
        const char* date;
        const char* time;
    } cases[] = {
        {{2001, 3, 7, 0, 5, 0}, "03-07-2001", "12:05:00am"},
        {{2026, 12, 19, 12, 0, 0}, "12-19-2026", "12:00:00pm"},
        {{2026, 12, 19, 23, 59, 59}, "12-19-2026", "11:59:59pm"},
    };
    ShownMenu shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        shown.menu.showClock(c.reading);
        EXPECT_EQ(c.date, ui::toLatin1(shown.menu.lblDate()->text()));
        EXPECT_EQ(c.time, ui::toLatin1(shown.menu.lblTime()->text()));
    }
}

TEST(frmMenu, ClockTicksAboutOnceASecond)
{
    ShownMenu shown;
    // The limit of 3000 milliseconds leaves room for a late tick of the 1001 millisecond timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.menu.lblDate()->text() != "Date"; }, 3000));
    EXPECT_EQ(10, shown.menu.lblDate()->text().size());
    // Ten characters, as in 12:05:00am, are required at whatever time the test runs, so an hour
    // below ten has to fill two places.
    EXPECT_EQ(10, shown.menu.lblTime()->text().size());
}

// One frame is lit at a time: Tab must darken the frame it leaves to 0x40 and light the next to
// 0xE0FFFF.
TEST(frmMenu, FrameLightsWithTheFocusAndIdlesAfterAClick)
{
    ShownMenu shown;
    EXPECT_EQ(0xE0FFFFu, ui::backColour(shown.menu.menuFrame(MenuPanel::Main, 0)));
    EXPECT_EQ(0x40u, ui::backColour(shown.menu.menuFrame(MenuPanel::Main, 1)));
    shown.key(Qt::Key_Tab);
    EXPECT_EQ(0x40u, ui::backColour(shown.menu.menuFrame(MenuPanel::Main, 0)));
    EXPECT_EQ(0xE0FFFFu, ui::backColour(shown.menu.menuFrame(MenuPanel::Main, 1)));
}

// The frame goes through three colours: 0xE0FFFF with the focus, 0xFFFF while the mouse button is
// down, and 0x40 after the release. It stays dark although the button keeps the focus, and lights
// again when the focus leaves and comes back.
TEST(frmMenu, ClickOnAFocusedButtonLeavesItsFrameIdleUntilItsFocusReturns)
{
    ShownMenu shown;
    shown.menu.setFlowSource(noFlow);  // "&Edit Customer" does nothing: the focus stays
    shown.open(MenuPanel::Customer);
    QPushButton* editCustomer = shown.button(MenuPanel::Customer, 0);
    QLabel* frame = shown.menu.menuFrame(MenuPanel::Customer, 0);
    ASSERT_EQ(shown.focused(), editCustomer);
    EXPECT_EQ(0xE0FFFFu, ui::backColour(frame));
    // Press and release are sent apart, because the colour in between would be gone after a full
    // click.
    QTest::mousePress(editCustomer, Qt::LeftButton);
    EXPECT_EQ(0xFFFFu, ui::backColour(frame));
    QTest::mouseRelease(editCustomer, Qt::LeftButton);
    EXPECT_EQ(shown.focused(), editCustomer);
    EXPECT_EQ(0x40u, ui::backColour(frame));
    shown.key(Qt::Key_Tab);
    shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(shown.focused(), editCustomer);
    EXPECT_EQ(0xE0FFFFu, ui::backColour(frame));
}

TEST(frmMenu, MouseOverAButtonGivesItTheFocus)
{
    ShownMenu shown;
    QPushButton* print = shown.button(MenuPanel::Main, 2);
    QTest::mouseMove(print, QPoint(5, 5));
    QTest::mouseMove(print, QPoint(10, 10));
    // The wait allows for a focus change that arrives after the mouse events have been sent.
    EXPECT_TRUE(test::eventually([&] { return print->hasFocus(); }));
    EXPECT_EQ(0xE0FFFFu, ui::backColour(shown.menu.menuFrame(MenuPanel::Main, 2)));
    EXPECT_EQ(0x40u, ui::backColour(shown.menu.menuFrame(MenuPanel::Main, 0)));
    EXPECT_TRUE(shown.onlyVisible(MenuPanel::Main));  // moved, not pressed
}

TEST(frmMenu, StatusLineModesReachTheLabel)
{
    ShownMenu shown;
    shown.menu.showStatus("Printing", 0);
    shown.menu.showStatus("Page 2", 2);
    const std::string sep(1, StatusSeparator);
    // Mode 2 keeps the text already on the left and puts its own after a separator. "Printing" has
    // 8 characters and 57 blanks bring it to 65, so the separator is at index 65; "Page 2" and 8
    // blanks fill the line to 80.
    const std::string line = "Printing" + std::string(57, ' ') + sep + "Page 2" + std::string(8, ' ');
    EXPECT_EQ(line, shown.status());
    EXPECT_EQ(0xB3, shown.menu.lblMessage()->text().at(65).unicode());  // code 179 as Latin-1
    // Mode 0 replaces the whole line, so an empty text also removes the part that mode 2 wrote.
    shown.menu.showStatus("", 0);
    EXPECT_EQ("", shown.status());
}

TEST(frmMenu, AltF2OpensTheCalculatorExceptOnTheUtilityPanel)
{
    ShownMenu shown;
    bool calculatorShown = false;
    // Set up before the key is sent, because the calculator is modal and the key press does not
    // return until Esc has closed it.
    test::whenModalShown([&](QWidget* form) {
        auto* calculator = qobject_cast<frmCalc*>(form);
        calculatorShown = calculator != nullptr;
        if (calculator)
            QTest::keyClick(calculator->pctKeyTrap(), Qt::Key_Escape);
    });
    shown.key(Qt::Key_F2, Qt::AltModifier);
    EXPECT_TRUE(calculatorShown);
    // The calculator writes its own help to the menu's status line, and the text is still there
    // after it has closed.
    EXPECT_EQ("F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", shown.status());

    shown.open(MenuPanel::Utility);
    shown.key(Qt::Key_F2, Qt::AltModifier);  // would block in a modal calculator
    EXPECT_EQ(keyHelp(" I,L,M,X "), shown.status());
    // F2 without Alt is tried as well and must leave the status line alone.
    shown.key(Qt::Key_F2);
    EXPECT_EQ(keyHelp(" I,L,M,X "), shown.status());
}

// The box stands in a plain window outside the menu, yet Alt+F2 in it opens the calculator and the
// help text goes to the menu's status line. The 8 typed there replaces the 3 in the box.
TEST(frmMenu, NumericBoxesOfAnyFormOpenTheCalculatorWithTheMenusStatusLine)
{
    ShownMenu shown;
    QWidget window;
    // The window owns the box and deletes it when the test ends.
    auto* box = new ui::NumericBox(&window);
    box->setText("3");
    shown.program.shell.CalcPaste = 1;  // as a form allowing the transfer sets it
    // A widget gets the keyboard focus only in an active window, so the test stops here if
    // activation fails.
    ASSERT_TRUE(test::showActive(window));
    box->setFocus();
    bool calculatorShown = false;
    test::whenModalShown([&](QWidget* form) {
        if (auto* calculator = qobject_cast<frmCalc*>(form)) {
            calculatorShown = true;
            QTest::keyClicks(calculator->pctKeyTrap(), "8");
            calculator->cmdleave(1)->click();  // "Transfer Result"
        }
    });
    QTest::keyClick(box, Qt::Key_F2, Qt::AltModifier);
    EXPECT_TRUE(calculatorShown);
    EXPECT_EQ("8", box->text().toStdString());
    EXPECT_EQ("F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", shown.status());
}

TEST(frmMenu, F1SaysPlainlyWhenTheHelpFileIsMissing)
{
    test::ScratchFolder scratch;
    ShownMenu shown(std::make_unique<DataFolder>(scratch.path()));
    // With no help file in the folder F1 asks through the message hook, so no viewer opens and
    // nothing has to be closed.
    shown.key(Qt::Key_F1);
    ASSERT_EQ(1u, shown.requests.size());
    EXPECT_EQ("0 The help file estimate.hlp is missing from the working folder.|Quorvant Help Notice",
              shown.requests[0]);
}

// The topic follows the panel that is open, here Print. The folder is the one named by
// QV_DIST_DIR, which has to contain the help file.
TEST(frmMenu, F1ShowsTheTopicOfThePanel)
{
    ShownMenu shown(std::make_unique<DataFolder>(QV_DIST_DIR));
    shown.open(MenuPanel::Print);
    QString title;
    test::whenModalShown([&](QWidget* form) {
        if (auto* viewer = qobject_cast<ui::HelpViewer*>(form)) {
            title = viewer->topicTitle();
            // The viewer is modal, so it must be closed here or the F1 key press would not return.
            viewer->reject();
        }
    });
    shown.key(Qt::Key_F1);
    EXPECT_EQ("Print Menu", title);
    EXPECT_TRUE(shown.requests.empty());
}

TEST(frmMenu, PrinterSetupDialogCancelledChangesNothing)
{
    ShownMenu shown;
    bool printDialog = false;
    test::whenModalShown([&](QWidget* form) {
        // The dialog is recognised by its class name through Qt's meta-object, and a null form
        // counts as no dialog.
        printDialog = form && form->inherits("QAbstractPrintDialog");
        if (auto* dialog = qobject_cast<QDialog*>(form))
            dialog->reject();
    });
    const QString before = shown.menu.printer().printerName();
    // A cancelled dialog is reported as false, and the printer name read before it must still be
    // the same afterwards.
    EXPECT_FALSE(shown.menu.CMDialogPrntr());
    EXPECT_TRUE(printDialog);
    EXPECT_EQ(before, shown.menu.printer().printerName());
}

// Runs Main from the start form to the end of the program. The callbacks are nested in the order
// the windows appear: the first presses the start button, the second waits for the menu's clock
// and presses Esc, and the hook answers Yes.
TEST(frmMenu, StartFormHandsOverToTheRunningMenuAndExitEndsMain)
{
    test::ScratchFolder scratch;
    Program program;
    std::vector<std::string> asked;
    ScopedMessageAnswers answers([&](const std::string& request) {
        asked.push_back(request);
        return MessageButton::Yes;
    });
    // A pointer resting over a button would give it the focus, so it is moved to the corner first.
    QCursor::setPos(0, 0);
    QString clock;
    test::whenModalShown([&](QWidget* form) {
        auto* start = form ? form->findChild<QPushButton*>(QStringLiteral("cmdOk")) : nullptr;
        if (!start)
            return;
        // The start button may not be visible yet when the form appears, so up to 5000
        // milliseconds are allowed for it.
        EXPECT_TRUE(QTest::qWaitFor([start] { return start->isVisible(); }, 5000));
        // The callback for the menu is set up before the click that brings the menu up, while the
        // start form is still there.
        test::whenModalShown([&](QWidget* next) {
            auto* menu = qobject_cast<frmMenu*>(next);
            if (!menu)
                return;
            // A changed time label shows that the timer runs while the menu is open under Main.
            EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->lblTime()->text() != "time"; }, 3000));
            clock = menu->lblTime()->text();
            // The key is sent to a button of the menu, and Esc on the Main panel presses Exit,
            // which asks the question answered above.
            QTest::keyClick(menu->menuButton(MenuPanel::Main, 0), Qt::Key_Escape);
        });
        start->click();
    });
    // Main returns when the menu has ended, so all the checks on the run come after it.
    EXPECT_EQ(0, Main(program, std::make_unique<DataFolder>(scratch.path())));
    EXPECT_EQ(10, clock.size());
    EXPECT_EQ(std::vector<std::string>{"2 Leave QUORVANT Program ? |End Program"}, asked);
    // Hidden windows are in this list too, so the check shows that the menu was destroyed and not
    // merely closed.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(nullptr, qobject_cast<frmMenu*>(window)) << "the menu is gone";
}

}  // namespace
}  // namespace qv

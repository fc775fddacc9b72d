// The calculator driven on the offscreen platform: keys on the key trap, the keypad
// buttons, the messages, and RunCalculator's transfer into the calling field.
#include "shell/frmCalc.h"

#include "shell/frmMbox.h"
#include "shell/qt_key_helpers.h"
#include "support/ui_form_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Used by the tests that open the calculator through RunCalculator. The paste permission and
// status callback aren't set here; the last test sets them on a copy.
const FormServices Services{.showMessage = messageForm(), .messageTitle = "Quorvant Help Notice"};

// Shows the form without a modal loop, so a test can send keys and read the display in turn.
// Message boxes are answered with OK and their requests kept.
struct ShownCalculator {
    std::vector<std::string> requests;
    // The callback writes into requests, so that member must be declared before this one: members
    // are built in order and destroyed in reverse.
    ScopedMessageAnswers answers{[this](const std::string& request) {
        requests.push_back(request);
        return MessageButton::Ok;
    }};
    frmCalc form;

    explicit ShownCalculator(char decimalChar = '.') : form(messageForm(), "Quorvant Help Notice", decimalChar)
    {
        form.load();
        // Keyboard focus needs an active window, so a form that never became active is reported
        // here instead of as odd focus results later.
        if (!test::showActive(form))
            ADD_FAILURE() << "calculator never became active";
    }
    std::string display() const { return form.lblReadout()->text().toStdString(); }
    void type(const QString& keys) { QTest::keyClicks(form.pctKeyTrap(), keys); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.pctKeyTrap(), key, modifiers);
    }
};

TEST(frmCalc, OpensOnZeroWithTheKeyTrapFocused)
{
    ShownCalculator shown;
    EXPECT_EQ("0", shown.display());
    EXPECT_EQ("Quorvant Calculator", shown.form.windowTitle().toStdString());
    EXPECT_EQ(QApplication::focusWidget(), shown.form.pctKeyTrap());
    // The button shows the decimal character that was passed in, not a fixed point.
    EXPECT_EQ(".", shown.form.cmdDecimal()->text().toStdString());
}

TEST(frmCalc, TypedKeysDriveTheDisplay)
{
    struct Case {
        const char* name;
        QString keys;
        std::string display;
    } cases[] = {
        {"chain without precedence", "5+3*2=", "16"},
        {"percent", "50%", ".5"},
        {"point first", ".", "0."},
        {"equals with Enter comes below", "12-5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownCalculator shown;
        shown.type(c.keys);
        EXPECT_EQ(c.display, shown.display());
    }
    // One calculator carries on through all the steps. Backspace clears only the entry, and equals
    // then finds no second operand, so the 0 stays. Ctrl+Backspace forgets the 9 as well; had it
    // stayed, "4=" would show 13.
    ShownCalculator shown;
    shown.type("12-5");
    shown.key(Qt::Key_Return);
    EXPECT_EQ("7", shown.display());
    shown.type("+8");
    shown.key(Qt::Key_Backspace);  // CE
    EXPECT_EQ("0", shown.display());
    shown.type("=");
    EXPECT_EQ("0", shown.display());
    shown.type("9+1");
    shown.key(Qt::Key_Backspace, Qt::ControlModifier);  // C
    shown.type("4=");
    EXPECT_EQ("4", shown.display());
    shown.type(",x");  // beeps, changes nothing
    EXPECT_EQ("4", shown.display());
    // A refused key must not close the form.
    EXPECT_TRUE(shown.form.isVisible());
}

TEST(frmCalc, ButtonsGiveTheFocusBackToTheKeyTrap)
{
    ShownCalculator shown;
    QTest::mouseClick(shown.form.cmdNumbr(7), Qt::LeftButton);
    QTest::mouseClick(shown.form.cmdOperate(3), Qt::LeftButton);  // "/"
    QTest::mouseClick(shown.form.cmdNumbr(0), Qt::LeftButton);
    // A click would normally leave the focus on the button, and keys typed next would miss the key
    // trap.
    EXPECT_EQ(QApplication::focusWidget(), shown.form.pctKeyTrap());
    QTest::mouseClick(shown.form.cmdOperate(4), Qt::LeftButton);  // "="
    ASSERT_EQ(1u, shown.requests.size());
    EXPECT_EQ("0 Can't divide by zero|Quorvant Help Notice", shown.requests[0]);
    EXPECT_EQ("7", shown.display());
    QTest::mouseClick(shown.form.cmdPercent(), Qt::LeftButton);
    // The refused division left 7 on the display, and percent works on that: 7 / 100.
    EXPECT_EQ(".07", shown.display());
    // This button clears the calculator and leaves it open. The one that closes it is cmdleave(0).
    QTest::mouseClick(shown.form.cmdCancel(), Qt::LeftButton);
    EXPECT_EQ("0", shown.display());
    EXPECT_EQ(QApplication::focusWidget(), shown.form.pctKeyTrap());
}

TEST(frmCalc, CommaAsTheDecimalCharacter)
{
    ShownCalculator shown(',');
    EXPECT_EQ(",", shown.form.cmdDecimal()->text().toStdString());
    shown.type(".");
    EXPECT_EQ("0,", shown.display());
    // Continues the entry "0,": 0,5 + 1 gives 1,5.
    shown.type("5+1=");
    EXPECT_EQ("1,5", shown.display());
    shown.type(",");  // the comma key is not accepted
    EXPECT_EQ("1,5", shown.display());
}

TEST(frmCalc, EscClosesWithoutTransfer)
{
    ShownCalculator shown;
    shown.type("42");
    shown.key(Qt::Key_Escape);
    EXPECT_FALSE(shown.form.isVisible());
    // The label's tag must stay empty although 42 was typed, since Esc leaves without a transfer.
    EXPECT_TRUE(ui::tag(shown.form.lblReadout()).isEmpty());
}

// RunCalculator for control; leave acts on the calculator once it is up.
QString runFor(QWidget* control, int paste, const std::function<void(frmCalc&)>& leave)
{
    // RunCalculator doesn't return until the form closes, so the key presses are set up before the
    // call and run once the form is up. The leave function has to close the form. The flag catches
    // the case where no calculator appeared and the field would merely look untouched.
    bool shown = false;
    test::whenModalShown([&](QWidget* form) {
        if (auto* calculator = qobject_cast<frmCalc*>(form)) {
            shown = true;
            QTest::keyClicks(calculator->pctKeyTrap(), "6*7=");
            leave(*calculator);
        }
    });
    RunCalculator(control, paste, Services);
    EXPECT_TRUE(shown);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    // Other kinds of widget give an empty string, so the caller checks them itself.
    return {};
}

// The field starts at "12" and the calculator always reaches 42, so the text left in the field
// tells whether a transfer took place. All three ways of transferring are tried with permission,
// one without it, and two ways of leaving without a transfer.
TEST(frmCalc, TransferResultPastesOnlyWherePastingIsAllowed)
{
    const std::function<void(frmCalc&)> transferButton = [](frmCalc& c) { c.cmdleave(1)->click(); };
    const std::function<void(frmCalc&)> shiftInsert = [](frmCalc& c) {
        QTest::keyClick(c.pctKeyTrap(), Qt::Key_Insert, Qt::ShiftModifier);
    };
    const std::function<void(frmCalc&)> doubleClick = [](frmCalc& c) {
        QTest::mouseDClick(c.lblReadout(), Qt::LeftButton);
    };
    const std::function<void(frmCalc&)> cancelButton = [](frmCalc& c) { c.cmdleave(0)->click(); };
    const std::function<void(frmCalc&)> windowClose = [](frmCalc& c) { c.close(); };
    struct Case {
        const char* name;
        int paste;
        const std::function<void(frmCalc&)>* leave;
        QString expected;
    } cases[] = {
        {"Transfer Result", 1, &transferButton, "42"},
        {"Shift+Insert", 1, &shiftInsert, "42"},
        {"double click on the display", 1, &doubleClick, "42"},
        {"no paste permission", 0, &transferButton, "12"},
        {"Cancel Calculator", 1, &cancelButton, "12"},
        {"window closed", 1, &windowClose, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box("12");
        int edits = 0;
        // Qt sends textEdited for user edits but not for setText, so the transfer has to count as
        // an edit for the field's own handler to run.
        QObject::connect(&box, &QLineEdit::textEdited, [&edits] { ++edits; });
        EXPECT_EQ(c.expected, runFor(&box, c.paste, *c.leave));
        EXPECT_EQ(c.expected == "42" ? 1 : 0, edits);  // the field's change handler runs
    }
    QLabel label("caption");
    EXPECT_EQ("42", runFor(&label, 1, transferButton));
    // A button is neither a text box nor a label, so its caption must stay even though pasting is
    // allowed.
    QPushButton button("O&k");
    runFor(&button, 1, transferButton);
    EXPECT_EQ("O&k", button.text());
}

TEST(frmCalc, EveryOpeningStartsFromZero)
{
    QLineEdit box;
    // The first opening ends with 42 as its result and is cancelled, which gives the second one
    // something to carry over.
    runFor(&box, 1, [](frmCalc& c) { c.cmdleave(0)->click(); });
    std::string display;
    test::whenModalShown([&](QWidget* form) {
        if (auto* calculator = qobject_cast<frmCalc*>(form)) {
            display = calculator->lblReadout()->text().toStdString();
            // An operator key would bring up a number left in the accumulator, so the display is
            // read before and after it. The slash in "0/0" only separates the two readings.
            QTest::keyClicks(calculator->pctKeyTrap(), "+");
            display += "/" + calculator->lblReadout()->text().toStdString();
            calculator->cmdleave(0)->click();
        }
    });
    RunCalculator(&box, 1, Services);
    EXPECT_EQ("0/0", display);
}

TEST(frmCalc, AltF2AndTheRightClickOpenItForTheField)
{
    int calcPaste = 1;
    std::string statusLine;
    // A copy, so that the permission and the status callback don't reach the shared services. It
    // points to calcPaste above, which must outlive it.
    FormServices services = Services;
    services.calcPaste = &calcPaste;
    services.showStatus = [&statusLine](std::string_view text, int mode) {
        statusLine = std::to_string(mode) + ":" + std::string(text);
    };
    QWidget window;
    auto* field = new QLineEdit("3", &window);
    openCalculatorOnCalcKey(field, services);
    openCalculatorOnRightClick(field, services);
    ASSERT_TRUE(test::showActive(window));
    field->setFocus();

    int opened = 0;
    // Types 8 and transfers it, so each opening can be counted and its effect seen in the field.
    const auto transfer = [&opened](QWidget* form) {
        if (auto* calculator = qobject_cast<frmCalc*>(form)) {
            ++opened;
            QTest::keyClicks(calculator->pctKeyTrap(), "8");
            calculator->cmdleave(1)->click();
        }
    };
    test::whenModalShown(transfer);
    QTest::keyClick(field, Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(1, opened);
    EXPECT_EQ("8", field->text().toStdString());
    // The leading 0 is the mode passed with the status text.
    EXPECT_EQ("0: F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", statusLine);

    QTest::keyClick(field, Qt::Key_F2);  // F2 alone does nothing
    // Alt with another function key must not open it either, so the count stays at 1.
    QTest::keyClick(field, Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(1, opened);

    // Set up again for the second opening.
    test::whenModalShown(transfer);
    // The event is built by hand and sent straight to the field, with the same point given in
    // field and in screen coordinates.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &rightClick);
    EXPECT_EQ(2, opened);
}

}  // namespace
}  // namespace qv

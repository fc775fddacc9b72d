// The numeric box: typed keys and pastes through one rule, the typing limit, the calculator.
#include "ui/numeric_box.h"

#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"
#include "ui/control_table.h"
#include "ui/program_change.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace qv::ui {
namespace {

// Drops character 8 along with everything else that is not a digit, so Backspace is refused while
// this rule is set.
KeyVerdict digitsOnly(std::string_view, char typed)
{
    return {typed >= '0' && typed <= '9' ? KeyOutcome::Pass : KeyOutcome::Drop};
}

// Letters raised, a comma typed as the point, everything else dropped.
KeyVerdict codeRule(std::string_view, char typed)
{
    // Raise carries no character of its own: the box works out the capital, so a typed "ab" comes
    // out as "AB".
    if (typed >= 'a' && typed <= 'z')
        return {KeyOutcome::Raise};
    if (typed == ',')
        return {KeyOutcome::Replace, '.'};
    // Character 8 is what Backspace sends, and without it here the user could not erase.
    if ((typed >= '0' && typed <= '9') || (typed >= 'A' && typed <= 'Z') || typed == '.' || typed == 8)
        return {KeyOutcome::Pass};
    return {KeyOutcome::Drop};
}

// A number up to 32767: the rule sees the whole text, selected part included.
KeyVerdict upTo32767(std::string_view text, char typed)
{
    // Backspace has to be let through before the digit test, which would drop it.
    if (typed == 8)
        return {KeyOutcome::Pass};
    if (typed < '0' || typed > '9')
        return {KeyOutcome::Drop};
    // The digit is joined to the end of the text, wherever the cursor stands: 3276 and 7 make
    // 32767, which passes, while 3276 and 8 make 32768, which is dropped. An empty text works too,
    // as the typed digit alone is a number.
    return {std::stol(std::string(text) + typed) > 32767 ? KeyOutcome::Drop : KeyOutcome::Pass};
}

// Gives each test a new window with the box in focus and a second control that can take the focus
// away from it.
class NumericBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 100);
        box = new NumericBox(&window);
        box->setGeometry(10, 10, 120, 30);
        other = new QPushButton(QStringLiteral("Other"), &window);
        other->setGeometry(150, 10, 80, 30);
        ASSERT_TRUE(test::showActive(window));
        // The window has to be active first, or the box would not really hold the focus that later
        // hasFocus checks look for.
        box->setFocus();
    }
    // The opener belongs to the whole application and may hold references to a test's local
    // variables. Taking it out here covers a test that an ASSERT ends early, so the next test
    // cannot call into variables that are gone.
    void TearDown() override { installCalculatorOpener({}); }

    // Puts text in as the program does, then the cursor at the end.
    void start(const char* text)
    {
        box->setText(QString::fromLatin1(text));
        box->setCursorPosition(static_cast<int>(box->text().size()));
    }

    // Owns both controls below through Qt's parent link, so they are destroyed with it and no test
    // deletes them.
    QWidget window;
    NumericBox* box = nullptr;
    QPushButton* other = nullptr;
};

// Keys arrive one at a time and each is judged against the text the earlier ones left. Typing "2x3
// 4" after "1" adds 2, 3 and 4, loses the x and the space, and leaves 1234.
TEST_F(NumericBoxTest, TypedKeysGoThroughTheRule)
{
    struct Case {
        const char* name;
        KeyRule rule;
        const char* before;
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"no rule: every key passes", {}, "", "a1-", "a1-"},
        {"digits only", digitsOnly, "1", "2x3 4", "1234"},
        {"letters raised, comma replaced", codeRule, "", "ab,5", "AB.5"},
        {"dropped key leaves the text", codeRule, "X1", "-", "X1"},
        {"3276 and 7 kept", upTo32767, "3276", "7", "32767"},
        {"3276 and 8 dropped", upTo32767, "3276", "8", "3276"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One box serves all the rows, so each row sets its own rule, even the empty one.
        box->setKeyRule(c.rule);
        start(c.before);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text().toStdString(), c.after);
    }
}

TEST_F(NumericBoxTest, AKeyTypingACharacterBeyondLatin1IsRefused)
{
    box->setKeyRule(codeRule);
    start("12");
    // The euro sign, U+20AC, has no Latin-1 byte that could be handed to a rule as a char. The
    // event is built by hand to carry it as its text.
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)));
    QApplication::sendEvent(box, &euro);
    EXPECT_EQ(box->text(), "12");
    // Without a rule ordinary keys pass, so this second refusal must come from the box itself.
    box->setKeyRule({});
    QApplication::sendEvent(box, &euro);
    EXPECT_EQ(box->text(), "12") << "the program's strings are single-byte";
}

TEST_F(NumericBoxTest, TheRuleSeesTheSelectedTextAndBackspaceErases)
{
    box->setKeyRule(upTo32767);
    start("3276");
    box->selectAll();
    // If the selection were left out, the rule would see an empty text and let 9 replace
    // everything.
    QTest::keyClick(box, Qt::Key_9);
    EXPECT_EQ(box->text(), "3276") << "the selected 3276 counts: 32769 is too large";
    // The dropped 9 left the selection in place, so a single Backspace empties the box.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "");

    // This rule passes everything except character 8, so an unchanged text shows that Backspace is
    // put to the rule as well.
    box->setKeyRule([](std::string_view, char typed) {
        return KeyVerdict{typed == 8 ? KeyOutcome::Drop : KeyOutcome::Pass};
    });
    start("12");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "12") << "a rule may refuse the erase key";
}

TEST_F(NumericBoxTest, TheTypingLimitStopsTypingButNotTheProgram)
{
    box->setTypingLimit(5);
    start("");
    QTest::keyClicks(box, "1234567");
    EXPECT_EQ(box->text(), "12345");

    // Six characters go in although the limit is five, because the limit binds the user's keys and
    // not setText.
    setText(box, "-32768", ChangeEvent::Silent);
    EXPECT_EQ(box->text(), "-32768") << "the program's text shows whole";
    box->setCursorPosition(6);
    QTest::keyClick(box, Qt::Key_1);
    EXPECT_EQ(box->text(), "-32768");
    // Two erasures cut the six characters to the four of "-327", so the 9 fits as the fifth.
    // Erasing works even while the text is over the limit.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_9);
    EXPECT_EQ(box->text(), "-3279");
    // Selected characters do not count against the limit, since the key replaces them: five go and
    // one comes in.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(box->text(), "7");
}

TEST_F(NumericBoxTest, APasteIsJudgedAsTypedAndTakenWholeOrNotAtAll)
{
    struct Case {
        const char* name;
        const char* before;
        int selectionStart;
        int selectionLength;  // 0: the cursor at selectionStart
        const char* pasted;
        const char* after;
        int cursor;
    };
    // The limit is applied to the text as it would be after the paste. "123" with "456" would make
    // six characters and is refused whole, while "40000" replaces all six selected ones and leaves
    // five. In "3-4" the rule drops the minus, so the digits are not taken either.
    const Case cases[] = {
        {"at the end", "12", 2, 0, "34", "1234", 4},
        {"at the cursor", "15", 1, 0, "20", "1205", 3},
        {"over the selection", "12.5", 0, 2, "30", "30.5", 2},
        {"raised and replaced as typed", "", 0, 0, "a,5", "A.5", 3},
        {"one dropped character refuses it", "12", 2, 0, "3-4", "12", 2},
        {"past the typing limit refused", "123", 3, 0, "456", "123", 3},
        {"within the limit over a selection", "-32768", 0, 6, "40000", "40000", 5},
        {"a line break refuses it", "1", 1, 0, "2\n", "1", 1},
    };
    box->setKeyRule(codeRule);
    box->setTypingLimit(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText(QString::fromLatin1(c.before));
        if (c.selectionLength > 0)
            box->setSelection(c.selectionStart, c.selectionLength);
        else
            box->setCursorPosition(c.selectionStart);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        // A new spy for each row counts that row's paste alone.
        QSignalSpy edited(box, &QLineEdit::textEdited);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text().toStdString(), c.after);
        EXPECT_EQ(box->cursorPosition(), c.cursor);
        // A paste that is taken raises one edit however many characters it holds, and a refused
        // one raises none. Refusal is recognised by an unchanged text, so a new row must not
        // expect an accepted paste to leave the same text.
        EXPECT_EQ(edited.count(), std::string(c.before) == c.after ? 0 : 1);
    }
    // Shift+Insert is the same paste.
    box->setText("1");
    box->setCursorPosition(1);
    // The x alone would be raised and taken, but the rule drops the exclamation mark, so nothing
    // goes in.
    QApplication::clipboard()->setText("x!");
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "1");
    QApplication::clipboard()->setText("x9");
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "1X9");
}

TEST_F(NumericBoxTest, AltF2AndTheRightClickOpenTheCalculatorWhoseTransferIsUnfiltered)
{
    std::vector<std::pair<QWidget*, CalculatorPaste>> opened;
    installCalculatorOpener([&opened](QWidget* field, CalculatorPaste paste) {
        opened.emplace_back(field, paste);
        // What the calculator's transfer does: the program's text, raised as an edit.
        if (paste == CalculatorPaste::IntoField)
            setText(qobject_cast<QLineEdit*>(field), "-32768", ChangeEvent::Raise);
    });
    // The rule would drop the minus and the limit would stop the sixth character, so "-32768"
    // arriving whole shows that the transfer passes by both.
    box->setKeyRule(digitsOnly);
    box->setTypingLimit(5);
    QSignalSpy edited(box, &QLineEdit::textEdited);

    // By default the program's paste permission decides.
    QTest::keyClick(box, Qt::Key_F2, Qt::AltModifier);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].second, CalculatorPaste::AsProgramSet);
    // Cleared once only: from here the count runs on, so the later checks expect 1, 2 and 3.
    opened.clear();

    box->setCalculatorPaste(CalculatorPaste::IntoField);
    QTest::keyClick(box, Qt::Key_F2, Qt::AltModifier);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, box);
    EXPECT_EQ(opened[0].second, CalculatorPaste::IntoField);
    EXPECT_EQ(box->text(), "-32768") << "neither the rule nor the limit cut the transfer";
    // The spy has watched since before the first opening, which wrote nothing, so the one edit is
    // the transfer's.
    EXPECT_EQ(edited.count(), 1);
    QTest::keyClick(box, Qt::Key_F2);
    EXPECT_EQ(opened.size(), 1u) << "F2 alone does nothing";

    box->setCalculatorPaste(CalculatorPaste::None);
    // The focus is moved away so that the right click has to bring it back.
    other->setFocus();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &rightClick);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].second, CalculatorPaste::None);
    EXPECT_TRUE(box->hasFocus()) << "the right click gives the box the focus first";

    box->setEnabled(false);
    QApplication::sendEvent(box, &rightClick);
    EXPECT_EQ(opened.size(), 2u) << "a disabled box opens nothing";

    // Enabled again, so that the key setting alone can explain why Alt+F2 opens nothing.
    box->setEnabled(true);
    box->setCalculatorKey(false);
    QTest::keyClick(box, Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(opened.size(), 2u) << "a box without the calculator key";
    QApplication::sendEvent(box, &rightClick);
    EXPECT_EQ(opened.size(), 3u) << "still opens it on the right click";
    // The key is switched back on, so only the lack of an opener can keep the count at 3.
    box->setCalculatorKey(true);

    installCalculatorOpener({});
    QTest::keyClick(box, Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(opened.size(), 3u) << "without an opener the keys do nothing";
}

TEST_F(NumericBoxTest, TheNearestOpenerServesTheBox)
{
    std::vector<std::string> used;
    // Openers are added from the outside in, and the earlier ones stay installed. Each press
    // therefore shows the newest, nearest one winning over those further out: box before window,
    // window before application.
    installCalculatorOpener([&used](QWidget*, CalculatorPaste) { used.push_back("application"); });
    QTest::keyClick(box, Qt::Key_F2, Qt::AltModifier);
    setCalculatorOpener(&window, [&used](QWidget*, CalculatorPaste) { used.push_back("form"); });
    QTest::keyClick(box, Qt::Key_F2, Qt::AltModifier);
    setCalculatorOpener(box, [&used](QWidget*, CalculatorPaste) { used.push_back("box"); });
    QTest::keyClick(box, Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(used, (std::vector<std::string>{"application", "form", "box"}));
}

TEST_F(NumericBoxTest, EntrySelectsAllAndTheValueIsTheLeadingNumber)
{
    box->setText("12.3ft");
    other->setFocus();
    // The box was created before the button, so Shift+Tab steps back into it. The focus then
    // arrives from the keyboard, as it does for a user.
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "12.3ft");
    // Reading stops at the f, which gives 12.3; a text with no number in front, such as "abc",
    // counts as 0.
    EXPECT_DOUBLE_EQ(box->value(), 12.3);
    box->setText("abc");
    EXPECT_DOUBLE_EQ(box->value(), 0.0);
}

TEST(NumericBoxTable, AControlTableBuildsIt)
{
    constexpr std::array<ControlSpec, 1> table{{
        {.name = "TxtDisp", .kind = ControlKind::NumericBox, .width = 900, .height = 300, .caption = "-32768",
         .tabIndex = 0, .index = 3},
    }};
    QWidget form;
    buildControls(&form, table);
    // The index becomes part of the name to look up, so index 3 gives "TxtDisp(3)", and the
    // caption turns into the box's text.
    auto* box = test::findControl<NumericBox>(form, "TxtDisp(3)");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "-32768");
}

}  // namespace
}  // namespace qv::ui

// KeyPress, KeyDown, KeyUp and DblClick handlers with the forms' codes.
#include "ui/control_events.h"

#include "support/ui_form_driver.h"

#include <QApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ui {
namespace {

// One key event and the two codes expected from it. The character and the key code are
// independent: either can be 0 while the other is not, as the F2 row (0 and 113) and the percent
// row ('%' and 0) show.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The text the event carries, which does not settle the character alone. Delete carries \x7f
    // and Alt+E carries e, yet both expect character 0, while Ctrl+Backspace carries nothing and
    // expects 127.
    QString text;
    int character;
    int keyCode;
};

TEST(ControlEvents, CodesOfTheKeys)
{
    // The key code names the key and ignores the case, so n and N both give 'N' while the
    // character keeps the case that was typed.
    const KeyCase cases[] = {
        {"digit", Qt::Key_5, Qt::NoModifier, "5", '5', '5'},
        {"lower-case letter", Qt::Key_N, Qt::NoModifier, "n", 'n', 'N'},
        {"upper-case letter", Qt::Key_N, Qt::ShiftModifier, "N", 'N', 'N'},
        {"Alt with a letter is an access key", Qt::Key_E, Qt::AltModifier, "e", 0, 'E'},
        {"Ctrl with a letter", Qt::Key_A, Qt::ControlModifier, "\x01", 1, 'A'},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8},
        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, "", 127, 8},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13, 13},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 27},
        {"F2 types nothing", Qt::Key_F2, Qt::AltModifier, "", 0, 113},
        {"Insert", Qt::Key_Insert, Qt::ShiftModifier, "", 0, 45},
        {"Delete types nothing", Qt::Key_Delete, Qt::NoModifier, "\x7f", 0, 46},
        {"percent", Qt::Key_Percent, Qt::ShiftModifier, "%", '%', 0},
    };
    for (const KeyCase& c : cases) {
        // Puts the row's name into a failure message, since the rows share the same two
        // expectations.
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(c.character, typedCharacter(&event));
        EXPECT_EQ(c.keyCode, keyCodeOf(&event));
    }
    // Held keys are joined with a bitwise or, so two keys give both bits at once. Alt alone is the
    // 4 in the log of the next test.
    EXPECT_EQ(ShiftBit | AltBit, shiftBitsOf(Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_EQ(CtrlBit, shiftBitsOf(Qt::ControlModifier));
}

TEST(ControlEvents, KeyDownRunsBeforeKeyPressAndKeyPressMaySwallow)
{
    QLineEdit box;
    // One log for the three handlers, so that their order is compared as well as their arguments.
    std::vector<std::string> seen;
    onKeyPress(&box, [&](int character) {
        seen.push_back("press " + std::to_string(character));
        return character == 'x';  // swallowed: the box never gets it
    });
    // Registered after the KeyPress handler, yet the expected log has "down" first: the kind of
    // handler decides the order, not the registration.
    onKeyDown(&box, [&](int keyCode, int shift) {
        seen.push_back("down " + std::to_string(keyCode) + "/" + std::to_string(shift));
    });
    onKeyUp(&box, [&](int keyCode, int) { seen.push_back("up " + std::to_string(keyCode)); });
    ASSERT_TRUE(test::showActive(box));
    // The swallowed x is missing from the box, but its KeyDown (88) and KeyUp (88) still run.
    // Swallowing stops the character, not the other two handlers.
    QTest::keyClicks(&box, "ax");
    EXPECT_EQ("a", box.text().toStdString());
    // QTest presses and releases Alt around F2, hence 18 down with bit 4, 113 down and up, then 18
    // up. Neither key types a character, so the log has no "press" entry for them.
    QTest::keyClick(&box, Qt::Key_F2, Qt::AltModifier);
    const std::vector<std::string> expected{"down 65/0", "press 97", "up 65", "down 88/0", "press 120", "up 88",
                                            "down 18/4", "down 113/4", "up 113", "up 18"};
    EXPECT_EQ(expected, seen);
}

TEST(ControlEvents, AKeyPressHandlerMayReplaceTheCharacter)
{
    QLineEdit box;
    std::vector<int> secondSaw;
    // Raises a to z, drops '#', leaves the rest.
    onKeyPressChanging(&box, [](int& character) {
        // The character is changed in place: 'a' (97) less 32 becomes 'A' (65). Setting it to 0
        // drops the key.
        if (character >= 'a' && character <= 'z')
            character -= 'a' - 'A';
        else if (character == '#')
            character = 0;
    });
    // Gets what the handler above has left, so it has to compare with a capital 'X'. The dropped
    // '#' does not reach it.
    onKeyPress(&box, [&](int character) {
        secondSaw.push_back(character);
        return character == 'X';
    });
    int keyDowns = 0;
    onKeyDown(&box, [&](int, int) { ++keyDowns; });
    ASSERT_TRUE(test::showActive(box));
    QTest::keyClicks(&box, "ab#1");
    // A letter above the ASCII range. The handler raises a to z alone, so code 0xE9 must pass
    // through both handlers and into the box unchanged.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(&box, &accented);
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(box.text(), QString::fromLatin1("AB1\xE9"));
    EXPECT_EQ(secondSaw, (std::vector<int>{'A', 'B', '1', 0xE9, 'X'})) << "the next handler sees the replaced key";
    // Six keys were sent: a, b, #, 1, the accented letter and x. The dropped and the swallowed key
    // count too, and a replaced one does not count twice.
    EXPECT_EQ(keyDowns, 6) << "a replaced key is one key down";

    box.selectAll();
    // Sent without Shift, so the event carries a small q and the capital can come from the handler
    // alone.
    QTest::keyClick(&box, Qt::Key_Q);
    EXPECT_EQ(box.text(), "Q") << "the replacement types over the selection as a key would";
}

TEST(ControlEvents, DoubleClick)
{
    QLineEdit box("text");
    int clicks = 0;
    onDoubleClick(&box, [&] { ++clicks; });
    ASSERT_TRUE(test::showActive(box));
    // QTest sends the presses and releases that belong to a double click as well. The whole
    // sequence must run the handler once.
    QTest::mouseDClick(&box, Qt::LeftButton);
    EXPECT_EQ(1, clicks);
}

TEST(ControlEvents, ABackgroundDoubleClickIsTheFormsOnlyOnItsBareBackground)
{
    QWidget form;
    form.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("Item"), &form);
    label->setGeometry(10, 10, 80, 20);
    int clicks = 0;
    onBackgroundDoubleClick(&form, [&] { ++clicks; });
    ASSERT_TRUE(test::showActive(form));
    // Qt passes a mouse event that a child does not accept on to its parent, so this double click
    // can reach the form too. The handler has to tell it from one on the form itself.
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 0) << "the label's own double click";
    // Outside the label, which covers x from 10 to 89 and y from 10 to 29.
    QTest::mouseDClick(&form, Qt::LeftButton, {}, QPoint(150, 70));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qv::ui

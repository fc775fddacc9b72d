// The frame label behind a command button follows focus and mouse button.
#include "ui/button_highlight.h"

#include "support/ui_form_driver.h"
#include "ui/colours.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

// A form with a framed button and a plain second button to take the focus away. The form is
// declared first because the others are created with it as parent; it also deletes them, so the
// raw pointers need no cleanup.
struct HighlightedPair {
    QWidget form;
    QLabel* frame = new QLabel(&form);
    QPushButton* button = new QPushButton(QStringLiteral("Go"), &form);
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &form);

    explicit HighlightedPair(const HighlightColours& colours,
                             MouseOverButton mouseOver = MouseOverButton::TakesFocus)
    {
        form.resize(260, 120);
        button->setGeometry(40, 40, 64, 31);
        other->setGeometry(140, 40, 64, 31);
        // Comes after setGeometry, since the frame is placed from the button's final position.
        placeFrameAround(frame, button);
        highlightButton(button, frame, colours, mouseOver);
    }
};

// Moves the pointer onto the button in two steps, as a real mouse does.
void moveOver(QWidget* button)
{
    // Both points are in the button's own coordinates and inside its 64 by 31 area; they differ,
    // so the second call is a real movement.
    QTest::mouseMove(button, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(10, 10));
}

TEST(ButtonHighlight, FrameSitsThirtyTwipsOutsideAndBehind)
{
    HighlightedPair pair(HighlightColours{});
    // Thirty twips are 2 pixels at 15 twips each: 40 - 2 = 38 for the corner, 64 + 4 = 68 wide and
    // 31 + 4 = 35 high.
    EXPECT_EQ(pair.frame->geometry(), QRect(38, 38, 68, 35));
    // Behind: the button is painted over it.
    const QObjectList& children = pair.form.children();
    // Qt paints sibling widgets in the order of the children list, so the lower index lies behind.
    EXPECT_LT(children.indexOf(pair.frame), children.indexOf(pair.button));
}

TEST(ButtonHighlight, MenuColoursFollowFocusAndMouse)
{
    HighlightedPair pair(HighlightColours{});
    // Focus events reach a widget only in the active window, so without this the colour checks
    // below would mean nothing.
    ASSERT_TRUE(test::showActive(pair.form));
    // Moves the focus off the framed button first, as showing the form may have given it the
    // focus.
    pair.other->setFocus();
    EXPECT_EQ(backColour(pair.frame), 0x40u);
    pair.button->setFocus();
    EXPECT_EQ(backColour(pair.frame), 0xE0FFFFu);
    QTest::mousePress(pair.button, Qt::LeftButton);
    EXPECT_EQ(backColour(pair.frame), 0xFFFFu);
    QTest::mouseRelease(pair.button, Qt::LeftButton);
    // Idle on release although the button keeps the focus.
    EXPECT_EQ(backColour(pair.frame), 0x40u);
    EXPECT_TRUE(pair.button->hasFocus());
    pair.other->setFocus();
    EXPECT_EQ(backColour(pair.frame), 0x40u);
}

TEST(ButtonHighlight, MessageFormHasNoPressedColour)
{
    // The same steps as the menu test, with a different outcome: press and release both leave the
    // focus colour, and only losing the focus brings the idle one back.
    HighlightedPair pair(MessageFormHighlight);
    ASSERT_TRUE(test::showActive(pair.form));
    pair.other->setFocus();
    EXPECT_EQ(backColour(pair.frame), 0x400000u);
    pair.button->setFocus();
    EXPECT_EQ(backColour(pair.frame), 0xE0FFFFu);
    QTest::mousePress(pair.button, Qt::LeftButton);
    EXPECT_EQ(backColour(pair.frame), 0xE0FFFFu);
    QTest::mouseRelease(pair.button, Qt::LeftButton);
    EXPECT_EQ(backColour(pair.frame), 0xE0FFFFu);
    pair.other->setFocus();
    EXPECT_EQ(backColour(pair.frame), 0x400000u);
}

TEST(ButtonHighlight, EveryFormOfTheRuleGetsItsColoursAndMouseStep)
{
    struct Case {
        const char* name;
        HighlightColours colours;
        MouseOverButton mouseOver;
        Colour idle;
        Colour pressed;  // the frame while the mouse button is down
        bool mouseTakesFocus;
    } cases[] = {
        {"menu and the dark red forms", MenuHighlight, MouseOverButton::TakesFocus, 0x40, 0xFFFF, true},
        {"message form", MessageFormHighlight, MouseOverButton::TakesFocus, 0x400000, 0xE0FFFF, true},
        {"roof takeoff", RoofTakeoffHighlight, MouseOverButton::TakesFocus, 0x0, 0xFFFF, true},
        {"roof takeoff's Add", RoofTakeoffHighlight, MouseOverButton::LeavesFocus, 0x0, 0xFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parks the pointer away from the button, so a position left over from the previous case
        // cannot stand in for the move tested here.
        QCursor::setPos(0, 0);
        HighlightedPair pair(c.colours, c.mouseOver);
        ASSERT_TRUE(test::showActive(pair.form));
        pair.other->setFocus();
        EXPECT_EQ(c.idle, backColour(pair.frame));
        moveOver(pair.button);
        if (c.mouseTakesFocus) {
            // The focus change may arrive only after events have run, so the check polls instead
            // of looking once.
            EXPECT_TRUE(test::eventually([&] { return pair.button->hasFocus(); }));
        } else {
            // That nothing happens cannot be waited for, so events run for 20 ms and the focus
            // must then still be on the other button.
            QTest::qWait(20);
            EXPECT_TRUE(pair.other->hasFocus());
        }
        // Sets the focus directly, so that the cases where the mouse leaves it alone also reach
        // the lit state before the press.
        pair.button->setFocus();
        EXPECT_EQ(0xE0FFFFu, backColour(pair.frame));
        QTest::mousePress(pair.button, Qt::LeftButton);
        EXPECT_EQ(c.pressed, backColour(pair.frame));
        QTest::mouseRelease(pair.button, Qt::LeftButton);
        pair.other->setFocus();
        EXPECT_EQ(c.idle, backColour(pair.frame));
    }
}

TEST(ButtonHighlight, OneFrameServesTwoButtons)
{
    HighlightedPair pair(MenuHighlight);
    // The constructor already tied the frame to the first button; this ties the same frame to a
    // second one. The third button stays without a frame and serves as the place outside both.
    highlightButton(pair.other, pair.frame, MenuHighlight);
    auto* third = new QPushButton(QStringLiteral("Third"), &pair.form);
    third->setGeometry(40, 80, 64, 31);
    ASSERT_TRUE(test::showActive(pair.form));
    third->setFocus();
    EXPECT_EQ(0x40u, backColour(pair.frame));
    pair.other->setFocus();
    EXPECT_EQ(0xE0FFFFu, backColour(pair.frame));
    // Qt sends the focus-out to the old button before the focus-in to the new one; the check is on
    // the colour left after both.
    pair.button->setFocus();  // from one of its buttons to the other: lit still
    EXPECT_EQ(0xE0FFFFu, backColour(pair.frame));
    third->setFocus();
    EXPECT_EQ(0x40u, backColour(pair.frame));
}

}  // namespace
}  // namespace qv::ui

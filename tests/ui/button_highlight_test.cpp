// The frame label behind a command button follows focus and mouse button.
#include "ui/button_highlight.h"

#include "support/ui_form_driver.h"
#include "ui/colours.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

struct HighlightedPair {
    QWidget form;
    QLabel* frame = new QLabel(&form);
    QPushButton* button = new QPushButton(QStringLiteral("Go"), &form);
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &form);

    explicit HighlightedPair(const HighlightColours& colours)
    {
        button->setGeometry(40, 40, 64, 31);
        other->setGeometry(140, 40, 64, 31);
        placeFrameAround(frame, button);
        highlightButton(button, frame, colours);
    }
};

TEST(ButtonHighlight, FrameSitsThirtyTwipsOutsideAndBehind)
{
    HighlightedPair pair(HighlightColours{});
    EXPECT_EQ(pair.frame->geometry(), QRect(38, 38, 68, 35));
    // Behind: the button is painted over it.
    const QObjectList& children = pair.form.children();
    EXPECT_LT(children.indexOf(pair.frame), children.indexOf(pair.button));
}

TEST(ButtonHighlight, MenuColoursFollowFocusAndMouse)
{
    HighlightedPair pair(HighlightColours{});
    ASSERT_TRUE(test::showActive(pair.form));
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

}  // namespace
}  // namespace qv::ui

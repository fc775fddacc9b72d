/*
 * Drives synthetic mouse moves and clicks at a label nested in a box and counts how often the
 * handlers given to onMouseMove and onClick run, first with the box enabled, then disabled.
 */
#include "ui/mouse_events.h"

#include "support/ui_form_driver.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

TEST(MouseEvents, MoveAndClickReachAnEnabledLabelOnly)
{
    QWidget window;
    window.resize(300, 200);
    QWidget box(&window);
    box.setGeometry(10, 10, 200, 100);
    QLabel label("Save", &box);
    label.setGeometry(10, 10, 100, 30);
    int moves = 0, clicks = 0;
    onMouseMove(&label, [&] { ++moves; });
    onClick(&label, [&] { ++clicks; });
    ASSERT_TRUE(test::showActive(window));

    QTest::mouseMove(&label, QPoint(5, 5));
    QTest::mouseMove(&label, QPoint(20, 5));
    EXPECT_GE(moves, 1);
    // A left and a right click are sent, yet one is counted: the right button is ignored.
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 1);

    box.setEnabled(false);  // the label inside a disabled box
    moves = clicks = 0;
    QTest::mouseMove(&label, QPoint(30, 5));
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace qv::ui

// Focus following the mouse, and select-all when a text box is entered.
#include "ui/focus_helpers.h"

#include "support/ui_form_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

// Only the second button is given the behaviour. The third is a like button without it and shows
// that a pointer moving over a control does not shift the focus by itself.
TEST(FocusOnMouseOver, MovingOverAControlGivesItTheFocus)
{
    QWidget form;
    form.resize(300, 100);
    auto* first = new QPushButton(QStringLiteral("A"), &form);
    auto* second = new QPushButton(QStringLiteral("B"), &form);
    auto* plain = new QPushButton(QStringLiteral("C"), &form);
    first->setGeometry(10, 10, 60, 30);
    second->setGeometry(100, 10, 60, 30);
    plain->setGeometry(190, 10, 60, 30);
    focusOnMouseOver(second);
    ASSERT_TRUE(test::showActive(form));
    first->setFocus();

    // Two moves for each button: the first brings the pointer in, the second moves it inside.
    // Entering alone is not enough to take the focus, as the next test shows.
    QTest::mouseMove(plain, QPoint(5, 5));
    QTest::mouseMove(plain, QPoint(10, 10));
    EXPECT_TRUE(first->hasFocus());
    QTest::mouseMove(second, QPoint(5, 5));
    QTest::mouseMove(second, QPoint(10, 10));
    EXPECT_TRUE(test::eventually([&] { return second->hasFocus(); }));
}

TEST(FocusOnMouseOver, AFormOpeningUnderARestingPointerKeepsItsFirstFocus)
{
    QWidget form;
    form.resize(200, 100);
    auto* first = new QPushButton(QStringLiteral("OK"), &form);
    auto* under = new QPushButton(QStringLiteral("CANCEL"), &form);
    first->setGeometry(10, 10, 60, 30);
    under->setGeometry(100, 10, 60, 30);
    focusOnMouseOver(under);
    ASSERT_TRUE(test::showActive(form));
    first->setFocus();
    // The pointer was already there: the window system only says it entered.
    QEnterEvent entered(QPointF(5, 5), QPointF(105, 15), QPointF(105, 15));
    // The point 5, 5 in the button is 105, 15 in the form, since the button sits at 100, 10. No
    // mouse move follows the entry, so the focus has to stay.
    QApplication::sendEvent(under, &entered);
    EXPECT_TRUE(first->hasFocus());
}

TEST(SelectAllOnEntry, EnteringATextBoxSelectsItsWholeText)
{
    QWidget form;
    form.resize(300, 100);
    auto* button = new QPushButton(QStringLiteral("A"), &form);
    auto* box = new QLineEdit(QStringLiteral("1250"), &form);
    button->setGeometry(10, 10, 60, 30);
    box->setGeometry(100, 10, 120, 30);
    selectAllOnEntry(box);
    ASSERT_TRUE(test::showActive(form));

    // The focus must be elsewhere first, because setting it on a box that already has it is no
    // entry.
    button->setFocus();
    // Clears what an earlier entry may have selected, so that a selection found below comes from
    // this one.
    box->deselect();
    // QLineEdit selects its text by itself when Tab or an access key brings the focus. This reason
    // avoids that, so the selection must come from selectAllOnEntry.
    box->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(box->selectedText(), QStringLiteral("1250"));

    // A click would put the cursor where it landed.
    button->setFocus();
    box->deselect();
    // The press first gives the box the focus and then sets the cursor, which clears a selection
    // made at the moment of entry. The whole text must be selected after that, hence the wait.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 15));
    EXPECT_TRUE(test::eventually([&] { return box->selectedText() == QStringLiteral("1250"); }));
    EXPECT_EQ(box->selectedText(), QStringLiteral("1250"));
}

TEST(SelectAllOnEntry, OtherControlsAreLeftAlone)
{
    QComboBox list;
    list.addItems({QStringLiteral("OSB"), QStringLiteral("PLYWOOD")});
    selectAllOnEntry(&list);  // not editable: no text box inside
    // An editable combo box has a QLineEdit as its child. This one has none, and the call must not
    // have created one.
    EXPECT_EQ(list.findChildren<QLineEdit*>().size(), 0);
    QPushButton button;
    selectAllText(&button);  // nothing to select, nothing happens
    // Getting this far is the result: both calls accept a control that has no text box.
    SUCCEED();
}

}  // namespace
}  // namespace qv::ui

namespace qv::ui {
namespace {

TEST(FocusHandlers, GotFocusAndLostFocusRunTheirHandlers)
{
    QWidget form;
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    second->move(0, 40);
    // Shared by both handlers, so the comparison covers their order. It also covers the show: a
    // focus event there would add an entry.
    std::vector<std::string> events;
    onFocusIn(first, &form, [&] { events.push_back("first got"); });
    onFocusOut(first, &form, [&] { events.push_back("first lost"); });
    ASSERT_TRUE(test::showActive(form));
    first->setFocus();
    // The second box has no handlers. It is just a place for the focus to go, which makes the
    // first one lose it.
    second->setFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"first got", "first lost"}));
}

}  // namespace
}  // namespace qv::ui

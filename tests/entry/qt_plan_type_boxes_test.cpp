/*
 * Drives the plan type check boxes with real mouse and key events inside a small dialog and
 * compares what the widgets show with the state kept in the CheckBoxGroup. Each test gets its
 * dialog from hostWith, which stores a starting set of boxes with the rules held off, then sends
 * input through the PlanTypeBoxBinding. The tests that look at checks read the outcome through
 * shownChecked, which also proves that widget and stored state agree box by box.
 */
#include "entry/qt_plan_type_boxes.h"

#include "support/ui_form_driver.h"
#include "ui/colours.h"
#include "ui/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qv {
namespace {

// A dialog holding the frame and the twelve boxes between a text box and a button.
class HostDialog : public ui::Form {
public:
    HostDialog()
    {
        std::vector<ui::ControlSpec> rows{
            {.name = "txtPlanNbr", .kind = ui::ControlKind::TextBox, .left = 120, .top = 120, .width = 1500,
             .height = 300, .tabIndex = 0},
            {.name = PlanTypeFrameName, .kind = ui::ControlKind::Frame, .left = 120, .top = 600,
             .width = PlanTypeBoxesWidth + 120, .height = PlanTypeBoxesHeight + 240, .caption = "P&lan Description"},
        };
        // The argument is the first tab index: the boxes take 1 to 12, between the text box at 0
        // and the button at 13.
        for (const ui::ControlSpec& row : planTypeBoxRows(1))
            rows.push_back(row);
        rows.push_back({.name = "cmdOk", .kind = ui::ControlKind::CommandButton, .left = 120, .top = 3100,
                        .width = 1200, .height = 400, .caption = "OK", .tabIndex = 13});
        setDesignGeometry(0, 0, 6600, 4200);
        buildControls(rows);
        // The binding works on finished widgets, so it can only be made after buildControls.
        binding = std::make_unique<PlanTypeBoxBinding>(controls(), boxes, services, this);
    }
    QWidget* control(std::string_view name) const { return controls().find(name); }
    const std::vector<QWidget*>& tabOrder() const { return controls().tabOrder(); }

    // The binding is handed services and boxes, so both are declared before it and outlive it when
    // the dialog is destroyed.
    FormServices services;
    CheckBoxGroup boxes = makePlanTypeBoxes();
    std::unique_ptr<PlanTypeBoxBinding> binding;
};

// The dialog shown with these boxes checked, as the header display of a stored plan leaves them.
std::unique_ptr<HostDialog> hostWith(std::initializer_list<PlanBox> checked)
{
    auto host = std::make_unique<HostDialog>();
    // With the frame disabled, setChecked stores a box without the rules clearing others. That
    // lets a test start from a pair the rules would not leave standing, such as chkSlab10 with
    // chk12field.
    host->boxes.setFrameEnabled(false);
    for (PlanBox box : checked)
        host->boxes.setChecked(box, true);
    host->boxes.setFrameEnabled(true);
    // Brings the widgets in line with the group, including the frame's enabled state, before the
    // dialog is shown.
    host->binding->refresh();
    EXPECT_TRUE(test::showActive(*host));
    return host;
}

// Gives the checked names in box order, each followed by a space, so expected strings end in a
// space and an empty result means no box is checked.
std::string shownChecked(const HostDialog& host)
{
    std::string names;
    for (int box = 0; box < PlanBoxCount; ++box) {
        EXPECT_EQ(host.binding->box(box)->isChecked(), host.boxes.checked(box)) << PlanBoxes[box].name;
        if (host.binding->box(box)->isChecked())
            names += std::string(PlanBoxes[box].name) + " ";
    }
    return names;
}

TEST(PlanTypeBoxRows, NamesCaptionsColoursColumnsAndTabOrder)
{
    auto host = hostWith({});
    const std::vector<QWidget*>& tabOrder = host->tabOrder();
    // One text box, twelve check boxes and one button; the frame takes no place. It has to be an
    // ASSERT, because the loop indexes up to tabOrder[12].
    ASSERT_EQ(tabOrder.size(), 14u);
    for (int box = 0; box < PlanBoxCount; ++box) {
        SCOPED_TRACE(PlanBoxes[box].name);
        QCheckBox* widget = host->binding->box(box);
        EXPECT_EQ(widget->objectName().toStdString(), PlanBoxes[box].name);
        EXPECT_EQ(ui::toLatin1(widget->text()), PlanBoxes[box].caption);
        EXPECT_EQ(widget->parentWidget(), host->binding->frame());
        // The two vinyl boxes stay hidden yet keep their places in the tab order checked below.
        EXPECT_EQ(widget->isVisible(), box != chkwhvinyl && box != chkectvinyl);
        // The value is in blue, green, red order, so 0x800000 is half-strength blue with no green
        // or red.
        EXPECT_EQ(ui::bbggrrOf(widget->palette().color(QPalette::WindowText)), 0x800000u);
        // Boxes 0 to 5 form the left column and 6 to 11 the right one. Each shares the x of its
        // column head, and y grows downwards except at 0 and 6, where a column starts.
        const QCheckBox* columnHead = host->binding->box(box < 6 ? chkSlab10 : chkGarage_Attatch);
        EXPECT_EQ(widget->x(), columnHead->x());
        if (box != 0 && box != 6) {
            EXPECT_GT(widget->y(), host->binding->box(box - 1)->y());
        }
        EXPECT_EQ(tabOrder[box + 1], widget) << "tab order by k";
    }
    EXPECT_LT(host->binding->box(chkSlab10)->x(), host->binding->box(chkGarage_Attatch)->x());
    // The caption ends in a space, which must survive the trip through the widget.
    EXPECT_EQ(ui::toLatin1(host->binding->box(chkCrawl10)->text()), "1 Story Crawl Space ");
}

TEST(PlanTypeBoxBinding, ClickRunsTheRulesAndShowsTheResult)
{
    auto host = hostWith({chkSlab15_20, chk12field});
    QTest::mouseClick(host->binding->box(chkCrawl10), Qt::LeftButton);
    // Choosing another foundation clears both the old one and the half-story box that went with
    // it.
    EXPECT_EQ(shownChecked(*host), "chkCrawl10 ");
    QTest::mouseClick(host->binding->box(chkGarage_Detatch), Qt::LeftButton);
    // The detached garage does not go with a crawl space: the rule drops chkCrawl10 and checks
    // chkSlab10 in its place.
    EXPECT_EQ(shownChecked(*host), "chkSlab10 chkGarage_Detatch ");
    EXPECT_EQ(CheckFlagsOf(host->boxes), 33);
}

TEST(PlanTypeBoxBinding, SpaceTogglesOnceAfterTheRule)
{
    auto host = hostWith({chkSlab10});
    host->binding->box(chk12field)->setFocus();
    // Space makes a check box toggle by itself as well. Were that toggle to come on top of the
    // rule's result, chk12field would end up checked here.
    QTest::keyClick(host->binding->box(chk12field), Qt::Key_Space);
    EXPECT_EQ(shownChecked(*host), "chkSlab10 ") << "field framed on a one-story slab clears itself again";
    host->binding->box(chkSlab15_20)->setFocus();
    QTest::keyClick(host->binding->box(chkSlab15_20), Qt::Key_Space);
    EXPECT_EQ(shownChecked(*host), "chkSlab15_20 ");
    host->binding->box(chk12truss)->setFocus();
    QTest::keyClick(host->binding->box(chk12truss), Qt::Key_Space);
    // Unlike field framing on the one-story slab, the truss box is accepted beside chkSlab15_20.
    EXPECT_EQ(shownChecked(*host), "chkSlab15_20 chk12truss ");
}

TEST(PlanTypeBoxBinding, EnterMovesOnAndStillRunsTheHalfStoryRule)
{
    auto host = hostWith({chkSlab10, chk12field});
    host->binding->box(chk12field)->setFocus();
    // Return does not toggle the box, but leaves it for the next one. The half-story rule still
    // runs and clears chk12field, since the slab is one-story.
    QTest::keyClick(host->binding->box(chk12field), Qt::Key_Return);
    EXPECT_EQ(shownChecked(*host), "chkSlab10 ");
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->binding->box(chk12truss)->hasFocus(); }));

    // On a foundation box Enter changes nothing.
    host->binding->box(chkCrawl10)->setFocus();
    QTest::keyClick(host->binding->box(chkCrawl10), Qt::Key_Return);
    EXPECT_EQ(shownChecked(*host), "chkSlab10 ");
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->binding->box(chkCrawl15_20)->hasFocus(); }));
}

TEST(PlanTypeBoxBinding, HoverTakesTheFocusOnceAndTheFrameResetsTheColours)
{
    auto host = hostWith({});
    QWidget* ok = host->control("cmdOk");
    QCheckBox* crawl = host->binding->box(chkCrawl10);
    ok->setFocus();
    QTest::mouseMove(crawl, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return crawl->hasFocus(); }));
    EXPECT_EQ(ui::bbggrrOf(crawl->palette().color(QPalette::WindowText)), HoveredBoxColour);
    // The tag records the hover along with the colour, and it is kept in the group, not in the
    // widget.
    EXPECT_EQ(host->boxes.tag(chkCrawl10), "X");

    ok->setFocus();
    // A different point from the first move, so that the pointer really travels within the box.
    QTest::mouseMove(crawl, QPoint(9, 7));
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a wrong
    // focus change time to arrive.
    QTest::qWait(20);
    EXPECT_TRUE(ok->hasFocus()) << "a box already blue takes no focus";

    // Over the frame between the boxes every box turns dark blue again; the next move over
    // the box takes the focus once more.
    QTest::mouseMove(host->binding->frame(), QPoint(host->binding->frame()->width() - 5,
                                                    host->binding->frame()->height() - 5));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ui::bbggrrOf(crawl->palette().color(QPalette::WindowText)) == IdleBoxColour; }));
    QTest::mouseMove(crawl, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return crawl->hasFocus(); }));
}

TEST(PlanTypeBoxBinding, DisabledFrameShowsTheStoredPlanType)
{
    auto host = hostWith({chkCrawl15_20, chk12field});
    host->boxes.setFrameEnabled(false);
    host->binding->refresh();
    EXPECT_FALSE(host->binding->frame()->isEnabled());
    // No refresh follows: the widget picks up the change by itself. With the frame disabled the
    // garage also leaves the crawl space and field framing checked.
    host->boxes.setChecked(chkGarage_Detatch, true);
    EXPECT_EQ(shownChecked(*host), "chkCrawl15_20 chk12field chkGarage_Detatch ");
}

}  // namespace
}  // namespace qv

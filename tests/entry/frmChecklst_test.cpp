/*
 * Works the checklist form with real key presses and clicks and checks the widgets against the
 * checklist state they share with the entry flow. ChecklistOnFiles opens the files, builds the
 * form, loads it, applies the set-up for new or existing estimates and refreshes, in that order.
 * Input then travels from widget to state to files. Where a test writes the state directly it
 * calls refresh or loads a form afterwards, so that the widgets catch up. Focus changes that may
 * arrive late are awaited with eventually.
 */
#include "entry/frmChecklst.h"

#include "entry/plan_header_boxes.h"
#include "entry/plan_type_boxes.h"
#include "support/entry_fixtures.h"
#include "support/ui_find_control.h"
#include "support/ui_form_driver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::EntryFiles;
using test::findControl;

// A checklist over the entry fixture's files, its boxes bound as the flow binds them.
struct ChecklistOnFiles {
    // The form works on these members, so it is declared after them and destroyed before them. The
    // callbacks hold this, so the object must stay where it was built.
    EntryFiles files;
    CheckBoxGroup boxes = makePlanTypeBoxes();
    FormServices services;
    std::unique_ptr<frmChecklst> form;
    int okRuns = 0;

    explicit ChecklistOnFiles(const std::string& tag, std::vector<EstimateRecord> records = test::twoPlans())
        : files(std::move(records))
    {
        // Set before the load, which reads the tag to choose between a new and a stored estimate.
        files.pctEstMenuTag = tag;
        services.showMessage = files.messages.show();
        services.messageTitle = files.settings.MessageTitle;
        files.context.showMessage = services.showMessage;
        // Takes the place of the fixture's recorder, so files.headers is not filled in these
        // tests. The frame gets its state before the boxes get the header's values.
        files.context.headerShown = [this](const EstimateHeader& header) {
            boxes.setFrameEnabled(files.checklist.frachklistEnabled);
            showHeaderPlanBoxes(boxes, header);
        };
        files.openCustomers();
        form = std::make_unique<frmChecklst>(files.context, boxes, services);
        EntryFlowSteps steps;
        steps.foundationChecked = [this] { return foundationChecked(boxes); };
        steps.checkFlagsFromBoxes = [this] { return CheckFlagsOf(boxes); };
        // Counts the runs that got past OK's checks, so a refused OK leaves the count at 0.
        steps.showScreens = [this] { ++okRuns; files.SkipEstimateSave = -1; };
        form->setOkSteps(steps);
        form->load();
        if (tag == "Existing")
            setUpEditExisting(files.checklist);
        else
            setUpCreateNew(files.checklist, "12-19-2026");
        // The set-up changed the state after the form was loaded; this carries those changes into
        // the widgets.
        form->refresh();
        EXPECT_TRUE(test::showActive(*form));
    }
    template <class W>
    W* control(const char* name) { return findControl<W>(*form, name); }
    QWidget* focused() { return QApplication::focusWidget(); }
};

// Sets the focus explicitly, because keyClicks delivers to the given widget whether or not it has
// the focus, and the box's focus rules would otherwise not run.
void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

TEST(frmChecklst, ClosedHeaderBoxesPassTheFocusOn)
{
    ChecklistOnFiles on("Existing");
    auto* plan = on.control<QLineEdit>("txtPlanNbr");
    QTest::mouseClick(plan, Qt::LeftButton);
    // Each closed box passes the focus on as it gets it, so it comes to rest past all four.
    const auto inHeaderBox = [&] {
        for (const char* name : {"txtCustName", "txtcustnum", "txtPlanNbr", "txtdate"})
            if (on.focused() == on.control<QLineEdit>(name))
                return true;
        return false;
    };
    EXPECT_TRUE(test::eventually([&] { return on.focused() && !inHeaderBox(); }))
        << "every header box of a stored estimate is closed";
    // A second look after a pause catches a focus that first leaves the boxes and then comes back.
    QTest::qWait(50);
    EXPECT_FALSE(inHeaderBox()) << "and the focus stays out of them";
    EXPECT_EQ(plan->text(), "A-100");
}

TEST(frmChecklst, KeyRulesOfTheHeaderBoxes)
{
    ChecklistOnFiles on("New");
    on.files.checklist.EntryMask = EntryMaskFind | EntryMaskNew;  // every box open for the keys
    auto* number = on.control<QLineEdit>("txtcustnum");
    // The limit is the largest 16-bit signed value. After 3276 an 8 would make 32768 and is
    // refused, while a 7 makes 32767 and is taken.
    typeInto(number, "3276");
    QTest::keyClick(number, Qt::Key_8);
    EXPECT_EQ(number->text(), "3276");
    QTest::keyClick(number, Qt::Key_7);
    EXPECT_EQ(number->text(), "32767");
    EXPECT_EQ(on.files.checklist.txtcustnum, "32767");

    auto* plan = on.control<QLineEdit>("txtPlanNbr");
    // Sixteen letters are typed and the last one, P, is dropped at the limit of 15.
    typeInto(plan, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(plan->text(), "ABCDEFGHIJKLMNO");
    QTest::keyClick(plan, Qt::Key_Return);
    EXPECT_EQ(on.focused(), plan) << "Enter is refused at 15 characters";
    // Backspace must still work in a full box. With 14 characters left, Enter moves the focus on
    // again.
    QTest::keyClick(plan, Qt::Key_Backspace);
    EXPECT_EQ(plan->text(), "ABCDEFGHIJKLMN");
    QTest::keyClick(plan, Qt::Key_Return);
    EXPECT_NE(on.focused(), plan);

    auto* date = on.control<QLineEdit>("txtdate");
    // Empties the date put in by the set-up, so the text compared is just what the filter let
    // through: digits and hyphens stay, the slash and the x are dropped.
    date->clear();
    typeInto(date, "12/19-2026x");
    EXPECT_EQ(date->text(), "1219-2026");
}

TEST(frmChecklst, OkSendsTheFocusToTheMissingEntry)
{
    ChecklistOnFiles on("New");
    on.files.checklist.txtCustName = "JONES HOMES";
    on.files.checklist.txtcustnum = "    7";
    // Name and number were written to the state, not typed, so the form has to be refreshed before
    // OK looks for the missing entry.
    on.form->refresh();
    auto* ok = on.control<QPushButton>("cmdOk");
    ok->setFocus();
    EXPECT_EQ(on.focused(), on.control<QLineEdit>("txtPlanNbr")) << "OK's focus check";
    typeInto(on.control<QLineEdit>("txtPlanNbr"), "H-7");
    // The plan number is now there, but no foundation box is checked, so OK moves on to the next
    // missing entry and still does not run.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(test::eventually([&] { return on.focused() == on.control<QCheckBox>("chkSlab10"); }));
    EXPECT_EQ(on.okRuns, 0);
    QTest::mouseClick(on.control<QCheckBox>("chkCrawl10"), Qt::LeftButton);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(on.okRuns, 1);
    EXPECT_EQ(on.files.estimates.CurrentEstimate.CheckFlags, PlanTypeFlags::Crawl1Story);
    // The record holds its plan number filled with blanks, so it is trimmed before the comparison.
    EXPECT_EQ(trimBlanks(on.files.estimates.CurrentEstimate.PlanNumber), "H-7");
}

TEST(frmChecklst, ANameTypedInFindModeThenCancelSearchesThenCloses)
{
    ChecklistOnFiles on("Existing");
    QTest::mouseClick(on.control<QPushButton>("cmdFind"), Qt::LeftButton);
    EXPECT_TRUE(test::eventually([&] { return on.focused() == on.control<QLineEdit>("txtCustName"); }));
    QTest::keyClicks(on.control<QLineEdit>("txtCustName"), "baker");
    // The click takes the focus first, so leaving the name box runs the search and ends find mode
    // before Cancel is handled. In the other order Cancel would only leave find mode and show
    // A-100.
    QTest::mouseClick(on.control<QPushButton>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(on.files.shownPlan(), "B-10") << "the search ran on leaving the box";
    EXPECT_EQ(on.files.SkipEstimateSave, -1) << "and Cancel, out of find mode, ended the checklist";
    EXPECT_FALSE(on.form->isVisible());
    EXPECT_FALSE(on.files.estimates.EstIxFile.isOpen());
}

TEST(frmChecklst, PriceLevelShownSetsNoMarkAndAClickDoes)
{
    EstimateRecord third = test::datedEstimate(5, "A-100");
    // The stored level counts from 1 and the buttons from 0, so level 3 checks optprice(2).
    third.Specs.PriceLevel = "3";
    ChecklistOnFiles on("Existing", {third});
    EXPECT_TRUE(on.control<QRadioButton>("optprice(2)")->isChecked());
    EXPECT_EQ(on.files.checklist.cmdchangeTag, "");
    // A click by the user must set the mark that the same change made by showing a record must
    // not.
    QTest::mouseClick(on.control<QRadioButton>("optprice(1)"), Qt::LeftButton);
    EXPECT_EQ(on.files.checklist.cmdchangeTag, "CHANGE");
    EXPECT_EQ(on.files.checklist.optprice, 1);
}

TEST(frmChecklst, SecondShowingOverTheSameState)
{
    ChecklistOnFiles on("Existing");
    // Moves away from the first estimate, so the position 25 checked at the end can tell a second
    // load that reads nothing from one that starts over.
    QTest::mouseClick(on.control<QPushButton>("cmdnext"), Qt::LeftButton);
    ASSERT_EQ(on.files.estimates.EstIxPos, 25);
    on.files.checklist.EntryMask = EntryMaskNew;
    on.files.checklist.frachklistEnabled = false;
    prepareSecondShowing(on.files.checklist, "JONES HOMES", "    7");
    // Both forms are bound to the same context and the same group of boxes, which is why chkSlab10
    // is later compared between the two.
    frmChecklst second(on.files.context, on.boxes, on.services, frmChecklst::Showing::Second);
    second.load();
    ASSERT_TRUE(test::showActive(second));
    EXPECT_EQ(findControl<QLineEdit>(second, "txtCustName")->text(), "JONES HOMES");
    EXPECT_EQ(findControl<QLineEdit>(second, "txtPlanNbr")->text(), "");
    EXPECT_FALSE(findControl<QPushButton>(second, "cmdnext")->isEnabled());
    EXPECT_FALSE(findControl<QPushButton>(second, "cmdDelete")->isEnabled());
    EXPECT_FALSE(findControl<QCheckBox>(second, "chkCrawl10")->isEnabled());
    EXPECT_TRUE(findControl<QCheckBox>(second, "chkSlab10")->isChecked() ==
                on.control<QCheckBox>("chkSlab10")->isChecked());
    // Only plan number and date take input there.
    auto* name = findControl<QLineEdit>(second, "txtCustName");
    QTest::mouseClick(name, Qt::LeftButton);
    auto* number = findControl<QLineEdit>(second, "txtcustnum");
    // The focus may be nowhere for a moment while it is passed on, so a null widget counts as not
    // yet settled.
    EXPECT_TRUE(test::eventually([&] {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus != name && focus != number;
    })) << "name and number closed";
    auto* plan = findControl<QLineEdit>(second, "txtPlanNbr");
    QTest::mouseClick(plan, Qt::LeftButton);
    // Gives a wrongly closed box time to pass the focus on, so the check shows that the plan box
    // keeps it.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::focusWidget(), plan);
    EXPECT_EQ(on.files.estimates.EstIxPos, 25) << "the second showing reads nothing";
    // Ends the second showing while the files, boxes and services it uses are still alive.
    second.unload();
}

}  // namespace
}  // namespace qv

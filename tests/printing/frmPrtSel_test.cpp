// The print-selection dialog driven by the user's keys and clicks on the offscreen platform.
#include "printing/frmPrtSel.h"

#include "support/ui_form_driver.h"
#include "ui/colours.h"
#include "ui/control_table.h"
#include "ui/numeric_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace qv {
namespace {

using Messages = std::vector<std::string>;

// The full request as the message callback receives it: a leading 0, the text, a bar and the
// title.
const std::string Range = "0 " + std::string(RangeMessage) + "|Quorvant Help Notice";
const std::string Order = "0 " + std::string(OrderMessage) + "|Quorvant Help Notice";

// Holds the dialog with everything it reports to. The starting range 7 to 9 is neither a default
// nor a typed value, so a test can tell whether the dialog stored anything, and calcPaste starts
// at 1 so that its clearing shows. The callbacks capture this object, so it must stay where it was
// built. The form is declared last and therefore destroyed first, while the state and messages it
// refers to still exist.
struct Dialog {
    PrintDriverState state{.PrintSelectMask = 0, .PrintFromCust = 7, .PrintToCust = 9};
    Messages messages;
    int printerDialogs = 0;
    int calcPaste = 1;
    std::unique_ptr<frmPrtSel> form;

    // The form is prepared for its kind before it is shown, and it must become active because many
    // tests depend on keyboard focus. A fatal assertion cannot be used in a constructor, hence
    // ADD_FAILURE.
    explicit Dialog(PrintKind kind, const SectionBoxPresets& presets = {})
    {
        FormServices services;
        services.showMessage = [this](std::string& text) { messages.push_back(text); };
        services.messageTitle = "Quorvant Help Notice";
        services.calcPaste = &calcPaste;
        form = std::make_unique<frmPrtSel>(state, services, [this] { ++printerDialogs; });
        form->prepare(kind, presets);
        if (!test::showActive(*form))
            ADD_FAILURE() << "the dialog never became active";
    }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void print() { click(form->cmdPrintOK()); }
    // The tag is read from the form after it has closed; the form is only hidden, and the fixture
    // still owns it.
    bool printed() const { return form->printTag() == QStringLiteral("OK"); }
    // Leaves the box with Tab after typing into it.
    void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    std::string text(QLineEdit* box) const { return ui::toLatin1(box->text()); }
};

// The range boxes start as 1 and LAST, each with a leading blank, and stay disabled until the user
// chooses a selected range. There is a cancel button but no default button, so no button is marked
// to answer Enter.
TEST(frmPrtSel, LoadAndPrepareSetCaptionStatusAndPresets)
{
    Dialog dialog(PrintKind::CustomerList);
    EXPECT_EQ(dialog.form->windowTitle(), QStringLiteral("Print"));
    EXPECT_EQ(dialog.calcPaste, 0);
    EXPECT_EQ(dialog.text(dialog.form->txtCustFrom()), " 1");
    EXPECT_EQ(dialog.text(dialog.form->txtCustTo()), " LAST");
    EXPECT_EQ(dialog.text(dialog.form->txtPrintCopies()), "1");
    EXPECT_TRUE(dialog.form->fraCustRange()->isVisible());
    EXPECT_FALSE(dialog.form->FraPrintSelect()->isVisible());
    EXPECT_FALSE(dialog.form->fraPlanType()->isVisible());
    EXPECT_FALSE(dialog.form->txtCustFrom()->isEnabled());
    EXPECT_EQ(dialog.form->cancelButton(), dialog.form->cmdPrintCancel());
    EXPECT_EQ(dialog.form->defaultButton(), nullptr);
    const auto textOf = [](const QWidget* box) { return ui::bbggrrOf(box->palette().color(QPalette::Text)); };
    EXPECT_EQ(textOf(dialog.form->txtCustFrom()), 0x800001u);
    EXPECT_EQ(textOf(dialog.form->txtPrintCopies()), 0x800001u);
    EXPECT_EQ(textOf(dialog.form->txtCustTo()), 0x000000u);
}

// Box n adds 2 to the power n to the mask: box 9 gives 512, box 10 gives 1024, and boxes 0 to 10
// together give 2047. A mask of 0 is a valid answer and still closes the dialog as printed.
TEST(frmPrtSel, SectionBoxesGiveTheMask)
{
    struct Case { const char* name; std::vector<int> checked; int mask; };
    const Case cases[] = {
        {"specifications only", {9}, 512},
        {"pricing only", {10}, 1024},
        {"all eleven", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2047},
        {"none: still printed", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog(PrintKind::Estimate);
        for (int box : c.checked)
            dialog.click(dialog.form->chkPrtSel(box));
        dialog.print();
        EXPECT_TRUE(dialog.printed());
        EXPECT_FALSE(dialog.form->isVisible());
        EXPECT_EQ(dialog.state.PrintSelectMask, c.mask);
        EXPECT_EQ(dialog.form->answer().printPressed, true);
    }
}

// The presets clear and disable the sections this plan does not have and check 1, 4, 8 and 9. Box
// 10 is enabled but left unchecked, so the mask is 2 + 16 + 256 + 512 = 786, without 1024.
TEST(frmPrtSel, EstimatePresetsShowOnTheBoxes)
{
    Dialog dialog(PrintKind::Estimate, EstimateSectionPresets(PlanTypeFlags::Slab1Story, 1, 0));
    for (int box : {0, 2, 3, 5, 6, 7}) {
        EXPECT_FALSE(dialog.form->chkPrtSel(box)->isChecked()) << box;
        EXPECT_FALSE(dialog.form->chkPrtSel(box)->isEnabled()) << box;
    }
    for (int box : {1, 4, 8, 9})
        EXPECT_TRUE(dialog.form->chkPrtSel(box)->isChecked()) << box;
    EXPECT_TRUE(dialog.form->chkPrtSel(10)->isEnabled());
    dialog.print();
    EXPECT_EQ(dialog.state.PrintSelectMask, 2 + 16 + 256 + 512);
}

// Choosing all customers must win over numbers typed earlier: 5 and 10 are still entered, but the
// stored range is 1 to 32767. Choosing a selected range enables the boxes and puts the focus in
// the first one, ready for typing.
TEST(frmPrtSel, PrintAllGivesEveryCustomerEvenAfterSelected)
{
    Dialog dialog(PrintKind::EstimateList);
    dialog.click(dialog.form->optCustSel());
    EXPECT_TRUE(dialog.form->txtCustFrom()->hasFocus());
    EXPECT_TRUE(dialog.form->txtCustTo()->isEnabled());
    QTest::keyClicks(dialog.form->txtCustFrom(), "5");
    QTest::keyClick(dialog.form->txtCustFrom(), Qt::Key_Tab);
    QTest::keyClicks(dialog.form->txtCustTo(), "10");
    dialog.click(dialog.form->optCustAll());
    EXPECT_FALSE(dialog.form->txtCustFrom()->isEnabled());
    dialog.print();
    EXPECT_TRUE(dialog.printed());
    EXPECT_EQ(dialog.state.PrintFromCust, 1);
    EXPECT_EQ(dialog.state.PrintToCust, 32767);
    EXPECT_TRUE(dialog.messages.empty());
}

TEST(frmPrtSel, SelectedRangeIsStored)
{
    struct Case { const char* name; QString from; QString to; int expectedFrom; int expectedTo; };
    const Case cases[] = {
        {"5 to 10", "5", "10", 5, 10},
        {"LAST left in the last box", "20", "", 20, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog(PrintKind::CustomerList);
        dialog.click(dialog.form->optCustSel());
        QTest::keyClicks(dialog.form->txtCustFrom(), c.from);
        QTest::keyClick(dialog.form->txtCustFrom(), Qt::Key_Tab);
        // With nothing typed the box keeps its LAST text, which is stored as 32767.
        if (!c.to.isEmpty())
            QTest::keyClicks(dialog.form->txtCustTo(), c.to);
        dialog.print();
        EXPECT_TRUE(dialog.printed());
        EXPECT_EQ(dialog.state.PrintFromCust, c.expectedFrom);
        EXPECT_EQ(dialog.state.PrintToCust, c.expectedTo);
    }
}

// A number outside 1 to 32767, or an empty box, gives the range message and is replaced by that
// box's own limit, 1 or 32767. A last number below the first gives the order message and keeps its
// text: 3 is in range but less than 5. Each case gives one message, so a last number of 0 is not
// also reported as out of order.
TEST(frmPrtSel, LeavingARangeBoxChecksIt)
{
    struct Case { const char* name; bool lastBox; QString typed; Messages messages; const char* textAfter; };
    const Case cases[] = {
        {"first 0", false, "0", {Range}, "1"},
        {"first empty", false, "", {Range}, "1"},
        {"first 40000", false, "40000", {Range}, "1"},
        {"last 0", true, "0", {Range}, "32767"},
        {"last 3 below the first 5", true, "3", {Order}, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog(PrintKind::CustomerList);
        dialog.click(dialog.form->optCustSel());
        QLineEdit* box = c.lastBox ? dialog.form->txtCustTo() : dialog.form->txtCustFrom();
        // The order case needs a first number of 5 to compare with, and the Tab after it brings
        // the focus to the last box. For the first box, Delete empties the text, which matters for
        // the case that types nothing.
        if (c.lastBox) {
            QTest::keyClicks(dialog.form->txtCustFrom(), "5");
            QTest::keyClick(dialog.form->txtCustFrom(), Qt::Key_Tab);
        } else {
            QTest::keyClick(box, Qt::Key_Delete);  // the whole text is selected on entry
        }
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(dialog.messages, c.messages);
        EXPECT_EQ(dialog.text(box), c.textAfter);
        // The focus may come back to the box only after pending events have run, so the check
        // waits for it.
        EXPECT_TRUE(test::eventually([&] { return box->hasFocus(); }));
        EXPECT_TRUE(dialog.form->isVisible());
    }
}

// The order of the two numbers is judged from the last box only. 5 to 10 passes, and raising the
// first to 20 afterwards raises no message, so 20 and 10 are stored as typed.
TEST(frmPrtSel, FirstAboveLastPassesItsOwnCheckAndPrints)
{
    Dialog dialog(PrintKind::CustomerList);
    dialog.click(dialog.form->optCustSel());
    QTest::keyClicks(dialog.form->txtCustFrom(), "5");
    QTest::keyClick(dialog.form->txtCustFrom(), Qt::Key_Tab);
    QTest::keyClicks(dialog.form->txtCustTo(), "10");
    QTest::keyClick(dialog.form->txtCustTo(), Qt::Key_Tab);
    dialog.form->txtCustFrom()->setFocus();
    QTest::keyClicks(dialog.form->txtCustFrom(), "20");
    dialog.print();
    EXPECT_TRUE(dialog.messages.empty());
    EXPECT_TRUE(dialog.printed());
    EXPECT_EQ(dialog.state.PrintFromCust, 20);
    EXPECT_EQ(dialog.state.PrintToCust, 10);
}

// The paste accepts 40000 because it is a number; its range is judged only when the user goes to
// print. The message must then come once, although the click on the button also takes the focus
// out of the box. The text goes back to 1 and the stored range stays as it was.
TEST(frmPrtSel, APastedOutOfRangeNumberStopsPrint)
{
    Dialog dialog(PrintKind::CustomerList);
    dialog.click(dialog.form->optCustSel());
    // The accessor returns a plain QLineEdit, and this cast is unchecked, so the control must
    // really be a NumericBox.
    auto* from = static_cast<ui::NumericBox*>(dialog.form->txtCustFrom());
    ASSERT_TRUE(from->pasteJudged(QStringLiteral("40000")));
    EXPECT_EQ(dialog.text(from), "40000");
    dialog.print();
    EXPECT_EQ(dialog.messages, Messages{Range});
    EXPECT_FALSE(dialog.printed());
    EXPECT_TRUE(dialog.form->isVisible());
    EXPECT_EQ(dialog.text(from), "1");
    EXPECT_EQ(dialog.state.PrintFromCust, 7);  // the earlier range stands
}

TEST(frmPrtSel, BackspaceAndLettersChangeNothing)
{
    Dialog dialog(PrintKind::CustomerList);
    dialog.click(dialog.form->optCustSel());
    for (QLineEdit* box : {dialog.form->txtCustFrom(), dialog.form->txtCustTo(), dialog.form->txtPrintCopies()}) {
        box->setFocus();
        // Moving the cursor to the end drops the selection, so a Backspace that worked would have
        // a character to delete.
        box->setCursorPosition(box->text().size());
        const QString before = box->text();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "abc L");
        EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
    }
}

// Box 9 is checked first so that a mask stored by mistake would show as 512. Both ways out must
// hide the dialog and leave the mask and the range 7 to 9 untouched.
TEST(frmPrtSel, EscAndCancelPrintNothing)
{
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "Cancel");
        Dialog dialog(PrintKind::Estimate);
        dialog.click(dialog.form->chkPrtSel(9));
        if (escape)
            QTest::keyClick(dialog.form->chkPrtSel(9), Qt::Key_Escape);
        else
            dialog.click(dialog.form->cmdPrintCancel());
        EXPECT_FALSE(dialog.form->isVisible());
        EXPECT_FALSE(dialog.printed());
        EXPECT_EQ(dialog.state.PrintSelectMask, 0);
        EXPECT_EQ(dialog.state.PrintFromCust, 7);
        EXPECT_EQ(dialog.state.PrintToCust, 9);
    }
}

// Without a plan type the dialog stays open and puts the focus on box 0. Clicking box 5 checks box
// 0 as well, which supplies the foundation, so the choice carries 1 for box 0 and 32 for box 5 on
// top of 12288.
TEST(frmPrtSel, AWorksheetNeedsAFoundation)
{
    Dialog dialog(PrintKind::Worksheet);
    dialog.print();
    EXPECT_EQ(dialog.messages, Messages{"0 Please Select a Valid PLAN TYPE.|Quorvant Help Notice"});
    EXPECT_FALSE(dialog.printed());
    EXPECT_TRUE(dialog.form->chkPlanDesc(0)->hasFocus());
    dialog.click(dialog.form->chkPlanDesc(5));
    EXPECT_TRUE(dialog.form->chkPlanDesc(0)->isChecked());
    dialog.print();
    EXPECT_TRUE(dialog.printed());
    EXPECT_EQ(WorksheetChoice(PrintKind::Worksheet, dialog.form->answer()), 12288 + 1 + 32);
}

// "c" a click, "s" Space on the box.
TEST(frmPrtSel, PlanTypeBoxesKeepThePlanConsistent)
{
    // Boxes 0 and 1 replace each other, and so do 10 and 11. Box 10 can be checked while box 1 is,
    // but not alone or with box 2; that is judged only at the moment of checking, so clearing box
    // 1 later leaves 10 checked. Box 5 checks box 0 and clears 1 to 4, 6 and 7, which is why 1,
    // 10, 5 ends as 0, 5, 10. Clearing box 5 does not undo what it changed.
    struct Case { const char* name; std::vector<int> before; std::vector<std::pair<char, int>> actions; std::vector<int> after; };
    const Case cases[] = {
        {"box 0 then box 1", {}, {{'c', 0}, {'c', 1}}, {1}},
        {"with box 1, box 10 stays, box 11 then replaces it", {}, {{'c', 1}, {'c', 10}, {'c', 11}}, {1, 11}},
        {"box 10 without a two-story foundation stays clear", {}, {{'c', 10}}, {}},
        {"Space on box 10 with box 2 leaves it clear", {}, {{'c', 2}, {'s', 10}}, {2}},
        {"detached garage checks box 0 and clears 1 to 4, 6, 7", {}, {{'c', 1}, {'c', 4}, {'c', 6}, {'c', 7}, {'c', 5}},
         {0, 5}},
        {"clearing it again leaves box 0", {}, {{'c', 5}, {'c', 5}}, {0}},
        {"detached garage over 1 and 10 keeps 10", {}, {{'c', 1}, {'c', 10}, {'c', 5}}, {0, 5, 10}},
        {"clearing box 1 keeps box 10", {}, {{'c', 1}, {'c', 10}, {'c', 1}}, {10}},
        {"garage, carport and porch together", {}, {{'c', 4}, {'s', 6}, {'c', 7}}, {4, 6, 7}},
        {"detached garage with brick veneer", {}, {{'c', 5}, {'c', 9}}, {0, 5, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog(PrintKind::Worksheet);
        // Mouse and Space take different paths into the check box, and both must obey the same
        // rules.
        for (const auto& [action, box] : c.actions) {
            QCheckBox* widget = dialog.form->chkPlanDesc(box);
            if (action == 'c') {
                dialog.click(widget);
            } else {
                widget->setFocus();
                QTest::keyClick(widget, Qt::Key_Space);
            }
        }
        std::vector<int> checked;
        for (int box = 0; box < WorksheetPlanBoxCount; ++box)
            if (dialog.form->chkPlanDesc(box)->isChecked())
                checked.push_back(box);
        EXPECT_EQ(checked, c.after);
    }
}

// Enter acts like a move to the next field here: box 0 stays clear and box 1 gets the focus.
TEST(frmPrtSel, EnterOnAPlanBoxMovesOnAndTogglesNothing)
{
    Dialog dialog(PrintKind::Worksheet);
    dialog.form->chkPlanDesc(0)->setFocus();
    QTest::keyClick(dialog.form->chkPlanDesc(0), Qt::Key_Return);
    EXPECT_FALSE(dialog.form->chkPlanDesc(0)->isChecked());
    EXPECT_TRUE(dialog.form->chkPlanDesc(1)->hasFocus());
}

// The button only calls the callback given to the constructor; the dialog stays open and nothing
// counts as printed.
TEST(frmPrtSel, SelectPrinterOpensTheMenusPrinterDialog)
{
    Dialog dialog(PrintKind::Estimate);
    dialog.click(dialog.form->cmdpsetup());
    EXPECT_EQ(dialog.printerDialogs, 1);
    EXPECT_TRUE(dialog.form->isVisible());
    EXPECT_FALSE(dialog.printed());
}

TEST(frmPrtSel, AnotherKindShowsOnlyCopiesAndButtons)
{
    Dialog dialog(PrintKind::Other);
    for (QGroupBox* frame : {dialog.form->FraPrintSelect(), dialog.form->fraCustRange(), dialog.form->fraPlanType(),
                             dialog.form->fraWorkSheet()})
        EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(dialog.form->txtPrintCopies()->isVisible());
    dialog.print();
    EXPECT_TRUE(dialog.printed());
    EXPECT_EQ(WorksheetChoice(PrintKind::Other, dialog.form->answer()), 0);
}

// Option buttons draw their caption in the ButtonText role, unlike the text boxes above, whose
// colour is read from Text.
Colour textColour(const QWidget* control) { return ui::bbggrrOf(control->palette().color(QPalette::ButtonText)); }

// Two moves, as the pointer comes in: the first may only enter the control.
void moveOver(QWidget* control, QPoint at = QPoint(5, 5))
{
    QTest::mouseMove(control, at);
    QTest::mouseMove(control, at + QPoint(2, 2));
}
// A point of the frame clear of its members: right of them, below the frame's top.
void moveOntoFrame(QWidget* frame) { moveOver(frame, QPoint(frame->width() - 8, 6)); }

// An option has three colours: the design colour until the pointer has done anything, then lit
// under the pointer and idle otherwise. The two groups start differently. Worksheet options light
// only after their frame has been crossed, which turns all three idle; range options light at
// once, and their frame dims only a lit one.
TEST(frmPrtSel, OptionButtonsShowThePointer)
{
    constexpr Colour Idle = IdleBoxColour, Lit = HoveredBoxColour;
    {
        Dialog dialog(PrintKind::Worksheet);
        QRadioButton* measurements = dialog.form->optWorkSheet(1);
        EXPECT_EQ(textColour(measurements), DesignOptionColour);
        moveOver(measurements);
        EXPECT_EQ(textColour(measurements), DesignOptionColour);  // not lit before the frame is crossed
        moveOntoFrame(dialog.form->fraWorkSheet());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(textColour(dialog.form->optWorkSheet(i)), Idle) << i;
        // The focus is parked on a plan box so that an option taking it on hover would be noticed.
        dialog.form->chkPlanDesc(0)->setFocus();
        moveOver(measurements);
        EXPECT_EQ(textColour(measurements), Lit);
        EXPECT_TRUE(dialog.form->chkPlanDesc(0)->hasFocus());  // no option takes the focus
        moveOver(dialog.form->optWorkSheet(2));
        EXPECT_EQ(textColour(measurements), Idle);
        EXPECT_EQ(textColour(dialog.form->optWorkSheet(2)), Lit);
        EXPECT_FALSE(dialog.form->optWorkSheet(1)->isChecked());
    }
    {
        Dialog dialog(PrintKind::CustomerList);
        QRadioButton* all = dialog.form->optCustAll();
        QRadioButton* selected = dialog.form->optCustSel();
        moveOntoFrame(dialog.form->fraCustRange());
        EXPECT_EQ(textColour(all), DesignOptionColour);  // the frame dims only a lit option
        moveOver(selected);
        EXPECT_EQ(textColour(selected), Lit);
        EXPECT_EQ(textColour(all), Idle);
        moveOver(all);
        EXPECT_EQ(textColour(all), Lit);
        EXPECT_EQ(textColour(selected), Idle);
        moveOntoFrame(dialog.form->fraCustRange());
        EXPECT_EQ(textColour(all), Idle);
        // Hovering changes colours only: all customers is still chosen and the range boxes are
        // still disabled.
        EXPECT_TRUE(all->isChecked());
        EXPECT_FALSE(dialog.form->txtCustFrom()->isEnabled());
    }
}

// The dialog is held by pointer so that the test decides when it goes, at a moment when one of its
// boxes really has the focus. Building another one afterwards shows that the next dialog still
// opens.
TEST(frmPrtSel, DestroyedWhileShownWithABoxFocused)
{
    // The focus leaves the box as the dialog goes; its group must still be there to hear it
    // (memory checkers catch the use after free this once was).
    for (PrintKind kind : {PrintKind::Worksheet, PrintKind::Estimate}) {
        auto dialog = std::make_unique<Dialog>(kind);
        // Picks a box that is visible for the kind, since a hidden box cannot take the focus.
        QCheckBox* box = kind == PrintKind::Worksheet ? dialog->form->chkPlanDesc(2) : dialog->form->chkPrtSel(3);
        box->setFocus();
        ASSERT_TRUE(test::eventually([&] { return box->hasFocus(); }));
        dialog.reset();
        auto next = std::make_unique<Dialog>(kind);
        EXPECT_TRUE(next->form->isVisible());
    }
}

}  // namespace
}  // namespace qv

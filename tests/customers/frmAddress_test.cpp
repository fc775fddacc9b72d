// The customer form driven on the offscreen platform: find, step, edit, add, Cancel, the
// company mode and the background switch, with the files checked by their bytes.
#include "customers/frmAddress.h"

#include "refdata/qt_background_picture.h"
#include "shell/frmCalc.h"
#include "shell/qt_key_helpers.h"
#include "shell/qt_menu_pictures.h"
#include "support/customers_fixtures.h"
#include "support/ui_form_driver.h"
#include "ui/colours.h"
#include "ui/help_viewer.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using test::ByteVector;
using Messages = std::vector<std::string>;

// The form over a customer pair, loaded under the customer menu's Tag and shown.
struct ShownForm {
    // Declared first because services and form are built from it. Members go in reverse order, so
    // the form is destroyed while the files it works on still exist.
    test::CustomerFormFiles files;
    int CalcPaste = 0;
    std::vector<std::string> statusLines;
    // The status lambda keeps this and calcPaste points at a member, so a ShownForm has to stay
    // where it was built.
    FormServices services{.showMessage = files.show,
                          .messageTitle = files.settings.MessageTitle,
                          .showStatus = [this](std::string_view text, int) { statusLines.emplace_back(text); },
                          .calcPaste = &CalcPaste};
    std::unique_ptr<frmAddress> form;

    // Pass show as false when a test must act between load and showing, either to switch the
    // form's mode or to read the files before showing starts an add.
    explicit ShownForm(const std::vector<CustomerRecord>& list, const std::string& menuTag = "",
                       const std::string& formTag = "Customer", bool show = true)
        : files(list)
    {
        // Set before the form is built and loaded, while the form's own Tag is set after load and
        // before showing.
        files.pctCustMenuTag = menuTag;
        QCursor::setPos(0, 0);  // the focus follows the mouse: keep it off the controls
        form = std::make_unique<frmAddress>(files.context(), services);
        form->load();
        form->setTag(formTag);
        // A constructor cannot use the ASSERT macros, which return from the function, so the
        // failure is recorded and the test goes on.
        if (show && !test::showActive(*form))
            ADD_FAILURE() << "the customer form never became active";
    }
    QLineEdit* box(int index) const { return form->txtAddress(index); }
    QPushButton* button(int index) const { return form->cmdAddress(index); }
    std::string text(int index) const { return ui::toLatin1(box(index)->text()); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Whether control has the focus, at once or once the events waiting have run.
    bool focusReaches(QWidget* control) const
    {
        // Some focus moves are posted and arrive after the call that caused them, so this waits
        // where comparing focused() directly could look too early.
        return test::eventually([this, control] { return focused() == control; });
    }
    void click(int index) { QTest::mouseClick(button(index), Qt::LeftButton); }
    // Keys go to whatever widget has the focus, not to a named box, so a test settles the focus
    // before typing.
    void type(const char* keys) { QTest::keyClicks(focused(), keys); }
    void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), pressed, modifiers);
    }
    std::string notice(const std::string& text) const { return files.notice(text); }
};

// Reads the colour through the label's own foreground role, so it stays right if the label draws
// with a role other than the default.
Colour faxColour(const ShownForm& shown)
{
    const QLabel* fax = shown.form->Label2();
    return ui::bbggrrOf(fax->palette().color(fax->foregroundRole()));
}

// Number 2 is left out so that the next free number, 6, differs from the first gap. Two names
// start with AC and have others between them, which gives the name search something to skip.
const std::vector<CustomerRecord> someCustomers{test::customer(1, "ACME LUMBER"), test::customer(3, "Baker Homes"),
                                                test::customer(4, "ZED SUPPLY"), test::customer(5, "ACE BUILDERS")};

TEST(frmAddress, BrowsingPutsTheFocusInTheNameBoxAndShowsTheKeys)
{
    ShownForm shown(someCustomers);
    EXPECT_EQ(shown.form->windowTitle(), "Customer Information ");
    // The number is shown right-aligned in five places: 1 has four blanks before it, 39 has three.
    EXPECT_EQ(shown.text(0), "    1");
    EXPECT_EQ(shown.text(1), "ACME LUMBER");
    EXPECT_TRUE(shown.focusReaches(shown.box(1)));
    // The name is selected whole on entry, so the first key typed replaces it.
    EXPECT_EQ(shown.box(1)->selectedText(), "ACME LUMBER");
    ASSERT_FALSE(shown.statusLines.empty());
    EXPECT_EQ(shown.statusLines.back(), std::string(CustomerStatusText));
    EXPECT_EQ(ui::helpContextOf(shown.form.get()), 70);
    // Tabbing back into the number box passes the focus on again: a stored number is kept.
    shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(shown.focused(), shown.box(1));
    EXPECT_TRUE(shown.files.messages.empty());

    // Cancel: the caller finds the number box empty and SkipEstimateSave set.
    const ByteVector db = shown.files.db();
    shown.type("X");
    shown.key(Qt::Key_Escape);
    EXPECT_FALSE(shown.form->isVisible());
    EXPECT_EQ(shown.text(0), "");
    EXPECT_EQ(shown.files.SkipEstimateSave, -1);
    EXPECT_EQ(shown.files.db(), db);
}

// Find leaves the number and name boxes for typing and shuts off the rest of the entry. Leaving a
// box with something in it runs the search, and a find that succeeds opens the boxes again.
TEST(frmAddress, FindByNumberThenByALowerCaseFragmentThenNext)
{
    ShownForm shown(someCustomers);
    shown.click(FindButton);
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));
    EXPECT_FALSE(shown.box(2)->isEnabled());
    EXPECT_FALSE(shown.button(NextButton)->isEnabled());
    EXPECT_TRUE(shown.button(CancelButton)->isEnabled());
    shown.type("4");
    // Leaving the number box is what starts the search; no button is pressed.
    shown.key(Qt::Key_Tab);
    EXPECT_EQ(shown.text(1), "ZED SUPPLY");
    EXPECT_TRUE(shown.focusReaches(shown.button(NextButton)));
    EXPECT_TRUE(shown.box(2)->isEnabled());
    EXPECT_TRUE(shown.files.messages.empty());

    shown.click(FindButton);
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));
    shown.type("42");
    // Return leaves the box as Tab does. Number 42 is not stored, so customer 4 stays on show
    // beside the message.
    shown.key(Qt::Key_Return);
    EXPECT_EQ(shown.files.messages, Messages{shown.notice("End of file, Find unable to locate customer # 42")});
    EXPECT_EQ(shown.text(1), "ZED SUPPLY");

    shown.files.messages.clear();
    shown.click(FindButton);
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));
    shown.key(Qt::Key_Tab);  // no number: on to the name box, still finding
    EXPECT_EQ(shown.focused(), shown.box(1));
    shown.type("ac");
    EXPECT_EQ(shown.text(1), "AC");
    // Customer 4 was on show, and a search going on from there would meet ACE BUILDERS first.
    // Getting ACME LUMBER shows that a new find starts from the front.
    shown.key(Qt::Key_Tab);
    EXPECT_EQ(shown.text(1), "ACME LUMBER");
    EXPECT_TRUE(shown.focusReaches(shown.button(NextButton)));
    // Next has the focus, so Return presses it. After a name find it goes to the next match, here
    // from customer 1 past 3 and 4 to 5.
    shown.key(Qt::Key_Return);
    EXPECT_EQ(shown.text(1), "ACE BUILDERS");
    // With no match left the form stays on the last one and reports it, quoting the fragment as
    // raised to capitals.
    shown.key(Qt::Key_Return);
    EXPECT_EQ(shown.text(1), "ACE BUILDERS");
    EXPECT_EQ(shown.files.messages, Messages{shown.notice("No more \"AC\" matches found. Try PREV.")});
}

TEST(frmAddress, BothEndsAndAnEditStoredByNext)
{
    ShownForm shown(someCustomers);
    // Customer 1 is the first, so the form stays there and gives the Beginning Of File message
    // checked below.
    shown.click(PreviousButton);
    EXPECT_EQ(shown.text(1), "ACME LUMBER");
    // The box has to be enabled before setFocus can work on it, and that may come a moment after
    // the click.
    EXPECT_TRUE(test::eventually([&] { return shown.box(7)->isEnabled(); }));
    shown.box(7)->setFocus();
    shown.type("bob");
    // Moving on stores the edit first; no Ok is needed.
    shown.click(NextButton);
    EXPECT_EQ(shown.text(1), "Baker Homes");
    // Two clicks go from 3 to 4 and from 4 to 5. The third finds no more customers, stays on 5 and
    // gives the End Of File message.
    for (int k = 0; k < 3; ++k)
        shown.click(NextButton);
    EXPECT_EQ(shown.text(1), "ACE BUILDERS");
    EXPECT_EQ(shown.files.messages,
              (Messages{shown.notice("Beginning Of File"), shown.notice("End Of File")}));
    const ByteVector db = shown.files.db();
    // A record takes 293 bytes and number 0 fills the first, so customer 1 starts at byte 293.
    const CustomerRecord acme = decodeCustomerRecord(ConstBytes(db).subspan(293, 293));
    EXPECT_EQ(trimBlanks(acme.CustContact), "BOB");
}

TEST(frmAddress, AddNewSuggestsTheNextNumberAndKeepsTheNumberBoxTyping)
{
    ShownForm shown(someCustomers, "", "Estimate");
    shown.click(AddNewButton);
    // The suggestion is one past the highest number, 5 + 1, and not the unused 2.
    EXPECT_EQ(shown.text(0), "    6");
    EXPECT_EQ(shown.text(1), "");
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));
    EXPECT_FALSE(shown.button(NextButton)->isEnabled());
    EXPECT_TRUE(shown.button(OkButton)->isEnabled());
    // Selected whole on entry: typing replaces the suggestion; the sixth digit is refused.
    shown.type("3276");
    // 32768 would pass the top, so the key is dropped and the four digits stay.
    shown.type("8");
    EXPECT_EQ(shown.text(0), "3276");
    shown.type("7");
    EXPECT_EQ(shown.text(0), "32767");
    // Four Backspaces cut 32767 down to 3. Of the two keys that follow, a is refused and 9 is
    // added, which makes 39.
    shown.key(Qt::Key_Backspace);
    shown.key(Qt::Key_Backspace);
    shown.key(Qt::Key_Backspace);
    shown.key(Qt::Key_Backspace);
    shown.type("a9");
    EXPECT_EQ(shown.text(0), "39");
    shown.key(Qt::Key_Tab);
    EXPECT_EQ(shown.focused(), shown.box(1));
    shown.type("new customer of a name too long for its field");
    // The box takes the whole name; the cut comes when it is stored, after the 35th character.
    EXPECT_EQ(shown.text(1), "NEW CUSTOMER OF A NAME TOO LONG FOR ITS FIELD");
    shown.click(OkButton);
    EXPECT_FALSE(shown.form->isVisible());
    // What the caller copies: the number and the name as stored.
    EXPECT_EQ(shown.text(0), "   39");
    EXPECT_EQ(shown.text(1), "NEW CUSTOMER OF A NAME TOO LONG FOR");
    // Number 0 is in the index though no test customer has it, and 39 has joined the others.
    EXPECT_EQ(test::customerNumbers(shown.files.ix()), (std::vector<std::int16_t>{0, 1, 3, 4, 5, 39}));
    EXPECT_TRUE(shown.files.messages.empty());
}

TEST(frmAddress, AnEmptyNumberIsRefusedOnceAndCancelClickedStillCancels)
{
    ShownForm shown({}, "", "Estimate", false);
    // Both files are read before the form is shown, because showing it with no customers starts an
    // add. Cancel has to bring back exactly these bytes.
    const ByteVector db = shown.files.db();
    const ByteVector ix = shown.files.ix();
    ASSERT_TRUE(test::showActive(*shown.form));
    EXPECT_EQ(shown.text(0), "    1");  // the add a shown load starts
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));
    shown.key(Qt::Key_Backspace);
    EXPECT_EQ(shown.text(0), "");

    // An empty number box counts as 0. The refusal gives one message, puts the focus back in the
    // box and keeps the form open, so Ok does not go through.
    shown.click(OkButton);
    const std::string reserved = shown.notice("The value 0 is reserved,  use a number from 1 to 32767!");
    EXPECT_EQ(shown.files.messages, Messages{reserved});
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));
    EXPECT_TRUE(shown.form->isVisible());
    EXPECT_TRUE(shown.form->model().EntryRejected);

    // Leaving by Tab meets the same check and adds a second message.
    shown.key(Qt::Key_Tab);
    EXPECT_EQ(shown.files.messages, (Messages{reserved, reserved}));
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));

    // Ok by its access key: the leave runs first, one message, Ok not pressed.
    shown.key(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(shown.files.messages, (Messages{reserved, reserved, reserved}));
    EXPECT_TRUE(shown.form->isVisible());
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));

    // The number is still empty, yet a click on Cancel adds no fourth message: the form closes and
    // the files are as they were before the add.
    shown.click(CancelButton);
    EXPECT_FALSE(shown.form->isVisible());
    EXPECT_EQ(shown.files.messages.size(), 3u);
    EXPECT_EQ(shown.files.SkipEstimateSave, -1);
    EXPECT_EQ(shown.files.db(), db);
    EXPECT_EQ(shown.files.ix(), ix);
}

// Cancel can get the focus before it is pressed, and then the number box is left first. Reached by
// the keyboard that leave is checked; reached by the pointer it is not.
TEST(frmAddress, CancelReachedByThePointerCancelsWithoutTheNumberCheck)
{
    ShownForm shown({}, "", "Estimate", false);
    const ByteVector db = shown.files.db();
    const ByteVector ix = shown.files.ix();
    ASSERT_TRUE(test::showActive(*shown.form));
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));
    shown.key(Qt::Key_Backspace);
    // By the keyboard Cancel is a control like any other: the empty box is refused.
    shown.key(Qt::Key_Backtab, Qt::ShiftModifier);
    const std::string reserved = shown.notice("The value 0 is reserved,  use a number from 1 to 32767!");
    EXPECT_EQ(shown.files.messages, Messages{reserved});
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));

    // The pointer passes over Cancel, which takes the focus, and moves on it before the click.
    QPushButton* cancel = shown.button(CancelButton);
    // Passing over the button is enough to move the focus to it. The constructor parks the pointer
    // in a corner so that this happens just where a test asks for it.
    QTest::mouseMove(cancel, cancel->rect().center());
    EXPECT_TRUE(shown.focusReaches(cancel));
    QTest::mouseMove(cancel, cancel->rect().center() + QPoint(3, 1));
    QTest::mouseClick(cancel, Qt::LeftButton, Qt::NoModifier, cancel->rect().center() + QPoint(3, 1));
    EXPECT_FALSE(shown.form->isVisible());
    // The one message is still that of the keyboard attempt; the pointer added none.
    EXPECT_EQ(shown.files.messages, Messages{reserved});
    EXPECT_EQ(shown.files.SkipEstimateSave, -1);
    EXPECT_EQ(shown.files.db(), db);
    EXPECT_EQ(shown.files.ix(), ix);
}

// While browsing, the number of a stored customer must not change, whether the new text comes from
// the calculator or is set in the box directly.
TEST(frmAddress, NoNumberReachesAStoredCustomersBox)
{
    ShownForm shown(someCustomers);
    installCalculator(shown.form.get(), shown.services);
    shown.CalcPaste = 1;  // as a form before may have left it
    const ByteVector ix = shown.files.ix();
    QLineEdit* number = shown.box(0);
    bool calculated = false;
    // Set up before the right click, because the calculator opens as a modal window while that
    // event is being handled and has to be worked from inside it.
    test::whenModalShown([&calculated](QWidget* modal) {
        if (auto* calculator = qobject_cast<frmCalc*>(modal)) {
            calculated = true;
            QTest::keyClicks(calculator->pctKeyTrap(), "8");
            calculator->cmdleave(1)->click();  // Transfer Result
        }
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), number->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(number, &rightClick);
    // Without this check the unchanged number below would also pass if the calculator had not
    // opened at all.
    EXPECT_TRUE(calculated);
    EXPECT_EQ(shown.text(0), "    1");
    // The calculator was the active window, so the form is made active again before the clicks
    // that follow.
    shown.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.form.get()));

    // Text that reaches the box some other way (a middle-button paste) is not stored either.
    number->setText("8");
    shown.click(NextButton);
    EXPECT_EQ(shown.text(1), "Baker Homes");
    shown.click(PreviousButton);
    EXPECT_EQ(shown.text(0), "    1");
    EXPECT_EQ(shown.files.ix(), ix);
    const ByteVector db = shown.files.db();
    // The number is in the last two bytes of the record, at 291 and 292, low byte first: 01 00 is
    // 1.
    EXPECT_EQ(test::slice(db, 293 + 291, 2), (ByteVector{0x01, 0x00}));
    EXPECT_TRUE(shown.files.messages.empty());
}

TEST(frmAddress, BackFromAnotherWindowTheFocusStepAndKeyHelpRunAgain)
{
    ShownForm shown(someCustomers);
    EXPECT_TRUE(shown.focusReaches(shown.box(1)));
    shown.box(8)->setFocus();
    // Counted after the focus has moved to box 8, so a larger count later comes from the return to
    // the form.
    const std::size_t lines = shown.statusLines.size();
    QWidget other;
    ASSERT_TRUE(test::showActive(other));
    shown.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.form.get()));
    // The number box takes the focus and, while browsing, hands it to the name box.
    EXPECT_TRUE(shown.focusReaches(shown.box(1)));
    EXPECT_GT(shown.statusLines.size(), lines);
    EXPECT_TRUE(shown.files.messages.empty());
}

TEST(frmAddress, DeleteAndAddNewShareTheFirstFrame)
{
    ShownForm shown(someCustomers, "Existing", "Customer", false);
    // The mode is set between load and showing, as the company mode is further down.
    shown.form->setCustomerMaintenance();
    ASSERT_TRUE(test::showActive(*shown.form));
    EXPECT_FALSE(shown.button(AddNewButton)->isVisible());
    // Delete takes the place of the hidden Add New, so one frame, number 0, serves both buttons.
    EXPECT_EQ(shown.button(DeleteButton)->geometry(), shown.button(AddNewButton)->geometry());
    shown.button(DeleteButton)->setFocus();
    // The frame of the button with the focus turns 0xE0FFFF. When Find takes the focus, frame 0
    // goes back to 0x40 and frame 1 lights up instead.
    EXPECT_EQ(ui::backColour(shown.form->lbladdress(0)), 0xE0FFFFu);
    shown.button(FindButton)->setFocus();
    EXPECT_EQ(ui::backColour(shown.form->lbladdress(0)), 0x40u);
    EXPECT_EQ(ui::backColour(shown.form->lbladdress(1)), 0xE0FFFFu);
}

TEST(frmAddress, EscCancelsWithoutTheNumberCheck)
{
    ShownForm shown({}, "", "Estimate", false);
    const ByteVector ix = shown.files.ix();
    ASSERT_TRUE(test::showActive(*shown.form));
    EXPECT_TRUE(shown.focusReaches(shown.box(0)));
    shown.key(Qt::Key_Backspace);
    // The box is empty, as in the tests where leaving it is refused, but Esc closes the form
    // without a message and undoes the add.
    shown.key(Qt::Key_Escape);
    EXPECT_FALSE(shown.form->isVisible());
    EXPECT_TRUE(shown.files.messages.empty());
    EXPECT_EQ(shown.files.ix(), ix);
}

TEST(frmAddress, LoadedUnshownItAddsOnlyOnceShown)
{
    ShownForm shown({}, "", "Estimate", false);
    const ByteVector db = shown.files.db();
    // Loading succeeds but writes nothing; the add waits for the form to be shown.
    EXPECT_EQ(shown.form->loadOutcome(), CustomerLoad::Ready);
    EXPECT_EQ(shown.files.db(), db);
    ASSERT_TRUE(test::showActive(*shown.form));
    EXPECT_TRUE(shown.form->model().adding());
    EXPECT_EQ(shown.text(0), "    1");
    // Two records of 293 bytes: number 0 and the new number 1, which is in the file before Ok is
    // pressed.
    EXPECT_EQ(shown.files.db().size(), 586u);
}

TEST(frmAddress, ShowCustomerFillsTheBoxesFromTheCurrentCustomer)
{
    ShownForm shown(someCustomers, "", "Estimate", false);
    // Customer 12 is not among those in the files, so the boxes can have been filled only from
    // CurrentCustomer.
    shown.files.customers.CurrentCustomer = test::customer(12, "LOOKED UP");
    shown.form->ShowCustomer();
    EXPECT_EQ(shown.text(0), "   12");
    EXPECT_EQ(shown.text(1), "LOOKED UP");
}

TEST(frmAddress, CompanyInformationShowsOnlyOkAndCancelAndNoNumber)
{
    ShownForm shown(someCustomers, "PrgmOwnerDat", "PrgmOwnerDat", false);
    shown.form->setCompanyInformation();
    ASSERT_TRUE(test::showActive(*shown.form));
    EXPECT_EQ(shown.form->windowTitle(), "Company Information");
    // The loop relies on the button numbers from Delete to Previous being consecutive, with Ok and
    // Cancel outside that range.
    for (int k = DeleteButton; k <= PreviousButton; ++k)
        EXPECT_FALSE(shown.button(k)->isVisible()) << k;
    EXPECT_TRUE(shown.button(OkButton)->isVisible());
    EXPECT_TRUE(shown.button(CancelButton)->isVisible());
    // Frames 0 to 3 go with the hidden buttons; 4 and 5 stay for Ok and Cancel.
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(shown.form->lbladdress(k)->isVisible()) << k;
    EXPECT_TRUE(shown.form->lbladdress(4)->isVisible());
    EXPECT_TRUE(shown.form->lbladdress(5)->isVisible());
    EXPECT_FALSE(shown.box(0)->isVisible());
    EXPECT_FALSE(shown.form->Label8()->isVisible());
    // This name is not in someCustomers: the company's own record is shown in place of the first
    // customer's.
    EXPECT_EQ(shown.text(1), "MY COMPANY");
    EXPECT_EQ(ui::helpContextOf(shown.form.get()), 230);
    EXPECT_EQ(faxColour(shown), 0xFFFFFFu);
    // The number box is hidden, so the focus starts in the name box.
    EXPECT_TRUE(shown.focusReaches(shown.box(1)));
}

TEST(frmAddress, DoubleClickSwitchesThePictureAndTheFaxColour)
{
    ShownForm shown(someCustomers, "PrgmOwnerDat", "PrgmOwnerDat", false);
    shown.form->setCompanyInformation();
    ASSERT_TRUE(test::showActive(*shown.form));
    // A point near the lower left edge, measured from the form's height, where the double click is
    // meant for the background and not for a control.
    const QPoint background(20, shown.form->height() - 10);
    QTest::mouseDClick(shown.form.get(), Qt::LeftButton, Qt::NoModifier, background);
    EXPECT_TRUE(samePicture(formPicture(shown.form.get()), secondMenuPicture()));
    EXPECT_EQ(faxColour(shown), 0x800000u);
    // There are two pictures, so a second double click brings back the first, and the fax colour
    // changes back with it.
    QTest::mouseDClick(shown.form.get(), Qt::LeftButton, Qt::NoModifier, background);
    EXPECT_TRUE(samePicture(formPicture(shown.form.get()), mainMenuPicture()));
    EXPECT_EQ(faxColour(shown), 0xFFFFFFu);
}

}  // namespace
}  // namespace qv

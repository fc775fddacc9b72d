/*
 * Checks the customer form from loading to closing: adding, finding, stepping and editing the
 * company's own record. Tests act as the window would, typing into the boxes, calling LeaveField
 * or a button's method, and then reading the boxes, focus requests, messages and file bytes. An
 * add puts a new entry and record on file at once; Ok gives them the typed number, and Cancel
 * takes them out again. Moving to another customer stores the shown one first. The load mode
 * decides whether customers or the company record at byte 1 are shown.
 */
#include "customers/customer_form.h"
#include "support/customers_fixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::ByteVector;
using test::CustomerFormFiles;
using test::LoadedForm;
using Messages = std::vector<std::string>;
constexpr std::size_t Cust = CustomerRecordSize;

// With the company record in front, the entries stand at bytes 1, 7, 13 and 19 and the records at
// 1, 294, 587 and 880. A customer added next gets the entry at byte 25 and the record at byte
// 1173. The gaps between the numbers leave room to insert one in the middle.
const std::vector<CustomerRecord> oneFiveNine{test::customer(1, "ACME LUMBER"), test::customer(5, "BAKER HOMES"),
                                               test::customer(9, "ACE BUILDERS")};

TEST(CustomerFormLoad, OpensTheFilesAndShowsWhatTheModeAsks)
{
    {
        SCOPED_TRACE("customers on file: the first one");
        LoadedForm f(oneFiveNine);
        EXPECT_EQ(f.loaded, CustomerLoad::Ready);
        EXPECT_EQ(f.files.customers.CustIxPos, 7);
        EXPECT_EQ(f.form.boxes[NumberBox], "    1");
        EXPECT_EQ(f.form.boxes[NameBox], "ACME LUMBER");
        EXPECT_EQ(f.form.helpContext(), CustomerHelpContext);
        EXPECT_FALSE(f.form.addWaiting());
    }
    {
        SCOPED_TRACE("company mode: the company record");
        LoadedForm f(oneFiveNine, "PrgmOwnerDat", "PrgmOwnerDat");
        EXPECT_EQ(f.loaded, CustomerLoad::Ready);
        EXPECT_EQ(f.files.customers.CustIxPos, 1);
        EXPECT_EQ(f.form.boxes[NameBox], "MY COMPANY");
        EXPECT_EQ(f.form.helpContext(), CompanyHelpContext);
    }
    {
        SCOPED_TRACE("company mode on an empty customer.ix: an empty record at byte 1");
        // The plain file fixture is used because the index has to be emptied and the mode set
        // before Load runs.
        CustomerFormFiles files;
        files.scratch.write("customer.ix", {});
        files.pctCustMenuTag = "PrgmOwnerDat";
        CustomerForm form(files.context());
        EXPECT_EQ(form.Load(), CustomerLoad::Ready);
        EXPECT_EQ(files.customers.CustRecPos, 1);
        EXPECT_EQ(form.boxes[NameBox], "");
        EXPECT_EQ(form.boxes[NumberBox], "    0");
    }
    {
        SCOPED_TRACE("Edit Customer without customers: both files closed, nothing said");
        LoadedForm f({}, "Existing");
        const ByteVector db = f.files.db();
        EXPECT_EQ(f.loaded, CustomerLoad::NoCustomers);
        EXPECT_FALSE(f.files.customers.CustDbFile.isOpen());
        EXPECT_FALSE(f.files.customers.CustIxFile.isOpen());
        EXPECT_TRUE(f.files.messages.empty());
        // An empty customer list in this mode must not start an add, so the data file stays as it
        // was.
        EXPECT_EQ(f.files.db(), db);
    }
}

// Load just notes that an add is due, and Shown carries it out. A form that is loaded but not
// shown would otherwise leave an empty customer on file.
TEST(CustomerFormLoad, AnUnshownLoadOnACompanyOnlyFileAddsNothingUntilShown)
{
    LoadedForm f({}, "", "Estimate");
    const ByteVector db = f.files.db();
    const ByteVector ix = f.files.ix();
    EXPECT_EQ(f.loaded, CustomerLoad::Ready);
    EXPECT_TRUE(f.form.addWaiting());
    EXPECT_FALSE(f.form.adding());
    EXPECT_EQ(f.files.db(), db);
    EXPECT_EQ(f.files.ix(), ix);

    f.form.Shown();
    EXPECT_TRUE(f.form.adding());
    EXPECT_EQ(f.form.boxes[NumberBox], "    1");
    EXPECT_EQ(f.form.takeFocusRequest(), CustomerFocus::Number);
    const ByteVector newIx = f.files.ix();
    ASSERT_EQ(newIx.size(), 12u);
    // The new entry holds number 0, taken from the company entry before it, and position 0x126 =
    // 294 in little-endian order. The typed number replaces the 0 at Ok.
    EXPECT_EQ(test::slice(newIx, 6, 6), (ByteVector{0x00, 0x00, 0x26, 0x01, 0x00, 0x00}));
    const ByteVector newDb = f.files.db();
    ASSERT_EQ(newDb.size(), 586u);
    EXPECT_EQ(test::slice(newDb, 584, 2), (ByteVector{0x01, 0x00}));
    EXPECT_EQ(test::slice(newDb, 293, 291), ByteVector(291, 0));
    // Only Ok and Cancel work while adding; Delete is not touched.
    for (int button : {DeleteButton, OkButton, CancelButton})
        EXPECT_TRUE(f.form.buttonEnabled(button)) << button;
    for (int button : {AddNewButton, FindButton, NextButton, PreviousButton})
        EXPECT_FALSE(f.form.buttonEnabled(button)) << button;

    f.form.boxes[NumberBox] = "    1";
    f.form.boxes[NameBox] = "FIRST CUSTOMER";
    EXPECT_EQ(f.form.Ok(), CustomerFormEnd::Hides);
    EXPECT_EQ(test::slice(f.files.ix(), 6, 2), (ByteVector{0x01, 0x00}));
    EXPECT_EQ(trimBlanks(f.recordAt(294).CustName), "FIRST CUSTOMER");
    EXPECT_EQ(f.recordAt(294).CustNumber, 1);
    EXPECT_FALSE(f.form.adding());
}

TEST(CustomerFormAdd, SuggestsOneMoreThanTheHighestAndStoresTheTypedNumberAtOk)
{
    LoadedForm f(oneFiveNine);
    f.form.AddNew();
    // The highest number on file is 9, so 10 is suggested, right-aligned in five characters.
    EXPECT_EQ(f.form.boxes[NumberBox], "   10");
    EXPECT_EQ(f.form.boxes[NameBox], "");
    // The entry keeps the number before it until Ok: {9, 1173} at byte 25.
    EXPECT_EQ(f.entryAt(25), (CustomerIndexEntry{9, 1173}));
    // Company, three customers and the new record: AddNew has already lengthened the file before
    // Ok is pressed.
    EXPECT_EQ(f.files.db().size(), 5 * Cust);
    EXPECT_TRUE(f.form.numberBoxKeepsFocus());

    f.form.boxes[NameBox] = "DELTA";
    EXPECT_TRUE(f.form.LeaveField(NumberBox));
    EXPECT_EQ(f.form.Ok(), CustomerFormEnd::Hides);
    EXPECT_EQ(f.entryAt(25), (CustomerIndexEntry{10, 1173}));
    EXPECT_EQ(f.recordAt(1173).CustNumber, 10);
    EXPECT_EQ(trimBlanks(f.recordAt(1173).CustName), "DELTA");
    EXPECT_TRUE(f.files.messages.empty());
}

TEST(CustomerFormAdd, ANumberInUseClearsTheBoxesAndAFreeOneIsStoredAtItsOwnEntry)
{
    LoadedForm f(oneFiveNine);
    // Kept to prove that typing a number in use does not overwrite the customer who has it.
    const CustomerRecord five = f.recordAt(587);
    f.addTyping("5", "NEW ONE");
    f.form.boxes[4] = "SAVANNAH";
    // A refused number returns false, clears the boxes and asks for the focus back, yet the add
    // goes on and another number can be typed.
    EXPECT_FALSE(f.form.LeaveField(NumberBox));
    EXPECT_EQ(f.files.messages, Messages{f.files.notice("Customer Number Already Used! Please Re-Enter")});
    EXPECT_TRUE(f.form.EntryRejected);
    EXPECT_EQ(f.form.boxes, CustomerBoxes{});
    EXPECT_EQ(f.form.takeFocusRequest(), CustomerFocus::Number);
    // The customer being added stays current.
    EXPECT_EQ(f.files.customers.CustIxPos, 25);
    EXPECT_EQ(f.files.customers.CustRecPos, 1173);

    f.form.boxes[NumberBox] = "7";
    f.form.boxes[NameBox] = "SEVEN";
    EXPECT_TRUE(f.form.LeaveField(NumberBox));
    EXPECT_EQ(f.form.Ok(), CustomerFormEnd::Hides);
    // The index is kept in number order, so the entry for 7 goes in before 9, which moves from
    // byte 19 to byte 25. The record itself stays at 1173 where AddNew put it; after this, record
    // order and index order differ.
    EXPECT_EQ(f.files.ix(), test::customerIx({{0, 1}, {1, 294}, {5, 587}, {7, 1173}, {9, 880}}));
    EXPECT_EQ(f.recordAt(587), five);
    EXPECT_EQ(trimBlanks(f.recordAt(1173).CustName), "SEVEN");
    // Still the one message from the refused 5; the free number added none.
    EXPECT_EQ(f.files.messages.size(), 1u);
}

TEST(CustomerFormAdd, TheNumberCheckAndOkOverTypedAndPastedNumbers)
{
    // These strings must outlive the table, which holds pointers into their text.
    const std::string reserved = "The value 0 is reserved,  use a number from 1 to 32767!";
    const std::string used = "Customer Number Already Used! Please Re-Enter";
    // A null message means nothing is said. Stored is the number on file after Ok, and 0 marks a
    // refusal, since 0 belongs to the company and is not given to a customer.
    struct Case { const char* number; bool leaves; const char* leaveMessage; const char* okMessage;
                  std::int16_t stored; };
    const Case cases[] = {
        {"", false, reserved.c_str(), reserved.c_str(), 0},
        {"0", false, reserved.c_str(), reserved.c_str(), 0},
        {"-5", false, reserved.c_str(), reserved.c_str(), 0},
        {"0.5", false, reserved.c_str(), reserved.c_str(), 0},
        {"12.7", true, nullptr, nullptr, 12},
        {"32766", true, nullptr, nullptr, 32766},
        {"32767", true, nullptr, reserved.c_str(), 0},
        {"40000", false, reserved.c_str(), reserved.c_str(), 0},
        {"5", false, used.c_str(), used.c_str(), 0},
        {"7", true, nullptr, nullptr, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("number box \"") + c.number + "\"");
        {
            // Leaving the box and pressing Ok are tried on separate forms, because a refused leave
            // empties the boxes and Ok would then see no number.
            LoadedForm f(oneFiveNine);
            f.addTyping(c.number, "NEW");
            EXPECT_EQ(f.form.LeaveField(NumberBox), c.leaves);
            EXPECT_EQ(f.form.EntryRejected, !c.leaves);
            EXPECT_EQ(f.files.messages, c.leaveMessage ? Messages{f.files.notice(c.leaveMessage)} : Messages{});
            // An accepted number stays as typed, so "12.7" is still in the box here; it becomes 12
            // when Ok stores it.
            EXPECT_EQ(f.form.boxes[NumberBox], c.leaves ? c.number : "");
        }
        {
            SCOPED_TRACE("Ok without leaving the box first");
            LoadedForm f(oneFiveNine);
            const ByteVector ix = f.files.ix();
            f.addTyping(c.number, "NEW");
            const ByteVector added = f.files.ix();
            const CustomerFormEnd end = f.form.Ok();
            EXPECT_EQ(f.files.messages, c.okMessage ? Messages{f.files.notice(c.okMessage)} : Messages{});
            if (c.stored == 0) {
                EXPECT_EQ(end, CustomerFormEnd::Stays);
                // A refused Ok leaves the index as AddNew made it, so the user can correct the
                // number and try again.
                EXPECT_EQ(f.files.ix(), added);
                EXPECT_TRUE(f.form.adding());
            } else {
                EXPECT_EQ(end, CustomerFormEnd::Hides);
                EXPECT_EQ(f.recordAt(1173).CustNumber, c.stored);
                // The caller reads the number as stored, right-aligned in five.
                const std::string digits = std::to_string(c.stored);
                EXPECT_EQ(f.form.boxes[NumberBox], std::string(5 - digits.size(), ' ') + digits);
                const auto numbers = test::customerNumbers(f.files.ix());
                EXPECT_NE(std::find(numbers.begin(), numbers.end(), c.stored), numbers.end());
                EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
            }
            // Holds for refused and stored numbers alike: AddNew made the one six-byte entry, and
            // Ok changes or moves it without adding another.
            EXPECT_EQ(ix.size() + 6, f.files.ix().size());
        }
    }
}

// Cancel writes the pair anew in index order. Files already in that order come back byte for byte,
// while others keep their customers but get new record positions.
TEST(CustomerFormAdd, CancelUndoesTheAddAndASuccessfulOkEndsIt)
{
    {
        SCOPED_TRACE("records in index order: both files byte for byte as before");
        LoadedForm f(oneFiveNine, "Existing");
        const ByteVector db = f.files.db();
        const ByteVector ix = f.files.ix();
        f.addTyping("10", "NEVER STORED");
        EXPECT_EQ(f.form.Cancel(), CustomerFormEnd::Hides);
        EXPECT_EQ(f.files.db(), db);
        EXPECT_EQ(f.files.ix(), ix);
        EXPECT_FALSE(f.form.adding());
        EXPECT_EQ(f.files.SkipEstimateSave, -1);
        EXPECT_EQ(f.files.pctCustMenuTag, "");
        EXPECT_EQ(f.form.boxes[NumberBox], "");
        const std::vector<std::string> pairOnly{"customer.db", "customer.ix"};
        // The working files of the rewrite, abortfil and abortidx, must be gone.
        EXPECT_EQ(f.files.scratch.fileNames(), pairOnly);
    }
    {
        SCOPED_TRACE("records out of index order: laid out again in index order");
        // Customer 9 is written first, at byte 294, and customer 1 at 587. Cancel swaps the
        // records to match the index.
        LoadedForm f({test::customer(9, "NINE"), test::customer(1, "ONE")});
        f.form.AddNew();
        f.form.Cancel();
        EXPECT_EQ(f.files.ix(), test::customerIx({{0, 1}, {1, 294}, {9, 587}}));
        EXPECT_EQ(f.files.db(), test::customerDb({test::customer(0, "MY COMPANY"), test::customer(1, "ONE"),
                                                  test::customer(9, "NINE")}));
    }
    {
        SCOPED_TRACE("Cancel after a successful Ok drops no entry");
        LoadedForm f(oneFiveNine);
        f.addTyping("10", "KEPT");
        ASSERT_EQ(f.form.Ok(), CustomerFormEnd::Hides);
        const ByteVector ix = f.files.ix();
        // Ok has ended the add. If the form still counted itself as adding, this Cancel would take
        // the stored customer 10 out again.
        f.form.Cancel();
        EXPECT_EQ(f.files.ix(), ix);
    }
}

TEST(CustomerFormFind, ByNumber)
{
    struct Case { const char* typed; const char* shown; Messages messages; };
    const std::string missing = "End of file, Find unable to locate customer #";
    const Case cases[] = {
        {"5", "BAKER HOMES", {}},
        {"42", "ACE BUILDERS", {"0 " + missing + " 42|Quorvant Help Notice"}},
        // From the calculator: never looked up wrapped to 16 bits (40000 would be -25536).
        {"40000", "ACE BUILDERS", {"0 " + missing + " 40000|Quorvant Help Notice"}},
        {"7.9", "ACE BUILDERS", {"0 " + missing + " 7|Quorvant Help Notice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        LoadedForm f(oneFiveNine);
        // Starting from the last customer shows that a failed find returns to the one shown
        // before, not to the first.
        f.form.Next();
        f.form.Next();  // customer 9 shown
        f.form.Find();
        EXPECT_TRUE(f.form.findMode());
        EXPECT_EQ(f.form.boxes[NumberBox], "");
        EXPECT_EQ(f.form.boxes[NameBox], "");
        EXPECT_TRUE(f.form.numberBoxKeepsFocus());
        EXPECT_EQ(f.form.takeFocusRequest(), CustomerFocus::Number);
        // The loop relies on the button constants running without a gap from DeleteButton to
        // OkButton, with CancelButton outside that range.
        for (int button = DeleteButton; button <= OkButton; ++button)
            EXPECT_FALSE(f.form.buttonEnabled(button)) << button;
        EXPECT_TRUE(f.form.buttonEnabled(CancelButton));
        EXPECT_TRUE(f.form.fieldEnabled(NumberBox) && f.form.fieldEnabled(NameBox));
        // Boxes 2 and 11 stand for the fields a find cannot search by; number and name stay open.
        EXPECT_FALSE(f.form.fieldEnabled(2) || f.form.fieldEnabled(11));

        f.form.boxes[NumberBox] = c.typed;
        EXPECT_TRUE(f.form.LeaveField(NumberBox));
        // A find ends after one search whether or not it succeeded, and the fields and buttons
        // come back.
        EXPECT_FALSE(f.form.findMode());
        EXPECT_EQ(f.form.boxes[NameBox], c.shown);
        EXPECT_EQ(f.files.messages, c.messages);
        EXPECT_EQ(f.form.takeFocusRequest(), CustomerFocus::Next);
        EXPECT_TRUE(f.form.buttonEnabled(NextButton) && f.form.fieldEnabled(11));
    }
}

// Leaving an empty box is no search: the form keeps waiting for a number or a name, so the user
// can pass from one box to the other.
TEST(CustomerFormFind, AnEmptyBoxInFindModeAsksNothing)
{
    LoadedForm f(oneFiveNine);
    f.form.Find();
    EXPECT_TRUE(f.form.LeaveField(NumberBox));
    EXPECT_TRUE(f.form.findMode());
    EXPECT_TRUE(f.files.messages.empty());
    EXPECT_TRUE(f.form.LeaveField(NameBox));
    EXPECT_TRUE(f.form.findMode());
    EXPECT_EQ(f.form.takeFocusRequest(), CustomerFocus::Number);
    // Ok does nothing while a find waits.
    EXPECT_EQ(f.form.Ok(), CustomerFormEnd::Stays);
}

TEST(CustomerFormFind, ByALowerCaseFragmentThenNextStepsOnlyOverMatches)
{
    LoadedForm f({test::customer(1, "ACME LUMBER"), test::customer(3, "Baker Homes"), test::customer(4, "ZED"),
                  test::customer(5, "ACE BUILDERS"), test::customer(6, "YARD")});
    f.form.Find();
    // The fragment is trimmed and put in capitals before it is compared, so this finds names with
    // "AC".
    f.form.boxes[NameBox] = "  ac ";
    EXPECT_TRUE(f.form.LeaveField(NameBox));
    EXPECT_EQ(f.files.customers.SearchText, "AC");
    EXPECT_EQ(f.form.boxes[NameBox], "ACME LUMBER");
    EXPECT_EQ(f.form.takeFocusRequest(), CustomerFocus::Next);
    // With a search text set, Next passes customers 3 and 4, which do not match, and stops at 5.
    // The second Next finds no further match in 6 and stays.
    f.form.Next();
    EXPECT_EQ(f.form.boxes[NameBox], "ACE BUILDERS");
    f.form.Next();
    EXPECT_EQ(f.form.boxes[NameBox], "ACE BUILDERS");
    EXPECT_EQ(f.files.messages, Messages{"0 No more \"AC\" matches found. Try PREV.|Quorvant Help Notice"});

    f.files.messages.clear();
    f.form.Find();
    f.form.boxes[NameBox] = "zebra";
    f.form.LeaveField(NameBox);
    EXPECT_EQ(f.files.messages, Messages{"0 End of file, Find unable to locate ZEBRA|Quorvant Help Notice"});
    EXPECT_EQ(f.form.boxes[NameBox], "ACE BUILDERS");
    // A failed name search also drops the earlier "AC", so no old fragment is left behind to
    // narrow later steps.
    EXPECT_EQ(f.files.customers.SearchText, "");
}

TEST(CustomerFormStep, FindNextAndPreviousStoreTheShownCustomerFirst)
{
    LoadedForm f(oneFiveNine);
    f.form.boxes[2] = "12 MAIN ST";
    f.form.Next();
    EXPECT_EQ(f.form.boxes[NameBox], "BAKER HOMES");
    EXPECT_EQ(trimBlanks(f.recordAt(294).CustAddress1), "12 MAIN ST");
    f.form.boxes[7] = "BOB";
    f.form.Previous();
    EXPECT_EQ(trimBlanks(f.recordAt(587).CustContact), "BOB");
    f.form.boxes[10] = "CASH ONLY";
    // Find blanks the boxes, so the shown customer has to be stored before that or the typed
    // comment would be lost.
    f.form.Find();
    EXPECT_EQ(trimBlanks(f.recordAt(294).CustComment1), "CASH ONLY");
    EXPECT_TRUE(f.files.messages.empty());
}

TEST(CustomerFormStep, BothEndsSayWhereTheyAre)
{
    LoadedForm f(oneFiveNine);
    // Customer 1 has the company entry before it in the index; Previous must stop here and not
    // show the company as a customer.
    f.form.Previous();
    EXPECT_EQ(f.form.boxes[NameBox], "ACME LUMBER");
    f.form.Next();
    f.form.Next();
    // The third Next has nowhere to go from customer 9 and gives the end message.
    f.form.Next();
    EXPECT_EQ(f.form.boxes[NameBox], "ACE BUILDERS");
    EXPECT_EQ(f.files.messages, (Messages{"0 Beginning Of File|Quorvant Help Notice",
                                          "0 End Of File|Quorvant Help Notice"}));
}

TEST(CustomerFormFocus, OnlyAnAddOrAFindLetsTheNumberBoxKeepTheFocus)
{
    LoadedForm f(oneFiveNine);
    EXPECT_FALSE(f.form.numberBoxKeepsFocus());
    // Browsing never checks the number box: a damaged number 0 must not trap the focus.
    f.form.boxes[NumberBox] = "0";
    // The same "0" is refused during an add; here the leave passes without a word.
    EXPECT_TRUE(f.form.LeaveField(NumberBox));
    EXPECT_TRUE(f.files.messages.empty());
}

TEST(CustomerFormCompany, OkWritesCustomerZeroAtByteOneAndCancelWritesNothing)
{
    {
        LoadedForm f(oneFiveNine, "PrgmOwnerDat", "PrgmOwnerDat");
        // The box is emptied to show that the company's number does not come from it: the record
        // is still stored as 0.
        f.form.boxes[NumberBox] = "";
        f.form.boxes[NameBox] = "QUORVANT SUPPLY";
        f.form.boxes[9] = "912-555-0199";
        EXPECT_EQ(f.form.Ok(), CustomerFormEnd::Hides);
        const CustomerRecord company = f.recordAt(1);
        EXPECT_EQ(trimBlanks(company.CustName), "QUORVANT SUPPLY");
        EXPECT_EQ(trimBlanks(company.CustFax), "912-555-0199");
        EXPECT_EQ(company.CustNumber, 0);
        // Ok also refreshes the copy in memory, which must equal the stored record.
        EXPECT_EQ(f.files.CompanyInfo, company);
        EXPECT_EQ(test::slice(f.files.ix(), 0, 6), test::bytesOf(CustomerIndexEntry{0, 1}));
        EXPECT_TRUE(f.files.messages.empty());
    }
    {
        LoadedForm f(oneFiveNine, "PrgmOwnerDat", "PrgmOwnerDat");
        const ByteVector db = f.files.db();
        f.form.boxes[NameBox] = "NOT STORED";
        EXPECT_EQ(f.form.Cancel(), CustomerFormEnd::Hides);
        EXPECT_EQ(f.files.db(), db);
        // Cancel leaves the typed name out of memory as well as off the disk.
        EXPECT_EQ(f.files.CompanyInfo, CustomerRecord{});
        EXPECT_EQ(f.files.pctCustMenuTag, "");
    }
}

}  // namespace
}  // namespace qv

/*
 * Checks how a customer form is stored and shown: the text boxes become a fixed-size record, its
 * index entry takes the number, and the entry moves until the index is in number order again. The
 * state carries the open files, the current index position and the current customer from one call
 * to the next, so a test sets the position, by showAt or directly, before it saves. Saving changes
 * the index order but leaves a record at its place in the data file. The company is customer 0,
 * kept in the first entry and the first record.
 */
#include "records/customer_file.h"
#include "support/records_fixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::ByteVector;
using test::CustomerFiles;
constexpr std::size_t Cust = CustomerRecordSize;

// The other boxes stay empty, and saving them overwrites their fields with blanks. That is
// harmless where a test looks only at names and numbers.
CustomerBoxes boxesFor(const std::string& number, const std::string& name)
{
    CustomerBoxes boxes;
    boxes[0] = number;
    boxes[1] = name;
    return boxes;
}

TEST(SaveCustomer, ANewNumberMovesTheEntryToItsPlace)
{
    struct Case { const char* name; std::int32_t at; const char* number; std::int32_t movedTo;
                  std::vector<std::int16_t> order; };
    // Entries start at 1 for the company, then 7, 13, 19 and 25. When 4 becomes 1, the entry at 19
    // passes 3 and stops behind the equal 1 at 7, so it ends at 13. Swapping equal numbers too
    // would take it to 7.
    const Case cases[] = {
        {"5 becomes 2: back to the second customer position", 25, "2", 13, {0, 1, 2, 3, 4}},
        {"1 becomes 9: forward to the last position", 7, "9", 25, {0, 3, 4, 5, 9}},
        {"3 becomes 3: nothing moves", 13, "3", 13, {0, 1, 3, 4, 5}},
        {"4 becomes 1: equal numbers are never swapped", 19, "1", 13, {0, 1, 1, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerFiles files({test::customer(1, "ONE"), test::customer(3, "THREE"), test::customer(4, "FOUR"),
                             test::customer(5, "FIVE")});
        files.showAt(c.at);
        const std::string name = files.shownName();
        const CustomerResult result =
            SaveCustomer(files.state, boxesFor(c.number, name), CustomerFormMode::Customer);
        ASSERT_TRUE(result.status);
        EXPECT_EQ(test::customerNumbers(files.index()), c.order);
        EXPECT_EQ(files.state.CustIxPos, c.movedTo);
        // Reading through the moved entry shows that its record position travelled with the
        // number; a sort of the numbers alone would bring up another customer's name here.
        files.showAt(c.movedTo);
        EXPECT_EQ(files.shownName(), name);
        EXPECT_EQ(files.state.CurrentCustomer.CustNumber, std::stoi(c.number));
    }
}

TEST(SaveCustomer, TheCompanyEntryStaysFirst)
{
    CustomerFiles files({test::customer(3, "THREE"), test::customer(4, "FOUR")});
    files.showAt(13);
    ASSERT_TRUE(SaveCustomer(files.state, boxesFor("1", "FOUR"), CustomerFormMode::Customer).status);
    // Customer 4 keeps its record at 587 under the new number 1. Its entry moves from 13 to 7 and
    // no further, because 0 in front of it is smaller.
    EXPECT_EQ(files.index(), test::customerIx({{0, 1}, {1, 587}, {3, 294}}));
    EXPECT_EQ(files.state.CustIxPos, 7);
}

TEST(StoreCustomerRecord, WritesTrimmedBlankPaddedFieldsAtTheEntrysRecord)
{
    CustomerFiles files({test::customer(1, "ONE"), test::customer(3, "THREE")});
    files.showAt(13);
    CustomerBoxes boxes = boxesFor("  3", "  NEW NAME  ");
    boxes[5] = "GA";
    boxes[8] = "912-555-0100-99999";  // longer than its 14 characters
    // Entry 13 points to byte 587, which is offset 586, or 2 * 293, in the zero-based bytes
    // compared below.
    ASSERT_TRUE(StoreCustomerRecord(files.state, boxes, CustomerFormMode::Customer).status);
    CustomerRecord expected = test::customer(3, "NEW NAME");
    // The builder leaves unfilled fields as zero bytes, whereas a store from empty boxes writes
    // blanks. The expected record needs the blanks to match byte for byte.
    for (auto field : {&CustomerRecord::CustAddress1, &CustomerRecord::CustAddress2, &CustomerRecord::CustCity,
                        &CustomerRecord::CustZip, &CustomerRecord::CustFax, &CustomerRecord::CustContact,
                        &CustomerRecord::CustComment1, &CustomerRecord::CustComment2})
        expected.*field = std::string((expected.*field).size(), ' ');
    expected.CustState = "GA";
    expected.CustPhone = "912-555-0100-9";
    const ByteVector db = files.scratch.bytes("customer.db");
    EXPECT_EQ(ByteVector(db.begin() + 2 * Cust, db.end()), test::bytesOf(expected));
    // The records in front must come through untouched, which also catches a write that starts too
    // early.
    EXPECT_EQ(ByteVector(db.begin(), db.begin() + 2 * Cust),
              test::customerDb({test::customer(0, "MY COMPANY"), test::customer(1, "ONE")}));
}

TEST(StoreCustomerRecord, TheFirstCustomerIsStoredWithItsIndexEntry)
{
    CustomerFiles files({});
    // The index holds only the company's 6 bytes, so position 7 is one entry past its end. The
    // save has to append both the entry and the record.
    files.state.CustIxPos = 7;
    ASSERT_TRUE(SaveCustomer(files.state, boxesFor("12", "FIRST"), CustomerFormMode::Customer).status);
    EXPECT_EQ(files.index(), test::customerIx({{0, 1}, {12, 294}}));
    EXPECT_EQ(files.scratch.bytes("customer.db").size(), 2 * Cust);
    // Found before the next start, and a second store appends nothing more.
    files.state.CustIxPos = 1;
    ASSERT_TRUE(FindCustomer(files.state, 12, files.settings, files.recorder).status);
    EXPECT_EQ(files.state.CustFound, -1);
    EXPECT_EQ(files.state.CustIxPos, 7);
    // Position 7 now holds an entry, so this save rewrites record 294 instead of adding a third
    // record.
    ASSERT_TRUE(SaveCustomer(files.state, boxesFor("12", "FIRST AGAIN"), CustomerFormMode::Customer).status);
    EXPECT_EQ(files.scratch.bytes("customer.db").size(), 2 * Cust);
    EXPECT_EQ(files.index(), test::customerIx({{0, 1}, {12, 294}}));
}

TEST(StoreCustomerRecord, TheFirstCustomerNeverTakesTheCompanysRecord)
{
    // A customer.db whose company record was never written: the first customer goes to 294,
    // and a later company store at byte 1 leaves it whole.
    CustomerFiles files({});
    files.scratch.write("customer.db", {});
    // Opened again so that the state works on the emptied data file.
    ASSERT_TRUE(OpenCustomerFiles(files.scratch.folder(), files.settings, files.state));
    files.state.CustIxPos = 7;
    ASSERT_TRUE(SaveCustomer(files.state, boxesFor("1", "FIRST"), CustomerFormMode::Customer).status);
    // With an empty data file, appending at its end would give position 1. The entry must say 294
    // all the same, or the company store below would overwrite the customer.
    EXPECT_EQ(files.index(), test::customerIx({{0, 1}, {1, 294}}));
    ASSERT_TRUE(SaveCustomer(files.state, boxesFor("", "MY COMPANY"), CustomerFormMode::Company).status);
    const ByteVector db = files.scratch.bytes("customer.db");
    ASSERT_EQ(db.size(), 2 * Cust);
    EXPECT_EQ(decodeCustomerRecord(ConstBytes(db).subspan(Cust, Cust)).CustName, padRight("FIRST", 35));
    // The number takes the last two bytes of a record, at offset 291.
    EXPECT_EQ(getInt16(db, Cust + 291), 1);
    EXPECT_EQ(decodeCustomerRecord(ConstBytes(db).subspan(0, Cust)).CustName, padRight("MY COMPANY", 35));
}

TEST(StoreCustomerRecord, RefusesANumberOutsideOneTo32766)
{
    // Empty and non-numeric text count as 0 and are refused with it. 32767 would still fit the
    // 16-bit number field but lies above the limit, while 40000 would not fit at all, so the check
    // has to come before the value is narrowed.
    for (const char* number : {"", "0", "abc", "32767", "40000", "-5"}) {
        SCOPED_TRACE(std::string("number box \"") + number + "\"");
        CustomerFiles files({test::customer(1, "ONE")});
        files.showAt(7);
        const ByteVector db = files.scratch.bytes("customer.db");
        const CustomerResult result = SaveCustomer(files.state, boxesFor(number, "X"), CustomerFormMode::Customer);
        EXPECT_TRUE(result.numberRefused);
        // A refusal comes before the first write, so neither the name nor the number reaches a
        // file.
        EXPECT_EQ(files.scratch.bytes("customer.db"), db);
        EXPECT_EQ(files.index(), test::customerIx({{0, 1}, {1, 294}}));
    }
}

TEST(StoreCustomerRecord, CompanyModeWritesCustomerZeroAtByteOne)
{
    CustomerFiles files({test::customer(1, "ONE")});
    files.showAt(7);
    // Company mode ignores both the number box and the current position: 77 is not stored, and
    // customer 1 at position 7 keeps its entry.
    ASSERT_TRUE(SaveCustomer(files.state, boxesFor("77", "MY NEW NAME"), CustomerFormMode::Company).status);
    const ByteVector db = files.scratch.bytes("customer.db");
    EXPECT_EQ(decodeCustomerRecord(ConstBytes(db).subspan(0, Cust)).CustName, padRight("MY NEW NAME", 35));
    EXPECT_EQ(getInt16(db, 291), 0);
    EXPECT_EQ(files.index(), test::customerIx({{0, 1}, {1, 294}}));
}

TEST(ShowCustomer, FillsTheBoxesTrimmedWithTheNumberInFive)
{
    CustomerRecord record = test::customer(12, "  ACME  ");
    record.CustPhone = padRight("912-555", 14);
    record.CustComment2 = padRight("NOTE", 50);
    const CustomerBoxes boxes = ShowCustomer(record);
    // The number is right-aligned in five characters, so 12 gets three blanks in front and 12345
    // gets none.
    EXPECT_EQ(boxes[0], "   12");
    EXPECT_EQ(boxes[1], "ACME");
    EXPECT_EQ(boxes[8], "912-555");
    EXPECT_EQ(boxes[9], "");  // never filled: zero bytes show as nothing
    EXPECT_EQ(boxes[11], "NOTE");
    EXPECT_EQ(ShowCustomer(test::customer(12345, "X"))[0], "12345");
}

TEST(LeadingNumber, TakesTheWholePartOfTheLeadingNumber)
{
    struct Case { const char* text; long value; };
    // The fraction is rounded down, not cut off: 7.9 gives 7 but -1.5 gives -2. Reading stops at
    // the first character that cannot continue the number, so 1.2.3 gives 1. Values beyond 32 bits
    // are held at the nearest limit, yet 1E400, too large even for a double, gives 0.
    const Case cases[] = {{"12", 12},       {"  12x", 12},          {"7.9", 7},          {"", 0},
                          {"abc", 0},       {"-3", -3},             {"99999", 99999},    {"-1.5", -2},
                          {"\t12", 12},     {"1E3", 1000},          {"1.2.3", 1},        {"99999999999", 2147483647},
                          {"-99999999999", -2147483648L}, {"1E400", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(c.text), c.value);
    }
}

}  // namespace
}  // namespace qv

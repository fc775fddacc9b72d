/*
 * Checks what deleting a customer does to the customer and estimate files, and what a failed file
 * step leaves behind. The fixture writes both file pairs, loads the form and brings customer 12 up
 * by a find. Tests take byte copies of the files, run one form action and compare the bytes,
 * messages and boxes afterwards. A delete first replaces the customer pair with a compacted one
 * and then moves the customer's estimates to customer 0, so a failure in the second stage leaves
 * the delete standing. The failure table arms its fault after the copies are taken and clears it
 * before reading the results.
 */
#include "customers/customer_add_delete.h"
#include "customers/customer_form.h"
#include "support/customers_fixtures.h"

#include <gtest/gtest.h>


namespace qv {
namespace {

using test::ByteVector;
using test::LoadedForm;
using Messages = std::vector<std::string>;
constexpr std::size_t Est = EstimateRecordSize;

// Customers 1 to 11, 12 and 120, with the company's own estimates, two plans of customer 12
// and one each of customers 3, 11 and 120, the records in no key order.
struct DeleteTwelve : LoadedForm {
    // The order matters to the expected positions below: customer 12 owns records 1 and 5,
    // customer 0 owns 2 and 6. Their plan numbers interleave, so handed-over estimates must be
    // sorted in among the company's own and not just appended.
    std::vector<EstimateRecord> plans{test::estimate(12, "B-10"), test::estimate(0, "Z-9"), test::estimate(120, "X-1"),
                                      test::estimate(3, "C-1"), test::estimate(12, "A-100"), test::estimate(0, "A-1"),
                                      test::estimate(11, "K-1")};
    // Static, because the base class is constructed from this list before the fixture itself
    // exists, and compactedWithout needs it without a form.
    static std::vector<CustomerRecord> customers()
    {
        std::vector<CustomerRecord> list;
        for (std::int16_t n = 1; n <= 11; ++n)
            list.push_back(test::customer(n, "CUSTOMER " + std::to_string(n)));
        list.push_back(test::customer(12, "TWELVE"));
        list.push_back(test::customer(120, "ONE TWENTY"));
        return list;
    }
    // The base has already loaded the form when this body writes the estimates. The messages are
    // cleared last, so a test sees just what its own actions say.
    explicit DeleteTwelve(bool withEstimates = true) : LoadedForm(customers(), "Existing")
    {
        if (withEstimates)
            files.writeEstimates(plans);
        // Customer 12 shown, as a find by number leaves it.
        form.Find();
        form.boxes[NumberBox] = "12";
        form.LeaveField(NumberBox);
        files.messages.clear();
    }
    ByteVector estDb() const { return files.scratch.bytes("estimate.dbr"); }
    ByteVector estIx() const { return files.scratch.bytes("estimate.ix"); }
};

// Builds the expected customer index: the company entry at byte 1, then the remaining customers
// with their records packed in index order. The next slot is one more than the entries so far.
// Without customer 12, customer 1 gets slot 2 at byte 294, and customer 120 moves up from slot 14
// to slot 13.
std::vector<std::pair<std::int16_t, std::int32_t>> compactedWithout(std::int16_t deleted)
{
    std::vector<std::pair<std::int16_t, std::int32_t>> entries{{0, 1}};
    for (const auto& record : DeleteTwelve::customers())
        if (record.CustNumber != deleted)
            entries.emplace_back(record.CustNumber,
                                 test::slot(static_cast<int>(entries.size() + 1), CustomerRecordSize));
    return entries;
}

TEST(DeleteCustomer, HandsTheCustomersEstimatesToCustomerZeroAndCompactsThePair)
{
    DeleteTwelve f;
    const ByteVector estDb = f.estDb();
    const ByteVector db = f.files.db();
    EXPECT_EQ(f.form.boxes[NameBox], "TWELVE");
    EXPECT_EQ(f.form.Delete(), CustomerFormEnd::Stays);
    EXPECT_EQ(f.files.messages, Messages{"2 Delete this Customer?"});

    // A key is the customer number right-aligned in five characters followed by the plan number,
    // 20 characters in all. Leading blanks sort below digits, which puts 3 before 11 and 11 before
    // 120 in plain text order; likewise A-1 comes before A-100.
    EXPECT_EQ(test::estimateKeys(f.estIx()),
              (std::vector<std::string>{padRight("    0A-1", 20), padRight("    0A-100", 20), padRight("    0B-10", 20),
                                        padRight("    0Z-9", 20), padRight("    3C-1", 20), padRight("   11K-1", 20),
                                        padRight("  120X-1", 20)}));
    // Each entry still names its own record.
    const std::vector<std::int32_t> positions{6, 5, 1, 2, 4, 7, 3};
    // An index entry takes 24 bytes, the key and then a 4-byte record position at offset 20. The
    // first key, A-1 of customer 0, was written as record 6, and A-100 keeps record 5 although its
    // customer number changed.
    for (std::size_t k = 0; k < positions.size(); ++k)
        EXPECT_EQ(getInt32(f.estIx(), k * 24 + 20), test::slot(positions[k], Est)) << k;
    // Only bytes 1 and 2 of customer 12's two records changed; customer 120 kept its number.
    ByteVector expected = estDb;
    // Record numbers count from 1 while the byte vector counts from 0, so record 5 starts at 4 x
    // Est.
    for (int record : {1, 5})
        putInt16(expected, static_cast<std::size_t>((record - 1) * Est), 0);
    EXPECT_EQ(f.estDb(), expected);
    EXPECT_EQ(getInt16(f.estDb(), 2 * Est), 120);

    EXPECT_EQ(f.files.ix(), test::customerIx(compactedWithout(12)));
    // The records were in index order: the pair is the old one without customer 12's record.
    ByteVector kept = db;
    // The company record comes first in the file, so customer 12 is the thirteenth record and
    // starts at offset 12 x 293 = 3516.
    kept.erase(kept.begin() + 12 * CustomerRecordSize, kept.begin() + 13 * CustomerRecordSize);
    EXPECT_EQ(f.files.db(), kept);
    // The first customer is shown, not the neighbour of the deleted one.
    EXPECT_EQ(f.form.boxes[NameBox], "CUSTOMER 1");
    // Positions count bytes from 1 and an entry takes six, so 7 is the second entry, the first
    // after the company's.
    EXPECT_EQ(f.files.customers.CustIxPos, 7);
    EXPECT_TRUE(f.form.deleteMarker());
    EXPECT_FALSE(f.files.estimates.EstDbFile.isOpen());
    EXPECT_FALSE(f.files.estimates.EstIxFile.isOpen());
    const std::vector<std::string> files{"customer.db", "customer.ix", "estimate.dbr", "estimate.ix"};
    // The exact list also proves that the working files custfil, custifildx and estidx did not
    // stay behind.
    EXPECT_EQ(f.files.scratch.fileNames(), files);
}

TEST(DeleteCustomer, WithoutEstimatesOrAnsweredNo)
{
    {
        SCOPED_TRACE("a customer without estimates: both estimate files byte-identical");
        DeleteTwelve f;
        const ByteVector estDb = f.estDb();
        const ByteVector estIx = f.estIx();
        f.form.Previous();  // customer 11 stays, 5 goes
        f.form.Find();
        f.form.boxes[NumberBox] = "5";
        f.form.LeaveField(NumberBox);
        EXPECT_EQ(f.form.Delete(), CustomerFormEnd::Stays);
        // No plan in the fixture belongs to customer 5, so the hand-over has nothing to change and
        // must not rewrite either file differently.
        EXPECT_EQ(f.estDb(), estDb);
        EXPECT_EQ(f.estIx(), estIx);
        EXPECT_EQ(f.files.ix(), test::customerIx(compactedWithout(5)));
    }
    {
        SCOPED_TRACE("No: nothing changes, the customer stays shown");
        DeleteTwelve f;
        f.files.questionAnswer = '7';
        const ByteVector db = f.files.db();
        const ByteVector ix = f.files.ix();
        const ByteVector estIx = f.estIx();
        EXPECT_EQ(f.form.Delete(), CustomerFormEnd::Stays);
        EXPECT_EQ(f.files.db(), db);
        EXPECT_EQ(f.files.ix(), ix);
        EXPECT_EQ(f.estIx(), estIx);
        EXPECT_EQ(f.form.boxes[NameBox], "TWELVE");
        EXPECT_FALSE(f.form.deleteMarker());
    }
}

// With customer 4 gone just the company record remains, which this form mode does not show, so
// Delete ends like Cancel: the form hides, the menu tag is emptied and SkipEstimateSave becomes
// -1.
TEST(DeleteCustomer, TheOnlyCustomerGoneTheFormClosesAsOnCancel)
{
    LoadedForm f({test::customer(4, "FOUR")}, "Existing");
    EXPECT_EQ(f.form.Delete(), CustomerFormEnd::Hides);
    EXPECT_EQ(f.files.ix(), test::customerIx({{0, 1}}));
    EXPECT_EQ(f.files.db(), test::customerDb({test::customer(0, "MY COMPANY")}));
    EXPECT_EQ(f.files.SkipEstimateSave, -1);
    EXPECT_EQ(f.files.pctCustMenuTag, "");
    EXPECT_EQ(f.form.boxes[NumberBox], "");
    EXPECT_FALSE(f.files.customers.CustIxFile.isOpen());
    // The estimate pair was opened for the hand-over and closed again, both empty.
    EXPECT_EQ(f.files.scratch.bytes("estimate.ix"), ByteVector{});
}

// One table of failed file steps: what each leaves on disk, what it says, where the form is.
TEST(CustomerFormFailures, EachFailedStepIsToldAndLosesNothing)
{
    enum class Act { Delete, CancelAnAdd, Ok, Next, AddNew };
    // Before the reason: nothing, or what became of the delete.
    enum class Said { Reason, NotDeleted, KeepNumber };
    // Stages of a delete in order: nothing replaced, the customer pair compacted with estimates
    // untouched, and both done.
    enum class Files { Unchanged, Deleted, HandedOver };
    constexpr auto Stays = CustomerFormEnd::Stays;
    constexpr auto Hides = CustomerFormEnd::Hides;
    struct Case {
        const char* name;
        Act act;
        FileOp op;
        const char* file;
        // Counts matching steps from the moment the fault is armed; 2 lets the first estimate
        // record be written, so that write has to be undone.
        int nth;
        Said said;
        Files customerFiles;
        CustomerFormEnd end;
        const char* shown;  // the name box afterwards
    };
    // The delete rows follow the order of the work. Up to and including the two renames, a failure
    // must leave the old pair in place, even when the index was already replaced. After that the
    // customer is gone for good, and a failed hand-over must leave both estimate files as they
    // were.
    const Case cases[] = {
        {"delete: creating custfil", Act::Delete, FileOp::Open, "custfil", 1, Said::NotDeleted, Files::Unchanged, Stays,
         "TWELVE"},
        {"delete: creating custifildx", Act::Delete, FileOp::Open, "custifildx", 1, Said::NotDeleted, Files::Unchanged,
         Stays, "TWELVE"},
        {"delete: reading a record", Act::Delete, FileOp::Read, "customer.db", 1, Said::NotDeleted, Files::Unchanged,
         Stays, "TWELVE"},
        {"delete: writing custfil", Act::Delete, FileOp::Write, "custfil", 1, Said::NotDeleted, Files::Unchanged, Stays,
         "TWELVE"},
        {"delete: writing custifildx", Act::Delete, FileOp::Write, "custifildx", 1, Said::NotDeleted, Files::Unchanged,
         Stays, "TWELVE"},
        {"delete: flushing custfil", Act::Delete, FileOp::Flush, "custfil", 1, Said::NotDeleted, Files::Unchanged, Stays,
         "TWELVE"},
        {"delete: flushing custifildx", Act::Delete, FileOp::Flush, "custifildx", 1, Said::NotDeleted, Files::Unchanged,
         Stays, "TWELVE"},
        {"delete: renaming custifildx", Act::Delete, FileOp::Rename, "custifildx", 1, Said::NotDeleted, Files::Unchanged,
         Stays, "TWELVE"},
        {"delete: renaming custfil, after the index", Act::Delete, FileOp::Rename, "custfil", 1, Said::NotDeleted,
         Files::Unchanged, Stays, "TWELVE"},
        {"hand-over: opening estimate.dbr", Act::Delete, FileOp::Open, "estimate.dbr", 1, Said::KeepNumber,
         Files::Deleted, Stays, "CUSTOMER 1"},
        {"hand-over: the first record write", Act::Delete, FileOp::Write, "estimate.dbr", 1, Said::KeepNumber,
         Files::Deleted, Stays, "CUSTOMER 1"},
        {"hand-over: the second record write, the first undone", Act::Delete, FileOp::Write, "estimate.dbr", 2,
         Said::KeepNumber, Files::Deleted, Stays, "CUSTOMER 1"},
        {"hand-over: writing the new index", Act::Delete, FileOp::Write, "estidx", 1, Said::KeepNumber, Files::Deleted,
         Stays, "CUSTOMER 1"},
        {"hand-over: replacing estimate.ix", Act::Delete, FileOp::Rename, "estidx", 1, Said::KeepNumber, Files::Deleted,
         Stays, "CUSTOMER 1"},
        // The form has loaded: the next open of customer.db is the pair's reopening.
        {"delete: the pair not reopened closes the form", Act::Delete, FileOp::Open, "customer.db", 1, Said::Reason,
         Files::HandedOver, Hides, "TWELVE"},
        {"abort: creating abortfil", Act::CancelAnAdd, FileOp::Open, "abortfil", 1, Said::Reason, Files::Unchanged, Hides,
         ""},
        {"abort: creating abortidx", Act::CancelAnAdd, FileOp::Open, "abortidx", 1, Said::Reason, Files::Unchanged,
         Hides, ""},
        {"abort: writing abortfil", Act::CancelAnAdd, FileOp::Write, "abortfil", 1, Said::Reason, Files::Unchanged,
         Hides, ""},
        {"abort: writing abortidx", Act::CancelAnAdd, FileOp::Write, "abortidx", 1, Said::Reason, Files::Unchanged,
         Hides, ""},
        {"abort: renaming abortidx", Act::CancelAnAdd, FileOp::Rename, "abortidx", 1, Said::Reason, Files::Unchanged,
         Hides, ""},
        {"abort: renaming abortfil", Act::CancelAnAdd, FileOp::Rename, "abortfil", 1, Said::Reason, Files::Unchanged,
         Hides, ""},
        {"Ok: the record write", Act::Ok, FileOp::Write, "customer.db", 1, Said::Reason, Files::Unchanged, Stays,
         "TWELVE"},
        {"Next: the record write, no step", Act::Next, FileOp::Write, "customer.db", 1, Said::Reason, Files::Unchanged,
         Stays, "TWELVE"},
        {"Add New: the entry write, the record cut back", Act::AddNew, FileOp::Write, "customer.ix", 1, Said::Reason,
         Files::Unchanged, Stays, "TWELVE"},
    };
    // Indexed by the value of FileOp, so the words must keep that enum's order; a failed flush is
    // told as "save".
    const char* verbs[] = {"open", "read", "write", "save", "rename", "delete"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteTwelve f;
        // The add runs before the copies are taken. For the abort rows, Unchanged therefore means
        // the files with the added entry still in them, not the files before the add.
        if (c.act == Act::CancelAnAdd)
            f.form.AddNew();
        const ByteVector db = f.files.db();
        const ByteVector ix = f.files.ix();
        const ByteVector estDb = f.estDb();
        const ByteVector estIx = f.estIx();
        f.files.scratch.folder().faults = test::failNth(c.op, c.file, c.nth);
        // Next and AddNew give no end to compare, so their rows rely on this starting value.
        CustomerFormEnd end = Stays;
        switch (c.act) {
        case Act::Delete: end = f.form.Delete(); break;
        case Act::CancelAnAdd: end = f.form.Cancel(); break;
        case Act::Ok: end = f.form.Ok(); break;
        case Act::Next: f.form.Next(); break;
        case Act::AddNew: f.form.AddNew(); break;
        }
        // Cleared first so that the checks below work on a folder without faults.
        f.files.scratch.folder().faults = {};
        EXPECT_EQ(end, c.end);

        const char* prefixes[] = {"", "The customer was not deleted: ",
                                  "The customer was deleted, but its estimates keep its number: "};
        const std::string reason = std::string("Unable to ") + verbs[static_cast<int>(c.op)] + " " + c.file +
                                   " (injected failure)";
        Messages expected{f.files.notice(prefixes[static_cast<int>(c.said)] + reason)};
        // Delete asks before it touches a file, so the question stands ahead of the failure
        // notice.
        if (c.act == Act::Delete)
            expected.insert(expected.begin(), "2 Delete this Customer?");
        EXPECT_EQ(f.files.messages, expected);
        if (c.customerFiles == Files::Unchanged) {
            EXPECT_EQ(f.files.db(), db);
            EXPECT_EQ(f.files.ix(), ix);
        } else {
            EXPECT_EQ(f.files.ix(), test::customerIx(compactedWithout(12)));
        }
        if (c.customerFiles == Files::HandedOver) {
            EXPECT_EQ(getInt16(f.estDb(), 0), 0);  // customer 12's first record
        } else {
            EXPECT_EQ(f.estDb(), estDb);
            EXPECT_EQ(f.estIx(), estIx);
        }
        EXPECT_EQ(f.form.boxes[NameBox], c.shown);
        EXPECT_FALSE(f.form.adding());
        EXPECT_EQ(f.files.SkipEstimateSave, c.end == Hides ? -1 : 0);
        // Working files such as custfil, abortidx or estidx match neither prefix, so one left
        // behind after a failure is reported by name.
        for (const auto& left : f.files.scratch.fileNames())
            EXPECT_TRUE(left.rfind("customer.", 0) == 0 || left.rfind("estimate.", 0) == 0) << left;
    }
}

TEST(CustomerFormFailures, AFailedLoadShowsNothingAndClosesTheFiles)
{
    // Built without LoadedForm, because the fault has to be armed before Load runs.
    test::CustomerFormFiles files({test::customer(1, "ONE")});
    files.scratch.folder().faults = test::failNth(FileOp::Open, "customer.ix", 1);
    CustomerForm form(files.context());
    EXPECT_EQ(form.Load(), CustomerLoad::Failed);
    EXPECT_EQ(files.messages, Messages{files.notice("Unable to open customer.ix (injected failure)")});
    EXPECT_FALSE(files.customers.CustDbFile.isOpen());
    EXPECT_FALSE(files.customers.CustIxFile.isOpen());
    EXPECT_EQ(form.boxes, CustomerBoxes{});
}

TEST(CustomerFormFailures, AFailedCompanyStoreLeavesCompanyInfo)
{
    LoadedForm f({test::customer(1, "ONE")}, "PrgmOwnerDat", "PrgmOwnerDat");
    const ByteVector db = f.files.db();
    f.form.boxes[NameBox] = "NEW NAME";
    f.files.scratch.folder().faults = test::failNth(FileOp::Write, "customer.db", 1);
    EXPECT_EQ(f.form.Ok(), CustomerFormEnd::Stays);
    // The copy in memory must follow the file: it is still the empty record because the write did
    // not succeed.
    EXPECT_EQ(f.files.CompanyInfo, CustomerRecord{});
    EXPECT_EQ(f.files.db(), db);
    EXPECT_EQ(f.files.messages, Messages{f.files.notice("Unable to write customer.db (injected failure)")});
}

}  // namespace
}  // namespace qv

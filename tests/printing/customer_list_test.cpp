/*
 * Runs the customer list and the estimate list against files in a scratch folder and checks the
 * pages, the messages and the state left behind. A test writes its files, sets a printer or file
 * fault if it needs one, and calls print on a ListFixture, which hands the fixture's own file
 * states, printer and message sink to PrintCustomerList. Success ends one document; a failure
 * gives one message and ends none. On either path the data files must be closed again.
 */
#include "printing/customer_list.h"

#include "records/estimate_index.h"
#include "support/list_files.h"
#include "support/matlist_fixtures.h"
#include "support/print_jobs.h"
#include "support/records_builders.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>


namespace qv::test {
namespace {

// Everything one run touches lives here, so a test builds a new fixture for each run. The captured
// messages and pages are not cleared between calls to print.
struct ListFixture {
    ScratchFolder scratch;
    ProgramSettings settings;
    CustomerFileState customers;
    EstimateFileState estimates;
    CustomerRecord company = sampleCompany();
    PageCapturePrinter printer;
    std::vector<std::string> messages;

    // The default range runs from 1 to the largest 16-bit customer number, which takes in every
    // customer.
    ListResult print(CustomerListKind kind, std::int16_t from = 1, std::int16_t to = 32767)
    {
        CustomerListInput input{kind, from, to, scratch.folder(), settings, customers, estimates, company, "12-19-2026",
                                [this](std::string& text) { messages.push_back(text); }, "Quorvant Help Notice"};
        return PrintCustomerList(printer, input);
    }
    bool filesClosed() const
    {
        return !customers.CustDbFile.isOpen() && !customers.CustIxFile.isOpen() && !estimates.EstDbFile.isOpen() &&
               !estimates.EstIxFile.isOpen();
    }
};

TEST(CustomerList, PrintsItsGoldenPages)
{
    namespace F = PlanTypeFlags;
    struct Case {
        const char* golden;
        CustomerListKind kind;
        std::int16_t from;
        std::int16_t to;
        std::vector<CustomerRecord> customers;
        std::vector<EstimateRecord> estimates;
    };
    // Sixty estimates for customer 46, numbered P-01 to P-60 with a leading zero so that text
    // order and number order agree. Customer 47 follows them to show that the list goes on after
    // the long run.
    std::vector<EstimateRecord> sixty;
    for (int p = 1; p <= 60; ++p)
        sixty.push_back(plan(46, "P-" + std::string(p < 10 ? "0" : "") + std::to_string(p), "10-01-2026", F::Slab1Story));
    std::vector<CustomerRecord> fortySeven = numberedCustomers(1, 45);
    fortySeven.push_back(person(46, "SIXTY PLANS LLC"));
    fortySeven.push_back(person(47, "AFTER THE BREAK"));
    // In the range 5 to 5 the neighbours 4 and 6 exist but 5 does not. The result is still
    // Printed, not NoCustomer, because there are customers on file.
    const Case cases[] = {
        {"customer_list_51_customers.txt", CustomerListKind::Customers, 1, 32767, fiftyOneCustomers(), {}},
        {"estimate_list_three_customers.txt", CustomerListKind::Estimates, 1, 32767, threeListCustomers(),
         threeListEstimates()},
        {"estimate_list_range_5_to_5.txt", CustomerListKind::Estimates, 5, 5,
         {person(4, "FOUR"), person(6, "SIX")}, {plan(4, "X", "01-01-2026", F::Slab1Story)}},
        {"estimate_list_sixty_estimates.txt", CustomerListKind::Estimates, 1, 32767, fortySeven, sixty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        ListFixture fixture;
        writeListFiles(fixture.scratch, c.customers, c.estimates);
        EXPECT_EQ(fixture.print(c.kind, c.from, c.to), ListResult::Printed);
        const std::vector<std::string> golden = printingGoldenLines(c.golden);
        // An empty golden list would match an empty capture and prove nothing.
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(captureLines(fixture.printer), golden);
        EXPECT_EQ(fixture.printer.documentsEnded(), 1);
        EXPECT_TRUE(fixture.messages.empty());
        EXPECT_TRUE(fixture.filesClosed());
    }
}

// Six lines come before the first customer, so 3 to 5 gives 6 + 3 = 9 lines, with both ends of the
// range printed.
TEST(CustomerList, TheRangeIsInclusive)
{
    ListFixture fixture;
    writeListFiles(fixture.scratch, numberedCustomers(1, 9), {});
    EXPECT_EQ(fixture.print(CustomerListKind::Customers, 3, 5), ListResult::Printed);
    const std::vector<std::string> lines = captureLines(fixture.printer);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], "0003  CUSTOMER 03");
    EXPECT_EQ(lines[8], "0005  CUSTOMER 05");
    EXPECT_NE(lines[2].find("CUSTOMER LIST"), std::string::npos);
}

TEST(CustomerList, OnlyTheCompanyOnFileGivesTheMessageAndNoJob)
{
    for (CustomerListKind kind : {CustomerListKind::Customers, CustomerListKind::Estimates}) {
        ListFixture fixture;
        writeListFiles(fixture.scratch, {}, {});
        EXPECT_EQ(fixture.print(kind), ListResult::NoCustomer);
        EXPECT_EQ(fixture.messages, std::vector<std::string>{"0 Customer File Is EMPTY!|Quorvant Help Notice"});
        // No page and no open document: the empty file must be noticed before the print job
        // begins.
        EXPECT_TRUE(fixture.printer.pages().empty());
        EXPECT_EQ(fixture.printer.documentsEnded(), 0);
        EXPECT_FALSE(fixture.printer.inDocument());
        EXPECT_TRUE(fixture.filesClosed());
    }
}

TEST(CustomerList, MissingFilesAreCreatedEmptyAndTold)
{
    ListFixture fixture;
    // No files are written first, so the list itself has to create the indexes before it finds no
    // customer.
    EXPECT_EQ(fixture.print(CustomerListKind::Estimates), ListResult::NoCustomer);
    EXPECT_EQ(fixture.messages.size(), 1u);
    EXPECT_TRUE(fixture.scratch.has("customer.ix"));
    EXPECT_TRUE(fixture.scratch.has("estimate.ix"));
    EXPECT_TRUE(fixture.filesClosed());
}

TEST(CustomerList, PrinterFailureMidListDropsTheJobWithOneMessage)
{
    ListFixture fixture;
    writeListFiles(fixture.scratch, fiftyOneCustomers(), {});
    fixture.printer.failOnLine(20);
    EXPECT_EQ(fixture.print(CustomerListKind::Customers), ListResult::PrinterFailed);
    EXPECT_TRUE(fixture.printer.aborted());
    EXPECT_EQ(fixture.printer.documentsEnded(), 0);
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_TRUE(fixture.messages[0].starts_with("0 The printer failed: the customer list was stopped.")) << fixture.messages[0];
    EXPECT_TRUE(fixture.filesClosed());
}

TEST(CustomerList, AFileThatCannotBeReadStopsTheList)
{
    struct Case { const char* name; FileOp op; const char* file; int nth; CustomerListKind kind; };
    const Case cases[] = {
        {"customer.db unreadable at the 5th customer", FileOp::Read, "customer.db", 5, CustomerListKind::Customers},
        {"estimate.dbr unreadable", FileOp::Read, "estimate.dbr", 1, CustomerListKind::Estimates},
        {"estimate.ix cannot be opened", FileOp::Open, "estimate.ix", 1, CustomerListKind::Estimates},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture fixture;
        writeListFiles(fixture.scratch, numberedCustomers(1, 9), {plan(2, "A", "01-01-2026", 1)});
        // Taken before the fault is set, to show at the end that a failed list left the estimates
        // byte for byte as they were.
        const std::vector<std::uint8_t> before = fixture.scratch.bytes("estimate.dbr");
        fixture.scratch.folder().faults = failNth(c.op, c.file, c.nth);
        EXPECT_EQ(fixture.print(c.kind), ListResult::FileFailed);
        ASSERT_EQ(fixture.messages.size(), 1u);
        EXPECT_NE(fixture.messages[0].find(c.file), std::string::npos) << fixture.messages[0];
        EXPECT_EQ(fixture.printer.documentsEnded(), 0);
        EXPECT_TRUE(fixture.filesClosed());
        EXPECT_EQ(fixture.scratch.bytes("estimate.dbr"), before);
    }
}

}  // namespace
}  // namespace qv::test

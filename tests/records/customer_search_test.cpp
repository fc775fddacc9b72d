/*
 * Checks moving through the customers and finding one by number or by name fragment. Both work on
 * the shared state: they walk the index from an entry position, read the record it points to and
 * leave position, entry and customer on what is shown. A result tells separately whether file
 * access succeeded, whether a customer was shown and, through CustFound, whether a find hit.
 * Messages go to a recorder, so the tests can compare their exact text. The company's entry at
 * position 1 is not a customer for either operation.
 */
#include "records/customer_file.h"
#include "support/records_fixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::CustomerFiles;
using Messages = std::vector<std::string>;


TEST(StepCustomer, StepsWithoutWrappingAndNeverToTheCompany)
{
    struct Case { const char* name; std::int32_t from; int direction; std::int32_t to; const char* shown;
                  Messages messages; };
    // Customers sit at 7, 13, 19 and 25. A step beyond either end leaves the position alone, shows
    // the same customer again and reports the end in a message; it is not a failure, so status and
    // shown stay true. Stepping back from 7 would reach the company at 1, which counts as the
    // beginning of the file.
    const Case cases[] = {
        {"next", 7, +1, 13, "Baker Homes", {}},
        {"previous", 19, -1, 13, "Baker Homes", {}},
        {"past the last", 25, +1, 25, "DELTA CONSTRUCTION", {"0 End Of File|Quorvant Help Notice"}},
        {"before the first", 7, -1, 7, "ACME LUMBER", {"0 Beginning Of File|Quorvant Help Notice"}},
        {"again", 19, 0, 19, "ACE BUILDERS", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerFiles files({test::customer(1, "ACME LUMBER"), test::customer(3, "Baker Homes"),
                             test::customer(4, "ACE BUILDERS"), test::customer(5, "DELTA CONSTRUCTION")});
        // Only the position is set here. The step itself has to read the entry and the record, in
        // the case of direction 0 too.
        files.state.CustIxPos = c.from;
        const CustomerResult result = StepCustomer(files.state, c.direction, files.settings, files.recorder);
        ASSERT_TRUE(result.status);
        EXPECT_TRUE(result.shown);
        EXPECT_EQ(files.state.CustIxPos, c.to);
        EXPECT_EQ(files.shownName(), c.shown);
        EXPECT_EQ(files.messages.messages, c.messages);
    }
}

TEST(StepCustomer, WithAFragmentStepsOverNamesThatLackIt)
{
    struct Case { const char* name; std::int32_t from; int direction; std::int32_t to; const char* shown;
                  Messages messages; };
    // From 7, the step passes Baker Homes at 13 and stops at 19. From 19, DELTA CONSTRUCTION does
    // not count as a match, because a blank separates its A and C, so the search runs out and
    // returns to 19. Direction 0 does not test the name at all, otherwise Baker Homes could not be
    // shown.
    const Case cases[] = {
        {"forward to the next match", 7, +1, 19, "ACE BUILDERS", {}},
        {"backward to the previous match", 19, -1, 7, "ACME LUMBER", {}},
        {"exhausted forward: back to the start, try PREV", 19, +1, 19, "ACE BUILDERS",
         {"0 No more \"AC\" matches found. Try PREV.|Quorvant Help Notice"}},
        {"exhausted backward: back to the start, try NEXT", 7, -1, 7, "ACME LUMBER",
         {"0 No more \"AC\" matches found. Try NEXT.|Quorvant Help Notice"}},
        {"again shows the current entry once, match or not", 13, 0, 13, "Baker Homes", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerFiles files({test::customer(1, "ACME LUMBER"), test::customer(3, "Baker Homes"),
                             test::customer(4, "ACE BUILDERS"), test::customer(5, "DELTA CONSTRUCTION")});
        files.state.SearchText = "AC";
        files.state.CustIxPos = c.from;
        ASSERT_TRUE(StepCustomer(files.state, c.direction, files.settings, files.recorder).status);
        EXPECT_EQ(files.state.CustIxPos, c.to);
        EXPECT_EQ(files.shownName(), c.shown);
        EXPECT_EQ(files.messages.messages, c.messages);
    }
}

TEST(StepCustomer, TheNameIsUpperCasedBeforeTheTest)
{
    CustomerFiles files({test::customer(1, "ACME LUMBER"), test::customer(3, "Baker Homes")});
    // The fragment is given in upper case and the stored name is mixed, so the match needs the
    // name converted first. The record itself keeps its spelling.
    files.state.SearchText = "BAKER";
    files.state.CustIxPos = 7;
    ASSERT_TRUE(StepCustomer(files.state, +1, files.settings, files.recorder).status);
    EXPECT_EQ(files.state.CustIxPos, 13);
    EXPECT_TRUE(files.messages.messages.empty());
}

TEST(StepCustomer, WithNoCustomerOnFileShowsNothing)
{
    for (int direction : {+1, -1, 0}) {
        SCOPED_TRACE(direction);
        CustomerFiles files({});
        // Position 7 lies past the end of an index that holds only the company.
        files.state.CustIxPos = 7;
        // A marker that no file contains: if a step read any record, this name would be replaced.
        files.state.CurrentCustomer = test::customer(9, "UNTOUCHED");
        const CustomerResult result = StepCustomer(files.state, direction, files.settings, files.recorder);
        EXPECT_TRUE(result.status);
        EXPECT_FALSE(result.shown);
        EXPECT_EQ(files.state.CustIxPos, 7);
        EXPECT_EQ(files.shownName(), "UNTOUCHED");
    }
}

TEST(FindCustomer, ByNumber)
{
    CustomerFiles files({test::customer(1, "ACME LUMBER"), test::customer(3, "Baker Homes"),
                         test::customer(4, "ACE BUILDERS")});
    files.showAt(7);
    // A number other than 0 searches by number, and 0 searches by the fragment in SearchText.
    CustomerResult result = FindCustomer(files.state, 4, files.settings, files.recorder);
    EXPECT_TRUE(result.shown);
    EXPECT_EQ(files.state.CustFound, -1);
    EXPECT_EQ(files.state.CustIxPos, 19);
    // Entry, record position and record must all move together, because a later store relies on
    // them to find its place. Customer 4 was stored third, so its record starts at 3 * 293 + 1 =
    // 880.
    EXPECT_EQ(files.state.CustIxEntry, (CustomerIndexEntry{4, 880}));
    EXPECT_EQ(files.state.CustRecPos, 880);
    EXPECT_EQ(files.shownName(), "ACE BUILDERS");

    // A miss changes nothing and says nothing; the company is never found by number.
    for (std::int16_t missing : {2, 0}) {
        SCOPED_TRACE(missing);
        result = FindCustomer(files.state, missing, files.settings, files.recorder);
        EXPECT_FALSE(result.shown);
        // CustFound goes back from -1 to 0, the one field that a miss does change.
        EXPECT_EQ(files.state.CustFound, 0);
        EXPECT_EQ(files.state.CustIxPos, 19);
        EXPECT_EQ(files.state.CustIxEntry, (CustomerIndexEntry{4, 880}));
        EXPECT_EQ(files.shownName(), "ACE BUILDERS");
    }
    EXPECT_TRUE(files.messages.messages.empty());
}

TEST(FindCustomer, ByFragment)
{
    CustomerFiles files({test::customer(1, "ACME LUMBER"), test::customer(3, "Baker Homes"),
                         test::customer(4, "ACE BUILDERS")});
    files.showAt(7);
    files.state.SearchText = "BUILD";
    CustomerResult result = FindCustomer(files.state, 0, files.settings, files.recorder);
    EXPECT_TRUE(result.shown);
    EXPECT_EQ(files.state.CustFound, -1);
    EXPECT_EQ(files.state.CustIxPos, 19);
    EXPECT_EQ(files.state.CustRecPos, 880);

    // The find before left the position at 19, and a miss has to come back there after walking the
    // index.
    files.state.SearchText = "ZEBRA";
    result = FindCustomer(files.state, 0, files.settings, files.recorder);
    EXPECT_TRUE(result.shown);  // the current customer again
    // Shown and found differ here: a customer is on display, but it is not the one searched for.
    EXPECT_EQ(files.state.CustFound, 0);
    EXPECT_EQ(files.state.CustIxPos, 19);
    EXPECT_EQ(files.shownName(), "ACE BUILDERS");
    EXPECT_EQ(files.messages.messages,
              Messages{"0 End of file, Find unable to locate ZEBRA|Quorvant Help Notice"});
}

// The expected text is written as two adjacent literals because \xA6B in one piece would take the
// B as a further hex digit. Only the message gets the replacement character; the fragment keeps
// its bar, so that later searches still look for what was typed.
TEST(CustomerSearch, ABarInTheFragmentReachesTheMessageAsABrokenBar)
{
    // The message form would take a "|" as the start of the caption.
    const std::string shown = "A\xA6" "B";
    CustomerFiles files({test::customer(1, "ACME LUMBER")});
    files.showAt(7);
    files.state.SearchText = "A|B";
    ASSERT_TRUE(FindCustomer(files.state, 0, files.settings, files.recorder).status);
    files.state.SearchText = "A|B";
    ASSERT_TRUE(StepCustomer(files.state, +1, files.settings, files.recorder).status);
    EXPECT_EQ(files.messages.messages,
              (Messages{"0 End of file, Find unable to locate " + shown + "|Quorvant Help Notice",
                        "0 No more \"" + shown + "\" matches found. Try PREV.|Quorvant Help Notice"}));
    EXPECT_EQ(files.state.SearchText, "A|B");
}

TEST(FindCustomer, WithNoCustomerOnFileReportsNotFoundWithoutAMessage)
{
    CustomerFiles files({});
    // Starts as found, so that the 0 expected below has to come from this call and not from an
    // earlier state.
    files.state.CustFound = -1;
    files.state.SearchText = "ANY";
    const CustomerResult result = FindCustomer(files.state, 3, files.settings, files.recorder);
    EXPECT_FALSE(result.shown);
    EXPECT_EQ(files.state.CustFound, 0);
    EXPECT_TRUE(files.messages.messages.empty());
}

TEST(CustomerFile, AFailedReadIsReported)
{
    CustomerFiles files({test::customer(1, "ACME LUMBER"), test::customer(3, "Baker Homes")});
    files.state.CustIxPos = 7;
    // Set after the fixture has opened and filled its files, so the first read counted is the one
    // for the customer at 13.
    files.scratch.folder().faults = test::failNth(FileOp::Read, "customer.db", 1);
    const CustomerResult result = StepCustomer(files.state, +1, files.settings, files.recorder);
    // A failed read differs from reaching an end: the status is false and nothing counts as shown.
    EXPECT_FALSE(result.status.ok);
    EXPECT_FALSE(result.shown);
    EXPECT_EQ(result.status.describe(), "Unable to read customer.db (injected failure)");
}

}  // namespace
}  // namespace qv

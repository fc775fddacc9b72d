/*
 * Checks the frame around the sections of a materials list: the plan description, the long header
 * of the first page and the short one of later pages, the page break with its footnote, the
 * section sub total and the adjustment mark. These parts work together through fixture.state.
 * HeaderDone chooses the header, LineCount decides when a page is full, and AdjustedOnPage, set by
 * WasteMark, makes CheckPageBreak print the footnote. The tests set that state by hand, call one
 * function, and compare the captured lines and the state left behind.
 */
#include "matlist/page_frame.h"

#include "matlist/takeoff_line.h"
#include "support/matlist_fixtures.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The 80-character line that separates the header's blocks and encloses a sub total.
const std::string Rule(80, '-');

// The header expected for the fixture's default company, customer and plan. These are 17 printed
// lines, but they count 18 because the customer's address counts two. Tests below use positions in
// this list, so a new line shifts their indexes.
std::vector<std::string> firstPageHeader()
{
    return {
        at(74, "Page:1", "12-19-2026"),
        Rule,
        "  Prepared By:",
        at(6, "QUORVANT TEST LUMBER CO."),
        at(6, "100 MILL ROAD"),
        at(6, "SPRINGDALE   AR   72764"),
        at(45, "Fax: (479) 555-0101", at(6, "Phone: (479) 555-0100")),
        Rule,
        "  Plan Information:",
        "     DATE OF PLAN:   12-01-2026",
        "     PLAN NUMBER:    A-1001",
        "     DESCRIPTION:    1S Crawl W/ Att Garage",
        at(6, "CUSTOMER NAME:  JOHN SAMPLE"),
        at(6, "ADDRESS:        12 OAK STREET, APT 4"),
        at(6, "CITY  ST  ZIP:  ROGERS  AR   72756"),
        Rule,
        "",
    };
}

// The foundation word ends in a blank, and the first extra adds "W/ " with later ones joined by a
// comma. A detached garage drops the foundation words and the "W/ ". The half-story bits change
// the text only beside their own two-story bit: 2 with 0x400 and 8 with 0x800 give 1-1/2S, while 4
// with 0x400 stays 1S.
TEST(PlanDescription, WordsFromThePlanTypeBits)
{
    struct Case { const char* name; int flags; const char* expected; };
    const Case cases[] = {
        {"slab alone keeps one blank", 1, "1S Slab "},
        {"half-story slab", 2 | 0x400, "1-1/2S Slab "},
        {"half-story crawl with garage", 8 | 0x800 | 0x10, "1-1/2S Crawl W/ Att Garage"},
        {"detached garage replaces the text", 1 | 0x20 | 0x40, "Det Garage, Carport"},
        {"no bits", 0, ""},
        {"the last foundation bit wins", 1 | 4, "1S Crawl "},
        {"two-story crawl with porch and brick", 8 | 0x80 | 0x200, "2S Crawl W/ Porch(s), Exterior Brick Veneer"},
        {"crawl with garage and carport", 4 | 0x10 | 0x40, "1S Crawl W/ Att Garage, Carport"},
        {"half-story bits without 2 or 8", 4 | 0x400, "1S Crawl "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanDescription(static_cast<std::int16_t>(c.flags)), c.expected);
    }
}

TEST(PageHeader, FirstPageBlockCounts18)
{
    ReportFixture fixture;
    ReportContext report = fixture.context(0);
    PrintPageHeader(report);
    EXPECT_TRUE(sameLines(firstPageHeader(), fixture.lines()));
    EXPECT_EQ(fixture.state.LineCount, 18);
    EXPECT_EQ(fixture.state.PageNumber, 1);
    // From here on a further header call prints the short block.
    EXPECT_EQ(fixture.state.HeaderDone, 1);
}

TEST(PageHeader, CompanySecondAddressLineCounts19)
{
    ReportFixture fixture;
    fixture.company.CustAddress2 = stored("SUITE 200", 35);
    ReportContext report = fixture.context(0);
    PrintPageHeader(report);
    auto expected = firstPageHeader();
    // Position 5 is the city line, so the second address line goes in between the street and the
    // city.
    expected.insert(expected.begin() + 5, at(6, "SUITE 200"));
    EXPECT_TRUE(sameLines(expected, fixture.lines()));
    EXPECT_EQ(fixture.state.LineCount, 19);
}

TEST(PageHeader, NeverFilledCompanyPrintsBlanksAndNoSecondLine)
{
    ReportFixture fixture;
    fixture.company = CustomerRecord{};  // zero bytes throughout
    ReportContext report = fixture.context(0);
    PrintPageHeader(report);
    const auto lines = fixture.lines();
    // The assertion ends the test here if lines are missing, before the indexes below could run
    // past the end.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[3], "");  // a name of zero bytes prints as blanks
    EXPECT_EQ(lines[4], "");
    // City, state and zip: zero bytes are not blanks, so nothing is trimmed away.
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], at(45, "Fax:", at(6, "Phone:")));
    // The rule directly after the phone line shows that no second address line was printed for
    // zero bytes.
    EXPECT_EQ(lines[7], Rule);
    EXPECT_EQ(fixture.state.LineCount, 18);
}

TEST(PageHeader, CustomerWithoutSecondAddressStillCountsTwo)
{
    ReportFixture fixture;
    fixture.customer.CustAddress2 = stored("", 35);
    ReportContext report = fixture.context(0);
    PrintPageHeader(report);
    const auto lines = fixture.lines();
    ASSERT_GE(lines.size(), 14u);
    // Without a second address the comma and blank that would join it are left out too, yet the
    // count stays at 18.
    EXPECT_EQ(lines[13], at(6, "ADDRESS:        12 OAK STREET"));
    EXPECT_EQ(fixture.state.LineCount, 18);
}

TEST(PageHeader, LaterPageShortBlockAndUnpaddedPageNumber)
{
    ReportFixture fixture;
    fixture.state.HeaderDone = 1;
    // The header raises the number before printing it, so 9 becomes Page:10. The text still starts
    // at column 74 and grows to the right, ending in column 80.
    fixture.state.PageNumber = 9;
    ReportContext report = fixture.context(0);
    PrintPageHeader(report);
    EXPECT_TRUE(sameLines({at(74, "Page:10", "12-19-2026"), Rule, "     PLAN NUMBER:    A-1001",
                           "     DESCRIPTION:    1S Crawl W/ Att Garage", Rule, ""},
                          fixture.lines()));
    // Six lines are printed but the count after a short header is 5, which is where the next
    // page's entries start counting.
    EXPECT_EQ(fixture.state.LineCount, 5);
}

TEST(PageHeader, PrinterFailureStopsTheHeaderAndIsKept)
{
    ReportFixture fixture;
    // The third line fails, so two lines reach the printer, nothing more follows them, and the
    // failure can still be read from the report afterwards.
    fixture.printer.failOnLine(3);
    ReportContext report = fixture.context(0);
    PrintPageHeader(report);
    EXPECT_TRUE(report.printerFailed());
    EXPECT_TRUE(report.output.status().isPrinterFailure());
    EXPECT_EQ(fixture.lines().size(), 2u);
}

// Page break above 55 counted lines: what the count was before the entry, and what follows.
TEST(CheckPageBreak, BreaksAbove55WithFootnoteWhenAdjusted)
{
    struct Case { const char* name; int countBefore; bool adjusted; bool breaks; bool footnote; };
    // The entry's line end and the empty line from CheckPageBreak each count 1, and the limit is
    // tested after both. Starting at 53 gives 55 and stays on the page; starting at 54 gives 56
    // and breaks.
    const Case cases[] = {
        {"reaching exactly 55 does not break", 53, true, false, false},
        {"56th counted line breaks the page", 54, false, true, false},
        {"adjusted line on the page prints the footnote", 54, true, true, true},
        {"far above 55 breaks too", 70, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        // With the header marked as done and the page at 1, a break prints the short block for
        // page 2.
        fixture.state.HeaderDone = 1;
        fixture.state.PageNumber = 1;
        fixture.state.LineCount = c.countBefore;
        fixture.state.AdjustedOnPage = c.adjusted;
        ReportContext report = fixture.context(0);
        PrintText(report, "entry");
        EndPrintLine(report);
        CheckPageBreak(report);
        std::vector<std::string> expected{"entry", ""};
        // The footnote belongs to the page being left, so it comes before the form feed, with an
        // empty line above it.
        if (c.footnote) {
            expected.push_back("");
            expected.push_back(std::string(AdjustedFootnote));
        }
        if (c.breaks) {
            expected.insert(expected.end(), {"<FF>", at(74, "Page:2", "12-19-2026"), Rule, "     PLAN NUMBER:    A-1001",
                                             "     DESCRIPTION:    1S Crawl W/ Att Garage", Rule, ""});
        }
        EXPECT_TRUE(sameLines(expected, fixture.lines()));
        EXPECT_EQ(fixture.state.LineCount, c.breaks ? 5 : c.countBefore + 2);
        // The break clears the flag, so the next page gets a footnote only for its own adjusted
        // lines. Without a break the flag stays as it was.
        EXPECT_EQ(fixture.state.AdjustedOnPage, c.breaks ? false : c.adjusted);
    }
}

TEST(SectionSubTotal, BlockOfFourLinesCountedThree)
{
    struct Case { const char* name; double total; std::string figure; };
    // The amount is right-aligned in ten characters from column 69. A longer one moves its start
    // to the left instead of being cut: 12 characters start at 67 and still end in 78.
    const Case cases[] = {
        {"ordinary total ends in column 78", 1234.5, at(69, "  1,234.50", at(20, "Sub Total for ROOF SYSTEM"))},
        {"wide total prints whole, ending in column 78", 1234567.89,
         at(67, "1,234,567.89", at(20, "Sub Total for ROOF SYSTEM"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture fixture;
        ReportContext report = fixture.context(0);
        // The function changes both arguments, setting the total to 0 and adding 3 to the line
        // count, so the constant case value is copied first.
        double total = c.total;
        int lines = 20;
        PrintSectionSubTotal(report, "Sub Total for ROOF SYSTEM", total, lines);
        EXPECT_TRUE(sameLines({Rule, c.figure, Rule}, fixture.lines()));
        EXPECT_EQ(total, 0);
        EXPECT_EQ(lines, 23);
    }
}

TEST(WasteMark, MarksNonZeroSlotsAndSetsTheFootnoteFlag)
{
    ReportFixture fixture;
    fixture.setAdjustment(10, -5);
    // Slots hold text, and text that is not a number counts as zero, so this slot gets no mark.
    fixture.adjustments.txtWF[11] = "abc";
    ReportContext report = fixture.context(0);
    // Slot 11 is asked before and after slot 10: first to show that an unadjusted slot does not
    // set the flag, then to show that it does not clear one already set.
    EXPECT_EQ(WasteMark(report, 11), " ");
    EXPECT_FALSE(fixture.state.AdjustedOnPage);
    EXPECT_EQ(WasteMark(report, 10), "*");
    EXPECT_TRUE(fixture.state.AdjustedOnPage);
    EXPECT_EQ(WasteMark(report, 11), " ");
    EXPECT_TRUE(fixture.state.AdjustedOnPage);  // left as it was
}

}  // namespace
}  // namespace qv::test

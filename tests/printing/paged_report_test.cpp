/*
 * Follows print jobs from begin to finish, with printers that capture their pages in memory and
 * some that fail on purpose. PrintLatch passes steps on to a printer until one fails and then
 * skips the rest, so a caller can chain steps and ask for the status once. PagedReport adds a line
 * count, a page header, an optional foot and page breaks. Its calls run in the order begin,
 * startPage, then count and breakIfFull after a line, and finish last.
 */
#include "printing/paged_report.h"

#include "printing/page_capture_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Fails on one line only and counts every line offered, so a step run after the failure shows.
class OneFailurePrinter : public PageCapturePrinter {
public:
    // The failing line counts from 1, because the counter is raised before it is compared. That
    // line never reaches the captured pages.
    explicit OneFailurePrinter(int failingLine) : failingLine_(failingLine) {}
    int linesOffered = 0;

protected:
    PrintStatus deliverLine(const std::string& line) override
    {
        if (++linesOffered == failingLine_)
            return PrintStatus::printerFailure("paper jam");
        return PageCapturePrinter::deliverLine(line);
    }

private:
    int failingLine_;
};

// Line one goes through and line two jams, so a count still at 2 proves that the long chain
// offered the printer nothing more. The failure kept by hand afterwards must not replace the paper
// jam, and the skipped endDocument leaves no document ended.
TEST(PrintLatch, KeepsTheFirstFailureAndSkipsEveryLaterStep)
{
    OneFailurePrinter printer(2);
    PrintLatch out(printer);
    out.begin("latch");
    out.print("one").endLine();
    EXPECT_FALSE(out.failed());
    out.at(5, "two").endLine();
    ASSERT_TRUE(out.failed());
    out.at(5, "three").endLine().rule().nextZone().newPage().print("four").endLine().endDocument();
    out.keep(PrintStatus{PrintError::Other, "later"});
    EXPECT_EQ(printer.linesOffered, 2);
    EXPECT_TRUE(out.status().isPrinterFailure());
    EXPECT_EQ(out.status().detail, "paper jam");
    EXPECT_EQ(printer.documentsEnded(), 0);
    EXPECT_EQ(printer.text(), "one\n");
}

TEST(PrintLatch, KeepTakesAFailureFromOutside)
{
    PageCapturePrinter printer;
    PrintLatch out(printer);
    // An empty status is no failure, so the latch stays open for further steps.
    out.keep({});
    EXPECT_FALSE(out.failed());
    out.keep(PrintStatus::printerFailure("offline"));
    out.begin("never").print("x").endLine();
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.status().detail, "offline");
    EXPECT_TRUE(printer.pages().empty());
}

// A list of numbered lines, 1 counted each, under a header counting its 2 lines; the foot
// prints a note. Breaks after every line where the count passes breakAbove.
struct SmallList {
    PageCapturePrinter printer;
    std::vector<int> headerCounts;  // the count each header call found
    int feet = 0;

    PrintStatus print(int lines, int breakAbove, bool withFoot)
    {
        PagedReport report(
            printer, breakAbove,
            [this](PagedReport& r) {
                headerCounts.push_back(r.lineCount());
                r.at(3, "LIST").at(72, "Page " + std::to_string(r.pageNumber())).endLine();
                r.rule();
                // Printing a line does not raise the count by itself, so the header adds its own
                // 2. The foot adds nothing and prints beyond the limit, so a limit has to leave
                // room for it.
                r.count(2);
            },
            withFoot ? PagedReport::PagePart([this](PagedReport& r) {
                ++feet;
                r.at(4, "note").endLine();
            })
                     : PagedReport::PagePart());
        if (report.begin("small list")) {
            report.startPage();
            for (int line = 1; line <= lines && !report.failed(); ++line) {
                report.at(1, "line " + std::to_string(line)).endLine();
                report.count();
                // The last line does not ask for a break, or a full last page would be followed by
                // one with a header and no list line.
                if (line < lines)
                    report.breakIfFull();
            }
        }
        // Reached after a failed begin as well, because this is where the kept failure comes back
        // to the caller.
        return report.finish();
    }
};

// With a limit of 4 the count is 2 after the header, then 3, 4 and 5. Only 5 passes the limit, so
// the page breaks after its third line and 7 lines fall into pages of 3, 3 and 1.
TEST(PagedReport, BreaksAboveTheLimitWithTheFootAndANewHeader)
{
    SmallList list;
    ASSERT_TRUE(list.print(7, 4, true));
    const std::string rule(80, '-');
    EXPECT_EQ(list.printer.text(), "  LIST" + std::string(65, ' ') + "Page 1\n" + rule +
                                       "\nline 1\nline 2\nline 3\n   note\n\f\n"
                                       "  LIST" + std::string(65, ' ') + "Page 2\n" + rule +
                                       "\nline 4\nline 5\nline 6\n   note\n\f\n"
                                       "  LIST" + std::string(65, ' ') + "Page 3\n" + rule +
                                       "\nline 7\n   note\n");
    // The count must be back at 0 before each header, or the second page would start at 5 and
    // break after a single line.
    EXPECT_EQ(list.headerCounts, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(list.feet, 3);  // two breaks and the end
    EXPECT_EQ(list.printer.documentsEnded(), 1);
}

TEST(PagedReport, ThePageBreaksOnlyWhenTheCountPassesTheLimit)
{
    struct Case {
        const char* name;
        int lines;
        int breakAbove;
        std::size_t pages;
        std::size_t firstPageLines;  // list lines under the header of page 1
    };
    // With a limit of 5 the third line brings the count to exactly 5 and stays; the fourth makes
    // it 6 and breaks. With a limit of 1 the header alone is above it, but the question comes only
    // after a line, so no page is left without one.
    const Case cases[] = {
        {"reaching the limit is no break", 5, 5, 2, 4},
        {"passing it breaks", 5, 4, 2, 3},
        {"the last line never asks", 1, 0, 1, 1},
        {"a header above the limit: one line a page", 3, 1, 3, 1},
        {"no line: the header page alone", 0, 55, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallList list;
        ASSERT_TRUE(list.print(c.lines, c.breakAbove, false));
        ASSERT_EQ(list.printer.pages().size(), c.pages);
        EXPECT_EQ(list.printer.pages()[0].size(), 2 + c.firstPageLines);
        EXPECT_EQ(list.feet, 0);
    }
}

// Page 1 takes a header, a rule and three list lines, so the failure comes long before the 20
// lines are through. The loop in SmallList then stops on failed().
TEST(PagedReport, APrinterFailureDropsTheJobAndReturnsTheFailure)
{
    SmallList list;
    list.printer.failOnLine(5);
    const PrintStatus status = list.print(20, 4, true);
    EXPECT_TRUE(status.isPrinterFailure());
    EXPECT_TRUE(list.printer.aborted());
    EXPECT_EQ(list.printer.documentsEnded(), 0);
    // The printer's detail goes in brackets after the sentence, and the brackets vanish when it is
    // empty.
    EXPECT_EQ(printerStoppedText("customer list", status),
              "The printer failed: the customer list was stopped. (injected printer failure)");
    EXPECT_EQ(printerStoppedText("worksheet", {PrintError::PrinterFailure, ""}),
              "The printer failed: the worksheet was stopped.");
}

class RefusingPrinter : public PageCapturePrinter {
protected:
    PrintStatus deliverBegin(std::string_view) override { return PrintStatus::printerFailure("no printer"); }
};

TEST(PagedReport, AFailedBeginPrintsNoHeader)
{
    RefusingPrinter printer;
    int headers = 0;
    PagedReport report(printer, 55, [&headers](PagedReport&) { ++headers; });
    EXPECT_FALSE(report.begin("refused"));
    EXPECT_EQ(report.finish().detail, "no printer");
    EXPECT_EQ(headers, 0);
    EXPECT_TRUE(printer.aborted());
}

}  // namespace
}  // namespace qv

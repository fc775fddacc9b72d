/*
 * Checks the text printer's layout rules by printing to a capturing printer and reading back its
 * pages as lines of text. Each test opens a document, moves through it with print, tab, nextZone
 * and endLine, and compares the pages once the document has ended. Columns count from 1 and print
 * zones are 14 columns wide. The last tests cover page ends and a failure in mid-document.
 */
#include "printing/page_capture_printer.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TextPrinter, ColumnsZonesAndLines)
{
    PageCapturePrinter printer;
    EXPECT_TRUE(printer.beginDocument("test"));
    EXPECT_TRUE(printer.print("AB"));
    EXPECT_TRUE(printer.tab(10));
    EXPECT_TRUE(printer.print("C"));
    // C stands in column 10, so the next zone starts at 15 and D follows after four blanks.
    EXPECT_TRUE(printer.nextZone());
    EXPECT_TRUE(printer.print("D"));
    EXPECT_TRUE(printer.tab(5));  // already past 5: column 5 of the next line
    EXPECT_TRUE(printer.print("E"));
    EXPECT_TRUE(printer.endLine());
    EXPECT_TRUE(printer.nextZone());
    EXPECT_TRUE(printer.print("Z"));
    // The line holding Z was not ended, yet ending the document still puts it on the page.
    EXPECT_TRUE(printer.endDocument());
    ASSERT_EQ(printer.pages().size(), 1u);
    EXPECT_EQ(printer.pages()[0], (std::vector<std::string>{"AB       C    D", "    E", "              Z"}));
}

TEST(TextPrinter, ZoneStartsAndTheLastZone)
{
    // Zones start at 1, 15, 29 and so on up to 71. From a zone's first column the move goes to the
    // following zone, as 15 to 29 shows; after 71 the next start would be 85, so the line ends
    // instead.
    struct Case { const char* name; int startColumn; int expectedColumn; };
    const Case cases[] = {
        {"from column 1 to 15", 1, 15},
        {"from 14 to 15", 14, 15},
        {"from 15 to 29", 15, 29},
        {"from 60 to 71", 60, 71},
        {"from 71 to the next line", 71, 1},
        {"from 80 to the next line", 80, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageCapturePrinter printer;
        EXPECT_TRUE(printer.beginDocument("zones"));
        EXPECT_TRUE(printer.tab(c.startColumn));
        EXPECT_TRUE(printer.nextZone());
        EXPECT_EQ(printer.column(), c.expectedColumn);
    }
}

TEST(TextPrinter, ZeroBytesPrintAsBlanksAndTrailingBlanksGo)
{
    PageCapturePrinter printer;
    EXPECT_TRUE(printer.beginDocument("zero"));
    // The explicit length of 7 keeps the zero bytes; without it the string would stop after A.
    EXPECT_TRUE(printer.print(std::string("A\0\0B   ", 7)));
    EXPECT_TRUE(printer.endLine());
    EXPECT_TRUE(printer.endDocument());
    ASSERT_EQ(printer.pages().size(), 1u);
    ASSERT_GE(printer.pages()[0].size(), 1u);
    EXPECT_EQ(printer.pages()[0][0], "A  B");
}

TEST(TextPrinter, NewPageBeforeTheEndAddsNoEmptyPage)
{
    PageCapturePrinter printer;
    EXPECT_TRUE(printer.beginDocument("pages"));
    EXPECT_TRUE(printer.print("one"));
    EXPECT_TRUE(printer.newPage());
    EXPECT_TRUE(printer.print("two"));
    // This page end comes right before the document's end and must not leave a third, blank page.
    EXPECT_TRUE(printer.newPage());
    EXPECT_TRUE(printer.endDocument());
    ASSERT_EQ(printer.pages().size(), 2u);
    EXPECT_EQ(printer.pages()[0], std::vector<std::string>{"one"});
    EXPECT_EQ(printer.pages()[1], std::vector<std::string>{"two"});
    EXPECT_EQ(printer.documentsEnded(), 1);
}

TEST(TextPrinter, PrinterFailureReachesTheCallerAndAbortDropsTheJob)
{
    PageCapturePrinter printer;
    printer.failOnLine(2);
    EXPECT_TRUE(printer.beginDocument("fail"));
    EXPECT_TRUE(printer.endLine());
    // The first line end succeeds and the second reports the failure as a status, leaving it to
    // the caller to drop the job; the line already printed goes with it.
    PrintStatus status = printer.endLine();
    EXPECT_TRUE(status.isPrinterFailure());
    printer.abortDocument();
    EXPECT_TRUE(printer.aborted());
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_FALSE(printer.inDocument());
}

}  // namespace
}  // namespace qv

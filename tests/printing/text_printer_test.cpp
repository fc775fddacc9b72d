#include "printing/page_capture_printer.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(TextPrinter, ColumnsZonesAndLines)
{
    PageCapturePrinter printer;
    printer.beginDocument("test");
    printer.print("AB");
    printer.tab(10);
    printer.print("C");
    printer.nextZone();
    printer.print("D");
    printer.tab(5);  // already past 5: column 5 of the next line
    printer.print("E");
    printer.endLine();
    printer.nextZone();
    printer.print("Z");
    printer.endDocument();
    ASSERT_EQ(printer.pages().size(), 1u);
    EXPECT_EQ(printer.pages()[0], (std::vector<std::string>{"AB       C    D", "    E", "              Z"}));
}

TEST(TextPrinter, ZoneStartsAndTheLastZone)
{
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
        printer.beginDocument("zones");
        printer.tab(c.startColumn);
        printer.nextZone();
        EXPECT_EQ(printer.column(), c.expectedColumn);
    }
}

TEST(TextPrinter, ZeroBytesPrintAsBlanksAndTrailingBlanksGo)
{
    PageCapturePrinter printer;
    printer.beginDocument("zero");
    printer.print(std::string("A\0\0B   ", 7));
    printer.endLine();
    printer.endDocument();
    EXPECT_EQ(printer.pages()[0][0], "A  B");
}

TEST(TextPrinter, NewPageBeforeTheEndAddsNoEmptyPage)
{
    PageCapturePrinter printer;
    printer.beginDocument("pages");
    printer.print("one");
    printer.newPage();
    printer.print("two");
    printer.newPage();
    printer.endDocument();
    ASSERT_EQ(printer.pages().size(), 2u);
    EXPECT_EQ(printer.pages()[0], std::vector<std::string>{"one"});
    EXPECT_EQ(printer.pages()[1], std::vector<std::string>{"two"});
    EXPECT_EQ(printer.documentsEnded(), 1);
}

TEST(TextPrinter, PrinterFailureReachesTheCallerAndAbortDropsTheJob)
{
    PageCapturePrinter printer;
    printer.failOnLine(2);
    printer.beginDocument("fail");
    EXPECT_TRUE(printer.endLine());
    PrintStatus status = printer.endLine();
    EXPECT_TRUE(status.isPrinterFailure());
    printer.abortDocument();
    EXPECT_TRUE(printer.aborted());
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_FALSE(printer.inDocument());
}

}  // namespace
}  // namespace qv

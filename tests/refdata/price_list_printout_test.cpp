/*
 * Prints price tables into a printer that keeps the finished pages as lists of lines, then checks
 * the text against a golden file, the page breaks and the fixed columns. The first tests call the
 * page layout directly. The last two go through the outer routine, which asks a question first and
 * reports a printer failure through the same message callback. That callback answers by
 * overwriting the second character of the text it was given.
 */
#include "refdata/price_list_printout.h"

#include "printing/page_capture_printer.h"
#include "support/refdata_builders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv {
namespace {

// The name is 20 characters plus 15 blanks, a 35-character field like the blank name used further
// down.
const PriceListHeading Heading{"Quorvant Lumber Yard" + std::string(15, ' '), "12-19-2026"};

std::vector<std::string> goldenLines(const std::string& name)
{
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "golden" / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs to the longer of the two lists, so a missing or extra line counts as a difference. It stops
// at the first one, because one shifted line would make the rest differ too.
void expectSameLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        std::string a = i < actual.size() ? actual[i] : "<none>";
        std::string e = i < expected.size() ? expected[i] : "<none>";
        if (a != e) {
            ADD_FAILURE() << "first difference at line " << i + 1 << "\n  printed: [" << a << "]\n expected: [" << e << "]";
            return;
        }
    }
}

TEST(PriceListPrintout, SmallListMatchesTheGoldenText)
{
    PriceTables tables = test::priceTables({
        {"2x10x16 Joist", "JST-1016", {"12.50", "11.75", "", "10.25", "9.50"}, "Joist 2x10"},
        {"Oriented Strand Board 7/16 4x8 Sheathing", "OSB716", {"8.95", "", "", "", ""}, ""},
    });
    PageCapturePrinter printer;
    ASSERT_TRUE(PrintPriceList(printer, tables, Heading));
    ASSERT_EQ(printer.pages().size(), 1u);
    expectSameLines(printer.pages()[0], goldenLines("price_list_two_items.txt"));
    EXPECT_EQ(printer.documentsEnded(), 1);
}

TEST(PriceListPrintout, SeventeenItemsFillAPageAndTheEighteenthStartsTheNext)
{
    struct Case { const char* name; int items; std::size_t pages; std::size_t lastPageLines; };
    // The first item stands on the ninth line and each item takes three lines: 8 + 17 * 3 = 59
    // fills a page, and a single item on the last page gives 8 + 3 = 11.
    const Case cases[] = {
        {"17 items: one page of 59 lines", 17, 1, 59},
        {"18 items: item 18 on page 2", 18, 2, 11},
        {"35 items: three pages", 35, 3, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageCapturePrinter printer;
        ASSERT_TRUE(PrintPriceList(printer, test::numberedPriceTables(c.items), Heading));
        ASSERT_EQ(printer.pages().size(), c.pages);
        EXPECT_EQ(printer.pages().back().size(), c.lastPageLines);
        EXPECT_EQ(printer.pages()[0].size(), 59u);
        const std::vector<std::string>& last = printer.pages().back();
        ASSERT_GE(last.size(), 9u);
        EXPECT_EQ(last[0].substr(71), "Page 0" + std::to_string(c.pages));
        // For three pages this is 17 * 2 + 1 = 35. The trailing blank keeps "Item 1" from matching
        // "Item 18".
        std::string firstItem = "Item " + std::to_string(17 * (c.pages - 1) + 1) + " ";
        EXPECT_EQ(last[8].substr(0, firstItem.size()), firstItem);
    }
}

TEST(PriceListPrintout, FieldsAndColumns)
{
    // The result is 14 characters with the price at the right: eight underscores, a blank and
    // "12.50". A price of 15 characters loses its first one.
    EXPECT_EQ(priceFillIn("12.50"), "________ 12.50");
    EXPECT_EQ(priceFillIn(""), "_____________ ");
    EXPECT_EQ(priceFillIn("123456789012345"), "23456789012345");
    PriceTables tables = test::priceTables({{std::string(40, 'D'), "S1", {}, "Print me"}});
    PageCapturePrinter printer;
    EXPECT_TRUE(PrintPriceList(printer, tables, {std::string(35, ' '), "01-02-2027"}));
    ASSERT_EQ(printer.pages().size(), 1u);
    const auto& page = printer.pages()[0];
    ASSERT_GE(page.size(), 9u);
    EXPECT_EQ(page[2], "") << "a blank company name prints as blanks";
    EXPECT_EQ(page[8], std::string(30, 'D') + " S1" + std::string(20, ' ') + "Print me");
}

TEST(PriceListPrintout, QuestionFirstAndCancelPrintsNothing)
{
    PageCapturePrinter printer;
    std::vector<std::string> shown;
    // The text is recorded before the answer is written into it, so the list holds the question as
    // asked. '0' cancels, '1' accepts.
    ShowMessage cancel = [&](std::string& text) { shown.push_back(text); text[1] = '0'; };
    EXPECT_EQ(runPriceListPrintout(printer, test::numberedPriceTables(2), Heading, cancel, "Quorvant Help Notice"),
              PrintoutOutcome::Cancelled);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "3 This printout is over 60 pages long!!   Press OK to print, cancel to abort!|PRINT ITEM PRICING LIST"}));
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_EQ(printer.documentsEnded(), 0);
}

TEST(PriceListPrintout, PrinterFailureStopsTheJobWithAMessage)
{
    PageCapturePrinter printer;
    printer.failOnLine(12);
    std::vector<std::string> shown;
    ShowMessage ok = [&](std::string& text) { shown.push_back(text); text[1] = '1'; };
    EXPECT_EQ(runPriceListPrintout(printer, test::numberedPriceTables(20), Heading, ok, "Quorvant Help Notice"),
              PrintoutOutcome::PrinterFailed);
    EXPECT_TRUE(printer.aborted());
    EXPECT_EQ(printer.documentsEnded(), 0);
    // The first message is the opening question, the second the failure.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1],
              "0 The printer failed: the price list printout was stopped. (injected printer failure)|Quorvant Help Notice");
}

}  // namespace
}  // namespace qv

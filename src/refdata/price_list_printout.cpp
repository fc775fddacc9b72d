/*
 * Prints the price tables as a paged text report once the user has agreed. runPriceListPrintout
 * asks the question and reports a failure, PrintPriceList walks the items, and PagedReport gets
 * printPageHeader as its callback for the page heads. Lines are counted by hand through count(),
 * apart from the endLine() calls, so a change to the layout needs HeaderLines or LinesPerItem
 * changed with it.
 */
#include "refdata/price_list_printout.h"

#include "printing/paged_report.h"

#include <cstdio>

namespace qv {

namespace {

constexpr int PageWidth = 80;
constexpr int HeaderLines = 8;
constexpr int LinesPerItem = 3;
constexpr int BreakAbove = 56;

std::string pageNumberText(int page)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", page);
    return text;
}

void printPageHeader(PagedReport& report, const PriceListHeading& heading)
{
    int titleColumn = (PageWidth - static_cast<int>(PriceListTitle.size())) / 2;  // 20
    int nameColumn = (PageWidth - static_cast<int>(trimBlanks(heading.companyName).size())) / 2;
    report.at(3, heading.todaysDate).at(titleColumn, PriceListTitle).at(72, "Page " + pageNumberText(report.pageNumber()));
    report.endLine();
    report.rule();
    report.at(nameColumn, heading.companyName).endLine();
    report.endLine();
    report.at(1, "Quorvant Material Item").at(32, "SKU").at(54, "Description ").endLine();
    report.at(1, "Level 1         Level 2         Level 3         Level 4         Level 5").endLine();
    report.rule();
    report.endLine();
    report.count(HeaderLines);
}

void printItem(PagedReport& report, const PriceTables& tables, int item)
{
    auto i = static_cast<std::size_t>(item);
    // The description is cut to 30 of its 35 characters so that column 31 stays free before the
    // SKU.
    report.at(1, tables.PriceDesc[i].substr(0, 30)).at(32, tables.PriceSku[i]).at(54, tables.PricePrintDesc[i]);
    report.endLine();
    // Levels start at columns 1, 17, 33, 49 and 65; a blank and 14 characters fill 15 of the 16
    // columns, so the last one ends at 79.
    for (int level = 1; level <= PriceTables::LevelCount; ++level)
        report.at(16 * (level - 1) + 1, " " + priceFillIn(tables.PriceLevels[i][static_cast<std::size_t>(level)]));
    report.endLine();
    report.endLine();
}

}  // namespace

std::string priceFillIn(std::string_view price)
{
    // The prefix alone has 15 characters, so the start of the cut cannot fall below zero, even for
    // an empty price.
    std::string filled = "______________ " + std::string(price);
    return filled.substr(filled.size() - 14);
}

PrintStatus PrintPriceList(TextPrinter& printer, const PriceTables& tables, const PriceListHeading& heading)
{
    PagedReport report(printer, BreakAbove, [&heading](PagedReport& page) { printPageHeader(page, heading); });
    if (report.begin("Item Pricing List")) {
        // The header comes with the first item: an empty list is a document without a page.
        for (int item = 1; item <= tables.PriceCount && !report.failed(); ++item) {
            // Fullness is tested before an item, not inside it, so its three lines stay together.
            // Counting from 0, the header and 16 items make 56, which is not above the limit, so a
            // 17th still fits.
            if (item == 1)
                report.startPage();
            else
                report.breakIfFull();
            report.count(LinesPerItem);
            printItem(report, tables, item);
        }
    }
    return report.finish();
}

PrintoutOutcome runPriceListPrintout(TextPrinter& printer, const PriceTables& tables, const PriceListHeading& heading,
                                     const ShowMessage& showMessage, std::string_view messageTitle)
{
    // The answer is read back from the string that was shown, so the constant is copied into a
    // variable first.
    std::string question(PriceListPrintQuestion);
    showMessage(question);
    if (answerOf(question) != MessageAnswer::Ok)
        return PrintoutOutcome::Cancelled;
    PrintStatus status = PrintPriceList(printer, tables, heading);
    if (status)
        return PrintoutOutcome::Printed;
    std::string message = notice(printerStoppedText("price list printout", status), messageTitle);
    showMessage(message);
    return PrintoutOutcome::PrinterFailed;
}

}  // namespace qv

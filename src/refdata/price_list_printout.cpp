#include "refdata/price_list_printout.h"

#include <cstdio>

namespace qv {

namespace {

constexpr int PageWidth = 80;
constexpr int HeaderLines = 8;
constexpr int LinesPerItem = 3;
constexpr int BreakAbove = 56;
constexpr int NoPageYet = 99;

// Print steps that stop after the first failure, so the document reads as a list of lines.
class Steps {
public:
    explicit Steps(TextPrinter& printer) : printer_(printer) {}
    Steps& at(int column, std::string_view text)
    {
        if (status_)
            status_ = printer_.tab(column);
        if (status_)
            status_ = printer_.print(text);
        return *this;
    }
    Steps& end()
    {
        if (status_)
            status_ = printer_.endLine();
        return *this;
    }
    Steps& newPage()
    {
        if (status_)
            status_ = printer_.newPage();
        return *this;
    }
    Steps& endDocument()
    {
        if (status_)
            status_ = printer_.endDocument();
        return *this;
    }
    const PrintStatus& status() const { return status_; }

private:
    TextPrinter& printer_;
    PrintStatus status_;
};

std::string pageNumberText(int page)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", page);
    return text;
}

void printPageHeader(Steps& steps, const PriceListHeading& heading, int page)
{
    const std::string rule(PageWidth, '-');
    int titleColumn = (PageWidth - static_cast<int>(PriceListTitle.size())) / 2;  // 20
    int nameColumn = (PageWidth - static_cast<int>(trimBlanks(heading.companyName).size())) / 2;
    steps.at(3, heading.todaysDate).at(titleColumn, PriceListTitle).at(72, "Page " + pageNumberText(page)).end();
    steps.at(1, rule).end();
    steps.at(nameColumn, heading.companyName).end();
    steps.end();
    steps.at(1, "Quorvant Material Item").at(32, "SKU").at(54, "Description ").end();
    steps.at(1, "Level 1         Level 2         Level 3         Level 4         Level 5").end();
    steps.at(1, rule).end();
    steps.end();
}

void printItem(Steps& steps, const PriceTables& tables, int item)
{
    auto i = static_cast<std::size_t>(item);
    steps.at(1, tables.PriceDesc[i].substr(0, 30)).at(32, tables.PriceSku[i]).at(54, tables.PricePrintDesc[i]).end();
    for (int level = 1; level <= PriceTables::LevelCount; ++level)
        steps.at(16 * (level - 1) + 1, " " + priceFillIn(tables.PriceLevels[i][static_cast<std::size_t>(level)]));
    steps.end();
    steps.end();
}

}  // namespace

std::string priceFillIn(std::string_view price)
{
    std::string filled = "______________ " + std::string(price);
    return filled.substr(filled.size() - 14);
}

PrintStatus PrintPriceList(TextPrinter& printer, const PriceTables& tables, const PriceListHeading& heading)
{
    PrintStatus begun = printer.beginDocument("Item Pricing List");
    if (!begun)
        return begun;
    Steps steps(printer);
    int lineCount = NoPageYet;
    int page = 0;
    for (int item = 1; item <= tables.PriceCount && steps.status(); ++item) {
        if (lineCount > BreakAbove) {
            if (lineCount != NoPageYet)
                steps.newPage();
            printPageHeader(steps, heading, ++page);
            lineCount = HeaderLines;
        }
        lineCount += LinesPerItem;
        printItem(steps, tables, item);
    }
    steps.endDocument();
    return steps.status();
}

PrintoutOutcome runPriceListPrintout(TextPrinter& printer, const PriceTables& tables, const PriceListHeading& heading,
                                     const ShowMessage& showMessage, std::string_view messageTitle)
{
    std::string question(PriceListPrintQuestion);
    showMessage(question);
    if (answerOf(question) != MessageAnswer::Ok)
        return PrintoutOutcome::Cancelled;
    PrintStatus status = PrintPriceList(printer, tables, heading);
    if (status)
        return PrintoutOutcome::Printed;
    printer.abortDocument();
    std::string text = "The printer failed: the price list printout was stopped.";
    if (!status.detail.empty())
        text += " (" + status.detail + ")";
    std::string message = notice(text, messageTitle);
    showMessage(message);
    return PrintoutOutcome::PrinterFailed;
}

}  // namespace qv

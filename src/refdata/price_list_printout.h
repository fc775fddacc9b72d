// The item pricing list: every item of the price tables as three lines of 80-column text,
// a page header of 8 lines, a new page above 56 counted lines. It prints the tables as they
// stand and knows no form; the printer comes in as the text-printer interface.
#pragma once

#include "printing/text_printer.h"
#include "refdata/price_list.h"
#include "base/message_text.h"

#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view PriceListPrintQuestion =
    "3 This printout is over 60 pages long!!   Press OK to print, cancel to abort!|PRINT ITEM PRICING LIST";
inline constexpr std::string_view PriceListTitle = "Material SKU / Description / Price List";

// The page's company line: the 35-character name field as stored (blanks included),
// centred on its trimmed length. todaysDate is "mm-dd-yyyy".
struct PriceListHeading {
    std::string companyName;
    std::string todaysDate;
};

// "______________ " with the price after it, its last 14 characters: "12.50" gives
// "________ 12.50", an empty price "_____________ ".
std::string priceFillIn(std::string_view price);

// Prints the whole document and ends it; at the first printer error it stops, drops the job
// and returns the error.
PrintStatus PrintPriceList(TextPrinter& printer, const PriceTables& tables, const PriceListHeading& heading);

enum class PrintoutOutcome { Cancelled, Printed, PrinterFailed };

// Asks the question, prints, and on a printer failure says so.
PrintoutOutcome runPriceListPrintout(TextPrinter& printer, const PriceTables& tables, const PriceListHeading& heading,
                                     const ShowMessage& showMessage, std::string_view messageTitle);

}  // namespace qv

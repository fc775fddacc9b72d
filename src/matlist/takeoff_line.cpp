/*
 * Prints the takeoff lines of the materials list and prices them from the price tables. A section
 * opens with BeginSection, sends its lines through TakeoffLine and closes with EndSection.
 * TakeoffLine adjusts the quantity first; the adjusted figure is the one printed, priced and
 * returned. PriceLine adds the extended price to SectionTotal and GrandTotal, and EndSection
 * prints SectionTotal and clears it, while GrandTotal runs on through the sections.
 */
#include "matlist/takeoff_line.h"

#include "records/byte_codec.h"
#include "refdata/formula_adjustments.h"
#include "base/text_rules.h"
#include "refdata/numeric_text.h"
#include "refdata/price_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace qv {

std::int64_t IntegerDivide(double dividend, double divisor)
{
    const double a = roundHalfEven(dividend);
    const double b = roundHalfEven(divisor);
    // A zero divisor would stop the whole list; it gives 0 here.
    if (b == 0)
        return 0;
    return static_cast<std::int64_t>(std::trunc(a / b));
}

std::string DigitsText(double value)
{
    if (value == 0)
        value = 0;  // no "-0"
    char text[64];
    // Fixed form keeps exponents out of the list, and with no precision given the digits are the
    // fewest that read back as the same double: 0.1 gives "0.1".
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::string NumberText(double value)
{
    const std::string digits = DigitsText(value);
    return digits.starts_with('-') ? digits : " " + digits;
}

std::string ListingForm(double value) { return NumberText(value) + " "; }

std::string MoneyText(double value)
{
    // formatPrice's cents: 15 significant digits, a half cent away from zero.
    std::string plain = formatPrice(value);
    // The sign comes off so that the grouping counts digits alone; left on, "-123.00" would turn
    // into "-,123.00".
    bool negative = plain.starts_with('-');
    if (negative)
        plain.erase(0, 1);
    // A negative figure below 0.0001 comes back in printf's "-0.00": no sign on no cents.
    if (plain.find_first_not_of("0.") == std::string::npos)
        negative = false;
    const std::size_t point = plain.find('.');
    if (point == std::string::npos)
        return (negative ? "-" : "") + plain;  // not a finite figure: as printf writes it
    std::string grouped;
    // A comma goes before a digit when the digits from it to the point are a multiple of three:
    // "1234567.00" has its point at 7, so commas fall before positions 1 and 4.
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            grouped += ',';
        grouped += plain[i];
    }
    return (negative ? "-" : "") + grouped + plain.substr(point);
}

void PrintMoneyField(ReportContext& report, int column, int width, double value)
{
    const std::string text = MoneyText(value);
    const int length = static_cast<int>(text.size());
    if (length <= width) {
        PrintAt(report, column, std::string(static_cast<std::size_t>(width - length), ' ') + text);
        return;
    }
    // Too wide: whole, ending in the field's last column, never cut.
    const int start = column + width - length;
    // In the field at 50 of width 8, "12,345.67" starts at 49 and still ends at 57. Once the
    // position is past 49 the figure follows on directly and ends further right.
    if (PrintColumn(report) <= start)
        PrintAt(report, start, text);
    else
        PrintText(report, text);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool ContainsUpper(std::string_view text, std::string_view part) { return Contains(upperLatin1(text), part); }

bool BeginSection(ReportContext& report, std::uint16_t bit, bool planExcludes, int titleColumn,
                  std::string_view title)
{
    if (!report.maskHas(bit) || planExcludes)
        return false;
    PrintAt(report, titleColumn, title);
    EndPrintLine(report);
    CheckPageBreak(report);
    return true;
}

void EndSection(ReportContext& report, std::string_view title)
{
    ReportState& state = report.state;
    if (state.SectionTotal > 0 && state.PrintPrices) {
        std::string_view shown = title;
        while (shown.ends_with(' '))
            shown.remove_suffix(1);
        PrintSectionSubTotal(report, "Sub Total for " + std::string(shown), state.SectionTotal, state.LineCount);
        CheckPageBreak(report);
    }
    // Reset whatever the sign, so a negative total never leaks into the next section.
    state.SectionTotal = 0;
}

double AdjustedQuantity(const ReportContext& report, double quantity, int slot)
{
    if (slot == NoSlot)
        return quantity;
    return adjustQuantity(quantity, adjustmentPercent(report.adjustments, slot));
}

void PrintQuantityAndDescription(ReportContext& report, double quantity, std::string_view unit,
                                 const TakeoffText& description)
{
    PrintText(report, ListingForm(quantity) + std::string(unit));
    PrintNextZone(report);
    PrintText(report, description.text);
    if (description.tailColumn > 0)
        PrintAt(report, description.tailColumn, description.tail);
}

void PrintMarkAndNote(ReportContext& report, int slot, std::string_view note)
{
    if (slot == NoSlot) {
        PrintAt(report, 60, note);
    } else {
        PrintAt(report, 59, WasteMark(report, slot));
        PrintText(report, note);
    }
    EndPrintLine(report);
}

void PriceLine(ReportContext& report, double quantity, std::string_view priceKey)
{
    if (!report.state.PrintPrices)
        return;
    const std::string key = trimBlanks(priceKey);
    // A blank table entry also trims to nothing, so an empty key has to stop here before it
    // matches one.
    if (key.empty())
        return;
    const PriceTables& prices = report.prices;
    // Item 0 is unused, so the last index is size - 1. The smaller bound keeps a PriceCount beyond
    // the table from reading past it, and an empty table gives -1 and no search.
    const int count = std::min<int>(prices.PriceCount, static_cast<int>(prices.PriceDesc.size()) - 1);
    int item = 0;
    for (int i = 1; i <= count; ++i) {
        if (trimBlanks(prices.PriceDesc[static_cast<std::size_t>(i)]) == key) {
            item = i;
            break;
        }
    }
    if (item == 0)
        return;
    // The unit price is held in single precision, and so is the extended price.
    const float unit = static_cast<float>(leadingNumber(priceLevelText(prices, item, report.priceLevel)));
    const float extended = static_cast<float>(quantity * static_cast<double>(unit));
    // A damaged level ("1E39" is infinite in single precision) is no price: as an item not found.
    if (!std::isfinite(unit) || !std::isfinite(extended))
        return;
    // The totals grow only past the finite check, as one infinite price would stay in both sums.
    report.state.SectionTotal += extended;
    report.state.GrandTotal += extended;

    const auto index = static_cast<std::size_t>(item);
    PrintText(report, "    " + (index < prices.PriceSku.size() ? prices.PriceSku[index] : std::string()));
    PrintAt(report, 25, index < prices.PricePrintDesc.size() ? prices.PricePrintDesc[index] : std::string());
    PrintMoneyField(report, 50, UnitPriceWidth, unit);
    PrintMoneyField(report, 69, SubTotalWidth, extended);
    EndPrintLine(report);
    CountPrintLine(report);
}

double TakeoffLine(ReportContext& report, double quantity, std::string_view unit,
                   const TakeoffText& description, int slot, std::string_view note,
                   std::string_view priceKey)
{
    const double adjusted = AdjustedQuantity(report, quantity, slot);
    PrintQuantityAndDescription(report, adjusted, unit, description);
    PrintMarkAndNote(report, slot, note);
    // Pricing has to follow PrintMarkAndNote, which ends the takeoff line, because the price goes
    // on a print line of its own. The page check waits until both are out.
    if (report.state.PrintPrices)
        PriceLine(report, adjusted, priceKey);
    CheckPageBreak(report);
    return adjusted;
}

}  // namespace qv

/*
 * Moves the price list between the fixed-column bytes of qvdata03.db and the tables in memory.
 * Loading clears the tables, splits the text into lines, adds one slot per line to the parallel
 * tables and decodes the line's columns into it; saving encodes the items at the same offsets and
 * hands the bytes to the folder to replace the file. Both directions take offsets and widths from
 * the PriceField constants, so a column changed there moves reading and writing together. An item
 * number has to be valid in the four tables at once.
 */
#include "refdata/price_list.h"

#include <algorithm>

namespace qv {

namespace {

// The part of a column range that the line reaches, trimmed; empty when it reaches none.
std::string fieldOf(std::string_view line, PriceField field)
{
    // substr throws when its start lies past the end, so a short line is caught here; a line that
    // ends inside the field gives the part it has.
    if (field.offset >= line.size())
        return {};
    return trimBlanks(line.substr(field.offset, field.width));
}

void put(std::string& line, PriceField field, std::string_view text)
{
    // Cut first, then padded, so the new text is exactly as wide as the old and later columns do
    // not shift: a 12-character price loses its last 2 characters, "12.50" gains 5 blanks.
    line.replace(field.offset, field.width, padRight(text.substr(0, std::min(text.size(), field.width)), field.width));
}

void clearTables(PriceTables& tables)
{
    // A fresh PriceTables brings back the empty entry at index 0; emptying the vectors instead
    // would put item 1 at index 0.
    tables = PriceTables{};
}

// Grows the four tables together; the caller raises PriceCount itself.
void addItem(PriceTables& tables)
{
    tables.PriceDesc.emplace_back();
    tables.PriceSku.emplace_back();
    tables.PricePrintDesc.emplace_back();
    tables.PriceLevels.emplace_back();
}

}  // namespace

const std::string& priceLevelText(const PriceTables& tables, int item, int level)
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::string empty;
    if (item < 1 || item > tables.PriceCount || level < 1 || level > PriceTables::LevelCount)
        return empty;
    return tables.PriceLevels[static_cast<std::size_t>(item)][static_cast<std::size_t>(level)];
}

std::string describePriceLoad(const PriceLoadStatus& status)
{
    switch (status.result) {
    case PriceLoadResult::Loaded:
        return {};
    case PriceLoadResult::FileMissing:
        return "The price list file " + std::string(PriceListFileName) + " was not found.";
    case PriceLoadResult::TooManyLines:
        return "The price list holds more than " + std::to_string(PriceTables::MaxItems) + " items: the last " +
               std::to_string(status.linesNotRead) + " were not read.";
    case PriceLoadResult::ReadFailed:
        return "The price list could not be read: " + status.file.describe();
    }
    return {};
}

void decodePriceItemLine(std::string_view line, PriceTables& tables, int item)
{
    // The index is not checked: the slot must already exist, which loadPriceListBytes ensures by
    // calling addItem first.
    auto i = static_cast<std::size_t>(item);
    tables.PriceDesc[i] = fieldOf(line, PriceDescField);
    tables.PriceSku[i] = fieldOf(line, PriceSkuField);
    for (int level = 1; level <= PriceTables::LevelCount; ++level)
        tables.PriceLevels[i][static_cast<std::size_t>(level)] = fieldOf(line, priceLevelField(level));
    // Columns 106 to 130, not "the last 25": a line whose trailing blanks were stripped
    // must not take price text as its description.
    tables.PricePrintDesc[i] = fieldOf(line, PricePrintDescField);
}

PriceLoadStatus loadPriceListBytes(ConstBytes bytes, PriceTables& tables)
{
    clearTables(tables);
    PriceLoadStatus status;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // CR LF ends a line; a bare LF does too, so a file saved by a Linux editor still loads
        // item by item (read as one line, a Save would write every other item away).
        std::size_t end = text.find_first_of("\r\n", pos);
        // In "A\r\nB" the CR is at 1, so next is 2 and then 3, where B starts; without the extra
        // step the LF would count as an empty item.
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end != std::string_view::npos && text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        std::string_view line = text.substr(pos, (end == std::string_view::npos ? text.size() : end) - pos);
        pos = next;
        // Past the limit the loop still runs, to count what is left: 1403 lines give 1400 items
        // and linesNotRead 3. Blank lines count as items too, which keeps item numbers equal to
        // line numbers.
        if (tables.PriceCount == PriceTables::MaxItems) {
            status.result = PriceLoadResult::TooManyLines;
            ++status.linesNotRead;
            continue;
        }
        addItem(tables);
        ++tables.PriceCount;
        decodePriceItemLine(line, tables, tables.PriceCount);
    }
    // Leaves the last item current, or 0 when there were no lines.
    tables.PriceIndex = tables.PriceCount;
    return status;
}

PriceLoadStatus LoadPriceList(const DataFolder& folder, PriceTables& tables)
{
    // Cleared before the file is looked for, so both early returns leave empty tables.
    clearTables(tables);
    PriceLoadStatus status;
    if (!folder.exists(PriceListFileName)) {
        status.result = PriceLoadResult::FileMissing;
        return status;
    }
    std::vector<std::uint8_t> bytes;
    status.file = folder.readAll(PriceListFileName, bytes);
    if (!status.file) {
        status.result = PriceLoadResult::ReadFailed;
        return status;
    }
    return loadPriceListBytes(bytes, tables);
}

std::string encodePriceItemLine(const PriceTables& tables, int item)
{
    auto i = static_cast<std::size_t>(item);
    std::string line(PriceLineWidth, ' ');
    put(line, PriceDescField, tables.PriceDesc[i]);
    put(line, PriceSkuField, tables.PriceSku[i]);
    for (int level = 1; level <= PriceTables::LevelCount; ++level)
        put(line, priceLevelField(level), tables.PriceLevels[i][static_cast<std::size_t>(level)]);
    put(line, PricePrintDescField, tables.PricePrintDesc[i]);
    return line + "\r\n";
}

std::vector<std::uint8_t> encodePriceList(const PriceTables& tables)
{
    std::vector<std::uint8_t> bytes;
    int count = std::min(tables.PriceCount, PriceTables::MaxItems);
    bytes.reserve(static_cast<std::size_t>(count) * (PriceLineWidth + 2));
    for (int item = 1; item <= count; ++item) {
        std::string line = encodePriceItemLine(tables, item);
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

FileStatus SavePriceList(const DataFolder& folder, const PriceTables& tables)
{
    std::vector<std::uint8_t> bytes = encodePriceList(tables);
    return folder.replaceFile(PriceListFileName, PriceListScratchName, bytes);
}

}  // namespace qv

/*
 * Builds price tables in memory, and price lines, specification lines and pick lists as raw
 * fields. Widths and byte order are spelled out here by padded, pushInt16 and pushText, so a
 * fixture does not depend on the code that reads it. Each field keeps its width whatever the text,
 * so an overlong text is cut and cannot shift the fields behind it.
 */
#include "support/refdata_builders.h"

#include <algorithm>

namespace qv::test {

namespace {

std::string padded(const std::string& text, std::size_t width)
{
    std::string result = text.substr(0, std::min(text.size(), width));
    result.resize(width, ' ');
    return result;
}

void pushInt16(std::vector<std::uint8_t>& bytes, int value)
{
    // The two casts keep the 16-bit pattern of a negative number, and the low byte goes first: -1
    // becomes FF FF and 300 becomes 2C 01.
    auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void pushText(std::vector<std::uint8_t>& bytes, const std::string& text, std::size_t width)
{
    for (char c : padded(text, width))
        bytes.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

PriceTables priceTables(const std::vector<PriceItemSpec>& items)
{
    PriceTables tables;
    for (const PriceItemSpec& item : items) {
        tables.PriceDesc.push_back(item.desc);
        tables.PriceSku.push_back(item.sku);
        tables.PricePrintDesc.push_back(item.printDesc);
        PriceTables::Levels levels{};
        // Price levels count from 1, so prices[0] lands in slot 1 and slot 0 keeps its initial
        // value.
        for (std::size_t k = 0; k < 5; ++k)
            levels[k + 1] = item.prices[k];
        tables.PriceLevels.push_back(levels);
    }
    tables.PriceCount = static_cast<int>(items.size());
    // The index starts on the first item, or at 0 when there is none.
    tables.PriceIndex = tables.PriceCount > 0 ? 1 : 0;
    return tables;
}

PriceTables numberedPriceTables(int count)
{
    std::vector<PriceItemSpec> items;
    for (int i = 1; i <= count; ++i) {
        std::string n = std::to_string(i);
        items.push_back({"Item " + n, "SKU-" + n, {n + ".00", "", "", "", ""}, ""});
    }
    return priceTables(items);
}

std::string priceLine(const PriceItemSpec& item)
{
    // 35 + 20 + 5 x 10 + 25 gives the 130 columns; with CR LF the line is 132 bytes.
    std::string line = padded(item.desc, 35) + padded(item.sku, 20);
    for (const std::string& price : item.prices)
        line += padded(price, 10);
    return line + padded(item.printDesc, 25) + "\r\n";
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> specLineFile(const std::vector<SpecLineSpec>& lines)
{
    std::vector<std::uint8_t> bytes;
    int id = 0;
    for (const SpecLineSpec& line : lines) {
        pushInt16(bytes, id);
        pushText(bytes, line.caption, 48);
        pushText(bytes, line.control, 4);
        // Top and help follow from the id, so each line can be told apart: the third line has id
        // 2, top 200 and help "1002". The top fits its 16 bits up to id 327.
        pushInt16(bytes, 100 * id);
        pushText(bytes, std::to_string(1000 + id), 35);
        ++id;
    }
    return bytes;
}

std::vector<std::uint8_t> pickListFile(const std::vector<PickEntrySpec>& entries)
{
    std::vector<std::uint8_t> bytes;
    for (const PickEntrySpec& entry : entries) {
        // An entry takes 2 + 24 + 2 = 28 bytes, and a default of -1 is stored as FF FF.
        pushInt16(bytes, entry.listNo);
        pushText(bytes, entry.text, 24);
        pushInt16(bytes, entry.isDefault);
    }
    return bytes;
}

}  // namespace qv::test

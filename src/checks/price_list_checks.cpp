// The price-list rules of reference_checks.h: 130-column lines ending CR LF, at most 1400
// items, a description, SKU, print description and five falling prices for every item.
#include "checks/reference_checks.h"

#include "base/text_rules.h"

#include <cctype>
#include <set>

namespace qv {

namespace {

// Typed as digits with at most one point: the editor and the list read its numeric prefix.
bool numericPrice(const std::string& text)
{
    // Accepts "12.50" and ".5" but not "-1", "1,200" or a text with blanks. A lone "." passes as
    // well, which is one reason the caller also asks for a leadingNumber above 0.
    if (text.empty())
        return false;
    int dots = 0;
    for (const char c : text) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots <= 1;
}

}  // namespace

// Cuts the file into lines in one pass and decodes each line by itself. The two sets live across
// all lines, as repeats can be found in no other way.
ReferenceProblems checkPriceListFile(ConstBytes priceList)
{
    ReferenceProblems problems;
    const std::string text(priceList.begin(), priceList.end());
    std::set<std::string> descriptions, skus;
    int item = 0;
    // The loop header counts the item, so a malformed line that is skipped by continue still takes
    // a number and counts toward the limit.
    for (std::size_t start = 0; start < text.size(); ++item) {
        const std::size_t end = text.find("\r\n", start);
        const std::string where = std::string(PriceListFileName) + " item " + std::to_string(item + 1);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The start moves on before the width test, otherwise the continue below would read the
        // same line forever. A CR LF at the very end leaves start at the text size, so no empty
        // last item arises.
        start = end == std::string::npos ? text.size() : end + 2;
        if (end == std::string::npos || line.size() != PriceLineWidth) {
            problems.push_back({where, "is not 130 columns ending in CR LF"});
            continue;
        }
        PriceTables tables;
        // The tables count items from 1, so each needs a filler at element 0 before the line is
        // decoded as item 1.
        tables.PriceDesc.emplace_back();
        tables.PriceSku.emplace_back();
        tables.PricePrintDesc.emplace_back();
        tables.PriceLevels.emplace_back();
        decodePriceItemLine(line, tables, 1);
        const std::string& description = tables.PriceDesc[1];
        if (description.empty())
            problems.push_back({where, "has no description"});
        if (!descriptions.insert(description).second)
            problems.push_back({where, "repeats the description \"" + description + "\""});
        // The editor finds items by SKU: a repeated one would hide the second item.
        if (!tables.PriceSku[1].empty() && !skus.insert(tables.PriceSku[1]).second)
            problems.push_back({where, "repeats the SKU \"" + tables.PriceSku[1] + "\""});
        if (tables.PriceSku[1].empty() || tables.PricePrintDesc[1].empty())
            problems.push_back({where, "has no SKU or no print description"});
        // Equal neighbours pass: 5.00, 5.00, 4.50 is accepted, while 4.50 followed by 5.00 is
        // reported at the second. A level that is no price gets that one message and is not
        // compared.
        for (int level = 1; level <= PriceTables::LevelCount; ++level) {
            const std::string& price = tables.PriceLevels[1][static_cast<std::size_t>(level)];
            if (!numericPrice(price) || leadingNumber(price) <= 0)
                problems.push_back({where, "price level " + std::to_string(level) + " \"" + price + "\" is no price"});
            else if (level > 1 && leadingNumber(price) > leadingNumber(tables.PriceLevels[1][static_cast<std::size_t>(level - 1)]))
                problems.push_back({where, "price level " + std::to_string(level) + " is above level " +
                                               std::to_string(level - 1)});
        }
    }
    if (item > PriceTables::MaxItems)
        problems.push_back({std::string(PriceListFileName), "holds " + std::to_string(item) + " items, more than 1400"});
    if (item == 0)
        problems.push_back({std::string(PriceListFileName), "holds no item"});
    return problems;
}

}  // namespace qv

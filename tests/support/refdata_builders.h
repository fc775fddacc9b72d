// Builders of reference-data fixtures: price tables and price-list lines, specification
// lines and pick-list files, written byte by byte here (not through the code under test).
#pragma once

#include "refdata/pick_list_file.h"
#include "refdata/price_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::test {

struct PriceItemSpec {
    std::string desc;
    std::string sku;
    std::array<std::string, 5> prices{};
    std::string printDesc;
};

// Tables holding the items as 1 to n, as a load would leave them.
PriceTables priceTables(const std::vector<PriceItemSpec>& items);
// Items named "Item 1", "Item 2", ... with SKU "SKU-1", ... and price 1 "1.00", ...
PriceTables numberedPriceTables(int count);

// One 130-column line and CR LF, padded by hand.
std::string priceLine(const PriceItemSpec& item);
std::vector<std::uint8_t> bytesOf(const std::string& text);

// A QVdata01.idx record: LineId, caption (48), control (4), top, help (35).
struct SpecLineSpec {
    std::string caption;
    std::string control;  // "C:05", "T:12"
};
std::vector<std::uint8_t> specLineFile(const std::vector<SpecLineSpec>& lines);

struct PickEntrySpec {
    int listNo;
    std::string text;
    int isDefault;  // -1 or 0
};
std::vector<std::uint8_t> pickListFile(const std::vector<PickEntrySpec>& entries);

}  // namespace qv::test

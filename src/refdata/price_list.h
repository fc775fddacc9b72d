// The price list file qvdata03.db (130-column text lines ending CR LF) and the price tables
// loaded from it. It knows no editor and no printer; callers show the messages it describes.
#pragma once

#include "records/record_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view PriceListFileName = "qvdata03.db";
inline constexpr std::string_view PriceListScratchName = "qvdata03.tmp";

// Columns of one PriceItemLine; offsets are 0-based (column 1 is offset 0).
struct PriceField {
    std::size_t offset;
    std::size_t width;
};
inline constexpr PriceField PriceDescField{0, 35};
inline constexpr PriceField PriceSkuField{35, 20};
// Level k (1 to 5) starts at column 46 + 10 * k, offset 45 + 10 * k.
inline constexpr std::size_t PriceLevelWidth = 10;
constexpr PriceField priceLevelField(int level) { return {45 + 10 * static_cast<std::size_t>(level), PriceLevelWidth}; }
inline constexpr PriceField PricePrintDescField{105, 25};
inline constexpr std::size_t PriceLineWidth = 130;

// The program-wide price tables. Item i (1 to PriceCount) is line i of the file; index 0 of
// every table stays empty. All texts are trimmed, prices kept as the text typed (e.g. "12.50").
struct PriceTables {
    static constexpr int MaxItems = 1400;
    static constexpr int LevelCount = 5;
    using Levels = std::array<std::string, LevelCount + 1>;  // [0] stays empty

    std::vector<std::string> PriceDesc{""};
    std::vector<std::string> PriceSku{""};
    std::vector<std::string> PricePrintDesc{""};
    std::vector<Levels> PriceLevels{Levels{}};
    int PriceCount = 0;
    // The editor's current item (1 to PriceCount).
    int PriceIndex = 0;
};

// Empty text for an item or level outside the tables (level 0, a blank price level).
const std::string& priceLevelText(const PriceTables& tables, int item, int level);

enum class PriceLoadResult { Loaded, FileMissing, TooManyLines, ReadFailed };

struct PriceLoadStatus {
    PriceLoadResult result = PriceLoadResult::Loaded;
    FileStatus file;        // the failed step, for ReadFailed
    int linesNotRead = 0;   // for TooManyLines: lines past the 1400th
    // TooManyLines still leaves the first 1400 items in the tables.
    bool tablesUsable() const { return result == PriceLoadResult::Loaded || result == PriceLoadResult::TooManyLines; }
    explicit operator bool() const { return result == PriceLoadResult::Loaded; }
};

// The message text (before the "|") for a load that was not clean; empty for Loaded.
std::string describePriceLoad(const PriceLoadStatus& status);

// Replaces the tables with the file's items (at most 1400). A missing or unreadable file
// leaves empty tables (PriceCount 0).
PriceLoadStatus LoadPriceList(const DataFolder& folder, PriceTables& tables);
// Loads from bytes already read: lines end at CR, a following LF is skipped.
PriceLoadStatus loadPriceListBytes(ConstBytes bytes, PriceTables& tables);

// One item decoded from a line: fields that the line does not reach are empty.
void decodePriceItemLine(std::string_view line, PriceTables& tables, int item);
// Item i as 130 columns followed by CR LF; every field cut to its width.
std::string encodePriceItemLine(const PriceTables& tables, int item);
// Items 1 to PriceCount (never past 1400), one line each.
std::vector<std::uint8_t> encodePriceList(const PriceTables& tables);

// Writes the whole list under a scratch name and renames it over qvdata03.db;
// on any failure qvdata03.db keeps its old contents.
FileStatus SavePriceList(const DataFolder& folder, const PriceTables& tables);

}  // namespace qv

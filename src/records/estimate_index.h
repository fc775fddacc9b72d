// The estimate.ix entry (24 bytes) and EstimateKey, the customer number right-aligned in five
// characters followed by the 15-character plan number. No file is read or written here.
#pragma once

#include "records/estimate_record.h"

#include <array>
#include <cstdint>
#include <string>

namespace qv {

inline constexpr std::size_t EstimateKeySize = 20;
inline constexpr std::size_t EstimateIndexEntrySize = 24;
inline constexpr std::size_t EstimateKeyPrefixSize = 5;

// "    7" for 7, "    0" for the company, "  123" for 123; a number of more than five
// characters (only a damaged record: -10000 and below) keeps its last five, "10000" for -10000.
std::string EstimateKeyPrefix(std::int16_t customerNumber);
// The prefix and the plan number exactly as stored, blank-padded to 15.
std::string EstimateKey(const EstimateRecord& estimate);

struct EstimateIndexEntry {
    std::string EstimateKey = unfilledText(EstimateKeySize);
    std::int32_t EstIxRecPos = 0;  // 1-based byte position in estimate.dbr; 0 = deleted

    bool operator==(const EstimateIndexEntry&) const = default;
};

using EstimateIndexEntryBytes = std::array<std::uint8_t, EstimateIndexEntrySize>;

EstimateIndexEntry decodeEstimateIndexEntry(ConstBytes bytes);
EstimateIndexEntryBytes encodeEstimateIndexEntry(const EstimateIndexEntry& entry);

// Keys compare as strings of unsigned bytes, the first differing byte deciding.
bool estimateKeyLess(const std::string& a, const std::string& b);

}  // namespace qv

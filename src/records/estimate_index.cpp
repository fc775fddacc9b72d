/*
 * Builds the 20-character estimate keys, converts index entries to and from bytes, and defines the
 * key order that searches of the index rely on.
 */
#include "records/estimate_index.h"

#include <algorithm>

namespace qv {

std::string EstimateKeyPrefix(std::int16_t customerNumber)
{
    std::string digits = std::to_string(customerNumber);
    if (digits.size() > EstimateKeyPrefixSize)
        return digits.substr(digits.size() - EstimateKeyPrefixSize);
    // Blanks sort before digits, so right alignment makes byte order follow numeric order: "    7"
    // comes before "  123".
    return std::string(EstimateKeyPrefixSize - digits.size(), ' ') + digits;
}

std::string EstimateKey(const EstimateRecord& estimate)
{
    return EstimateKeyPrefix(estimate.CustomerNumber) + padRight(estimate.PlanNumber, 15);
}

EstimateIndexEntry decodeEstimateIndexEntry(ConstBytes bytes)
{
    return {getText(bytes, 0, EstimateKeySize), getInt32(bytes, EstimateKeySize)};
}

EstimateIndexEntryBytes encodeEstimateIndexEntry(const EstimateIndexEntry& entry)
{
    EstimateIndexEntryBytes bytes{};
    putText(bytes, 0, EstimateKeySize, entry.EstimateKey);
    putInt32(bytes, EstimateKeySize, entry.EstIxRecPos);
    return bytes;
}

bool estimateKeyLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Where char is signed, bytes from 0x80 up would otherwise compare as negative and sort
        // before ASCII.
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

}  // namespace qv

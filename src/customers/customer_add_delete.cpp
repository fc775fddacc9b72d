#include "customers/customer_add_delete.h"

#include "records/compaction.h"
#include "base/text_rules.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr std::int32_t EntryLength = static_cast<std::int32_t>(CustomerIndexEntrySize);
constexpr std::int32_t EstEntryLength = static_cast<std::int32_t>(EstimateIndexEntrySize);

// Cuts a file back to a length it had; what was appended after goes.
void cutBack(RecordFile& file, std::int64_t length)
{
    if (file.length() != length)
        (void)file.truncate(length);  // best effort: the failure being reported came first
}

std::string keyAt(const std::vector<std::uint8_t>& index, std::int32_t position)
{
    return decodeEstimateIndexEntry(ConstBytes(index).subspan(static_cast<std::size_t>(position - 1),
                                                               EstimateIndexEntrySize))
        .EstimateKey;
}

void swapEntries(std::vector<std::uint8_t>& index, std::int32_t a, std::int32_t b)
{
    std::swap_ranges(index.begin() + (a - 1), index.begin() + (a - 1 + EstEntryLength), index.begin() + (b - 1));
}

// A record whose CustomerNumber was rewritten, with the two bytes it held before.
struct RewrittenNumber {
    std::int64_t position;
    std::array<std::uint8_t, 2> before;
};

void restoreNumbers(RecordFile& data, const std::vector<RewrittenNumber>& rewritten)
{
    // Backwards: a record named twice gets the bytes it held before the first rewrite.
    for (auto it = rewritten.rbegin(); it != rewritten.rend(); ++it)
        (void)data.write(it->position, it->before);  // best effort after the failure reported
}

// The walk over the index held in memory: from the customer's first entry to the end (the
// length taken once), each matching entry rekeyed, its record's number rewritten, and the
// entry moved back by neighbour swaps while its key is lower.
FileStatus handOver(const DataFolder& folder, const ProgramSettings& settings, EstimateFileState& estimates,
                    std::int16_t number)
{
    std::int16_t found = number;
    if (auto status = FindFirstEstimate(estimates, found); !status)
        return status;
    if (found == -1)
        return {};
    const std::int64_t length = estimates.EstIxFile.length() / EstEntryLength * EstEntryLength;
    std::vector<std::uint8_t> index(static_cast<std::size_t>(length));
    if (auto status = estimates.EstIxFile.read(1, index); !status)
        return status;
    const std::int64_t dataLength = estimates.EstDbFile.length();
    std::vector<RewrittenNumber> rewritten;
    for (std::int32_t p = estimates.EstIxPos; p + EstEntryLength - 1 <= length; p += EstEntryLength) {
        auto entryBytes = Bytes(index).subspan(static_cast<std::size_t>(p - 1), EstimateIndexEntrySize);
        EstimateIndexEntry entry = decodeEstimateIndexEntry(entryBytes);
        if (leadingNumber(entry.EstimateKey.substr(0, EstimateKeyPrefixSize)) != number)
            continue;
        entry.EstimateKey = EstimateKeyPrefix(0) + entry.EstimateKey.substr(EstimateKeyPrefixSize);
        const auto encoded = encodeEstimateIndexEntry(entry);
        std::copy(encoded.begin(), encoded.end(), entryBytes.begin());
        // Only the record's first two bytes, its CustomerNumber, change; an entry naming no
        // record inside the file rewrites none.
        if (entry.EstIxRecPos >= 1 && entry.EstIxRecPos + 1 <= dataLength) {
            RewrittenNumber old{entry.EstIxRecPos, {}};
            if (auto status = estimates.EstDbFile.read(old.position, old.before); !status) {
                restoreNumbers(estimates.EstDbFile, rewritten);
                return status;
            }
            const std::array<std::uint8_t, 2> zero{0, 0};
            if (auto status = estimates.EstDbFile.write(old.position, zero); !status) {
                rewritten.push_back(old);  // a failed write may still have changed the bytes
                restoreNumbers(estimates.EstDbFile, rewritten);
                return status;
            }
            rewritten.push_back(old);
        }
        for (std::int32_t q = p; q >= EstEntryLength + 1; q -= EstEntryLength) {
            if (!estimateKeyLess(keyAt(index, q), keyAt(index, q - EstEntryLength)))
                break;
            swapEntries(index, q, q - EstEntryLength);
        }
    }
    if (auto status = estimates.EstDbFile.flush(); !status) {
        restoreNumbers(estimates.EstDbFile, rewritten);
        return status;
    }
    // The pair is closed afterwards: the handle on the replaced index is not used again.
    estimates.EstIxFile.close();
    FileStatus replaced = folder.replaceFile(settings.EstIxName, HandOverIndexScratch, index);
    if (!replaced)
        restoreNumbers(estimates.EstDbFile, rewritten);
    return replaced;
}

}  // namespace

FileStatus AddNewCustomer(CustomerFileState& state)
{
    state.SearchText.clear();
    const std::int64_t indexLength = state.CustIxFile.length();
    const std::int64_t dataLength = state.CustDbFile.length();
    CustomerIndexEntry last;
    if (indexLength > EntryLength) {
        CustomerIndexEntryBytes bytes{};
        if (auto status = state.CustIxFile.read(indexLength - 5, bytes); !status)
            return status;
        last = decodeCustomerIndexEntry(bytes);
    }
    // The last entry holds the highest number: the suggestion is one more, not the first gap.
    CustomerRecord blank;
    blank.CustNumber = indexLength > EntryLength ? static_cast<std::int16_t>(last.CustIxNumber + 1) : std::int16_t{1};
    const auto indexPos = static_cast<std::int32_t>(indexLength + 1);
    const auto recordPos = static_cast<std::int32_t>(std::max<std::int64_t>(dataLength + 1, FirstCustomerRecordPos));
    const CustomerIndexEntry entry{indexLength > EntryLength ? last.CustIxNumber : std::int16_t{0}, recordPos};

    FileStatus status = state.CustDbFile.write(recordPos, encodeCustomerRecord(blank));
    if (status)
        status = state.CustIxFile.write(indexPos, encodeCustomerIndexEntry(entry));
    if (!status) {
        cutBack(state.CustIxFile, indexLength);
        cutBack(state.CustDbFile, dataLength);
        return status;
    }
    // What was written is what a read of the new entry would give.
    state.CustIxPos = indexPos;
    state.CustIxEntry = entry;
    state.CustRecPos = recordPos;
    state.CurrentCustomer = blank;
    return {};
}

FileStatus RemoveCurrentCustomer(const DataFolder& folder, const ProgramSettings& settings, CustomerFileState& state)
{
    const auto removed = static_cast<std::size_t>((state.CustIxPos - 1) / EntryLength + 1);
    auto keep = [removed](std::size_t entryNumber, std::int32_t position) {
        return entryNumber != removed && position > 0;
    };
    return CompactRecordFiles(folder, CustomerPair(settings), CustomerDeleteScratch, state.CustDbFile,
                              state.CustIxFile, keep);
}

FileStatus HandEstimatesToCompany(const DataFolder& folder, const ProgramSettings& settings,
                                  EstimateFileState& estimates, std::int16_t number)
{
    FileStatus status = OpenEstimateFiles(folder, settings, estimates);
    if (status)
        status = handOver(folder, settings, estimates, number);
    CloseEstimateFiles(estimates);
    return status;
}

FileStatus AbortCustomerAdd(const DataFolder& folder, const ProgramSettings& settings, CustomerFileState& state)
{
    const auto entries = static_cast<std::size_t>(state.CustIxFile.length() / EntryLength);
    auto keep = [entries](std::size_t entryNumber, std::int32_t) { return entryNumber < entries; };
    return CompactRecordFiles(folder, CustomerPair(settings), CustomerAbortScratch, state.CustDbFile,
                              state.CustIxFile, keep);
}

}  // namespace qv

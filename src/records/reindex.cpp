/*
 * Produces sorted index files, either from the records of a data file or from the entries of an
 * existing index. Both paths feed whole entries to an IndexSorter block by block and then call
 * finish, which puts the sorted file in place; an earlier failure returns with the old index still
 * standing. RebuildIndex owns the reading loop, while the two lambdas in ReindexDataFiles decide
 * what an entry contains. The customer index is made first, and its failure stops the run before
 * the estimate index.
 */
#include "records/reindex.h"

#include "records/customer_record.h"
#include "records/estimate_index.h"
#include "records/index_sort.h"

#include <algorithm>
#include <functional>

namespace qv {

namespace {

// Records read per block while rebuilding: one read per 256 records.
constexpr std::int64_t RebuildBlockRecords = 256;

using MakeEntry = std::function<void(ConstBytes record, std::int32_t position, Bytes entry)>;

// Every record slot gets an entry, a last incomplete slot too (read zero-filled).
FileStatus RebuildIndex(const DataFolder& folder, std::string_view dataName, std::string_view indexName,
                        std::size_t recordSize, std::size_t entryLength, bool numericKey, const MakeEntry& makeEntry)
{
    RecordFile data;
    if (auto status = folder.open(dataName, data); !status)
        return status;
    const auto size = static_cast<std::int64_t>(recordSize);
    // Rounds up to count an incomplete last record: with 100-byte records, 250 bytes give (250 +
    // 99) / 100 = 3 slots, and an empty file gives 0.
    const std::int64_t slots = (data.length() + size - 1) / size;
    IndexSorter sorter(folder, entryLength, numericKey);
    std::vector<std::uint8_t> block;
    std::vector<std::uint8_t> entries;
    for (std::int64_t first = 0; first < slots; first += RebuildBlockRecords) {
        // The last block may be short: 600 slots are read as 256, 256 and 88.
        const std::int64_t count = std::min(RebuildBlockRecords, slots - first);
        block.resize(static_cast<std::size_t>(count) * recordSize);
        if (auto status = data.read(first * size + 1, block); !status)
            return status;
        entries.assign(static_cast<std::size_t>(count) * entryLength, 0);
        for (std::int64_t i = 0; i < count; ++i) {
            const auto record = ConstBytes(block).subspan(static_cast<std::size_t>(i) * recordSize, recordSize);
            // Entries hold the record's 1-based byte position, not its number: with 100-byte
            // records, slot 2 is at 201.
            const auto position = static_cast<std::int32_t>((first + i) * size + 1);
            makeEntry(record, position, Bytes(entries).subspan(static_cast<std::size_t>(i) * entryLength, entryLength));
        }
        if (auto status = sorter.add(entries); !status)
            return status;
    }
    data.close();
    return sorter.finish(indexName);
}

}  // namespace

// Opening creates a missing file, so sorting an index that does not exist succeeds and leaves an
// empty one.
FileStatus SortIndexFile(const DataFolder& folder, std::string_view fileName, int entryLength, bool numericKey)
{
    // Zero would divide by zero below, and a negative length would become a huge unsigned one.
    if (entryLength < 1)
        return FileStatus::failure(FileOp::Read, fileName, "bad entry length");
    const auto length = static_cast<std::size_t>(entryLength);
    RecordFile index;
    if (auto status = folder.open(fileName, index); !status)
        return status;
    // Division drops the tail: 20 bytes of 6-byte entries count as 3, and the last 2 bytes are not
    // carried over.
    const auto total = static_cast<std::size_t>(index.length()) / length;
    if (total < 1)
        return {};
    IndexSorter sorter(folder, length, numericKey);
    std::vector<std::uint8_t> chunk;
    for (std::size_t first = 0; first < total; first += SortChunkEntries) {
        chunk.resize(std::min(SortChunkEntries, total - first) * length);
        if (auto status = index.read(static_cast<std::int64_t>(first * length) + 1, chunk); !status)
            return status;
        if (auto status = sorter.add(chunk); !status)
            return status;
    }
    // The index is closed before finish renames the sorted file over it.
    index.close();
    return sorter.finish(fileName);
}

FileStatus ReindexDataFiles(const DataFolder& folder, const ProgramSettings& settings)
{
    // The key is the 16-bit number at offset 291 of the record. The copy has no bounds check, so
    // the encoded entry must fit in CustomerIndexEntrySize.
    auto customerEntry = [](ConstBytes record, std::int32_t position, Bytes entry) {
        const CustomerIndexEntry built{getInt16(record, 291), position};
        const auto bytes = encodeCustomerIndexEntry(built);
        std::copy(bytes.begin(), bytes.end(), entry.begin());
    };
    // The numeric key matters because numbers are stored low byte first: compared as plain bytes,
    // 256 (00 01) would sort before 1 (01 00).
    if (auto status = RebuildIndex(folder, settings.CustDbName, settings.CustIxName, CustomerRecordSize,
                                   CustomerIndexEntrySize, true, customerEntry);
        !status)
        return status;
    // Only the key fields are decoded: the rebuild reads every record at every start.
    auto estimateEntry = [](ConstBytes record, std::int32_t position, Bytes entry) {
        // The record's leading number becomes a text prefix of fixed width, the rest of the key is
        // copied from offset 2, and the position follows the key. Being text, this key sorts as
        // plain bytes.
        putText(entry, 0, EstimateKeyPrefixSize, EstimateKeyPrefix(getInt16(record, 0)));
        std::copy_n(record.begin() + 2, EstimateKeySize - EstimateKeyPrefixSize, entry.begin() + EstimateKeyPrefixSize);
        putInt32(entry, EstimateKeySize, position);
    };
    return RebuildIndex(folder, settings.EstDbName, settings.EstIxName, EstimateRecordSize,
                        EstimateIndexEntrySize, false, estimateEntry);
}

}  // namespace qv

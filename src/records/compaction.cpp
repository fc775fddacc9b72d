/*
 * Drops records by rebuilding the pair instead of moving records in place. CompactRecordFiles
 * loads the old index, copyKeptRecords streams the surviving records through two ScratchWriters,
 * and commitPair swaps the results in. The index held in memory serves twice, as the list to walk
 * and as the copy to restore if the second rename fails. Each step up to the commit needs the one
 * before it to have succeeded, while the clean-up and reopening run either way.
 */
#include "records/compaction.h"

#include "records/customer_record.h"
#include "records/estimate_index.h"

#include <vector>

namespace qv {

namespace {

// Records gathered before one write to the scratch data file.
constexpr std::size_t CopyBlockRecords = 256;

// Gathers appended bytes so that many records cost few writes. It has no destructor that writes
// the remainder, so the user must call flush() after the last append.
class ScratchWriter {
public:
    explicit ScratchWriter(RecordFile& file) : file_(file) {}
    FileStatus append(ConstBytes bytes, std::size_t flushAt)
    {
        pending_.insert(pending_.end(), bytes.begin(), bytes.end());
        return pending_.size() >= flushAt ? flush() : FileStatus{};
    }
    FileStatus flush()
    {
        if (pending_.empty())
            return {};
        // File positions count from 1, so the first block goes to byte 1.
        auto status = file_.write(written_ + 1, pending_);
        written_ += static_cast<std::int64_t>(pending_.size());
        pending_.clear();
        return status;
    }
    // Counts the pending bytes too, giving the length the file will have once flushed.
    std::int64_t length() const { return written_ + static_cast<std::int64_t>(pending_.size()); }

private:
    RecordFile& file_;
    std::vector<std::uint8_t> pending_;
    std::int64_t written_ = 0;
};

FileStatus copyKeptRecords(const RecordPair& pair, const KeepEntry& keep, const std::vector<std::uint8_t>& oldIndex,
                           const RecordFile& dataFile, RecordFile& newData, RecordFile& newIndex)
{
    ScratchWriter data(newData);
    ScratchWriter index(newIndex);
    std::vector<std::uint8_t> record(pair.recordSize);
    std::vector<std::uint8_t> entry(pair.entryLength);
    const std::size_t entries = oldIndex.size() / pair.entryLength;
    for (std::size_t k = 0; k < entries; ++k) {
        std::copy_n(oldIndex.begin() + static_cast<std::ptrdiff_t>(k * pair.entryLength), pair.entryLength,
                    entry.begin());
        const std::int32_t position = getInt32(entry, pair.positionOffset);
        // KeepEntry counts entries from 1. It has the last word where given, so it may also keep
        // an entry whose position is 0.
        const bool kept = keep ? keep(k + 1, position) : position > 0;
        if (!kept)
            continue;
        // A kept entry at position 0 has no record to read and is stored as zeros; without the
        // fill it would take over the previous record's bytes.
        std::fill(record.begin(), record.end(), std::uint8_t{0});
        if (position > 0)
            if (auto status = dataFile.read(position, record); !status)
                return status;
        // Must come before the append, while length() still ends just before this record. With
        // 293-byte records the kept ones get positions 1, 294 and 587.
        putInt32(entry, pair.positionOffset, static_cast<std::int32_t>(data.length() + 1));
        if (auto status = data.append(record, CopyBlockRecords * pair.recordSize); !status)
            return status;
        if (auto status = index.append(entry, CopyBlockRecords * pair.entryLength); !status)
            return status;
    }
    // The writers empty their buffers first and then the files are flushed, so both scratch files
    // are complete before commitPair renames them.
    if (auto status = data.flush(); !status)
        return status;
    if (auto status = index.flush(); !status)
        return status;
    if (auto status = newData.flush(); !status)
        return status;
    return newIndex.flush();
}

// The index goes first: should the data file then fail, the old index is written back, and a
// new index beside an old data file would be rebuilt at the next start anyway.
FileStatus commitPair(const DataFolder& folder, const RecordPair& pair, const ScratchPair& scratch,
                      const std::vector<std::uint8_t>& oldIndex)
{
    if (auto status = folder.rename(scratch.indexName, pair.indexName); !status)
        return status;
    if (auto status = folder.rename(scratch.dataName, pair.dataName); !status) {
        (void)folder.replaceFile(pair.indexName, scratch.indexName, oldIndex);  // best effort, see above
        // Reports the failed rename; the outcome of the write-back is not passed on.
        return status;
    }
    return {};
}

}  // namespace

RecordPair CustomerPair(const ProgramSettings& settings)
{
    return {settings.CustDbName, settings.CustIxName, CustomerRecordSize, CustomerIndexEntrySize, 2};
}

RecordPair EstimatePair(const ProgramSettings& settings)
{
    // The position follows the key, so the key size is its offset.
    return {settings.EstDbName, settings.EstIxName, EstimateRecordSize, EstimateIndexEntrySize, EstimateKeySize};
}

FileStatus CompactRecordFiles(const DataFolder& folder, const RecordPair& pair, const ScratchPair& scratch,
                              RecordFile& dataFile, RecordFile& indexFile, const KeepEntry& keep)
{
    // Dividing before multiplying drops an incomplete entry at the end: 20 bytes of 6-byte entries
    // give 18.
    std::vector<std::uint8_t> oldIndex(static_cast<std::size_t>(indexFile.length()) / pair.entryLength *
                                       pair.entryLength);
    FileStatus status = oldIndex.empty() ? FileStatus{} : indexFile.read(1, oldIndex);
    RecordFile newData;
    RecordFile newIndex;
    if (status)
        status = folder.create(scratch.dataName, newData);
    if (status)
        status = folder.create(scratch.indexName, newIndex);
    if (status)
        status = copyKeptRecords(pair, keep, oldIndex, dataFile, newData, newIndex);
    // Closed on failure as well, ahead of the renames and removals that address these files by
    // name.
    newData.close();
    newIndex.close();
    if (status)
        status = commitPair(folder, pair, scratch, oldIndex);
    // Scratch files left by a failure go; after a commit they no longer exist.
    (void)folder.remove(scratch.dataName);
    (void)folder.remove(scratch.indexName);
    // The handles still point at the files that were replaced.
    FileStatus reopened = folder.open(pair.dataName, dataFile);
    if (reopened)
        reopened = folder.open(pair.indexName, indexFile);
    // A failed compaction outranks a failed reopening. A failure returned after a good commit
    // therefore means the pair is already compacted but could not be reopened.
    return status ? reopened : status;
}

}  // namespace qv

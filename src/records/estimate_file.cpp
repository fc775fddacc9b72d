#include "records/estimate_file.h"

#include "records/compaction.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr auto EntryLength = static_cast<std::int64_t>(EstimateIndexEntrySize);
// Entries moved per read and write when an insertion opens or closes a gap.
constexpr std::int32_t ShiftBlockEntries = 1000;

std::int64_t positionOf(std::int32_t entryNumber) { return (entryNumber - 1) * EntryLength + 1; }

FileStatus readEntry(const RecordFile& index, std::int32_t entryNumber, EstimateIndexEntry& entry)
{
    EstimateIndexEntryBytes bytes{};
    auto status = index.read(positionOf(entryNumber), bytes);
    if (status)
        entry = decodeEstimateIndexEntry(bytes);
    return status;
}

// The first entry in [first, end) for which goesAfter(key of entry) is false; the entries are
// in key order, so goesAfter holds for a leading run. One read per probe.
template <typename GoesAfter>
FileStatus partitionPoint(const RecordFile& index, std::int32_t first, std::int32_t end, GoesAfter goesAfter,
                          std::int32_t& result)
{
    while (first < end) {
        const std::int32_t mid = first + (end - first) / 2;
        EstimateIndexEntry entry;
        if (auto status = readEntry(index, mid, entry); !status)
            return status;
        if (goesAfter(entry.EstimateKey))
            first = mid + 1;
        else
            end = mid;
    }
    result = first;
    return {};
}

// Moves entries first..last (entry numbers) by one place, +1 toward the end or -1 toward the
// front, in blocks, starting at the end that is not overwritten.
FileStatus shiftEntries(RecordFile& index, std::int32_t first, std::int32_t last, int by)
{
    std::vector<std::uint8_t> block;
    for (std::int32_t done = 0; done < last - first + 1;) {
        const std::int32_t count = std::min(ShiftBlockEntries, last - first + 1 - done);
        const std::int32_t from = by > 0 ? last - done - count + 1 : first + done;
        block.resize(static_cast<std::size_t>(count) * EstimateIndexEntrySize);
        if (auto status = index.read(positionOf(from), block); !status)
            return status;
        if (auto status = index.write(positionOf(from + by), block); !status)
            return status;
        done += count;
    }
    return {};
}

// Takes the entry from entry number `from` (0: a new entry behind the last) to `to`.
FileStatus placeEntry(RecordFile& index, std::int32_t from, std::int32_t to, const EstimateIndexEntry& entry)
{
    if (to < from)
        if (auto status = shiftEntries(index, to, from - 1, +1); !status)
            return status;
    if (to > from)
        if (auto status = shiftEntries(index, from + 1, to, -1); !status)
            return status;
    return index.write(positionOf(to), encodeEstimateIndexEntry(entry));
}

// The entries first..last as they stood before a store moves them, to be written back when
// the store fails half way.
struct IndexSnapshot {
    std::int32_t first = 0;
    std::vector<std::uint8_t> bytes;

    FileStatus take(const RecordFile& index, std::int32_t from, std::int32_t last)
    {
        first = from;
        bytes.assign(last >= from ? static_cast<std::size_t>(last - from + 1) * EstimateIndexEntrySize : 0, 0);
        return bytes.empty() ? FileStatus{} : index.read(positionOf(from), bytes);
    }
    // Best effort: the store's own failure is the one reported.
    void restore(RecordFile& index, std::int64_t length) const
    {
        if (!bytes.empty())
            (void)index.write(positionOf(first), bytes);
        if (index.length() != length)
            (void)index.truncate(length);
    }
};

// Keys hold five characters of the number: the company's 0 and the customers' 1 to 32766.
FileStatus checkCustomerNumber(const EstimateFileState& state)
{
    const std::int16_t number = state.CurrentEstimate.CustomerNumber;
    if (number >= 0 && number <= 32766)
        return {};
    return FileStatus::failure(FileOp::Write, state.EstDbFile.name(),
                               "customer number " + std::to_string(number) + " is outside 0 to 32766");
}

}  // namespace

FileStatus OpenEstimateFiles(const DataFolder& folder, const ProgramSettings& settings, EstimateFileState& state)
{
    if (auto status = folder.open(settings.EstDbName, state.EstDbFile); !status)
        return status;
    if (auto status = folder.open(settings.EstIxName, state.EstIxFile); !status) {
        state.EstDbFile.close();
        return status;
    }
    return {};
}

void CloseEstimateFiles(EstimateFileState& state)
{
    state.EstDbFile.close();
    state.EstIxFile.close();
}

std::int32_t EstimateEntryCount(const EstimateFileState& state)
{
    return static_cast<std::int32_t>(state.EstIxFile.length() / EntryLength);
}

FileStatus ReadEstimateEntry(EstimateFileState& state)
{
    EstimateIndexEntryBytes entryBytes{};
    if (auto status = state.EstIxFile.read(state.EstIxPos, entryBytes); !status)
        return status;
    state.EstIxEntry = decodeEstimateIndexEntry(entryBytes);
    EstimateRecordBytes recordBytes{};
    // An entry marked deleted names no record: it reads as a cleared estimate.
    if (state.EstIxEntry.EstIxRecPos >= 1)
        if (auto status = state.EstDbFile.read(state.EstIxEntry.EstIxRecPos, recordBytes); !status)
            return status;
    state.CurrentEstimate = decodeEstimateRecord(recordBytes);
    return {};
}

FileStatus AppendEstimate(EstimateFileState& state)
{
    if (auto status = checkCustomerNumber(state); !status)
        return status;
    // Behind the last slot, a last incomplete one included, so every record keeps its slot.
    const auto recordSize = static_cast<std::int64_t>(EstimateRecordSize);
    const std::int64_t dataLength = state.EstDbFile.length();
    const std::int64_t slots = (dataLength + recordSize - 1) / recordSize;
    const auto recordPos = static_cast<std::int32_t>(slots * recordSize + 1);
    if (auto status = state.EstDbFile.write(recordPos, encodeEstimateRecord(state.CurrentEstimate)); !status)
        return status;
    const EstimateIndexEntry entry{EstimateKey(state.CurrentEstimate), recordPos};
    const std::int32_t count = EstimateEntryCount(state);
    const std::int64_t indexLength = state.EstIxFile.length();
    std::int32_t target = 0;
    auto notGreater = [&](const std::string& key) { return !estimateKeyLess(entry.EstimateKey, key); };
    FileStatus status = partitionPoint(state.EstIxFile, 1, count + 1, notGreater, target);
    IndexSnapshot before;
    if (status)
        status = before.take(state.EstIxFile, target, count);
    if (status)
        status = placeEntry(state.EstIxFile, count + 1, target, entry);
    if (!status) {
        // A record without its entry would come back as a second copy at the next start.
        before.restore(state.EstIxFile, indexLength);
        (void)state.EstDbFile.truncate(dataLength);
        return status;
    }
    state.EstRecPos = recordPos;
    state.EstIxEntry = entry;
    state.EstIxPos = static_cast<std::int32_t>(positionOf(target));
    return {};
}

FileStatus UpdateEstimate(EstimateFileState& state)
{
    const std::int32_t count = EstimateEntryCount(state);
    const std::int32_t current = (state.EstIxPos - 1) / static_cast<std::int32_t>(EntryLength) + 1;
    if (state.EstIxPos < 1 || current > count)
        return FileStatus::failure(FileOp::Write, state.EstIxFile.name(), "no current estimate entry");
    if (auto status = checkCustomerNumber(state); !status)
        return status;
    const std::int32_t recordPos = state.EstIxEntry.EstIxRecPos;
    EstimateRecordBytes oldRecord{};
    if (auto status = state.EstDbFile.read(recordPos, oldRecord); !status)
        return status;
    if (auto status = state.EstDbFile.write(recordPos, encodeEstimateRecord(state.CurrentEstimate)); !status)
        return status;
    const EstimateIndexEntry entry{EstimateKey(state.CurrentEstimate), recordPos};
    // Backward behind every smaller or equal key before it, else forward in front of the first
    // key after it that is not smaller: equal keys never change places.
    std::int32_t target = current;
    auto notGreater = [&](const std::string& key) { return !estimateKeyLess(entry.EstimateKey, key); };
    FileStatus status = partitionPoint(state.EstIxFile, 1, current, notGreater, target);
    if (status && target == current) {
        auto smaller = [&](const std::string& key) { return estimateKeyLess(key, entry.EstimateKey); };
        std::int32_t firstNotSmaller = current + 1;
        status = partitionPoint(state.EstIxFile, current + 1, count + 1, smaller, firstNotSmaller);
        target = firstNotSmaller - 1;
    }
    IndexSnapshot before;
    if (status)
        status = before.take(state.EstIxFile, std::min(current, target), std::max(current, target));
    if (status)
        status = placeEntry(state.EstIxFile, current, target, entry);
    if (!status) {
        // The old record and entries go back, so a failed store changes neither file.
        before.restore(state.EstIxFile, state.EstIxFile.length());
        (void)state.EstDbFile.write(recordPos, oldRecord);
        return status;
    }
    state.EstIxEntry = entry;
    state.EstIxPos = static_cast<std::int32_t>(positionOf(target));
    return {};
}

EstimateResult StepEstimate(EstimateFileState& state, int direction, const ProgramSettings& settings,
                            const ShowMessage& showMessage)
{
    const std::int32_t count = EstimateEntryCount(state);
    if (count < 1)
        return {};
    const auto last = static_cast<std::int32_t>(positionOf(count));
    state.EstIxPos += direction * static_cast<std::int32_t>(EntryLength);
    std::string message;
    if (state.EstIxPos > last) {
        state.EstIxPos = last;
        message = notice("End Of File", settings.MessageTitle);
    } else if (state.EstIxPos < 1) {
        state.EstIxPos = 1;
        message = notice("Beginning Of File", settings.MessageTitle);
    }
    if (!message.empty() && showMessage)
        showMessage(message);
    EstimateResult result;
    result.status = ReadEstimateEntry(state);
    result.shown = static_cast<bool>(result.status);
    return result;
}

FileStatus FindFirstEstimate(EstimateFileState& state, std::int16_t& custNo)
{
    const std::int32_t count = EstimateEntryCount(state);
    const std::string target = EstimateKeyPrefix(custNo);
    auto prefixLess = [&](const std::string& key) { return estimateKeyLess(key.substr(0, 5), target); };
    std::int32_t first = count + 1;
    if (count > 0)
        if (auto status = partitionPoint(state.EstIxFile, 1, count + 1, prefixLess, first); !status)
            return status;
    EstimateIndexEntry entry;
    if (first <= count)
        if (auto status = readEntry(state.EstIxFile, first, entry); !status)
            return status;
    if (first > count || entry.EstimateKey.compare(0, 5, target) != 0) {
        custNo = -1;
        return {};
    }
    state.EstIxEntry = entry;
    state.EstIxPos = static_cast<std::int32_t>(positionOf(first));
    return {};
}

FileStatus DeleteEstimate(const DataFolder& folder, const ProgramSettings& settings, EstimateFileState& state)
{
    // The entry is left out of the copy rather than marked first, so a failed compaction
    // leaves both files exactly as they were.
    const auto deleted = static_cast<std::size_t>((state.EstIxPos - 1) / EntryLength + 1);
    auto keep = [&](std::size_t entryNumber, std::int32_t position) { return entryNumber != deleted && position > 0; };
    return CompactRecordFiles(folder, EstimatePair(settings), EstimateDeleteScratch, state.EstDbFile,
                              state.EstIxFile, keep);
}

}  // namespace qv

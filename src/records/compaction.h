// Removing records: a record file and its index copied, in index order, through a pair of
// scratch files that then replace them. Used by the estimate and customer deletes and the
// cancelled new customer; it knows only record and entry sizes, no layout.
#pragma once

#include "records/record_file.h"
#include "base/program_settings.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace qv {

struct RecordPair {
    std::string_view dataName;
    std::string_view indexName;
    std::size_t recordSize;
    std::size_t entryLength;
    std::size_t positionOffset;  // where the 32-bit record position sits in an entry
};

RecordPair CustomerPair(const ProgramSettings& settings);
RecordPair EstimatePair(const ProgramSettings& settings);

struct ScratchPair {
    std::string_view indexName;
    std::string_view dataName;
};

inline constexpr ScratchPair EstimateDeleteScratch{"estidx", "estfil"};
inline constexpr ScratchPair CustomerDeleteScratch{"custifildx", "custfil"};
inline constexpr ScratchPair CustomerAbortScratch{"abortidx", "abortfil"};

// Decides per entry (entry numbers from 1) whether it and its record are kept.
// Without one, an entry is kept when its position is above 0 (0 marks it deleted).
using KeepEntry = std::function<bool(std::size_t entryNumber, std::int32_t position)>;

// Walks the index in order; every kept entry's record is appended to the scratch data file
// and the entry, with its new position, to the scratch index. Both are flushed, then renamed
// over the index and then over the data file. Any failure leaves the old pair as it was (an
// index already replaced is written back) and is returned. dataFile and indexFile are open
// on the pair's names afterwards either way.
FileStatus CompactRecordFiles(const DataFolder& folder, const RecordPair& pair, const ScratchPair& scratch,
                              RecordFile& dataFile, RecordFile& indexFile, const KeepEntry& keep = {});

}  // namespace qv

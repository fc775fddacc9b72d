// The estimate file procedures: open the pair, read the current entry, append and rewrite an
// estimate with estimate.ix kept in key order, step, find a customer's first estimate, delete.
// They work on an EstimateFileState passed in and return what failed; the checklist shows.
#pragma once

#include "records/estimate_index.h"
#include "records/estimate_record.h"
#include "records/record_file.h"
#include "base/message_text.h"
#include "base/program_settings.h"

#include <cstdint>

namespace qv {

struct EstimateFileState {
    EstimateRecord CurrentEstimate;
    EstimateIndexEntry EstIxEntry;
    std::int32_t EstIxPos = 0;   // byte position of the current entry in estimate.ix
    std::int32_t EstRecPos = 0;  // where AppendEstimate last wrote a record
    RecordFile EstDbFile;
    RecordFile EstIxFile;
};

// shown: CurrentEstimate was read for showing; the checklist then calls ShowEstimateHeader.
struct EstimateResult {
    FileStatus status;
    bool shown = false;
};

FileStatus OpenEstimateFiles(const DataFolder& folder, const ProgramSettings& settings, EstimateFileState& state);
void CloseEstimateFiles(EstimateFileState& state);

// Whole entries held by estimate.ix.
std::int32_t EstimateEntryCount(const EstimateFileState& state);

// The entry at EstIxPos into EstIxEntry, its record into CurrentEstimate.
FileStatus ReadEstimateEntry(EstimateFileState& state);

// CurrentEstimate at the end of estimate.dbr, its entry inserted behind every key not greater.
// Both writers refuse a CustomerNumber outside 0 to 32766 and then write nothing.
FileStatus AppendEstimate(EstimateFileState& state);
// CurrentEstimate over the record EstIxEntry names, the entry moved to its key's place.
FileStatus UpdateEstimate(EstimateFileState& state);
// +1 next, -1 previous, 0 again; the ends are reported and clamped. An empty index: nothing.
EstimateResult StepEstimate(EstimateFileState& state, int direction, const ProgramSettings& settings,
                            const ShowMessage& showMessage);
// EstIxPos on the customer's first entry; custNo becomes -1 when the customer has none.
FileStatus FindFirstEstimate(EstimateFileState& state, std::int16_t& custNo);
// Marks the entry at EstIxPos deleted and compacts the pair through "estidx" and "estfil".
FileStatus DeleteEstimate(const DataFolder& folder, const ProgramSettings& settings, EstimateFileState& state);

}  // namespace qv

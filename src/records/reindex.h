// The start-up rebuild: both indexes made anew from their data files, then sorted through
// tmpsort.idx. It opens and closes its own files and shows nothing; the caller reports failures.
#pragma once

#include "records/record_file.h"
#include "base/program_settings.h"

#include <string_view>

namespace qv {

// customer.ix from customer.db (numeric key), then estimate.ix from estimate.dbr.
// A rebuilt index is written under a scratch name and renamed over the old one.
FileStatus ReindexDataFiles(const DataFolder& folder, const ProgramSettings& settings);

// Sorts fileName in ascending byte order of its entries (numericKey: the first two bytes are a
// little-endian 16-bit number compared as unsigned big-endian) and replaces it. Trailing bytes
// short of a whole entry are dropped; an index with no whole entry is left as it is.
FileStatus SortIndexFile(const DataFolder& folder, std::string_view fileName, int entryLength, bool numericKey);

}  // namespace qv

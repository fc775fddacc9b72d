// The bounded-memory external sort behind the index sort and the start-up rebuild: entries are
// gathered in chunks of 1000, each chunk sorted and spilled, the chunks merged into tmpsort.idx,
// which is flushed and renamed over the index. It knows no record layout.
#pragma once

#include "records/record_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view SortScratchName = "tmpsort.idx";
// Holds the sorted chunks while they are merged, so the index itself is never touched
// until the sorted copy is complete.
inline constexpr std::string_view SortChunksName = "tmpsort.chk";
inline constexpr std::size_t SortChunkEntries = 1000;
inline constexpr std::size_t SortWriteBufferEntries = SortChunkEntries / 10;

// Entries compare as strings of unsigned bytes. With a numeric key the first two bytes are a
// little-endian 16-bit number, compared as unsigned big-endian; the company entry
// {0, 1} (00 00 01 00 00 00) then stays first whatever else carries number 0.
bool indexEntryLess(const std::uint8_t* a, const std::uint8_t* b, std::size_t entryLength, bool numericKey);
// The same order as -1, 0 or +1.
int compareIndexEntries(const std::uint8_t* a, const std::uint8_t* b, std::size_t entryLength, bool numericKey);

class SortedOutput;

class IndexSorter {
public:
    IndexSorter(const DataFolder& folder, std::size_t entryLength, bool numericKey);
    ~IndexSorter();
    IndexSorter(const IndexSorter&) = delete;
    IndexSorter& operator=(const IndexSorter&) = delete;

    // Takes whole entries (a multiple of the entry length).
    FileStatus add(ConstBytes entries);
    // Writes every entry added, in order, to tmpsort.idx, flushes it and renames it over
    // fileName; when fileName already holds exactly that, it is left untouched. On failure
    // fileName is as it was and the scratch files are gone.
    FileStatus finish(std::string_view fileName);

    std::size_t entryCount() const { return total_; }

private:
    struct Chunk {
        std::size_t first = 0;  // entry number of its first entry in the chunks file
        std::size_t count = 0;
    };
    FileStatus spillChunk();
    FileStatus writeSortedChunk(SortedOutput& output);
    FileStatus mergeChunks(SortedOutput& output);
    std::vector<std::uint8_t> sortedChunk() const;
    void discardScratch();

    const DataFolder& folder_;
    std::size_t entryLength_;
    bool numericKey_;
    std::vector<std::uint8_t> buffer_;  // the chunk being gathered
    std::size_t buffered_ = 0;
    std::size_t total_ = 0;
    std::vector<Chunk> chunks_;
    RecordFile chunkFile_;
};

}  // namespace qv

#include "records/index_sort.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace qv {

namespace {

// Entries read per refill of one chunk's merge cursor: a read per 128 entries, not per entry.
constexpr std::size_t MergeReadEntries = 128;

bool isCompanyEntry(const std::uint8_t* entry)
{
    static constexpr std::uint8_t company[6] = {0, 0, 1, 0, 0, 0};
    return std::memcmp(entry, company, 6) == 0;
}

// Unsigned byte order, eight bytes at a time: a word read big-endian compares as its bytes do.
inline int compareBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t length)
{
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little) {
                x = __builtin_bswap64(x);
                y = __builtin_bswap64(y);
            }
            return x < y ? -1 : 1;
        }
    }
    for (; i < length; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

inline int compareEntries(const std::uint8_t* a, const std::uint8_t* b, std::size_t entryLength, bool numericKey)
{
    if (!numericKey)
        return compareBytes(a, b, entryLength);
    if (entryLength == 6) {
        const bool aCompany = isCompanyEntry(a);
        const bool bCompany = isCompanyEntry(b);
        if (aCompany || bCompany)
            return aCompany == bCompany ? 0 : (aCompany ? -1 : 1);
    }
    if (a[1] != b[1])
        return a[1] < b[1] ? -1 : 1;
    if (a[0] != b[0])
        return a[0] < b[0] ? -1 : 1;
    return compareBytes(a + 2, b + 2, entryLength - 2);
}

}  // namespace

int compareIndexEntries(const std::uint8_t* a, const std::uint8_t* b, std::size_t entryLength, bool numericKey)
{
    return compareEntries(a, b, entryLength, numericKey);
}

bool indexEntryLess(const std::uint8_t* a, const std::uint8_t* b, std::size_t entryLength, bool numericKey)
{
    return compareIndexEntries(a, b, entryLength, numericKey) < 0;
}

// The sorted entries are compared on the way with the index they will replace: at most starts
// the index is already in order, and then nothing is written at all. From the first difference
// on they go to tmpsort.idx, the equal part before it copied from the index.
class SortedOutput {
public:
    SortedOutput(RecordFile& scratch, RecordFile& index) : scratch_(scratch), index_(index), same_(index.isOpen()) {}
    FileStatus write(ConstBytes bytes)
    {
        if (same_) {
            compared_.resize(bytes.size());
            if (auto status = index_.read(written_ + 1, compared_); !status)
                return status;
            same_ = written_ + static_cast<std::int64_t>(bytes.size()) <= index_.length() &&
                    std::equal(compared_.begin(), compared_.end(), bytes.begin());
            if (!same_)
                if (auto status = copyEqualPart(); !status)
                    return status;
        }
        if (!same_)
            if (auto status = scratch_.write(written_ + 1, bytes); !status)
                return status;
        written_ += static_cast<std::int64_t>(bytes.size());
        return {};
    }
    bool unchanged() const { return same_ && index_.length() == written_; }
    // The whole result in tmpsort.idx, also when it only came out shorter than the index.
    FileStatus complete() { return same_ ? copyEqualPart() : FileStatus{}; }

private:
    FileStatus copyEqualPart()
    {
        std::vector<std::uint8_t> block;
        for (std::int64_t done = 0; done < written_;) {
            block.resize(static_cast<std::size_t>(std::min<std::int64_t>(written_ - done, 1 << 16)));
            if (auto status = index_.read(done + 1, block); !status)
                return status;
            if (auto status = scratch_.write(done + 1, block); !status)
                return status;
            done += static_cast<std::int64_t>(block.size());
        }
        return {};
    }

    RecordFile& scratch_;
    RecordFile& index_;
    std::vector<std::uint8_t> compared_;
    std::int64_t written_ = 0;
    bool same_;
};

IndexSorter::IndexSorter(const DataFolder& folder, std::size_t entryLength, bool numericKey)
    : folder_(folder), entryLength_(entryLength), numericKey_(numericKey), buffer_(SortChunkEntries * entryLength)
{
}

IndexSorter::~IndexSorter() { discardScratch(); }

void IndexSorter::discardScratch()
{
    if (!chunks_.empty() || chunkFile_.isOpen()) {
        chunkFile_.close();
        // Best effort: a chunks file left behind is emptied by the next sort.
        (void)folder_.remove(SortChunksName);
        chunks_.clear();
    }
}

FileStatus IndexSorter::add(ConstBytes entries)
{
    std::size_t offset = 0;
    while (offset + entryLength_ <= entries.size()) {
        const std::size_t room = (SortChunkEntries - buffered_) * entryLength_;
        const std::size_t take = std::min(room, (entries.size() - offset) / entryLength_ * entryLength_);
        std::memcpy(buffer_.data() + buffered_ * entryLength_, entries.data() + offset, take);
        buffered_ += take / entryLength_;
        total_ += take / entryLength_;
        offset += take;
        if (buffered_ == SortChunkEntries)
            if (auto status = spillChunk(); !status)
                return status;
    }
    return {};
}

// The gathered chunk's entries in order, in one block.
std::vector<std::uint8_t> IndexSorter::sortedChunk() const
{
    std::vector<std::uint32_t> order(buffered_);
    std::iota(order.begin(), order.end(), 0U);
    const std::uint8_t* base = buffer_.data();
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return compareEntries(base + a * entryLength_, base + b * entryLength_, entryLength_, numericKey_) < 0;
    });
    std::vector<std::uint8_t> sorted(buffered_ * entryLength_);
    for (std::size_t i = 0; i < order.size(); ++i)
        std::memcpy(sorted.data() + i * entryLength_, base + order[i] * entryLength_, entryLength_);
    return sorted;
}

// Sorts the gathered chunk and appends it to the chunks file in one write.
FileStatus IndexSorter::spillChunk()
{
    if (!chunkFile_.isOpen())
        if (auto status = folder_.create(SortChunksName, chunkFile_); !status)
            return status;
    const Chunk chunk{chunks_.empty() ? 0 : chunks_.back().first + chunks_.back().count, buffered_};
    if (auto status = chunkFile_.write(static_cast<std::int64_t>(chunk.first * entryLength_) + 1, sortedChunk());
        !status)
        return status;
    chunks_.push_back(chunk);
    buffered_ = 0;
    return {};
}

FileStatus IndexSorter::writeSortedChunk(SortedOutput& output)
{
    return buffered_ == 0 ? FileStatus{} : output.write(sortedChunk());
}

FileStatus IndexSorter::mergeChunks(SortedOutput& output)
{
    struct Cursor {
        std::vector<std::uint8_t> block;
        std::size_t next = 0;       // next entry of the chunk to read into block
        std::size_t inBlock = 0;    // entries held in block
        std::size_t head = 0;       // index of the head inside block
    };
    const std::size_t length = entryLength_;
    std::vector<Cursor> cursors(chunks_.size());
    auto refill = [&](std::size_t c) -> FileStatus {
        Cursor& cursor = cursors[c];
        const std::size_t count = std::min(MergeReadEntries, chunks_[c].count - cursor.next);
        cursor.block.resize(count * length);
        const auto position = static_cast<std::int64_t>((chunks_[c].first + cursor.next) * length) + 1;
        cursor.next += count;
        cursor.inBlock = count;
        cursor.head = 0;
        return count == 0 ? FileStatus{} : chunkFile_.read(position, cursor.block);
    };
    auto headOf = [&](std::size_t c) { return cursors[c].block.data() + cursors[c].head * length; };
    // A winner tree over the chunk heads: each leaf a chunk, each inner node the chunk with the
    // smaller head of its two children, the lower chunk on equal heads; -1 is an emptied chunk.
    std::size_t leaves = 1;
    while (leaves < chunks_.size())
        leaves *= 2;
    std::vector<std::ptrdiff_t> tree(2 * leaves, -1);
    auto winner = [&](std::ptrdiff_t a, std::ptrdiff_t b) {
        if (a < 0 || b < 0)
            return a < 0 ? b : a;
        const int order = compareEntries(headOf(static_cast<std::size_t>(a)), headOf(static_cast<std::size_t>(b)),
                                         length, numericKey_);
        return order < 0 || (order == 0 && a < b) ? a : b;
    };
    for (std::size_t c = 0; c < chunks_.size(); ++c) {
        if (auto status = refill(c); !status)
            return status;
        tree[leaves + c] = static_cast<std::ptrdiff_t>(c);
    }
    for (std::size_t node = leaves - 1; node >= 1; --node)
        tree[node] = winner(tree[2 * node], tree[2 * node + 1]);
    std::vector<std::uint8_t> writeBuffer;
    writeBuffer.reserve(SortWriteBufferEntries * length);
    auto flushBuffer = [&]() -> FileStatus {
        if (writeBuffer.empty())
            return {};
        auto status = output.write(writeBuffer);
        writeBuffer.clear();
        return status;
    };
    while (tree[1] >= 0) {
        const auto c = static_cast<std::size_t>(tree[1]);
        writeBuffer.insert(writeBuffer.end(), headOf(c), headOf(c) + length);
        if (writeBuffer.size() == SortWriteBufferEntries * length)
            if (auto status = flushBuffer(); !status)
                return status;
        Cursor& cursor = cursors[c];
        if (++cursor.head == cursor.inBlock)
            if (auto status = refill(c); !status)
                return status;
        if (cursor.head >= cursor.inBlock)
            tree[leaves + c] = -1;
        for (std::size_t node = (leaves + c) / 2; node >= 1; node /= 2)
            tree[node] = winner(tree[2 * node], tree[2 * node + 1]);
    }
    return flushBuffer();
}

FileStatus IndexSorter::finish(std::string_view fileName)
{
    if (!chunks_.empty() && buffered_ > 0)
        if (auto status = spillChunk(); !status)
            return status;
    RecordFile scratch;
    RecordFile index;
    FileStatus status = folder_.create(SortScratchName, scratch);
    if (status && folder_.exists(fileName))
        status = folder_.open(fileName, index);
    bool unchanged = false;
    if (status) {
        SortedOutput output(scratch, index);
        status = chunks_.empty() ? writeSortedChunk(output) : mergeChunks(output);
        unchanged = output.unchanged();
        if (status && !unchanged)
            status = output.complete();
    }
    if (status && !unchanged)
        status = scratch.flush();
    scratch.close();
    index.close();
    discardScratch();
    if (status && !unchanged)
        status = folder_.rename(SortScratchName, fileName);
    if (!status || unchanged)
        (void)folder_.remove(SortScratchName);  // best effort; the index itself is untouched
    buffered_ = 0;
    total_ = 0;
    return status;
}

}  // namespace qv

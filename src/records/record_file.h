// The binary record-file layer: files in the data folder, found without regard to case,
// read and written at 1-based byte positions, every failure returned to the caller.
// It knows no record layout and shows no message; a seam lets tests make any step fail.
#pragma once

#include "records/byte_codec.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class FileOp { Open, Read, Write, Flush, Rename, Remove };

// The outcome of one file step. A default-constructed status is success.
struct [[nodiscard]] FileStatus {
    bool ok = true;
    FileOp op = FileOp::Open;
    std::string name;       // the file's name as the program spells it
    std::string detail;     // the system's reason, for the message

    static FileStatus failure(FileOp op, std::string_view name, std::string detail);
    explicit operator bool() const { return ok; }
    // One line for the message form, e.g. "Unable to write customer.db (No space left on device)".
    std::string describe() const;
};

// Tests decide here which step fails: called before every open, read, write, flush,
// rename and remove with the step and the file's bare name; true makes the step fail.
struct FaultInjector {
    std::function<bool(FileOp, std::string_view name)> fails;
    bool shouldFail(FileOp op, std::string_view name) const { return fails && fails(op, name); }
};

class DataFolder;

// One open record file. Positions are 1-based: byte offset = position - 1.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    bool isOpen() const { return descriptor_ >= 0; }
    const std::string& name() const { return name_; }

    // Bytes the file does not hold read as zero.
    FileStatus read(std::int64_t position, Bytes out) const;
    FileStatus write(std::int64_t position, ConstBytes data);
    FileStatus append(ConstBytes data) { return write(length() + 1, data); }
    std::int64_t length() const;
    // Cuts or extends the file (a new scratch file starts empty).
    FileStatus truncate(std::int64_t length);
    FileStatus flush();
    void close();

private:
    friend class DataFolder;
    int descriptor_ = -1;
    std::string name_;
    const FaultInjector* faults_ = nullptr;
};

// The working folder that holds every data file.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return directory_; }

    // The existing file whose name matches without regard to case (an exact match first),
    // or the name as given inside the folder when none exists.
    std::filesystem::path resolve(std::string_view name) const;
    bool exists(std::string_view name) const;

    // Opens for reading and writing, shared; a missing file is created empty.
    FileStatus open(std::string_view name, RecordFile& file) const;
    // Opens and empties (creates when missing).
    FileStatus create(std::string_view name, RecordFile& file) const;

    // Whole-file helpers for the small reference files.
    FileStatus readAll(std::string_view name, std::vector<std::uint8_t>& bytes) const;
    // Writes bytes under scratchName, flushes, then renames over name: name is never missing.
    FileStatus replaceFile(std::string_view name, std::string_view scratchName, ConstBytes bytes) const;

    // Renames from over to (atomic on POSIX); to keeps the spelling of an existing file.
    FileStatus rename(std::string_view from, std::string_view to) const;
    FileStatus remove(std::string_view name) const;

    FaultInjector faults;

private:
    std::filesystem::path directory_;
};

}  // namespace qv

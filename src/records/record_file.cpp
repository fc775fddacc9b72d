/*
 * Turns file names into open descriptors and moves bytes with positional reads and writes,
 * reporting failures as a FileStatus. DataFolder resolves a name without regard to case, opens it
 * and hands the descriptor to a RecordFile, which owns it until it is closed, moved from or
 * destroyed. Each transfer gives its own position, so no current offset carries over between
 * calls. Replacing a whole file goes through create, write, flush, close and rename, in that
 * order, with the scratch file removed when a step fails.
 */
#include "records/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Folds only A to Z, by adding 32: 'C' (67) becomes 'c' (99). Other bytes must match exactly,
// whatever the locale.
std::string lowerAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return result;
}

// Reads errno, so it must run straight after the failing call, before another call can change it.
std::string systemReason() { return std::strerror(errno); }

const char* verbOf(FileOp op)
{
    switch (op) {
    case FileOp::Open: return "open";
    case FileOp::Read: return "read";
    case FileOp::Write: return "write";
    case FileOp::Flush: return "save";
    case FileOp::Rename: return "rename";
    case FileOp::Remove: return "delete";
    }
    return "use";
}

}  // namespace

FileStatus FileStatus::failure(FileOp op, std::string_view name, std::string detail)
{
    FileStatus status;
    status.ok = false;
    status.op = op;
    status.name = std::string(name);
    status.detail = std::move(detail);
    return status;
}

// Success gives an empty string. A failed flush of estimate.ix with the detail "injected failure"
// gives "Unable to save estimate.ix (injected failure)".
std::string FileStatus::describe() const
{
    if (ok)
        return {};
    std::string text = std::string("Unable to ") + verbOf(op) + " " + name;
    if (!detail.empty())
        text += " (" + detail + ")";
    return text;
}

// The member initialisers have already set the descriptor to -1, so the close inside the
// assignment has nothing to release.
RecordFile::RecordFile(RecordFile&& other) noexcept { *this = std::move(other); }

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept
{
    // Without this test a self-move would close the very descriptor it is meant to keep.
    if (this != &other) {
        close();
        descriptor_ = other.descriptor_;
        name_ = std::move(other.name_);
        faults_ = other.faults_;
        // Ownership ends here for the source; otherwise both destructors would close the same
        // number, which may by then belong to another file.
        other.descriptor_ = -1;
    }
    return *this;
}

RecordFile::~RecordFile() { close(); }

FileStatus RecordFile::read(std::int64_t position, Bytes out) const
{
    if (!isOpen() || position < 1)
        return FileStatus::failure(FileOp::Read, name_, "bad position");
    if (faults_ && faults_->shouldFail(FileOp::Read, name_))
        return FileStatus::failure(FileOp::Read, name_, "injected failure");
    std::size_t done = 0;
    // One pread may deliver less than asked, so the loop continues from what has arrived; a signal
    // (EINTR) only repeats the call.
    while (done < out.size()) {
        auto got = ::pread(descriptor_, out.data() + done, out.size() - done,
                           static_cast<off_t>(position - 1 + static_cast<std::int64_t>(done)));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileStatus::failure(FileOp::Read, name_, systemReason());
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    // Reading past the end succeeds: a 100-byte request with 40 bytes left yields those 40 and
    // then 60 zeros. A caller that must tell the difference has to compare with length().
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::uint8_t{0});
    return {};
}

FileStatus RecordFile::write(std::int64_t position, ConstBytes data)
{
    if (!isOpen() || position < 1)
        return FileStatus::failure(FileOp::Write, name_, "bad position");
    if (faults_ && faults_->shouldFail(FileOp::Write, name_))
        return FileStatus::failure(FileOp::Write, name_, "injected failure");
    std::size_t done = 0;
    // Short writes are continued the same way. When a later call fails, the bytes already put stay
    // in the file.
    while (done < data.size()) {
        auto put = ::pwrite(descriptor_, data.data() + done, data.size() - done,
                            static_cast<off_t>(position - 1 + static_cast<std::int64_t>(done)));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return FileStatus::failure(FileOp::Write, name_, systemReason());
        }
        done += static_cast<std::size_t>(put);
    }
    return {};
}

// Zero also stands for a closed file or a failed fstat, so it does not prove that the file is
// empty.
std::int64_t RecordFile::length() const
{
    struct stat info {};
    if (!isOpen() || ::fstat(descriptor_, &info) != 0)
        return 0;
    return static_cast<std::int64_t>(info.st_size);
}

FileStatus RecordFile::truncate(std::int64_t length)
{
    // Cutting the file has no FileOp of its own; the injector and the message both see it as a
    // write.
    if (faults_ && faults_->shouldFail(FileOp::Write, name_))
        return FileStatus::failure(FileOp::Write, name_, "injected failure");
    if (!isOpen() || ::ftruncate(descriptor_, static_cast<off_t>(length)) != 0)
        return FileStatus::failure(FileOp::Write, name_, systemReason());
    return {};
}

FileStatus RecordFile::flush()
{
    if (faults_ && faults_->shouldFail(FileOp::Flush, name_))
        return FileStatus::failure(FileOp::Flush, name_, "injected failure");
    if (!isOpen() || ::fsync(descriptor_) != 0)
        return FileStatus::failure(FileOp::Flush, name_, systemReason());
    return {};
}

void RecordFile::close()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    // The -1 makes a second close do nothing, which the destructor relies on after an explicit
    // close.
    descriptor_ = -1;
}

DataFolder::DataFolder(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path DataFolder::resolve(std::string_view name) const
{
    std::filesystem::path exact = directory_ / std::string(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;
    // The folder is scanned only when the exact spelling is missing. If several names differ only
    // in case, the first one the directory listing yields wins, and that order is unspecified.
    const std::string wanted = lowerAscii(name);
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        if (lowerAscii(entry.path().filename().string()) == wanted)
            return entry.path();
    }
    return exact;
}

bool DataFolder::exists(std::string_view name) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(resolve(name), error);
}

FileStatus DataFolder::open(std::string_view name, RecordFile& file) const
{
    // Closed first, so a failed open leaves the caller with a closed file and not the previous
    // one.
    file.close();
    if (faults.shouldFail(FileOp::Open, name))
        return FileStatus::failure(FileOp::Open, name, "injected failure");
    int descriptor = ::open(resolve(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return FileStatus::failure(FileOp::Open, name, systemReason());
    file.descriptor_ = descriptor;
    file.name_ = std::string(name);
    // Points into this folder object, so the folder must outlive the files it opened and stay at
    // the same address.
    file.faults_ = &faults;
    return {};
}

FileStatus DataFolder::create(std::string_view name, RecordFile& file) const
{
    if (auto status = open(name, file); !status)
        return status;
    // Emptying is a separate step after opening; if it fails, the file is closed so the caller
    // never holds one with its old contents.
    if (auto status = file.truncate(0); !status) {
        file.close();
        return status;
    }
    return {};
}

FileStatus DataFolder::readAll(std::string_view name, std::vector<std::uint8_t>& bytes) const
{
    bytes.clear();
    // Checked before opening, because open would create the missing file and report success.
    if (!exists(name))
        return FileStatus::failure(FileOp::Open, name, "file not found");
    RecordFile file;
    if (auto status = open(name, file); !status)
        return status;
    bytes.resize(static_cast<std::size_t>(file.length()));
    if (bytes.empty())
        return {};
    return file.read(1, bytes);
}

FileStatus DataFolder::replaceFile(std::string_view name, std::string_view scratchName, ConstBytes bytes) const
{
    RecordFile scratch;
    FileStatus status = create(scratchName, scratch);
    if (status && !bytes.empty())
        status = scratch.write(1, bytes);
    // The flush comes before the rename so that, after a crash, the final name does not refer to
    // data that never reached the disk.
    if (status)
        status = scratch.flush();
    scratch.close();
    if (status)
        status = rename(scratchName, name);
    // The clean-up error is dropped so that the caller sees the failure that stopped the
    // replacement. This removal does not consult the fault injector.
    if (!status) {
        std::error_code ignored;
        std::filesystem::remove(resolve(scratchName), ignored);
    }
    return status;
}

FileStatus DataFolder::rename(std::string_view from, std::string_view to) const
{
    if (faults.shouldFail(FileOp::Rename, from))
        return FileStatus::failure(FileOp::Rename, from, "injected failure");
    std::error_code error;
    std::filesystem::rename(resolve(from), resolve(to), error);
    if (error)
        return FileStatus::failure(FileOp::Rename, from, error.message());
    return {};
}

FileStatus DataFolder::remove(std::string_view name) const
{
    if (faults.shouldFail(FileOp::Remove, name))
        return FileStatus::failure(FileOp::Remove, name, "injected failure");
    std::error_code error;
    // A file that is already missing sets no error, so removing it counts as success.
    std::filesystem::remove(resolve(name), error);
    if (error)
        return FileStatus::failure(FileOp::Remove, name, error.message());
    return {};
}

}  // namespace qv

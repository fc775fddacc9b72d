// A fresh, empty data folder per test, removed afterwards, and byte helpers for file checks.
#pragma once

#include "records/record_file.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qv::test {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    DataFolder& folder() { return folder_; }

    std::vector<std::uint8_t> bytes(const std::string& name) const;
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    bool has(const std::string& name) const;
    std::vector<std::string> fileNames() const;

private:
    std::filesystem::path path_;
    DataFolder folder_;
};

// Fails the step op on file name the n-th time it is tried (1-based), once.
FaultInjector failNth(FileOp op, std::string name, int n);

// "00 00 01 00 00 00" for a failed comparison that names offsets.
std::string hexDump(const std::vector<std::uint8_t>& bytes);

}  // namespace qv::test

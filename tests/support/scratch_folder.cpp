/*
 * Gives a test a temporary folder of its own, with raw reads and writes beside the DataFolder that
 * the program's code uses. Both views point at the same path, so a test can write a file, let the
 * code work on it through folder(), and check the bytes. The folder lives as long as the object,
 * which cannot be copied because each copy would delete it.
 */
#include "support/scratch_folder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

namespace qv::test {

namespace {

std::filesystem::path makeScratchPath()
{
    std::random_device seed;
    auto base = std::filesystem::temp_directory_path() / ("qvtest-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(base);
    return base;
}

}  // namespace

// Members are initialised in the order they are declared, so path_ must stay declared before
// folder_, which is built from it.
ScratchFolder::ScratchFolder() : path_(makeScratchPath()), folder_(path_) {}

ScratchFolder::~ScratchFolder()
{
    // With an error code a failed removal does not throw; an exception leaving a destructor would
    // end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> ScratchFolder::bytes(const std::string& name) const
{
    std::ifstream in(path_ / name, std::ios::binary);
    // A file that cannot be opened gives no bytes, just like an empty one; has() tells the two
    // apart.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchFolder::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool ScratchFolder::has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::vector<std::string> ScratchFolder::fileNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

FaultInjector failNth(FileOp op, std::string name, int n)
{
    // The count is shared, so copies of the function object go on counting together.
    auto count = std::make_shared<int>(0);
    FaultInjector injector;
    injector.fails = [=](FileOp tried, std::string_view file) {
        if (tried != op || file != name)
            return false;
        // Tries of other steps or files do not count. With n = 2, matching tries give false, true,
        // false.
        return ++*count == n;
    };
    return injector;
}

std::string hexDump(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    char cell[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%02X", bytes[i]);
        if (i > 0)
            text += ' ';
        text += cell;
    }
    return text;
}

}  // namespace qv::test

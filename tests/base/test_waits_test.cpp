// Qt's QTRY_ waits report through QTest's own log and return: inside a GoogleTest test a wait
// that runs out ends the test early as passed. Tests wait with test::eventually instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> qtryWaits(const fs::path& root)
{
    // Spelt in two pieces so that this file does not find itself.
    const std::string needle = std::string("QTRY") + "_";
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto code = line.substr(0, line.find("//"));
            if (code.find(needle) != std::string::npos)
                found.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(number));
        }
    }
    return found;
}

TEST(TestWaits, NoTestWaitsWithAQtryMacro)
{
    const auto found = qtryWaits(QV_SOURCE_DIR "/tests");
    std::string places;
    for (const std::string& place : found)
        places += place + "\n";
    EXPECT_TRUE(found.empty()) << places;
}

}  // namespace

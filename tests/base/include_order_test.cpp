// The folders of src/ form layers, and a file includes only from its own layer or below
// (docs/architecture.md). The table below is that order; a new file finds its layer by its
// folder, by whether it is a form (frm..., Frm..., qt_..., main.cpp), or by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Turns paths into layer numbers and compares the two sides of an include. layerOf takes the
// folder and stem from a path, isForm settles the kind, and the first matching rule in layers()
// gives the number, 0 being the lowest. violations walks a tree, gets the quoted includes of a
// source file from includesOf, and reports a target whose number is higher or missing. The tests
// apply this to the real sources, to a small planted tree and to single paths.
enum class Kind { Core, Form, Any };

// A rule matches when the folder is equal, the kind agrees or is Any, and stems is empty or holds
// the file's stem. Rules in the same inner vector share a layer, so their files may include one
// another.
struct LayerRule {
    const char* folder;
    Kind kind;
    std::vector<std::string> stems;  // file names without extension; empty: every file
};

// Lowest first. A file takes the first rule that matches it.
const std::vector<std::vector<LayerRule>>& layers()
{
    // The position of a row is its layer number. A row that names stems must stand before the open
    // row of the same folder and kind: printing/text_printer.h stops at layer 2, while
    // printing/print_driver.h falls through to layer 8.
    static const std::vector<std::vector<LayerRule>> table = {
        {{"base", Kind::Any, {}}},
        {{"records", Kind::Any, {}}},
        {{"printing", Kind::Core, {"text_printer", "page_capture_printer", "paged_report"}}},
        {{"refdata", Kind::Core, {}}},
        {{"matlist", Kind::Core, {}}},
        {{"checks", Kind::Core, {}}},
        {{"customers", Kind::Core, {}}},
        {{"entry", Kind::Core, {}}},
        {{"printing", Kind::Core, {}}},
        {{"ui", Kind::Any, {}}},
        {{"shell", Kind::Core, {}}},
        {{"shell", Kind::Form, {"frmMbox", "frmCalc", "qt_key_helpers", "qt_menu_pictures"}}},
        {{"refdata", Kind::Form, {}},
         {"customers", Kind::Form, {}},
         {"entry", Kind::Form, {}},
         {"printing", Kind::Form, {}}},
        {{"shell", Kind::Form, {}}},
    };
    return table;
}

bool isForm(const std::string& stem)
{
    // With a start position of 0, rfind can match only at the front of the stem, so these are
    // prefix tests.
    return stem.rfind("frm", 0) == 0 || stem.rfind("Frm", 0) == 0 || stem.rfind("qt_", 0) == 0 ||
           stem == "main";
}

// "shell/frmMenu.cpp" -> its layer, or none for a file no rule places.
std::optional<int> layerOf(const std::string& relative)
{
    const auto slash = relative.find('/');
    if (slash == std::string::npos)
        return std::nullopt;
    // Only the first folder counts, and dropping the extension puts a .h and its .cpp on the same
    // layer.
    const std::string folder = relative.substr(0, slash);
    const std::string stem = fs::path(relative).stem().string();
    const Kind kind = isForm(stem) ? Kind::Form : Kind::Core;
    for (std::size_t layer = 0; layer < layers().size(); ++layer) {
        for (const LayerRule& rule : layers()[layer]) {
            if (folder != rule.folder || (rule.kind != Kind::Any && rule.kind != kind))
                continue;
            if (rule.stems.empty() ||
                std::find(rule.stems.begin(), rule.stems.end(), stem) != rule.stems.end())
                return static_cast<int>(layer);
        }
    }
    return std::nullopt;
}

struct Include {
    std::string file;
    int line;
    std::string target;
};

std::vector<Include> includesOf(const fs::path& root, const fs::path& file)
{
    // Names in angle brackets do not match, and neither does an include commented out with //,
    // since only blanks may stand before the #.
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        std::smatch match;
        if (std::regex_search(text, match, includeLine))
            found.push_back({fs::relative(file, root).generic_string(), number, match[1].str()});
    }
    return found;
}

// Every include of the tree under root that reaches a higher layer, or a file no rule places.
std::vector<std::string> violations(const fs::path& root)
{
    std::vector<std::string> problems;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        const auto from = layerOf(relative);
        if (!from) {
            // Without a layer of its own the file has nothing to compare against, so its includes
            // are skipped and it is reported once.
            problems.push_back(relative + ": no layer for this file");
            continue;
        }
        for (const Include& include : includesOf(root, entry.path())) {
            // The target is read as a path from the root of the tree. An include written without
            // its folder therefore has no layer, even when the file stands next to the one
            // including it.
            const auto to = layerOf(include.target);
            if (!to)
                problems.push_back(include.file + ":" + std::to_string(include.line) + ": \"" +
                                   include.target + "\" has no layer");
            else if (*to > *from)
                problems.push_back(include.file + ":" + std::to_string(include.line) + ": \"" +
                                   include.target + "\" lies above this file's layer");
        }
    }
    // A directory walk has no fixed order; sorting lets a test compare the whole list.
    std::sort(problems.begin(), problems.end());
    return problems;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(IncludeOrder, SourceTreeIncludesOnlyItsOwnLayerOrBelow)
{
    const auto problems = violations(QV_SOURCE_DIR "/src");
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(IncludeOrder, PlantedIncludesAgainstTheOrderAreFound)
{
    // The process id keeps runs at the same time apart, and remove_all clears what an earlier run
    // with the same id may have left.
    const fs::path root = fs::temp_directory_path() / ("qv_include_order_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* folder : {"base", "records", "matlist", "refdata", "ui", "shell"})
        fs::create_directories(root / folder);
    // The stream is a temporary, so the file is flushed and closed before violations reads it.
    const auto write = [&](const char* path, const char* text) { std::ofstream(root / path) << text; };
    write("base/program_settings.h", "#include <string>\n");
    write("records/customer_file.h", "#include \"base/program_settings.h\"\n");
    write("matlist/sections.h", "#include \"records/customer_file.h\"\n");
    write("refdata/price_key_coverage.h", "#include \"matlist/sections.h\"\n");
    write("ui/colours.h", "#include \"shell/program.h\"\n");
    write("shell/program.h", "#include \"records/customer_file.h\"\n");
    write("shell/frmMenu.cpp", "#include \"ui/colours.h\"\n#include \"shell/program.h\"\n");
    write("records/stray.h", "#include \"nowhere/thing.h\"\n");

    const std::vector<std::string> expected = {
        "records/stray.h:1: \"nowhere/thing.h\" has no layer",
        "refdata/price_key_coverage.h:1: \"matlist/sections.h\" lies above this file's layer",
        "ui/colours.h:1: \"shell/program.h\" lies above this file's layer",
    };
    // Comparing the complete list also proves that the permitted includes, such as those of
    // shell/frmMenu.cpp, are not reported.
    EXPECT_EQ(expected, violations(root));
    fs::remove_all(root);
}

TEST(IncludeOrder, FormsOfAFolderSitAboveItsCoreAndTheUiLayer)
{
    // By the table these pairs are layers 0 and 1, 2 and 3, 4 and 5, 7 and 8, 9 and 12, 11 and 12,
    // 12 and 13.
    EXPECT_LT(*layerOf("base/message_text.h"), *layerOf("records/customer_file.h"));
    EXPECT_LT(*layerOf("printing/text_printer.h"), *layerOf("refdata/price_list_printout.h"));
    EXPECT_LT(*layerOf("matlist/sections.h"), *layerOf("checks/price_key_coverage.h"));
    EXPECT_LT(*layerOf("entry/spec_screens.h"), *layerOf("printing/print_driver.h"));
    EXPECT_LT(*layerOf("ui/form.h"), *layerOf("refdata/frmPrices.h"));
    EXPECT_LT(*layerOf("shell/frmMbox.h"), *layerOf("refdata/frmPrices.h"));
    EXPECT_LT(*layerOf("refdata/frmPrices.h"), *layerOf("shell/frmMenu.h"));
    EXPECT_FALSE(layerOf("stray.h"));
}

}  // namespace

// Writes the supplied reference files from their readable sources and checks every rule they
// must keep; nothing is written when a rule is broken.
//   make_reference_files SOURCE_FOLDER HELP_FILE OUTPUT_FOLDER
//     builds QVdata01.idx, QVdata02.idx and qvdata03.db from SOURCE_FOLDER/*.tsv, checks them
//     against HELP_FILE (estimate.hlp) and writes them with a copy of HELP_FILE into OUTPUT_FOLDER.
//   make_reference_files --check DATA_FOLDER
//     checks the three files and estimate.hlp already in DATA_FOLDER.
// Exits 0 when every rule holds, 1 on a broken rule (each printed), 2 on wrong arguments.
#include "records/record_file.h"
#include "checks/reference_checks.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace qv;

int report(const ReferenceProblems& problems, const std::string& what)
{
    if (problems.empty()) {
        std::cout << "make_reference_files: " << what << ": every rule holds\n";
        return 0;
    }
    std::cerr << "make_reference_files: " << what << ": " << problems.size() << " broken rule(s)\n"
              << describeProblems(problems);
    return 1;
}

bool readHelp(const DataFolder& folder, std::string_view name, HelpFile& help, ReferenceProblems& problems)
{
    std::vector<std::uint8_t> bytes;
    if (const FileStatus status = folder.readAll(name, bytes); !status) {
        problems.push_back({std::string(name), status.describe()});
        return false;
    }
    help = parseHelpFile(std::string(bytes.begin(), bytes.end()));
    return true;
}

int checkFolder(const std::string& path)
{
    const DataFolder folder(path);
    ReferenceProblems problems;
    ReferenceFiles files;
    HelpFile help;
    readHelp(folder, HelpFileName, help, problems);
    for (auto [name, bytes] : {std::pair{SpecLineFileName, &files.specLines}, std::pair{PickListFileName, &files.pickLists},
                               std::pair{PriceListFileName, &files.priceList}}) {
        if (const FileStatus status = folder.readAll(name, *bytes); !status)
            problems.push_back({std::string(name), status.describe()});
    }
    if (problems.empty())
        problems = checkReferenceFiles(files, help);
    return report(problems, path);
}

int buildFolder(const std::string& sources, const std::string& helpPath, const std::string& output)
{
    ReferenceProblems problems;
    const ReferenceFiles files = buildReferenceFiles(sources, problems);
    const std::filesystem::path help(helpPath);
    HelpFile helpFile;
    readHelp(DataFolder(help.parent_path()), help.filename().string(), helpFile, problems);
    if (problems.empty())
        problems = checkReferenceFiles(files, helpFile);
    if (problems.empty()) {
        std::error_code made;
        std::filesystem::create_directories(output, made);
        const DataFolder out(output);
        std::vector<std::uint8_t> helpBytes;
        // The help file was read once for the checks; a second read that fails writes nothing.
        if (const FileStatus read = DataFolder(help.parent_path()).readAll(help.filename().string(), helpBytes); !read)
            problems.push_back({help.string(), read.describe()});
        using Output = std::pair<std::string_view, const std::vector<std::uint8_t>*>;
        for (const auto& [name, bytes] : {Output{SpecLineFileName, &files.specLines}, Output{PickListFileName, &files.pickLists},
                                          Output{PriceListFileName, &files.priceList}, Output{HelpFileName, &helpBytes}}) {
            if (!problems.empty())
                break;
            // Written under a scratch name and renamed, so a failed build leaves no half file.
            if (const FileStatus status = out.replaceFile(name, std::string(name) + ".new", *bytes); !status)
                problems.push_back({std::string(name), status.describe()});
        }
    }
    return report(problems, output);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--check")
        return checkFolder(args[1]);
    if (args.size() == 3)
        return buildFolder(args[0], args[1], args[2]);
    std::cerr << "usage: make_reference_files SOURCE_FOLDER HELP_FILE OUTPUT_FOLDER\n"
                 "       make_reference_files --check DATA_FOLDER\n";
    return 2;
}

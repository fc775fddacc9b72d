/*
 * Turns the fixed-size records of the specification line file into SpecLineRecord values and back,
 * using one field layout for both directions so the two cannot drift apart. Reading goes from the
 * folder to raw bytes and then record by record through decodeSpecLine. The structure check takes
 * bytes, not a folder, decodes them the same way and gathers what it finds in a list instead of
 * stopping at the first problem.
 */
#include "refdata/spec_line_file.h"

#include "base/program_settings.h"
#include "base/text_rules.h"

#include <cctype>
#include <map>

namespace qv {

SpecLineRecord decodeSpecLine(ConstBytes record)
{
    SpecLineRecord line;
    decodeFields(SpecLineRecordLayout, record, line);
    return line;
}

void encodeSpecLine(const SpecLineRecord& line, Bytes record)
{
    encodeFields(SpecLineRecordLayout, line, record);
}

std::vector<SpecLineRecord> decodeSpecLineFile(ConstBytes bytes)
{
    std::vector<SpecLineRecord> lines;
    // Whole records only: 200 bytes give two records, and the last 18 bytes are left out.
    std::size_t count = bytes.size() / SpecLineRecord::Size;
    for (std::size_t r = 0; r < count; ++r)
        lines.push_back(decodeSpecLine(bytes.subspan(r * SpecLineRecord::Size, SpecLineRecord::Size)));
    return lines;
}

FileStatus readSpecLineFile(const DataFolder& folder, std::vector<SpecLineRecord>& lines)
{
    // Emptied before the read, so a failure leaves no rows from an earlier call.
    lines.clear();
    std::vector<std::uint8_t> bytes;
    FileStatus status = folder.readAll(SpecLineFileName, bytes);
    if (status)
        lines = decodeSpecLineFile(bytes);
    return status;
}

bool isPickListLine(const SpecLineRecord& line) { return !line.LineControl.empty() && line.LineControl[0] == 'C'; }

int lineControlNumber(const SpecLineRecord& line)
{
    std::string_view control = line.LineControl;
    // A control of one character or none is taken whole, because size() - 2 would wrap around.
    // "C:07" gives "07", hence 7.
    std::string_view lastTwo = control.size() >= 2 ? control.substr(control.size() - 2) : control;
    return static_cast<int>(roundHalfEven(leadingNumber(lastTwo)));
}

std::string pickListName(const SpecLineRecord& line)
{
    std::size_t colon = line.LineCaption.find(':');
    // Without a colon, find gives npos, which substr takes as "up to the end".
    return line.LineCaption.substr(0, colon);
}

std::string lineControlCode(char letter, int number)
{
    // number must lie in 0 to 99: 7 gives "07", but 100 / 10 would step past the character '9'.
    return {letter, ':', static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

namespace {

bool wellFormedControl(const std::string& control)
{
    return control.size() == 4 && (control[0] == 'C' || control[0] == 'T') && control[1] == ':' &&
           std::isdigit(static_cast<unsigned char>(control[2])) && std::isdigit(static_cast<unsigned char>(control[3]));
}

}  // namespace

std::vector<SpecLineProblem> checkSpecLineStructure(ConstBytes bytes)
{
    constexpr std::size_t Lines = SpecLineMax + 1;
    std::vector<SpecLineProblem> problems;
    // A wrong size does not end the check; the whole records that are there are still examined.
    if (bytes.size() != Lines * SpecLineRecord::Size)
        problems.push_back({-1, "holds " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(Lines) +
                                    " records of 91 (" + std::to_string(Lines * SpecLineRecord::Size) + ")"});
    const std::vector<SpecLineRecord> lines = decodeSpecLineFile(bytes);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].LineId != static_cast<int>(k))
            problems.push_back({static_cast<int>(k), "LineId is " + std::to_string(lines[k].LineId)});
    }
    std::map<std::string, int> count;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& control = lines[k].LineControl;
        if (!wellFormedControl(control))
            problems.push_back({static_cast<int>(k), "control \"" + control + "\" is neither C:nn nor T:nn"});
        ++count[control];
    }
    const auto expectOnce = [&](char letter, int last) {
        for (int n = 0; n <= last; ++n) {
            const std::string code = lineControlCode(letter, n);
            // contains is asked first so that a missing code counts as 0 without operator[] adding
            // it to the map.
            const int holders = count.contains(code) ? count[code] : 0;
            if (holders != 1)
                problems.push_back({-1, "control " + code + " stands on " + std::to_string(holders) + " lines, not 1"});
        }
    };
    // The 40 C codes and 54 T codes add up to the 94 records, so a file of the right size that has
    // each of them once has no room for another code.
    expectOnce('C', ComboMax);
    expectOnce('T', TextMax);
    return problems;
}

}  // namespace qv

// The specification line file QVdata01.idx: 91-byte SpecLineRecord records, read only.
// It decodes records and the pick-list marks of LineControl; it builds no screen.
#pragma once

#include "records/record_file.h"
#include "records/record_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view SpecLineFileName = "QVdata01.idx";

struct SpecLineRecord {
    std::int16_t LineId = 0;
    std::string LineCaption;  // 48 bytes as stored, blanks included
    std::string LineControl;  // 4 bytes: "C:nn" pick list nn, "T:nn" numeric box nn
    std::int16_t LineTop = 0; // twips inside the screen area
    std::string LineHelp;     // 35 bytes; its leading number is the help context

    static constexpr std::size_t Size = 91;
};

inline constexpr std::array<FieldLayout<SpecLineRecord>, 5> SpecLineRecordLayout{{
    int16Field("LineId", 0, &SpecLineRecord::LineId),
    textField("LineCaption", 2, 48, &SpecLineRecord::LineCaption),
    textField("LineControl", 50, 4, &SpecLineRecord::LineControl),
    int16Field("LineTop", 54, &SpecLineRecord::LineTop),
    textField("LineHelp", 56, 35, &SpecLineRecord::LineHelp),
}};
static_assert(layoutIsPacked(SpecLineRecordLayout, 0, SpecLineRecord::Size));

SpecLineRecord decodeSpecLine(ConstBytes record);
// The program never writes QVdata01.idx; encoding serves tests and the shipped-data tool.
void encodeSpecLine(const SpecLineRecord& line, Bytes record);

// Records 1 to length \ 91 (a partial record at the end is dropped).
std::vector<SpecLineRecord> decodeSpecLineFile(ConstBytes bytes);
FileStatus readSpecLineFile(const DataFolder& folder, std::vector<SpecLineRecord>& lines);

// A first LineControl character "C" marks a pick-list line.
bool isPickListLine(const SpecLineRecord& line);
// The whole-number value of LineControl's last two characters (0 when not a number).
int lineControlNumber(const SpecLineRecord& line);
// LineCaption up to its first ":" (the whole caption when it has none).
std::string pickListName(const SpecLineRecord& line);

// The structure every reader of the file relies on: exactly 94 records of 91 bytes, each
// record's LineId its number, and each of C:00..C:39 and T:00..T:53 on exactly one line,
// no other code. The screens refuse a file that breaks it; the supplied-file checks add
// their rules on captions, places and help numbers.
struct SpecLineProblem {
    int line;  // the record, or -1 for the file as a whole
    std::string what;
};
std::vector<SpecLineProblem> checkSpecLineStructure(ConstBytes bytes);
// "C:07", "T:53": the code of pick list or numeric box number.
std::string lineControlCode(char letter, int number);

}  // namespace qv

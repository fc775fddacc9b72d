#include "refdata/spec_line_file.h"

#include "base/text_rules.h"

namespace qv {

SpecLineRecord decodeSpecLine(ConstBytes record)
{
    SpecLineRecord line;
    line.LineId = getInt16(record, 0);
    line.LineCaption = getText(record, 2, 48);
    line.LineControl = getText(record, 50, 4);
    line.LineTop = getInt16(record, 54);
    line.LineHelp = getText(record, 56, 35);
    return line;
}

void encodeSpecLine(const SpecLineRecord& line, Bytes record)
{
    putInt16(record, 0, line.LineId);
    putText(record, 2, 48, line.LineCaption);
    putText(record, 50, 4, line.LineControl);
    putInt16(record, 54, line.LineTop);
    putText(record, 56, 35, line.LineHelp);
}

std::vector<SpecLineRecord> decodeSpecLineFile(ConstBytes bytes)
{
    std::vector<SpecLineRecord> lines;
    std::size_t count = bytes.size() / SpecLineRecord::Size;
    for (std::size_t r = 0; r < count; ++r)
        lines.push_back(decodeSpecLine(bytes.subspan(r * SpecLineRecord::Size, SpecLineRecord::Size)));
    return lines;
}

FileStatus readSpecLineFile(const DataFolder& folder, std::vector<SpecLineRecord>& lines)
{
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
    std::string_view lastTwo = control.size() >= 2 ? control.substr(control.size() - 2) : control;
    return static_cast<int>(roundHalfEven(leadingNumber(lastTwo)));
}

std::string pickListName(const SpecLineRecord& line)
{
    std::size_t colon = line.LineCaption.find(':');
    return line.LineCaption.substr(0, colon);
}

}  // namespace qv

/*
 * Builds the bytes of the three reference files from tab-separated text sources.
 * buildReferenceFiles reads each source, the parsers turn its rows into records, and the encoders
 * lay these out in the file's format. One problem list runs through reading and parsing: a fault
 * is added to it and the work goes on, so one run gathers faults from the three sources. Bytes
 * come back even when problems were found, so a caller must look at the list before using them.
 */
#include "refdata/reference_sources.h"

#include "records/byte_codec.h"
#include "records/record_file.h"

#include <array>
#include <charconv>

namespace qv {

namespace {

// lineNumber counts comments and blank lines too, so that a reported place matches what a text
// editor shows.
struct SourceRow {
    int lineNumber = 0;
    std::vector<std::string> fields;
};

// The rows of a tab-separated source, comments and blank lines left out.
std::vector<SourceRow> sourceRows(std::string_view text)
{
    std::vector<SourceRow> rows;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Without this a file with CR LF ends would keep the CR in the last field of each row, and
        // a blank line would not be empty.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // "#15 FELT ROLL" is an item: a comment's "#" stands alone or before a blank.
        if (line.empty() || line == "#" || line.starts_with("# "))
            continue;
        SourceRow row{lineNumber, {}};
        std::size_t fieldStart = 0;
        // Splits at each tab and keeps empty fields: "7", tab, tab, "OAK" gives "7", "" and "OAK".
        // A row thus has one field more than it has tabs, and hasFields can rely on the count.
        while (true) {
            const std::size_t tab = line.find('\t', fieldStart);
            // With no tab left the count is npos, so substr takes the rest of the line.
            row.fields.emplace_back(line.substr(fieldStart, tab == std::string_view::npos ? tab : tab - fieldStart));
            if (tab == std::string_view::npos)
                break;
            fieldStart = tab + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string rowPlace(std::string_view source, const SourceRow& row)
{
    return std::string(source) + " line " + std::to_string(row.lineNumber);
}

bool wholeNumber(const std::string& text, int& value)
{
    // from_chars stops at the first character that does not fit, so ptr must have reached the end:
    // "12a" and "12 " are refused, as are " 12" and "+12", while "-12" passes. A number too large
    // for int gives an error.
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty();
}

// The parsers index row.fields without a check of their own, so they must skip the row when this
// is false.
bool hasFields(std::string_view source, const SourceRow& row, std::size_t count, ReferenceProblems& problems)
{
    if (row.fields.size() == count)
        return true;
    problems.push_back({rowPlace(source, row), "has " + std::to_string(row.fields.size()) + " fields, not " +
                                                   std::to_string(count)});
    return false;
}

bool numberField(std::string_view source, const SourceRow& row, std::size_t index, std::string_view name,
                 int& value, ReferenceProblems& problems)
{
    if (wholeNumber(row.fields[index], value))
        return true;
    problems.push_back({rowPlace(source, row), std::string(name) + " \"" + row.fields[index] + "\" is not a whole number"});
    return false;
}

void readSource(const DataFolder& folder, std::string_view name, std::string& text, ReferenceProblems& problems)
{
    std::vector<std::uint8_t> bytes;
    // On failure the text stays empty and its parser finds no rows, so the file is reported once
    // here and the other sources are still checked.
    if (const FileStatus status = folder.readAll(name, bytes); !status) {
        problems.push_back({std::string(name), status.describe()});
        return;
    }
    text.assign(bytes.begin(), bytes.end());
}

}  // namespace

std::string describeProblems(const ReferenceProblems& problems)
{
    std::string text;
    for (const ReferenceProblem& problem : problems)
        text += problem.where + ": " + problem.what + "\n";
    return text;
}

std::vector<SpecLineRecord> parseSpecLinesSource(std::string_view text, ReferenceProblems& problems)
{
    std::vector<SpecLineRecord> lines;
    for (const SourceRow& row : sourceRows(text)) {
        if (!hasFields(SpecLinesSourceName, row, 5, problems))
            continue;
        int id = 0, top = 0, help = 0;
        // The tests stop at the first bad number, so a row with two of them reports one per run.
        if (!numberField(SpecLinesSourceName, row, 0, "the line", id, problems) ||
            !numberField(SpecLinesSourceName, row, 2, "the top", top, problems) ||
            !numberField(SpecLinesSourceName, row, 3, "the help number", help, problems))
            continue;
        SpecLineRecord line;
        line.LineId = static_cast<std::int16_t>(id);
        line.LineControl = row.fields[1];
        line.LineTop = static_cast<std::int16_t>(top);
        // Written back from the parsed number, so "007" is stored as "7".
        line.LineHelp = std::to_string(help);
        line.LineCaption = row.fields[4];
        // Wrong lengths are reported but the record is kept, unlike a wrong field count or a bad
        // number, which drop the row.
        if (line.LineCaption.size() > 48 || line.LineControl.size() != 4)
            problems.push_back({rowPlace(SpecLinesSourceName, row), "the caption has more than 48 characters or "
                                                                    "the control is not 4 characters"});
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<PickListItem> parsePickListsSource(std::string_view text, ReferenceProblems& problems)
{
    std::vector<PickListItem> items;
    for (const SourceRow& row : sourceRows(text)) {
        if (!hasFields(PickListsSourceName, row, 3, problems))
            continue;
        int list = 0;
        if (!numberField(PickListsSourceName, row, 0, "the list number", list, problems))
            continue;
        // Another mark is reported, and the entry is then kept as one that is not the default.
        if (row.fields[1] != "" && row.fields[1] != "*")
            problems.push_back({rowPlace(PickListsSourceName, row), "the default mark must be \"*\" or empty"});
        if (row.fields[2].size() > PickListItem::TextWidth)
            problems.push_back({rowPlace(PickListsSourceName, row), "the entry has more than 24 characters"});
        // The default entry carries -1, the others 0.
        items.push_back({static_cast<std::int16_t>(list), row.fields[2],
                         static_cast<std::int16_t>(row.fields[1] == "*" ? -1 : 0)});
    }
    return items;
}

PriceTables parsePriceItemsSource(std::string_view text, ReferenceProblems& problems)
{
    PriceTables tables;
    for (const SourceRow& row : sourceRows(text)) {
        if (!hasFields(PriceItemsSourceName, row, 8, problems))
            continue;
        // The same widths as the PriceField columns, in file order; together they make the 130
        // columns of a line. A change to those columns has to be repeated here.
        const std::array<std::size_t, 8> widths{35, 20, 10, 10, 10, 10, 10, 25};
        for (std::size_t f = 0; f < widths.size(); ++f) {
            // Measured as written, blanks included. A field that is too wide is reported and stays
            // whole in the tables; encodePriceItemLine cuts it later.
            if (row.fields[f].size() > widths[f])
                problems.push_back({rowPlace(PriceItemsSourceName, row), "field " + std::to_string(f + 1) + " \"" +
                                                                            row.fields[f] + "\" is wider than its " +
                                                                            std::to_string(widths[f]) + " columns"});
        }
        // The tables start with their empty entry at index 0, so the first row pushed becomes item
        // 1.
        tables.PriceDesc.push_back(row.fields[0]);
        tables.PriceSku.push_back(row.fields[1]);
        PriceTables::Levels levels{};
        // Levels 1 to 5 come from fields 2 to 6, counted from 0, after the description and the
        // SKU.
        for (int k = 1; k <= PriceTables::LevelCount; ++k)
            levels[static_cast<std::size_t>(k)] = row.fields[static_cast<std::size_t>(k + 1)];
        tables.PriceLevels.push_back(levels);
        tables.PricePrintDesc.push_back(row.fields[7]);
        ++tables.PriceCount;
    }
    return tables;
}

std::vector<std::uint8_t> encodeSpecLineFile(const std::vector<SpecLineRecord>& lines)
{
    // Sized for the whole file first; each record is then encoded into its own slice, so record i
    // starts at i times the record size.
    std::vector<std::uint8_t> bytes(lines.size() * SpecLineRecord::Size);
    for (std::size_t i = 0; i < lines.size(); ++i)
        encodeSpecLine(lines[i], Bytes(bytes).subspan(i * SpecLineRecord::Size, SpecLineRecord::Size));
    return bytes;
}

std::vector<std::uint8_t> encodePickListEntries(const std::vector<PickListItem>& items)
{
    std::vector<std::uint8_t> bytes(items.size() * PickListItem::Size);
    for (std::size_t i = 0; i < items.size(); ++i)
        encodePickListItem(items[i], Bytes(bytes).subspan(i * PickListItem::Size, PickListItem::Size));
    return bytes;
}

ReferenceFiles buildReferenceFiles(const std::string& sourceFolder, ReferenceProblems& problems)
{
    const DataFolder folder(sourceFolder);
    std::string specText, pickText, priceText;
    // Reading the three sources before parsing puts unreadable files at the head of the problem
    // list.
    readSource(folder, SpecLinesSourceName, specText, problems);
    readSource(folder, PickListsSourceName, pickText, problems);
    readSource(folder, PriceItemsSourceName, priceText, problems);
    ReferenceFiles files;
    files.specLines = encodeSpecLineFile(parseSpecLinesSource(specText, problems));
    files.pickLists = encodePickListEntries(parsePickListsSource(pickText, problems));
    // More than 1400 items are written as given; the checks refuse them.
    const PriceTables prices = parsePriceItemsSource(priceText, problems);
    // encodePriceList would stop at item 1400, so the lines are joined here one by one.
    for (int i = 1; i <= prices.PriceCount; ++i) {
        const std::string line = encodePriceItemLine(prices, i);
        files.priceList.insert(files.priceList.end(), line.begin(), line.end());
    }
    return files;
}

}  // namespace qv

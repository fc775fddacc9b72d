/*
 * Cuts the help text into line views, then folds them into topics: a header line closes the topic
 * before it and opens the next, and other lines collect in a body until then. The views point into
 * the caller's text, which must stay alive while parsing runs; the finished topics own copies.
 */
#include "base/help_file.h"

#include <algorithm>

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A line end closes a line without opening another, so "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> splitLines(std::string_view content)
{
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        content.remove_prefix(end + 1);
    }
    return lines;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// "@120 Estimate Menu" gives 120 and "Estimate Menu".
bool readHeader(std::string_view line, HelpTopic& topic)
{
    if (line.size() < 2 || line[0] != '@' || !isDigit(line[1]))
        return false;
    std::size_t i = 1;
    long number = 0;
    for (; i < line.size() && isDigit(line[i]); ++i)
        number = std::min(number * 10 + (line[i] - '0'), 999999999L);
    topic = HelpTopic{};
    topic.context = static_cast<int>(number);
    // No blank is needed after the number, and "@120" alone leaves the title empty.
    const auto titleStart = line.find_first_not_of(" \t", i);
    if (titleStart != std::string_view::npos) {
        const auto titleEnd = line.find_last_not_of(" \t");
        topic.title = std::string(line.substr(titleStart, titleEnd - titleStart + 1));
    }
    return true;
}

// Moves topic away and empties body, so the caller must give topic a new value before using it
// again. Blank lines between text lines stay.
void finishTopic(HelpTopic& topic, std::vector<std::string_view>& body, HelpFile& file)
{
    while (!body.empty() && isBlank(body.back()))
        body.pop_back();
    std::size_t first = 0;
    while (first < body.size() && isBlank(body[first]))
        ++first;
    for (std::size_t i = first; i < body.size(); ++i) {
        if (i > first)
            topic.text += '\n';
        topic.text += body[i];
    }
    file.topics.push_back(std::move(topic));
    body.clear();
}

}  // namespace

const HelpTopic* HelpFile::find(int context) const
{
    // The pointer goes into topics and holds only until that vector changes.
    for (const HelpTopic& topic : topics) {
        if (topic.context == context)
            return &topic;
    }
    return nullptr;
}

HelpFile parseHelpFile(std::string_view content)
{
    HelpFile file;
    HelpTopic current;
    bool inTopic = false;
    std::vector<std::string_view> body;
    for (std::string_view line : splitLines(content)) {
        HelpTopic next;
        if (readHeader(line, next)) {
            if (inTopic)
                finishTopic(current, body, file);
            current = std::move(next);
            inTopic = true;
        } else if (inTopic) {
            // Such a line is no header, as its second character is not a digit; "@@120" becomes
            // the text "@120".
            if (line.rfind("@@", 0) == 0)
                line.remove_prefix(1);
            body.push_back(line);
        }
    }
    // No header follows the last topic to close it.
    if (inTopic)
        finishTopic(current, body, file);
    return file;
}

}  // namespace qv

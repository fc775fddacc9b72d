#include "shell/status_line.h"

namespace qv {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A message too long for its columns is the text's first width characters, trimmed:
// leading blanks of the text count towards the cut.
std::string cutAndTrim(std::string_view text, std::size_t width)
{
    const std::string_view message = trimmed(text);
    if (message.size() <= width)
        return std::string(message);
    return std::string(trimmed(text.substr(0, width)));
}

std::string padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

}  // namespace

std::string composeStatusLine(std::string& statusLine, std::string_view text, StatusMode mode)
{
    // Before the first call the line is all blanks.
    const std::string previous = padded(statusLine, StatusLineWidth);
    switch (mode) {
    case StatusMode::WholeLine: {
        const std::string message = cutAndTrim(text, StatusLineWidth);
        statusLine = padded(message, StatusLineWidth);
        return message;
    }
    case StatusMode::Message:
        statusLine = padded(cutAndTrim(text, StatusMessageWidth), StatusMessageWidth) + StatusSeparator
                     + previous.substr(StatusLineWidth - StatusFieldWidth);
        return statusLine;
    case StatusMode::RightField:
        statusLine = previous.substr(0, StatusMessageWidth) + StatusSeparator
                     + padded(std::string(text.substr(0, StatusFieldWidth)), StatusFieldWidth);
        return statusLine;
    }
    return statusLine;
}

}  // namespace qv

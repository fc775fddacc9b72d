/*
 * Builds message strings and reads back the answer, for which notice leaves a blank as the second
 * character.
 */
#include "base/message_text.h"

namespace qv {

std::string notice(std::string_view text, std::string_view caption)
{
    return "0 " + std::string(text) + "|" + std::string(caption);
}

MessageAnswer answerOf(const std::string& messageText)
{
    // The answer sits at index 1, so a shorter text has none; an untouched notice reads None too.
    if (messageText.size() < 2)
        return MessageAnswer::None;
    switch (messageText[1]) {
    case '1': return MessageAnswer::Ok;
    case '0': return MessageAnswer::Cancel;
    case '6': return MessageAnswer::Yes;
    case '7': return MessageAnswer::No;
    default: return MessageAnswer::None;
    }
}

std::string messageSafeText(std::string_view text)
{
    std::string safe(text);
    for (char& c : safe)
        if (c == '|')
            c = static_cast<char>(0xA6);
    return safe;
}

}  // namespace qv

#include "customers/customer_keys.h"

#include "base/text_rules.h"

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

KeyVerdict passIf(bool passes) { return {passes ? KeyOutcome::Pass : KeyOutcome::Drop}; }

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

KeyVerdict customerBoxKey(int field, std::string_view text, char typed)
{
    if (typed == 0 || typed == 8 || typed == 127)
        return {};
    switch (field) {
    case 0:
        // The digit is judged appended to the whole text, wherever the caret or selection is:
        // with "3276" selected, a 9 is dropped although it would replace the selection.
        return passIf(isDigit(typed) && leadingNumber(std::string(trimmed(text)) + typed) <= 32767);
    case 6: return passIf(isDigit(typed));
    case 8:
    case 9: return passIf(isDigit(typed) || typed == '(' || typed == ')' || typed == '-');
    default:
        // Only a to z: an accented letter goes in as typed.
        if (typed >= 'a' && typed <= 'z')
            return {KeyOutcome::Replace, static_cast<char>(typed - 'a' + 'A')};
        return {};
    }
}

KeyRule customerBoxRule(int field)
{
    return [field](std::string_view text, char typed) { return customerBoxKey(field, text, typed); };
}

}  // namespace qv

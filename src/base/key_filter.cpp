#include "base/key_filter.h"

#include "base/text_rules.h"

namespace qv {

std::optional<char> keyResult(KeyVerdict verdict, char typed)
{
    switch (verdict.outcome) {
    case KeyOutcome::Pass: return typed;
    case KeyOutcome::Raise: return upperLatin1(typed);
    case KeyOutcome::Drop: return std::nullopt;
    case KeyOutcome::Replace: return verdict.replacement;
    }
    return std::nullopt;
}

std::optional<std::string> typeThrough(const KeyRule& rule, std::string_view text, std::string_view typed)
{
    std::string result(text);
    for (char c : typed) {
        const auto put = rule ? keyResult(rule(result, c), c) : std::optional<char>(c);
        if (!put)
            return std::nullopt;
        result += *put;
    }
    return result;
}

}  // namespace qv

/*
 * Judges typed or pasted characters one at a time, handing the rule the text as built so far and
 * putting in what its verdict yields. One refused character discards the whole result, so a caller
 * gets the full paste or nothing.
 */
#include "base/key_filter.h"

#include "base/text_rules.h"

#include <algorithm>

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
        // An empty rule lets every character through; calling it would throw.
        const auto put = rule ? keyResult(rule(result, c), c) : std::optional<char>(c);
        if (!put)
            return std::nullopt;
        result += *put;
    }
    return result;
}

std::optional<TypedText> typeThroughAt(const KeyRule& rule, std::string_view text, std::size_t selectionStart,
                                       std::size_t selectionLength, std::string_view typed, std::size_t limit)
{
    // The start is clamped first so that the subtraction for the length cannot wrap below zero.
    selectionStart = std::min(selectionStart, text.size());
    selectionLength = std::min(selectionLength, text.size() - selectionStart);
    TypedText result{std::string(text), selectionStart};
    bool selectionLeft = selectionLength > 0;
    for (char c : typed) {
        const auto put = rule ? keyResult(rule(result.text, c), c) : std::optional<char>(c);
        if (!put)
            return std::nullopt;
        // The selection goes only after the rule has accepted the first character, because that
        // call must still see it.
        if (selectionLeft) {
            result.text.erase(selectionStart, selectionLength);
            selectionLeft = false;
        }
        result.text.insert(result.cursor, 1, *put);
        ++result.cursor;
    }
    // An empty paste over a selection deletes it, as Delete would.
    if (selectionLeft)
        result.text.erase(selectionStart, selectionLength);
    // Measured once the selection is gone: with limit 4 and "12" selected in "12.5", "30" fits but
    // "300" makes "300.5" and is refused.
    if (limit > 0 && !typed.empty() && result.text.size() > limit)
        return std::nullopt;
    return result;
}

}  // namespace qv

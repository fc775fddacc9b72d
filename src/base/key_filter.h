// The key rule of a text box as a plain function, so a form's core states it and tests it
// headless; ui/numeric_box applies it to typed keys and to pasted text alike.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class KeyOutcome {
    Pass,     // the character goes in as typed
    Raise,    // goes in upper-cased (Latin-1)
    Drop,     // is swallowed
    Replace,  // goes in as KeyVerdict::replacement
};

struct KeyVerdict {
    KeyOutcome outcome = KeyOutcome::Pass;
    char replacement = 0;
};

// text: the box's whole text before the key (selected text included), typed: the character.
using KeyRule = std::function<KeyVerdict(std::string_view text, char typed)>;

// The character the verdict puts into the box, or none.
std::optional<char> keyResult(KeyVerdict verdict, char typed);

// A paste judged as typed: each character through the rule in turn, inserted at the end of
// the text as it grows. The whole result, or none when the rule drops any character.
std::optional<std::string> typeThrough(const KeyRule& rule, std::string_view text, std::string_view typed);

}  // namespace qv

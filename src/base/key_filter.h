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

struct TypedText {
    std::string text;
    std::size_t cursor = 0;  // after the last character put in
};

// A paste judged as typed at the cursor of a box: the first character replaces the
// selection [start, start + length) and the rule sees the text with the selection still in
// it, as it sees a typed key; each later character goes in after the one before, the rule
// seeing the text as it has grown. Past limit characters (0: none) the paste is refused
// too: a box may hold a longer text the program put there, but typing never makes one.
// "12" selected in "12.5", "30" typed: "30.5", cursor 2.
std::optional<TypedText> typeThroughAt(const KeyRule& rule, std::string_view text, std::size_t selectionStart,
                                       std::size_t selectionLength, std::string_view typed,
                                       std::size_t limit = 0);

}  // namespace qv

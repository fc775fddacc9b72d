// A paste judged as typed at the cursor, through a key rule and a typing limit.
#include "base/key_filter.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Calls typeThroughAt with a key rule and checks the text and cursor it returns, or that it
// refuses the paste. digitsAndRaisedLetters serves the case table and can answer with any of four
// outcomes: raise, replace, pass or drop. The second test uses a rule that records the text it is
// shown.
KeyVerdict digitsAndRaisedLetters(std::string_view, char typed)
{
    if (typed >= 'a' && typed <= 'z')
        return {KeyOutcome::Raise};
    if (typed == ',')
        return {KeyOutcome::Replace, '.'};
    return {(typed >= '0' && typed <= '9') || typed == '.' ? KeyOutcome::Pass : KeyOutcome::Drop};
}

TEST(TypeThroughAt, PastesAtTheCursorAsTyped)
{
    struct Case {
        const char* name;
        const char* text;
        std::size_t start;
        std::size_t length;
        const char* typed;
        std::size_t limit;
        std::optional<TypedText> expected;
    };
    // The two numbers after the text are the selection's start and length; a limit of 0 sets no
    // limit. Pasting "30" over the first two characters of "12.5" gives "30.5" with the cursor at
    // 2, just behind the paste.
    const Case cases[] = {
        {"at the end", "12", 2, 0, "34", 0, TypedText{"1234", 4}},
        {"in the middle", "15", 1, 0, "20", 0, TypedText{"1205", 3}},
        {"over a selection", "12.5", 0, 2, "30", 0, TypedText{"30.5", 2}},
        {"raised and replaced", "", 0, 0, "a,5", 0, TypedText{"A.5", 3}},
        {"one dropped character refuses all", "12", 2, 0, "3-4", 0, std::nullopt},
        {"an empty paste deletes the selection", "12.5", 2, 2, "", 0, TypedText{"12", 2}},
        {"within the limit", "123", 3, 0, "45", 5, TypedText{"12345", 5}},
        {"past the limit refused", "123", 3, 0, "456", 5, std::nullopt},
        {"a longer program text replaced within the limit", "-32768", 0, 6, "40000", 5, TypedText{"40000", 5}},
        {"a cursor past the end is the end", "7", 9, 0, "1", 0, TypedText{"71", 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = typeThroughAt(digitsAndRaisedLetters, c.text, c.start, c.length, c.typed, c.limit);
        // Stops on a mismatch, so expected is read below only when it holds a value.
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_EQ(result->text, c.expected->text);
            EXPECT_EQ(result->cursor, c.expected->cursor);
        }
    }
}

TEST(TypeThroughAt, TheRuleSeesTheSelectionOnlyForTheFirstCharacter)
{
    std::vector<std::string> seen;
    const KeyRule rule = [&seen](std::string_view text, char) {
        seen.emplace_back(text);
        return KeyVerdict{};
    };
    ASSERT_TRUE(typeThroughAt(rule, "3276", 0, 4, "12"));
    // The first call still sees the selected "3276"; by the second, "1" has replaced it.
    EXPECT_EQ(seen, (std::vector<std::string>{"3276", "1"}));
}

}  // namespace
}  // namespace qv

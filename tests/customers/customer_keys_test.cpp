/*
 * Checks what the boxes of the customer form accept, without opening the form. A table gives a box
 * number, the text already in it, the key typed and the character expected back, which may be the
 * same, a raised capital or nothing. The second test runs whole strings through the same per-box
 * rules, as a paste would arrive.
 */
#include "customers/customer_keys.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CustomerBoxKey, EachBoxKeepsItsOwnCharacters)
{
    struct Case { const char* name; int field; const char* text; char typed; std::optional<char> result; };
    // An empty result means the key is refused. A number is judged by what it would become: 3276
    // and 7 make 32767, the top, while 8 makes 32768.
    const Case cases[] = {
        {"number: 3276 and 7 makes 32767", 0, "3276", '7', '7'},
        {"number: 3276 and 8 would pass 32767", 0, "3276", '8', std::nullopt},
        {"number: 3276 selected, 9 is judged appended", 0, "3276", '9', std::nullopt},
        {"number: blanks around the text are not counted", 0, " 3276 ", '7', '7'},
        {"number: the digit after a shown number", 0, "    7", '1', '1'},
        {"number: a letter", 0, "12", 'a', std::nullopt},
        {"number: a minus sign", 0, "", '-', std::nullopt},
        {"number: Backspace", 0, "32767", 8, 8},
        {"zip: a digit", 6, "3160", '2', '2'},
        {"zip: a dash", 6, "31602", '-', std::nullopt},
        {"zip: a letter", 6, "", 'x', std::nullopt},
        {"phone: a digit", 8, "(912", '5', '5'},
        {"phone: brackets and dash", 8, "", '(', '('},
        {"phone: a close bracket", 8, "(912", ')', ')'},
        {"fax: a dash", 9, "912", '-', '-'},
        {"fax: a blank", 9, "912", ' ', std::nullopt},
        {"fax: a letter", 9, "", 'a', std::nullopt},
        {"name: a small letter is raised", 1, "", 'q', 'Q'},
        {"city: z is raised", 4, "", 'z', 'Z'},
        {"comment: a digit passes", 11, "", '7', '7'},
        {"address: punctuation passes", 2, "", '#', '#'},
        {"contact: an accented small letter stays as typed", 7, "", '\xE9', '\xE9'},
        {"state: a capital passes", 5, "", 'G', 'G'},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, since the rows share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyResult(customerBoxKey(c.field, c.text, c.typed), c.typed), c.result);
    }
}

TEST(CustomerBoxKey, APasteIsJudgedAsTypedText)
{
    EXPECT_EQ(typeThrough(customerBoxRule(0), "", "32767"), "32767");
    // The last 0 carries 4000 past 32767, and that refuses the whole paste instead of keeping
    // 4000.
    EXPECT_EQ(typeThrough(customerBoxRule(0), "", "40000"), std::nullopt);
    EXPECT_EQ(typeThrough(customerBoxRule(1), "", "acme lumber"), "ACME LUMBER");
    EXPECT_EQ(typeThrough(customerBoxRule(8), "", "(912) 555-01"), std::nullopt);  // the blank
}

}  // namespace
}  // namespace qv

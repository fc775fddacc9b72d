/*
 * Checks how a text is merged into the 80-character status line, from a table of cases that each
 * run through composeStatusLine. Every case gives the line before the call, and the loop compares
 * both the returned label and the changed line. The two can differ for a whole line, whose label
 * is trimmed while the line stays padded; for the other modes the label is the full line.
 */
#include "shell/status_line.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

const std::string sep(1, StatusSeparator);

std::string blanks(std::size_t n) { return std::string(n, ' '); }

struct StatusCase {
    const char* name;
    std::string before;  // StatusLine before the call
    std::string text;
    StatusMode mode;
    std::string label;
    std::string line;    // StatusLine after the call
};

TEST(StatusLine, ThreeModes)
{
    // Two letters show which end a cut drops: 80 characters keep 50 a and 30 b, 65 keep 50 a and
    // 15 b.
    const std::string hundred = std::string(50, 'a') + std::string(50, 'b');
    // A full line adds up as 65 for the message, 1 separator and 14 for the right field, 80 in
    // all.
    const std::string old = std::string(65, 'm') + sep + std::string(14, 'r');
    const StatusCase cases[] = {
        {"whole line trimmed", "", "  hello  ", StatusMode::WholeLine, "hello", "hello" + blanks(75)},
        {"whole line empty", old, "", StatusMode::WholeLine, "", blanks(80)},
        {"whole line of 100 characters keeps 80", "", hundred, StatusMode::WholeLine,
         hundred.substr(0, 80), hundred.substr(0, 80)},
        {"cut falls on blanks: trimmed after the cut", "", std::string(78, 'x') + "   yz", StatusMode::WholeLine,
         std::string(78, 'x'), std::string(78, 'x') + blanks(2)},
        {"leading blanks count towards the cut", "", "   " + std::string(81, 'x'), StatusMode::WholeLine,
         std::string(77, 'x'), std::string(77, 'x') + blanks(3)},
        {"message keeps the right field", old, " saved ", StatusMode::Message,
         "saved" + blanks(60) + sep + std::string(14, 'r'), "saved" + blanks(60) + sep + std::string(14, 'r')},
        {"long message cut to 65", old, hundred, StatusMode::Message,
         hundred.substr(0, 65) + sep + std::string(14, 'r'), hundred.substr(0, 65) + sep + std::string(14, 'r')},
        {"message on a line never written", "", "go", StatusMode::Message,
         "go" + blanks(63) + sep + blanks(14), "go" + blanks(63) + sep + blanks(14)},
        {"right field padded", old, "Page 3", StatusMode::RightField,
         std::string(65, 'm') + sep + "Page 3" + blanks(8), std::string(65, 'm') + sep + "Page 3" + blanks(8)},
        {"right field cut to 14, blanks kept", old, " 1234567890123456", StatusMode::RightField,
         std::string(65, 'm') + sep + " 1234567890123", std::string(65, 'm') + sep + " 1234567890123"},
        {"right field after a whole line", "abc" + blanks(77), "x", StatusMode::RightField,
         "abc" + blanks(62) + sep + "x" + blanks(13), "abc" + blanks(62) + sep + "x" + blanks(13)},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The call rewrites its argument in place, so it works on a copy and must run before the
        // line is checked.
        std::string statusLine = c.before;
        EXPECT_EQ(c.label, composeStatusLine(statusLine, c.text, c.mode));
        EXPECT_EQ(c.line, statusLine);
        EXPECT_EQ(80u, statusLine.size());
    }
}

}  // namespace
}  // namespace qv

// Helpers of the entry cores' headless tests: the screens' state with the overhang list
// filled (nothing read from files), the entries the preliminary measurements write, read
// back in one line each, and messages answered from a script.
#pragma once

#include "base/message_text.h"
#include "entry/spec_screens.h"

#include <deque>
#include <string>
#include <vector>

namespace qv::test {

// Unloaded screens whose list 33 holds the three overhang classes.
struct TestScreens : SpecScreens {
    TestScreens()
    {
        for (const char* overhang : {"12 INCH", "16 INCH", "24 INCH"})
            appendEntry(33, overhang);
    }
};

// "list 33 = 1", "box 46 = 189", "box 47 = 1963", "box 25 = 1500", "box 34 = 0",
// "box 36 = 0", "tag 36 = 0", "box 51 = 185": OK's targets in the order it writes them.
inline std::vector<std::string> preliminaryEntries(const SpecScreens& screens)
{
    std::vector<std::string> entries{"list 33 = " + std::to_string(screens.list(33).selection)};
    for (int box : {46, 47, 25, 34, 36})
        entries.push_back("box " + std::to_string(box) + " = " + screens.box(box).text);
    entries.push_back("tag 36 = " + screens.box(36).tag);
    entries.push_back("box 51 = " + screens.box(51).text);
    return entries;
}

// Answers each message with the next scripted answer (OK when the script has run out).
struct ScriptedMessages {
    std::vector<std::string> shown;
    std::deque<MessageAnswer> answers;

    ShowMessage show()
    {
        return [this](std::string& text) {
            shown.push_back(text);
            MessageAnswer answer = MessageAnswer::Ok;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            text[1] = static_cast<char>(answer);
        };
    }
};

}  // namespace qv::test

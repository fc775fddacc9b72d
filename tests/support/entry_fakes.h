// Stand-ins for the entry cores' doors in headless tests: the screen entries they write, kept
// in order, and messages answered from a script. No screen model and no form here.
#pragma once

#include "base/message_text.h"
#include "entry/screen_entries.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

struct RecordedScreens : ScreenEntries {
    std::map<int, int> lists;
    std::map<int, std::string> boxes;
    std::map<int, std::string> tags;
    std::string marker;
    std::vector<std::string> writes;  // "list 33 = 1", "box 46 = 189", "tag 36 = 0", in order

    void selectListEntry(int list, int index) override
    {
        lists[list] = index;
        writes.push_back("list " + std::to_string(list) + " = " + std::to_string(index));
    }
    std::string boxText(int box) const override
    {
        const auto found = boxes.find(box);
        return found == boxes.end() ? std::string() : found->second;
    }
    void setBoxText(int box, const std::string& text) override
    {
        boxes[box] = text;
        writes.push_back("box " + std::to_string(box) + " = " + text);
    }
    void setBoxTag(int box, const std::string& tag) override
    {
        tags[box] = tag;
        writes.push_back("tag " + std::to_string(box) + " = " + tag);
    }
    void setChangeMarker(const std::string& text) override { marker = text; }
};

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

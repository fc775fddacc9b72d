// The screens' state as the rules and checks see it, loaded as a new estimate's screens from the
// shipped pick lists: every control enabled and hidden, the marked entries selected, then
// lists 13, 15 and 27 at their first entry and 14 and 28 at their second.
#pragma once

#include "entry/enable_rules.h"
#include "entry/spec_field_handlers.h"
#include "refdata/reference_sources.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace qv::test {

// Stands in for the screens with plain arrays, one slot per control, so the enable rules can be
// run without widgets. Setting a changed text calls the same change handlers the rules use, while
// selections and redraws are merely recorded. The arrays are public, so a test can prepare a state
// or read it directly.
class FakeScreens : public ScreenControls {
public:
    // A constructor cannot use ASSERT, so problems in the reference files are reported by EXPECT
    // and building goes on.
    FakeScreens()
    {
        ReferenceProblems problems;
        const ReferenceFiles files = buildReferenceFiles(QV_DIST_DIR "/reference", problems);
        EXPECT_TRUE(problems.empty()) << describeProblems(problems);
        for (const PickListItem& item : decodePickListFile(files.pickLists)) {
            // The count is read before it is raised, so it is the zero-based index of the current
            // item: a mark on a list's second item selects 1. If two items are marked, the later
            // one wins.
            if (item.IsDefault == -1)
                selections[item.ListNo] = entryCounts[item.ListNo];
            ++entryCounts[item.ListNo];
        }
        // Has to follow the loop above, since these fixed entries replace whatever the marks
        // selected for the same lists.
        for (int list : {13, 15, 27})
            selections[list] = 0;
        for (int list : {14, 28})
            selections[list] = 1;
        for (const SpecLineRecord& line : decodeSpecLineFile(files.specLines))
            if (line.LineControl.starts_with("C:"))
                listLines.at(std::stoi(line.LineControl.substr(2))) = line.LineId;
        combos.fill(true);
        texts.fill(true);
        labels.fill(true);
        joists.fill(true);
        joistShown.fill(false);
    }

    // Control numbers go through at, here and in the other accessors, so a wrong number throws and
    // does not write into a neighbouring slot.
    void setEnabled(ControlArray array, int n, bool enabled) override
    {
        switch (array) {
        case ControlArray::Combo: combos.at(n) = enabled; break;
        case ControlArray::Text: texts.at(n) = enabled; break;
        case ControlArray::Label: labels.at(n) = enabled; break;
        }
    }
    void setJoistEnabled(int m, bool enabled) override { joists.at(m) = enabled; }
    void setJoistVisible(int m, bool visible) override { joistShown.at(m) = visible; }
    int selection(int list) const override { return selections.at(list); }
    // An index past the end selects nothing: in a list of four entries, 3 is kept and 4 becomes
    // -1. No handler is called.
    void select(int list, int index) override { selections.at(list) = index < entryCounts.at(list) ? index : -1; }
    // A changed text raises the box's Change, as the screens' setters do.
    void setText(int box, const std::string& text) override
    {
        // An unchanged text raises nothing. This also ends the recursion when a handler writes
        // back the value already there.
        if (boxTexts.at(box) == text)
            return;
        // Stored before the handler runs, because the handler reads the box through this same
        // object.
        boxTexts.at(box) = text;
        numericBoxChanged(*this, box);
    }
    const std::string& changeMarker() const override { return marker; }
    void setChangeMarker(const std::string& value) override { marker = value; }
    int screenShown() const override { return shown; }
    void setScreenShown(int value) override { shown = value; }
    // Only notes the step asked for; the screen number changes through setScreenShown alone.
    void showScreen(int step) override { redraws.push_back(step); }
    bool enabled(ControlArray array, int n) const override
    {
        switch (array) {
        case ControlArray::Combo: return combos.at(n);
        case ControlArray::Text: return texts.at(n);
        case ControlArray::Label: return labels.at(n);
        }
        return false;
    }
    // Labels are reported as hidden throughout. The list and box flags have no setter here and
    // stay false until a test writes the arrays.
    bool visible(ControlArray array, int n) const override
    {
        switch (array) {
        case ControlArray::Combo: return comboShown.at(n);
        case ControlArray::Text: return textShown.at(n);
        case ControlArray::Label: return false;
        }
        return false;
    }
    const std::string& text(int box) const override { return boxTexts.at(box); }
    bool joistEnabled(int m) const override { return joists.at(m); }
    bool joistVisible(int m) const override { return joistShown.at(m); }
    const std::string& joistText(int m) const override { return joistTexts.at(m); }
    void setJoistText(int m, const std::string& text) override
    {
        // The same guard and order as in setText, with the joist boxes' own handler.
        if (joistTexts.at(m) == text)
            return;
        joistTexts.at(m) = text;
        joistBoxChanged(*this, m);
    }
    int lineOfList(int list) const override { return listLines.at(list); }

    std::array<int, PickListCount> entryCounts{};
    // Filled by a function run on the spot, because a zeroed array would mean that the first entry
    // is selected; -1 means none.
    std::array<int, PickListCount> selections = [] {
        std::array<int, PickListCount> none;
        none.fill(-1);
        return none;
    }();
    std::array<bool, PickListCount> combos{};
    std::array<bool, NumericBoxCount> texts{};
    std::array<bool, SpecLineCount> labels{};
    std::array<bool, JoistBoxCount> joists{};
    std::array<bool, JoistBoxCount> joistShown{};
    std::array<bool, PickListCount> comboShown{};
    std::array<bool, NumericBoxCount> textShown{};
    std::array<int, PickListCount> listLines{};
    std::array<std::string, NumericBoxCount> boxTexts{};
    std::array<std::string, JoistBoxCount> joistTexts{};
    std::string marker;
    int shown = 0;
    // The steps passed to showScreen in call order, so a test can check both how often and with
    // what a redraw was asked for.
    std::vector<int> redraws;
};

}  // namespace qv::test

/*
 * Loads the specification screens for a new or a stored estimate and turns the enabled state of
 * their controls into text. disabledControls collects the disabled numbers by letter and describe
 * writes them in one fixed form. controlsText sends a test's hand-written expectation through the
 * same describe, so the order of words or a split range makes no difference when the two texts are
 * compared.
 */
#include "support/rules_fixtures.h"

#include "entry/screen_paging.h"

#include <sstream>

namespace qv::test {

std::unique_ptr<LoadedScreens> loadNewScreens()
{
    // Estimate and screens share one heap object, so their addresses stay the same when the
    // pointer is returned.
    auto loaded = std::make_unique<LoadedScreens>();
    loadShipped(loaded->screens, loaded->estimate, newEstimateRequest());
    return loaded;
}

std::unique_ptr<LoadedScreens> loadStoredScreens(const EstimateRecord& stored)
{
    auto loaded = std::make_unique<LoadedScreens>();
    // The copy is made before the load because the load is handed this estimate; the caller's
    // record stays untouched.
    loaded->estimate = stored;
    loadShipped(loaded->screens, loaded->estimate, existingEstimateRequest());
    return loaded;
}

namespace {

// All four letters are present from the start, so a letter without numbers still shows: nothing
// disabled reads "C J L T ".
ControlSet emptySet() { return {{'C', {}}, {'J', {}}, {'L', {}}, {'T', {}}}; }

}  // namespace

ControlSet parseControls(const std::string& text)
{
    ControlSet set = emptySet();
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // After the letter come items split at commas: "C0-1,14" gives 0, 1 and 14 under C. A bare
        // letter has no items and adds nothing.
        std::istringstream items(word.substr(1));
        std::string item;
        while (std::getline(items, item, ',')) {
            const auto dash = item.find('-');
            const int first = std::stoi(item.substr(0, dash));
            // A single number is a range of one. A backward range such as 5-3 adds nothing, and
            // std::stoi throws on an item that does not start with a number.
            const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
            for (int n = first; n <= last; ++n)
                set[word[0]].insert(n);
        }
    }
    return set;
}

std::string describe(const ControlSet& set)
{
    std::string text;
    for (const auto& [letter, numbers] : set) {
        text += letter;
        for (auto it = numbers.begin(); it != numbers.end();) {
            int last = *it;
            auto next = std::next(it);
            // Runs on while the numbers are consecutive. For 0, 1, 14 the first pass stops with
            // last at 1 and writes "0-1"; the second starts at 14 and writes ",14".
            while (next != numbers.end() && *next == last + 1)
                last = *next++;
            text += (it == numbers.begin() ? "" : ",") + std::to_string(*it);
            if (last != *it)
                text += "-" + std::to_string(last);
            it = next;
        }
        text += " ";
    }
    return text;
}

ControlSet disabledControls(const SpecScreens& screens)
{
    ControlSet set = emptySet();
    for (int n = 0; n < PickListCount; ++n)
        if (!screens.list(n).enabled)
            set['C'].insert(n);
    for (int n = 0; n < NumericBoxCount; ++n)
        if (!screens.box(n).enabled)
            set['T'].insert(n);
    for (int k = 0; k < SpecLineCount; ++k)
        if (!screens.line(k).enabled)
            set['L'].insert(k);
    for (int m = 0; m < JoistBoxCount; ++m)
        if (!screens.joistBox(m).enabled)
            set['J'].insert(m);
    return set;
}

std::string disabledText(const SpecScreens& screens) { return describe(disabledControls(screens)); }
std::string controlsText(const std::string& text) { return describe(parseControls(text)); }

void showScreenIndex(SpecScreens& screens, int screenIndex)
{
    // ShowScreen is not given the index, so CurrentScreen has to hold it before the call.
    screens.CurrentScreen = screenIndex;
    ShowScreen(screens, 0);
}

void fillBoxes(SpecScreens& screens, const std::string& text, const std::string& joistText)
{
    // The handlers are set aside while the boxes are filled and put back afterwards, so no rule
    // runs on a half-filled screen.
    const SpecScreenHandlers handlers = screens.handlers;
    screens.handlers = {};
    for (int n = 0; n < NumericBoxCount; ++n)
        screens.setBoxText(n, text);
    for (int m = 0; m < JoistBoxCount; ++m)
        screens.setJoistText(m, joistText);
    screens.handlers = handlers;
}

}  // namespace qv::test

// The specification screens loaded from the supplied files for the rule and check tests, and
// the enabled state of every line control written as "C0-1,14 T4-23 L18 J0-9": the letter of
// a control array (C combo1, T TxtDisp, L lblLine, J TxtDispJoist), then numbers and ranges.
#pragma once

#include "entry/spec_screens.h"
#include "support/screens_fixtures.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace qv::test {

struct LoadedScreens {
    EstimateRecord estimate;
    SpecScreens screens;
};

// A new estimate's screens, or a stored estimate's (its record as given, Edit Existing).
std::unique_ptr<LoadedScreens> loadNewScreens();
std::unique_ptr<LoadedScreens> loadStoredScreens(const EstimateRecord& stored);

using ControlSet = std::map<char, std::set<int>>;
ControlSet parseControls(const std::string& text);
// The canonical text of a set, ranges joined: "C0-1,14 J L T4-23 ".
std::string describe(const ControlSet& set);
ControlSet disabledControls(const SpecScreens& screens);
std::string disabledText(const SpecScreens& screens);
std::string controlsText(const std::string& text);

// Shows screen index screenIndex, as paging leaves it.
void showScreenIndex(SpecScreens& screens, int screenIndex);
// Every numeric box holding text and every joist box joistText, no handler raised.
void fillBoxes(SpecScreens& screens, const std::string& text, const std::string& joistText);

}  // namespace qv::test

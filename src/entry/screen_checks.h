// The completeness check of one specification screen, with the siding default it fills for a
// new estimate, and the search for an entry the estimate record cannot hold. The message goes
// through the ShowMessage handed in; the focus through the screens' focus request.
#pragma once

#include "base/message_text.h"
#include "entry/spec_screens.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int LastScreenIndex = 10;

// The first and last box each screen index checks; screen index 0 checks none.
struct BoxRange {
    int first = 0;
    int last = -1;
};
BoxRange screenBoxes(int screenIndex);

// A box's value as the record stores it (leading number, a half to the even neighbour), which
// is what decides whether it is empty: "0.3" and "0.5" are.
double storedEntryValue(std::string_view text);

struct ScreenCheckContext {
    std::int16_t checkFlags = 0;
    bool existing = false;  // an estimate read from the file: no siding default
    std::string_view messageTitle;
    ShowMessage showMessage;
};

struct ScreenCheck {
    bool complete = true;
    std::optional<int> focusBox;  // TxtDisp(n) whose focus the check asked the screens for
};

// Screen: the screen index, negative (or 0) to leave the focus alone. An index outside 1 to
// 10 is complete at once. A wholly empty footage group is named in a message; a single missing
// box only asks for the focus. For a new estimate, screen index 5 first writes the siding
// default into box 48 while it is empty or still holds the default written last.
ScreenCheck CheckScreenEntries(SpecScreens& screens, const ScreenCheckContext& context, int screen);

// Box 48's default for a new estimate: (exterior walls + (eaves run - bearing run) x 2) x wall
// height, "" when it rounds below 1 or above 32767.
std::string sidingDefault(const SpecScreens& screens);

// The first enabled numeric or joist box, in box order with each joist box after its box,
// whose stored value lies outside 0 to 32767; disabled boxes are out of the user's reach.
// The caller names its screen as Print names an incomplete one, and stores nothing.
struct UnstorableEntry {
    int screenIndex = 0;
    bool joist = false;
    int box = 0;  // TxtDisp(box), or TxtDispJoist(box) when joist
};
std::optional<UnstorableEntry> FindUnstorableEntry(const SpecScreens& screens);

}  // namespace qv

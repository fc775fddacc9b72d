// The copy of the specification screens into the estimate record, through the field tables
// of records/estimate_specs.h; the Load reads the same tables back. Nothing but the fields of
// the screens' controls is written.
#pragma once

#include "entry/spec_screens.h"

#include <cstdint>
#include <string_view>

namespace qv {

// Every box, joist box, the Tag of box 36 and every list into estimate.Specs, whether enabled
// or shown or not: a box as storedBoxValue of its text, a list as its choice number (selection
// + 1, 0 none) and, where it has one, its text cut or padded to 20.
void ScreensToEstimate(const SpecScreens& screens, EstimateRecord& estimate);
// The leading number rounded half to even and held to -32768..32767: "12.5" 12, "13.5" 14,
// "" and "abc" 0, "40000" 32767. A value out of range is refused before a store elsewhere;
// here it never wraps.
std::int16_t storedBoxValue(std::string_view text);

}  // namespace qv

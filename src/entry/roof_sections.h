// The rules of one roof section on the takeoff: reading a length box, showing a stored length,
// the area of a section and the total, the key rules of the boxes and the PREV/NEXT states.
// It keeps no state and edits no record; roof_takeoff.h holds the panels.
#pragma once

#include "base/key_filter.h"
#include "records/estimate_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int RoofTypeCodes = 5;  // optRoof(1) to optRoof(5)

// The lists' captions in code order: a code is the caption's list position.
inline constexpr std::array<std::string_view, 4> RafterGradeCaptions{"#2 SYP", "#2 SPF", "#2 HEM-FIR",
                                                                     "#2 DOUG FIR-LARCH"};
inline constexpr std::array<std::string_view, 10> RoofPitchCaptions{"3 / 12", "4 / 12",  "5 / 12",  "6 / 12",
                                                                    "7 / 12", "8 / 12",  "9 / 12",  "10 / 12",
                                                                    "11 / 12", "12 / 12"};
inline constexpr std::array<std::string_view, 4> RafterSizeCaptions{"2 x 6", "2 x 8", "2 x 10", "2 x 12"};
inline constexpr std::array<std::string_view, 6> RoofTypeCaptions{"", "Gable Section", "Gable w/ Valley",
                                                                  "Hip Section", "Hip w/ Valley", "Shed Section"};

// A length box in inches. "12-6" feet and inches (150), "12.5" decimal feet (150), "12" whole
// feet (144); halves go to the even inch ("12.625" 152). Refused (none): a second "-", a part
// around the "-" that is neither empty nor digits with at most one point (".", "1.2.3",
// "1E+15"), or inches outside a 16-bit number ("2731", "2730-8"). A leading "-" is the
// separator and the sign at once: "-6" gives -6 x 12 + 6 = -66.
std::optional<std::int16_t> ParseFeetInches(std::string_view text);

// A stored length as the box shows it: feet with at most two decimals and the point always
// there (150 "12.5", 144 "12.", 6 ".5", 1 ".08"); 0 and below show empty.
std::string RoofLengthText(std::int16_t inches);

// Length feet times the sloped rafter length, before rounding down: for 480 by 168 inches at
// pitch code 3 (6/12) 628.44. The pitch is passed apart: the shown section takes its list's.
double RoofSectionAreaExact(const RoofSection& section, int pitchCode);
// The whole square feet of a section: 628 for the example above.
std::int32_t RoofSectionArea(const RoofSection& section, int pitchCode);
// The sum of the exact areas of every element whose type is not 0, in a 32-bit float, rounded
// down at the end (three sections of 628.44 give 1885). currentPitch, when given, stands for
// the pitch of element currentIndex (0-based).
float RoofTotalArea(const std::array<RoofSection, RoofSectionCount>& sections, int currentIndex = -1,
                    std::optional<int> currentPitch = std::nullopt);

// "-", ".", digits, Backspace and 127 in the length boxes.
KeyVerdict RoofLengthKey(std::string_view text, char typed);
// Digits, ".", Backspace and 127 in the 2x6 joist boxes; the 2x8 boxes take no point.
KeyVerdict Joist2x6Key(std::string_view text, char typed);
KeyVerdict Joist2x8Key(std::string_view text, char typed);

struct SectionButtons {
    bool next = false;
    bool prev = false;
};
// NEXT and PREV after a move to section current of count.
SectionButtons SetSectionButtons(int current, int count);

// A number as the takeoff's labels print it: a blank in front unless negative (" 5", "-5").
std::string SignedNumberText(std::int64_t value);

}  // namespace qv

// The plans the price-key coverage prints: one estimate per plan type and set of choices of
// the shipped pick lists, its measurements those of a house of about 2,400 square feet.
// It prints nothing; price_key_coverage.h runs the sections over these plans.
#pragma once

#include "records/estimate_record.h"
#include "refdata/pick_list_file.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qv {

// The entries of each list, trimmed, and the place of its default entry, by list number.
struct ShippedLists {
    std::map<int, std::vector<std::string>> entries;
    std::map<int, int> defaultPlace;  // 1-based; the first entry when none is marked
};
ShippedLists listsOf(const std::vector<PickListItem>& items);

// A choice of a list, or of a setting the lists do not hold: the joist lengths ordered (list
// JoistLengthChoice, three sets), the rafter grade of the roof sections (RafterGradeChoice,
// grade codes 0 to 3).
inline constexpr int JoistLengthChoice = 100;
inline constexpr int RafterGradeChoice = 101;
// And whether the preliminary measurements gave the eaves (1) or left them 0 (2).
inline constexpr int EavesChoice = 102;
struct Choice {
    int list;
    int place;  // 1-based
};

// How many choices list (or setting) has.
int choiceCount(const ShippedLists& lists, int list);

// The plan types covered: every foundation, garage, carport, porch and half-story kind.
const std::vector<std::int16_t>& coveredPlanTypes();

// A plan of the given type with every measurement filled as for a house of about 2,400 square
// feet, each list at its default entry (the plan type's where the screens set it), then the
// choices applied; price level 3.
EstimateRecord coverageEstimate(std::int16_t checkFlags, const ShippedLists& lists, const std::vector<Choice>& choices);

}  // namespace qv

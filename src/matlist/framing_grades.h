// The framing-grade names the roof section prints for grade codes 0 to 3: entries 0 to 3 of
// pick list 0, as the print path hands them to the materials list. No file is read here.
#pragma once

#include "matlist/report_state.h"
#include "refdata/pick_list_file.h"

#include <vector>

namespace qv {

// The first four entries of list 0 in file order, trimmed; a missing entry gives "".
FramingGradeNames FramingGradeNamesFrom(const std::vector<PickListItem>& items);

}  // namespace qv

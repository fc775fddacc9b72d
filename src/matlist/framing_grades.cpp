/*
 * Fills the four grade-name slots from the list 0 items in the order met and stops reading once
 * all four are taken.
 */
#include "matlist/framing_grades.h"

#include "records/byte_codec.h"

namespace qv {

FramingGradeNames FramingGradeNamesFrom(const std::vector<PickListItem>& items)
{
    FramingGradeNames names;
    std::size_t next = 0;
    for (const PickListItem& item : items) {
        if (item.ListNo != 0)
            continue;
        if (next == names.size())
            break;
        names[next++] = trimBlanks(item.ItemText);
    }
    return names;
}

}  // namespace qv

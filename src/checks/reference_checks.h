// The rules the supplied reference files must keep: QVdata01.idx (its lines, each control
// on its line, captions, tops inside the screen, help numbers), QVdata02.idx (the lists in line
// order, the entries whose places carry a meaning) and qvdata03.db (its columns and keys).
// It reads bytes and reports problems; it writes nothing and shows no message.
#pragma once

#include "records/byte_codec.h"
#include "refdata/reference_sources.h"
#include "base/help_file.h"

#include <span>
#include <string_view>

namespace qv {

// The screen area that holds every line control, in twips, and the heights of the controls.
inline constexpr int ScreenAreaHeight = 3811;
inline constexpr int PickListHeight = 300;
inline constexpr int NumericBoxHeight = 241;  // the caption label is the taller of the two
// The girder column headings of the fourth screen end here; its footage rows start below.
inline constexpr int GirderHeadingBottom = 1681 + 241;

ReferenceProblems checkSpecLineFile(ConstBytes specLines, const HelpFile& help);
ReferenceProblems checkPickListFile(ConstBytes pickLists, ConstBytes specLines);
// The columns and items of the price list alone; the keys the sections build are checked by
// checkPriceKeyCoverage (price_key_coverage.h).
ReferenceProblems checkPriceListFile(ConstBytes priceList);

// Every rule of the three files and the price-key coverage, problems in file order.
ReferenceProblems checkReferenceFiles(const ReferenceFiles& files, const HelpFile& help);

}  // namespace qv

// The formula-adjustment editor's rules: which slot sits on which page with which caption,
// the page captions, opening, storing and cancelling. It holds no widget: frmWaste shows.
#pragma once

#include "refdata/formula_adjustments.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

enum class WastePage { FirstFloor, SecondFloor, Roof, Trim, FSIT };
inline constexpr int WastePageCount = 5;

// Where a slot's box stands: column 1 to 3 from the left, row from the top (slot 0 hidden).
struct WasteSlotPlace {
    int slot;
    WastePage page;
    int column;
    int row;
    std::string_view caption;
};

extern const std::array<WasteSlotPlace, FormulaAdjustments::SlotCount> WasteSlots;

// The caption lbldisplay shows for a page ("1st Floor", "Roof System", ...).
std::string_view wastePageCaption(WastePage page);
// The 1st Floor boxes take at most 4 characters; the others have no limit (0).
int wasteBoxMaxLength(WastePage page);

struct WasteEditorOutcome {
    bool ok = true;
    std::string message;  // shown when not ok
};

// Loads the table unless a materials list left it loaded; the editor opens on "1st Floor".
WasteEditorOutcome openWasteEditor(const DataFolder& folder, FormulaAdjustments& adjustments);
// "Store - Exit": on failure the file is kept, the message says so and the editor stays.
WasteEditorOutcome storeWasteEditor(const DataFolder& folder, FormulaAdjustments& adjustments);

}  // namespace qv

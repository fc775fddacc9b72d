// The price list editor's rules: show and store an item, step, find by SKU, the price box
// filter and format, save and cancel. It holds no widget: frmPrices shows and calls.
#pragma once

#include "refdata/price_list.h"
#include "base/message_text.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

// What the boxes of the editor hold for one item.
struct PriceItemView {
    std::string lblDesc;      // the description, its first "&" doubled for the label
    std::string txtInum;      // SKU
    std::array<std::string, PriceTables::LevelCount> txtprices;  // levels 1 to 5 as "0.00"
    std::string txtdescnew;   // print description
};

// The editor's own state besides the tables.
struct PriceEditorState {
    bool PriceFindMode = false;
    // Set when the load left items unread: saving then would lose them.
    bool SaveRefused = false;
};

// NotOpened: qvdata03.db is missing or cannot be read.
enum class PriceEditorOpen { Opened, NotOpened };

struct PriceEditorOpenResult {
    PriceEditorOpen result = PriceEditorOpen::Opened;
    // A message to show before editing ("" when none), or why the editor does not open.
    std::string message;
};

// Loads the list; PriceIndex is 1, or 0 for an empty list. A missing file does not open.
PriceEditorOpenResult openPriceEditor(const DataFolder& folder, PriceTables& tables, PriceEditorState& state);

// An empty list has no item to show: the boxes are closed and Next, Prev., Find, Print off.
bool hasPriceItems(const PriceTables& tables);

// "A & B" shows as "A && B" so that the label prints the ampersand; only the first is doubled.
std::string labelText(std::string_view description);
PriceItemView ShowPriceItem(const PriceTables& tables);

struct PriceStoreOutcome {
    int refusedBox = -1;  // the price box (0 to 4) that was refused, or -1
    std::string message;  // why, for the message form
    explicit operator bool() const { return refusedBox < 0; }
};
// The boxes into the current item. A price whose trimmed text passes the file's 10 columns
// is refused and nothing of the item is stored: the file would cut "123456789.50" to
// "123456789.".
[[nodiscard]] PriceStoreOutcome StorePriceItem(PriceTables& tables, const PriceItemView& view);

// Next (+1) and Prev (-1), wrapping at both ends.
void stepPriceItem(PriceTables& tables, int step);
// The first item whose SKU contains the trimmed search text, both upper-cased; an empty
// search or no match keeps the current item.
void findPriceItem(PriceTables& tables, std::string_view search);

// Price boxes take the digits, ".", Backspace (8) and 127 only.
bool isPriceBoxKey(int characterCode);
// What a price box shows after it loses the focus: "5" gives "5.00", "1.2.3" gives "1.20".
std::string priceBoxText(std::string_view typed);

struct PriceSaveOutcome {
    bool saved = false;
    std::string message;  // the text to show when not saved
    int refusedBox = -1;  // the price box whose text was refused, or -1
};
// "&Save / Exit": stores the boxes first, then writes the list; refused after a load that
// left items unread. On failure the file and the tables' edits stay and the form stays open.
PriceSaveOutcome savePriceEditor(const DataFolder& folder, PriceTables& tables, const PriceEditorState& state,
                                 const PriceItemView& view);

inline constexpr std::string_view PriceCancelQuestion = "2 Cancel All Price File Changes and Exit ?|CANCEL PRICE EDIT";
// True when the user answered YES: the form closes without writing.
bool confirmPriceCancel(const ShowMessage& showMessage);

}  // namespace qv

/*
 * Holds the rules for editing the price list one item at a time. PriceIndex in PriceTables is the
 * shared position: it runs from 1 to PriceCount and is 0 for an empty list. ShowPriceItem turns
 * the current item into box texts and StorePriceItem takes them back. stepPriceItem and
 * findPriceItem only move the position, so a caller that wants to keep typed texts must store them
 * first.
 */
#include "refdata/price_editor.h"

#include "refdata/numeric_text.h"

#include <algorithm>

namespace qv {

namespace {

bool currentItemValid(const PriceTables& tables)
{
    return tables.PriceIndex >= 1 && tables.PriceIndex <= tables.PriceCount;
}

}  // namespace

PriceEditorOpenResult openPriceEditor(const DataFolder& folder, PriceTables& tables, PriceEditorState& state)
{
    state = PriceEditorState{};
    PriceLoadStatus status = LoadPriceList(folder, tables);
    PriceEditorOpenResult result;
    result.message = describePriceLoad(status);
    if (status.result == PriceLoadResult::FileMissing || status.result == PriceLoadResult::ReadFailed) {
        result.result = PriceEditorOpen::NotOpened;
        return result;
    }
    // A list with too many lines still opens, but the flag makes savePriceEditor refuse to write
    // it.
    state.SaveRefused = status.result == PriceLoadResult::TooManyLines;
    tables.PriceIndex = tables.PriceCount > 0 ? 1 : 0;
    return result;
}

bool hasPriceItems(const PriceTables& tables) { return tables.PriceCount > 0; }

std::string labelText(std::string_view description)
{
    std::string text(description);
    // A single ampersand in a label can mark a shortcut key; doubled, it shows as itself: "Nuts &
    // Bolts" becomes "Nuts && Bolts".
    std::size_t ampersand = text.find('&');
    if (ampersand != std::string::npos)
        text.insert(ampersand, "&");
    return text;
}

PriceItemView ShowPriceItem(const PriceTables& tables)
{
    PriceItemView view;
    if (!currentItemValid(tables))
        return view;
    auto i = static_cast<std::size_t>(tables.PriceIndex);
    view.lblDesc = labelText(tables.PriceDesc[i]);
    view.txtInum = tables.PriceSku[i];
    // Levels count from 1 in the tables and from 0 in the boxes, so level 1 goes to box 0.
    for (int level = 1; level <= PriceTables::LevelCount; ++level)
        view.txtprices[static_cast<std::size_t>(level - 1)] =
            formatPrice(leadingNumber(tables.PriceLevels[i][static_cast<std::size_t>(level)]));
    view.txtdescnew = tables.PricePrintDesc[i];
    return view;
}

PriceStoreOutcome StorePriceItem(PriceTables& tables, const PriceItemView& view)
{
    if (!currentItemValid(tables))
        return {};
    // Checks the prices before anything is written, so a refused one leaves the whole item
    // unchanged. The box number returned counts from 0.
    for (std::size_t box = 0; box < view.txtprices.size(); ++box) {
        const std::string price = trimBlanks(view.txtprices[box]);
        if (price.size() > PriceLevelWidth)
            return {static_cast<int>(box), "The price " + price + " is too long for the price list: a price holds at most " +
                                               std::to_string(PriceLevelWidth) + " characters (9999999.99)."};
    }
    auto i = static_cast<std::size_t>(tables.PriceIndex);
    tables.PriceSku[i] = trimBlanks(view.txtInum);
    for (int level = 1; level <= PriceTables::LevelCount; ++level)
        tables.PriceLevels[i][static_cast<std::size_t>(level)] = trimBlanks(view.txtprices[static_cast<std::size_t>(level - 1)]);
    tables.PricePrintDesc[i] = trimBlanks(view.txtdescnew);
    return {};
}

void stepPriceItem(PriceTables& tables, int step)
{
    if (tables.PriceCount < 1)
        return;
    // With 5 items, +1 from 5 gives 6 and wraps to 1; -1 from 1 gives 0 and wraps to 5.
    tables.PriceIndex += step;
    if (tables.PriceIndex > tables.PriceCount)
        tables.PriceIndex = 1;
    if (tables.PriceIndex < 1)
        tables.PriceIndex = tables.PriceCount;
}

void findPriceItem(PriceTables& tables, std::string_view search)
{
    // Ignores case and matches any part of the SKU. A blank search stops here, because an empty
    // text would be found in the first item. The scan starts at item 1 each time, and without a
    // match PriceIndex stays.
    std::string wanted = upperLatin1(trimBlanks(search));
    if (wanted.empty())
        return;
    for (int item = 1; item <= tables.PriceCount; ++item) {
        if (upperLatin1(tables.PriceSku[static_cast<std::size_t>(item)]).find(wanted) != std::string::npos) {
            tables.PriceIndex = item;
            return;
        }
    }
}

bool isPriceBoxKey(int characterCode)
{
    // 8 is backspace and 127 is delete; a minus sign or a comma is not accepted.
    return (characterCode >= '0' && characterCode <= '9') || characterCode == '.' || characterCode == 8 ||
           characterCode == 127;
}

std::string priceBoxText(std::string_view typed) { return formatPrice(leadingNumber(typed)); }

PriceSaveOutcome savePriceEditor(const DataFolder& folder, PriceTables& tables, const PriceEditorState& state,
                                 const PriceItemView& view)
{
    PriceSaveOutcome outcome;
    // The boxes are stored first, since the current item's edits may not be in the tables yet.
    // Once stored, they stay there even if the save is then refused or fails.
    if (PriceStoreOutcome stored = StorePriceItem(tables, view); !stored) {
        outcome.message = std::move(stored.message);
        outcome.refusedBox = stored.refusedBox;
        return outcome;
    }
    if (state.SaveRefused) {
        outcome.message = "The price list holds more than " + std::to_string(PriceTables::MaxItems) +
                          " items and cannot be saved: the items past the " + std::to_string(PriceTables::MaxItems) +
                          "th would be lost.";
        return outcome;
    }
    FileStatus status = SavePriceList(folder, tables);
    if (!status) {
        outcome.message = "The price list was not saved: " + status.describe();
        return outcome;
    }
    outcome.saved = true;
    return outcome;
}

bool confirmPriceCancel(const ShowMessage& showMessage)
{
    std::string request(PriceCancelQuestion);
    showMessage(request);
    return answerOf(request) == MessageAnswer::Yes;
}

}  // namespace qv

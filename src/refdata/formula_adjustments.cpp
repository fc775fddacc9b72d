/*
 * Keeps a table of percentages as text in memory and as 16-bit values on disk. Loading fills the
 * texts and sets Loaded, which makes ensureAdjustmentsLoaded skip further reads. Storing rewrites
 * the file through a scratch copy and then unloads the table, so the next ensure call reads back
 * what was saved. For calculations, adjustmentPercent turns a slot's text into a number and
 * adjustQuantity applies such a percentage.
 */
#include "refdata/formula_adjustments.h"

#include "base/text_rules.h"

#include <algorithm>
#include <cmath>

namespace qv {

std::array<std::string, FormulaAdjustments::SlotCount> FormulaAdjustments::defaultTexts()
{
    std::array<std::string, SlotCount> texts;
    texts.fill("0");
    return texts;
}

void loadWasteBytes(ConstBytes bytes, FormulaAdjustments& adjustments)
{
    // Every slot starts at "0", so a short file leaves the rest at zero: 5 bytes set slots 0 and 1
    // only.
    adjustments.txtWF = FormulaAdjustments::defaultTexts();
    // Whole 16-bit values only: a trailing odd byte has no slot, nor has byte 191 onward.
    std::size_t wholeSlots = std::min<std::size_t>(bytes.size() / 2, FormulaAdjustments::SlotCount);
    for (std::size_t slot = 0; slot < wholeSlots; ++slot)
        adjustments.txtWF[slot] = std::to_string(getInt16(bytes, 2 * slot));
}

FileStatus LoadWasteTable(const DataFolder& folder, FormulaAdjustments& adjustments)
{
    // Reset before any file step, so a failed load leaves zeros and Loaded false, and the next
    // ensure call tries again.
    adjustments.Loaded = false;
    adjustments.txtWF = FormulaAdjustments::defaultTexts();
    if (!folder.exists(WasteFileName)) {
        // The editor creates the file empty when it finds none.
        RecordFile file;
        FileStatus status = folder.open(WasteFileName, file);
        if (!status)
            return status;
        file.close();
    }
    std::vector<std::uint8_t> bytes;
    FileStatus status = folder.readAll(WasteFileName, bytes);
    if (!status)
        return status;
    loadWasteBytes(bytes, adjustments);
    adjustments.Loaded = true;
    return {};
}

FileStatus ensureAdjustmentsLoaded(const DataFolder& folder, FormulaAdjustments& adjustments)
{
    // A loaded table is not read again, which also keeps texts changed in memory but not yet
    // stored.
    if (adjustments.Loaded)
        return {};
    return LoadWasteTable(folder, adjustments);
}

// Out-of-range entries are stored at the limit: 40000 becomes 100 and -250 becomes -100.
std::int16_t storedAdjustmentValue(std::string_view text)
{
    // Clamp before rounding: 40000 must not be converted to 16 bits as it stands.
    double value = std::clamp(leadingNumber(text), -100.0, 100.0);
    return static_cast<std::int16_t>(roundHalfEven(value));
}

// A 200-byte old file gives 200 bytes: 190 encoded from the slots, then its last 10 unchanged.
std::vector<std::uint8_t> encodeWasteTable(const FormulaAdjustments& adjustments, ConstBytes oldFile)
{
    std::vector<std::uint8_t> bytes(FormulaAdjustments::FileBytes, 0);
    for (std::size_t slot = 0; slot < FormulaAdjustments::SlotCount; ++slot)
        putInt16(bytes, 2 * slot, storedAdjustmentValue(adjustments.txtWF[slot]));
    // The old file rewritten in place kept whatever stood past its 190 bytes.
    if (oldFile.size() > FormulaAdjustments::FileBytes)
        bytes.insert(bytes.end(), oldFile.begin() + FormulaAdjustments::FileBytes, oldFile.end());
    return bytes;
}

FileStatus StoreWasteTable(const DataFolder& folder, FormulaAdjustments& adjustments)
{
    std::vector<std::uint8_t> old;
    if (folder.exists(WasteFileName)) {
        // The replacement covers the whole file, so a failed read stops here; going on would lose
        // the old tail.
        FileStatus status = folder.readAll(WasteFileName, old);
        if (!status)
            return status;
    }
    std::vector<std::uint8_t> bytes = encodeWasteTable(adjustments, old);
    FileStatus status = folder.replaceFile(WasteFileName, WasteScratchName, bytes);
    // Only a successful save unloads; after a failure the texts stay as they are and can be stored
    // again.
    if (status)
        unloadAdjustments(adjustments);
    return status;
}

void unloadAdjustments(FormulaAdjustments& adjustments)
{
    adjustments.Loaded = false;
    adjustments.txtWF = FormulaAdjustments::defaultTexts();
}

// Loaded is left alone, so a loaded table stays at zeros and is not refilled from the file.
void restoreZeroDefaults(FormulaAdjustments& adjustments) { adjustments.txtWF = FormulaAdjustments::defaultTexts(); }

double adjustmentPercent(const FormulaAdjustments& adjustments, int slot)
{
    // An unknown slot counts as 0 percent, which leaves a quantity unchanged.
    if (slot < 0 || slot > FormulaAdjustments::LastSlot)
        return 0.0;
    return leadingNumber(adjustments.txtWF[static_cast<std::size_t>(slot)]);
}

double adjustQuantity(double quantity, double percent)
{
    double fraction = percent / 100.0;
    // Only the added part is rounded, and always downward: 55 at 10 percent gives 55 + 5 = 60,
    // while at -10 percent -5.5 becomes -6 and the result is 49.
    return quantity + std::floor(quantity * fraction);
}

}  // namespace qv

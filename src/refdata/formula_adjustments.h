// The 95 formula adjustments (percentages -100 to 100 per slot) kept in qvdata04.dat, with
// the loaded/unloaded life the editor gives them, and the rule that applies one to a quantity.
// It knows no form: the editor edits the texts here and the materials list reads them.
#pragma once

#include "records/record_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view WasteFileName = "qvdata04.dat";
inline constexpr std::string_view WasteScratchName = "qvdata04.tmp";

// The texts of the 95 slots, as the editor's boxes hold them ("0", "-5", or whatever was
// typed). Loaded from the file when first needed and kept until the editor's
// "Store - Exit" or "Cancel" unloads them; the next use then reads the file again.
struct FormulaAdjustments {
    static constexpr int SlotCount = 95;
    static constexpr int LastSlot = 94;
    static constexpr std::size_t FileBytes = 2 * SlotCount;  // 190

    bool Loaded = false;
    std::array<std::string, SlotCount> txtWF = defaultTexts();

    static std::array<std::string, SlotCount> defaultTexts();
};

// Fills the table from qvdata04.dat: the whole 16-bit values of slots 0 to 94 ("###0"),
// slots past the end "0"; a trailing odd byte and anything past byte 190 are ignored.
// A missing file is created empty. On a failure the table holds zeros and stays unloaded.
FileStatus LoadWasteTable(const DataFolder& folder, FormulaAdjustments& adjustments);
// LoadWasteTable unless the table is already loaded (the materials list's way in).
FileStatus ensureAdjustmentsLoaded(const DataFolder& folder, FormulaAdjustments& adjustments);
void loadWasteBytes(ConstBytes bytes, FormulaAdjustments& adjustments);

// The 16-bit value a text stores: its numeric prefix clamped to -100..100 (not a number: 0),
// then rounded half to even (12.5 stores 12, 13.5 stores 14).
std::int16_t storedAdjustmentValue(std::string_view text);
// The 190 bytes of the slots, followed by whatever oldFile held past byte 190.
std::vector<std::uint8_t> encodeWasteTable(const FormulaAdjustments& adjustments, ConstBytes oldFile);
// Writes the new file under a scratch name and renames it over qvdata04.dat; on success the
// table is unloaded, on failure the old file and the table stay as they were.
FileStatus StoreWasteTable(const DataFolder& folder, FormulaAdjustments& adjustments);
// "Cancel": the edits are dropped; nothing is written.
void unloadAdjustments(FormulaAdjustments& adjustments);
// "Restore Zero Defaults": every slot "0"; nothing is written.
void restoreZeroDefaults(FormulaAdjustments& adjustments);

// The percentage of a slot as the materials list reads it: the numeric value of its text.
double adjustmentPercent(const FormulaAdjustments& adjustments, int slot);
// q + floor(q * (percent / 100)), the division first, in double: 100 at 29 % gives 128,
// 10 at -15 % gives 8, 1 at -1 % gives 0, 7 at 10 % stays 7.
double adjustQuantity(double quantity, double percent);

}  // namespace qv

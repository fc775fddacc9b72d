// The pick-list file QVdata02.idx: 28-byte PickListItem records, read, and saved with the
// previous version kept as QVdata02.BAK. It knows no screen and no editor.
#pragma once

#include "records/record_file.h"
#include "records/record_layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view PickListFileName = "QVdata02.idx";
inline constexpr std::string_view PickListBackupName = "QVdata02.BAK";
inline constexpr std::string_view PickListScratchName = "QVdata02.tmp";
inline constexpr std::string_view PickListBackupScratchName = "QVdata02.bk~";

struct PickListItem {
    std::int16_t ListNo = 0;     // the index n of the screens' combo1(n), 0 to 39
    std::string ItemText;        // 24 bytes as stored, blanks included
    std::int16_t IsDefault = 0;  // -1 for the default entry of its list, else 0

    static constexpr std::size_t Size = 28;
    static constexpr std::size_t TextWidth = 24;
    // Byte positions are 16-bit on the screens' side: 1170 * 28 = 32760.
    static constexpr std::size_t MaxEntries = 1170;
};

inline constexpr std::array<FieldLayout<PickListItem>, 3> PickListItemLayout{{
    int16Field("ListNo", 0, &PickListItem::ListNo),
    textField("ItemText", 2, PickListItem::TextWidth, &PickListItem::ItemText),
    int16Field("IsDefault", 26, &PickListItem::IsDefault),
}};
static_assert(layoutIsPacked(PickListItemLayout, 0, PickListItem::Size));

PickListItem decodePickListItem(ConstBytes record);
void encodePickListItem(const PickListItem& item, Bytes record);

// Records 1 to length \ 28, in file order.
std::vector<PickListItem> decodePickListFile(ConstBytes bytes);
FileStatus readPickListFile(const DataFolder& folder, std::vector<PickListItem>& items);

// Saving writes an entry only when its text compares greater than 24 blanks byte by byte:
// blank entries and never-filled ones (zero bytes) are dropped.
bool isSavedPickListItem(const PickListItem& item);
// The entries that a save writes, in order, encoded.
std::vector<std::uint8_t> encodePickListFile(const std::vector<PickListItem>& items);

enum class PickListSaveResult { Saved, TooManyEntries, FileFailed };

struct PickListSaveStatus {
    PickListSaveResult result = PickListSaveResult::Saved;
    FileStatus file;
    explicit operator bool() const { return result == PickListSaveResult::Saved; }
};
// The message text (before the "|") for a save that failed; empty when saved.
std::string describePickListSave(const PickListSaveStatus& status);

// Copies the old QVdata02.idx to QVdata02.BAK (written under a scratch name, renamed over
// any old backup), then writes the new file under a scratch name and renames it over
// QVdata02.idx. More than 1170 entries to write are refused before any file is touched.
// On any failure QVdata02.idx keeps its old contents.
PickListSaveStatus SavePickList(const DataFolder& folder, const std::vector<PickListItem>& items);

}  // namespace qv

/*
 * Converts pick-list entries to and from fixed 28-byte records and saves them with a backup.
 * Decoding and encoding both follow PickListItemLayout, so the two directions agree. Entries with
 * blank text are dropped on saving, so positions in the vector may differ after the next read.
 */
#include "refdata/pick_list_file.h"

namespace qv {

PickListItem decodePickListItem(ConstBytes record)
{
    PickListItem item;
    decodeFields(PickListItemLayout, record, item);
    return item;
}

void encodePickListItem(const PickListItem& item, Bytes record)
{
    encodeFields(PickListItemLayout, item, record);
}

std::vector<PickListItem> decodePickListFile(ConstBytes bytes)
{
    std::vector<PickListItem> items;
    // Whole records only: 60 bytes give 2 records, and the last 4 bytes are ignored.
    std::size_t count = bytes.size() / PickListItem::Size;
    for (std::size_t r = 0; r < count; ++r)
        items.push_back(decodePickListItem(bytes.subspan(r * PickListItem::Size, PickListItem::Size)));
    return items;
}

FileStatus readPickListFile(const DataFolder& folder, std::vector<PickListItem>& items)
{
    items.clear();
    std::vector<std::uint8_t> bytes;
    FileStatus status = folder.readAll(PickListFileName, bytes);
    if (status)
        items = decodePickListFile(bytes);
    return status;
}

bool isSavedPickListItem(const PickListItem& item)
{
    // Byte by byte against 24 blanks, as unsigned codes: zero bytes compare below a blank.
    std::string text = padRight(item.ItemText, PickListItem::TextWidth).substr(0, PickListItem::TextWidth);
    // The first byte that is not a blank decides. Two blanks and an "A" give 65 > 32, so the entry
    // is saved. The unsigned code matters for accented letters: 233 would be negative as a signed
    // char and the entry would be dropped.
    for (char c : text) {
        auto code = static_cast<unsigned char>(c);
        if (code != ' ')
            return code > ' ';
    }
    return false;
}

std::vector<std::uint8_t> encodePickListFile(const std::vector<PickListItem>& items)
{
    std::vector<std::uint8_t> bytes;
    for (const PickListItem& item : items) {
        if (!isSavedPickListItem(item))
            continue;
        std::size_t at = bytes.size();
        bytes.resize(at + PickListItem::Size);
        // The view is taken after the resize, which may move the buffer.
        encodePickListItem(item, Bytes(bytes).subspan(at, PickListItem::Size));
    }
    return bytes;
}

std::string describePickListSave(const PickListSaveStatus& status)
{
    switch (status.result) {
    case PickListSaveResult::Saved:
        return {};
    case PickListSaveResult::TooManyEntries:
        return "The pick lists hold more than " + std::to_string(PickListItem::MaxEntries) +
               " entries and cannot be saved.";
    case PickListSaveResult::FileFailed:
        return "The material defaults were not saved: " + status.file.describe();
    }
    return {};
}

PickListSaveStatus SavePickList(const DataFolder& folder, const std::vector<PickListItem>& items)
{
    PickListSaveStatus status;
    std::vector<std::uint8_t> bytes = encodePickListFile(items);
    // Counts what would be written, after blank entries are dropped: 1170 pass, 1171 are refused.
    if (bytes.size() / PickListItem::Size > PickListItem::MaxEntries) {
        status.result = PickListSaveResult::TooManyEntries;
        return status;
    }
    std::vector<std::uint8_t> old;
    // Each step runs only if the one before succeeded, so the list is not replaced without a
    // finished backup.
    status.file = folder.readAll(PickListFileName, old);
    if (status.file)
        status.file = folder.replaceFile(PickListBackupName, PickListBackupScratchName, old);
    if (status.file)
        status.file = folder.replaceFile(PickListFileName, PickListScratchName, bytes);
    if (!status.file)
        status.result = PickListSaveResult::FileFailed;
    return status;
}

}  // namespace qv

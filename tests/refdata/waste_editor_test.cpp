/*
 * Checks the table that places each waste slot on a page, the page captions and length limits, and
 * what happens when storing the adjustments fails. The store test runs one editor session against
 * a scratch folder: open, change, failed store, second store.
 */
#include "refdata/waste_editor.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qv {
namespace {

TEST(WasteSlots, EverySlotHasOnePlaceAndPagesHoldTheirSlots)
{
    std::map<WastePage, int> perPage;
    std::set<std::tuple<WastePage, int, int>> places;
    for (std::size_t k = 0; k < WasteSlots.size(); ++k) {
        // The position in the table must equal the slot number, since slots are looked up by
        // index, as with 94 below.
        EXPECT_EQ(WasteSlots[k].slot, static_cast<int>(k));
        ++perPage[WasteSlots[k].page];
        // Column 0 marks a hidden slot. It has no place on the page, so it is left out of the
        // search for shared places.
        if (WasteSlots[k].column > 0) {
            EXPECT_TRUE(places.insert({WasteSlots[k].page, WasteSlots[k].column, WasteSlots[k].row}).second)
                << "slot " << k << " shares its place";
        }
    }
    EXPECT_EQ(perPage[WastePage::FirstFloor], 28);  // 0 to 26 and 94
    EXPECT_EQ(perPage[WastePage::SecondFloor], 14);
    EXPECT_EQ(perPage[WastePage::Roof], 15);
    EXPECT_EQ(perPage[WastePage::Trim], 26);
    EXPECT_EQ(perPage[WastePage::FSIT], 12);
    EXPECT_EQ(WasteSlots[94].caption, "Sill Sealer");
    EXPECT_EQ(WasteSlots[0].column, 0) << "slot 0 is hidden";
}

TEST(WasteEditor, PageCaptionsAndLengthLimits)
{
    EXPECT_EQ(wastePageCaption(WastePage::FirstFloor), "1st Floor");
    EXPECT_EQ(wastePageCaption(WastePage::Roof), "Roof System");
    EXPECT_EQ(wastePageCaption(WastePage::Trim), "Exterior && Trim");
    EXPECT_EQ(wasteBoxMaxLength(WastePage::FirstFloor), 4);
    EXPECT_EQ(wasteBoxMaxLength(WastePage::FSIT), 0);
}

TEST(WasteEditor, FailedStoreGivesAMessageAndKeepsTheTable)
{
    test::ScratchFolder scratch;
    FormulaAdjustments adjustments;
    // The folder is still empty here, so opening without a stored file must succeed.
    ASSERT_TRUE(openWasteEditor(scratch.folder(), adjustments).ok);
    adjustments.txtWF[5] = "12";
    scratch.folder().faults = test::failNth(FileOp::Write, "qvdata04.tmp", 1);
    WasteEditorOutcome failed = storeWasteEditor(scratch.folder(), adjustments);
    EXPECT_FALSE(failed.ok);
    // Finding the text at position 0 makes this a prefix check; the rest of the message is left
    // open.
    EXPECT_EQ(failed.message.rfind("The formula adjustments were not stored: Unable to write", 0), 0u) << failed.message;
    EXPECT_TRUE(adjustments.Loaded);
    EXPECT_TRUE(scratch.bytes("qvdata04.dat").empty());
    scratch.folder().faults = {};
    // Nothing is typed again before this store, so the value can only come from the table kept
    // after the failure.
    EXPECT_TRUE(storeWasteEditor(scratch.folder(), adjustments).ok);
    // Slot 5 lands at byte 10, which fits two bytes per slot with the low byte first.
    EXPECT_EQ(scratch.bytes("qvdata04.dat")[10], 12);
}

}  // namespace
}  // namespace qv

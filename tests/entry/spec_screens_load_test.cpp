// The Load of the specification screens: from the supplied files, its refusals of damaged
// ones, and the estimate put back into the controls.
#include "entry/screen_paging.h"
#include "entry/spec_screens_load.h"
#include "records/byte_codec.h"
#include "support/refdata_builders.h"
#include "support/screens_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qv {
namespace {

using test::loadShipped;

std::vector<std::string> entriesOf(const SpecScreens& screens, int n) { return screens.list(n).entries; }

TEST(LoadSpecScreens, ShippedFilesGiveEveryLineAndEachPickListOnItsLine)
{
    SpecScreens screens;
    EstimateRecord estimate;
    loadShipped(screens, estimate, test::newEstimateRequest());
    ASSERT_TRUE(screens.loaded());
    // The 94 lines are 40 pick lists, C:00 to C:39, and 54 boxes, T:00 to T:53. Joist boxes have
    // no line of their own; they share the line of a numeric box.
    ASSERT_EQ(screens.specLines().size(), 94u);
    ASSERT_EQ(screens.comboLineMap().size(), 40u);
    for (int n = 0; n < PickListCount; ++n) {
        SCOPED_TRACE("combo1(" + std::to_string(n) + ")");
        // The map is indexed by list number, and the line it names must carry that list's code in
        // turn, so both directions are checked.
        const ComboLineEntry& entry = screens.comboLineMap()[static_cast<std::size_t>(n)];
        EXPECT_EQ(entry.ControlNo, n);
        EXPECT_EQ(screens.specLines()[static_cast<std::size_t>(entry.LineId)].LineControl, lineControlCode('C', n));
    }
    // The file holds the second-floor studs before the second-floor base.
    EXPECT_EQ(screens.comboLineMap()[32].LineId, 68);
    EXPECT_EQ(screens.comboLineMap()[31].LineId, 74);
    EXPECT_EQ(screens.comboLineMap()[0].LineId, 0);
}

// The pick lists in the reverse of their numbers: combo1(0) on the last pick-list line.
TEST(LoadSpecScreens, PickListsInAnyOrderStillGiveEntryNForList_n)
{
    // List n becomes ComboMax - n, so with 39 as the highest number C:00 turns into C:39, C:32
    // into C:07 and C:31 into C:08. A map filled in file order would come out backwards here.
    std::vector<SpecLineRecord> lines = test::shippedSpecLines();
    for (SpecLineRecord& line : lines) {
        if (isPickListLine(line))
            line.LineControl = lineControlCode('C', ComboMax - lineControlNumber(line));
    }
    test::ScratchFolder scratch;
    // The pick-list file stays as supplied, since its entries name a list number and not a line.
    // Only the places of the lists change.
    test::writeScreenFiles(scratch, encodeSpecLineFile(lines), test::shippedReferenceFiles().pickLists);
    SpecScreens screens;
    EstimateRecord estimate;
    ASSERT_TRUE(LoadSpecScreens(scratch.folder(), test::worksheetRequest(), estimate, screens).loaded);
    ASSERT_EQ(screens.comboLineMap().size(), 40u);
    for (int n = 0; n < PickListCount; ++n)
        EXPECT_EQ(screens.comboLineMap()[static_cast<std::size_t>(n)].ControlNo, n);
    // The lines that held C:39, C:32, C:31 and C:00 in the supplied file.
    EXPECT_EQ(screens.comboLineMap()[0].LineId, 89);
    EXPECT_EQ(screens.comboLineMap()[7].LineId, 68);
    EXPECT_EQ(screens.comboLineMap()[8].LineId, 74);
    EXPECT_EQ(screens.comboLineMap()[39].LineId, 0);
    EXPECT_EQ(screens.list(0).top, 960) << "line 89's top";
    EXPECT_EQ(screens.list(39).top, 240) << "line 0's top";
}

TEST(LoadSpecScreens, ControlsStandOnTheirLinesTopsWithTheSecondColumnAt6850)
{
    SpecScreens screens;
    EstimateRecord estimate;
    loadShipped(screens, estimate, test::worksheetRequest());
    for (int k = 0; k < SpecLineCount; ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        // The expected top comes from the loaded record itself, so the label and its control are
        // compared with the file's value and not with a copy of it kept here.
        const int top = screens.specLines()[static_cast<std::size_t>(k)].LineTop;
        EXPECT_EQ(screens.line(k).top, top);
        const SpecControlRef control = screens.controlOfLine(k);
        if (control.array == SpecControl::PickList) {
            EXPECT_EQ(screens.list(control.index).top, top);
            continue;
        }
        const BoxState& box = screens.box(control.index);
        EXPECT_EQ(box.top, top);
        // Only boxes 9 to 13 stand in the second column; the other numeric boxes are in the first,
        // at 5850.
        EXPECT_EQ(box.left, control.index >= 9 && control.index <= 13 ? 6850 : 5850);
    }
    const struct {
        int joist;
        int box;
    } pairs[] = {{0, 26}, {4, 30}, {5, 37}, {9, 41}};
    // The pairing is not one fixed offset: joist boxes 0 and 4 belong to boxes 26 and 30, 26
    // further on, while 5 and 9 belong to 37 and 41, 32 further on.
    for (const auto& pair : pairs) {
        SCOPED_TRACE("joist box " + std::to_string(pair.joist));
        EXPECT_EQ(screens.joistBox(pair.joist).top, screens.box(pair.box).top);
        EXPECT_EQ(screens.joistBox(pair.joist).left, 6850);
        // Goes from the box to its line and back to the joist box, so the two lookups have to
        // agree on the shared line.
        EXPECT_EQ(screens.joistBoxOfLine(screens.lineOf({SpecControl::Box, pair.box})), pair.joist);
    }
}

TEST(LoadSpecScreens, AWorksheetLoadLeavesEveryControlEnabledAndHidden)
{
    SpecScreens screens;
    EstimateRecord estimate;
    // A value is stored first so that the comparison with a default record below proves that the
    // load emptied the estimate.
    estimate.Specs.ExtWallFeet = 120;
    loadShipped(screens, estimate, test::worksheetRequest());
    EXPECT_FALSE(screens.DataEntry);
    EXPECT_EQ(estimate, EstimateRecord{}) << "a worksheet starts from an empty estimate";
    for (int k = 0; k < SpecLineCount; ++k) {
        EXPECT_TRUE(screens.line(k).enabled) << k;
        EXPECT_FALSE(screens.line(k).visible) << k;
    }
    for (int n = 0; n < PickListCount; ++n)
        EXPECT_TRUE(screens.list(n).enabled && !screens.list(n).visible) << n;
    for (int n = 0; n < NumericBoxCount; ++n)
        EXPECT_TRUE(screens.box(n).enabled && !screens.box(n).visible) << n;
    for (int m = 0; m < JoistBoxCount; ++m)
        EXPECT_TRUE(screens.joistBox(m).enabled && !screens.joistBox(m).visible) << m;
    // No screen is shown by a worksheet load, so no page label is written either.
    EXPECT_EQ(screens.PageLabel, "");
}

TEST(LoadSpecScreens, HelpContextIsTheLeadingNumberOfLineHelp)
{
    std::vector<SpecLineRecord> lines = test::shippedSpecLines();
    lines[3].LineHelp = padRight("1234", 35);
    lines[13].LineHelp = std::string(35, ' ');  // T:00
    lines[51].LineHelp = padRight("77 joists", 35);  // T:26 and its joist box
    test::ScratchFolder scratch;
    test::writeScreenFiles(scratch, encodeSpecLineFile(lines), test::shippedReferenceFiles().pickLists);
    SpecScreens screens;
    EstimateRecord estimate;
    ASSERT_TRUE(LoadSpecScreens(scratch.folder(), test::newEstimateRequest(), estimate, screens).loaded);
    EXPECT_EQ(screens.list(3).helpContext, 1234);
    EXPECT_EQ(screens.box(0).helpContext, 0);
    EXPECT_EQ(screens.box(26).helpContext, 77);
    // The joist box has no help text of its own and takes the number of the line it shares with
    // box 26.
    EXPECT_EQ(screens.joistBox(0).helpContext, 77);
    EXPECT_EQ(screens.list(0).helpContext, 1000);
}

TEST(LoadSpecScreens, ListsHoldTheTrimmedEntriesWithDefaultsAndTheForcedPlaces)
{
    // The same files are loaded both ways, because the selection rules differ: a new estimate
    // starts from the marks in the file, while an existing one starts from its stored choices,
    // which are all 0 here.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing estimate, all choices 0" : "new estimate");
        SpecScreens screens;
        EstimateRecord estimate;
        // The plan flags matter for the existing estimate, where they decide the foundation and
        // stories lists. With a one-story slab both lists stay on their marked entry, which is
        // entry 0.
        estimate.CheckFlags = PlanTypeFlags::Slab1Story;
        loadShipped(screens, estimate, existing ? test::existingEstimateRequest() : test::newEstimateRequest());
        EXPECT_EQ(entriesOf(screens, 17), (std::vector<std::string>{"NONE", "DOUBLE", "TRIPLE", "QUADRUPLE", "SINGLE BEAM"}));
        EXPECT_EQ(entriesOf(screens, 13), (std::vector<std::string>{"8 FT. WALLS", "9 FT. WALLS", "10 FT. WALLS"}));
        // A new estimate shows the marks; a stored choice 0 shows none.
        EXPECT_EQ(screens.list(17).selection, existing ? -1 : 2);
        EXPECT_EQ(screens.list(34).selection, existing ? -1 : 4);
        EXPECT_EQ(screens.list(13).selection, 0) << "wall height: first entry";
        EXPECT_EQ(screens.list(15).selection, existing ? 1 : 0) << "finish option: FINISHED unless stored otherwise";
        EXPECT_EQ(screens.list(27).selection, existing ? -1 : 0) << "carport or porch";
        EXPECT_EQ(screens.list(14).selection, existing ? 0 : 1) << "foundation kind: a slab keeps its mark";
        EXPECT_EQ(screens.list(28).selection, existing ? 0 : 1) << "stories: one story keeps its mark";
    }
}

// A small pick-list file: marks and texts the supplied one does not hold.
TEST(LoadSpecScreens, MarksOfASmallListFile)
{
    // Each item holds a list number, a text and a mark, where -1 marks the default. Lists 13 and
    // 15 carry their mark on the second entry and list 27 carries none, yet all three must start
    // on the first. Lists 14 and 28 have a single entry although a new estimate asks for their
    // second.
    test::ScratchFolder scratch;
    test::writeScreenFiles(scratch, test::shippedReferenceFiles().specLines,
                           test::pickListFile({{0, "  #2 SYP  ", 0},
                                               {0, "#2 SPF", -1},
                                               {0, "#1 SYP", -1},
                                               {1, "OSB", 0},
                                               {1, "PLYWOOD", 0},
                                               {13, "8 FT.", 0},
                                               {13, "9 FT.", -1},
                                               {14, "SLAB", 0},
                                               {15, "FINISHED", 0},
                                               {15, "SHELL", -1},
                                               {27, "YES", 0},
                                               {28, "ONE", 0}}));
    SpecScreens screens;
    EstimateRecord estimate;
    ASSERT_TRUE(LoadSpecScreens(scratch.folder(), test::newEstimateRequest(), estimate, screens).loaded);
    // The first text was written with blanks on both sides, so this also checks the trimming; the
    // order is that of the file.
    EXPECT_EQ(entriesOf(screens, 0), (std::vector<std::string>{"#2 SYP", "#2 SPF", "#1 SYP"}));
    EXPECT_EQ(screens.list(0).selection, 2) << "the later of two marks";
    EXPECT_EQ(screens.list(1).selection, -1) << "no mark, no selection";
    EXPECT_EQ(screens.list(13).selection, 0) << "first entry whatever the marks";
    EXPECT_EQ(screens.list(15).selection, 0);
    EXPECT_EQ(screens.list(27).selection, 0);
    EXPECT_EQ(screens.list(14).selection, -1) << "a second entry the list lacks selects nothing";
    EXPECT_EQ(screens.list(28).selection, -1);
    EXPECT_EQ(screens.list(5).selection, -1) << "a list without entries";
}

TEST(LoadSpecScreens, EntriesOfAListOutsideTheScreensAreLeftOutWithOneMessage)
{
    test::ScratchFolder scratch;
    std::vector<PickListItem> items = test::shippedPickItems();
    // The stray entry is put among the four entries of list 0, so a reader that stopped or lost
    // its place there would leave that list short. The second one, with number -1, tests the lower
    // bound.
    items.insert(items.begin() + 3, {40, "STRAY", -1});
    items.push_back({-1, "ANOTHER", 0});
    test::writeScreenFiles(scratch, test::shippedReferenceFiles().specLines, encodePickListEntries(items));
    SpecScreens screens;
    EstimateRecord estimate;
    const SpecScreensLoadResult result = LoadSpecScreens(scratch.folder(), test::newEstimateRequest(), estimate, screens);
    // The load succeeds in spite of the message, so a caller cannot take a message as a sign of
    // failure and has to look at the loaded flag.
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.message,
              "0 QVdata02.idx: 2 entries for a pick list outside 0 to 39 were left out.|Quorvant Help Notice");
    EXPECT_EQ(screens.list(0).entries.size(), 4u) << "list 0 around the stray entry";
    EXPECT_EQ(screens.list(39).entries.back(), "4X10");
}

struct FileDamage {
    // An empty vector stands for a file of 0 bytes, which is not the same as no file: the two give
    // different messages.
    const char* name;
    std::optional<std::vector<std::uint8_t>> specLines;  // none: the file is missing
    std::optional<std::vector<std::uint8_t>> pickLists;
    // Only the start of the message; the ending shared by all refusals is added where the result
    // is compared.
    const char* message;
};

// Damages decoded records and encodes them again, so the file keeps its proper size and only the
// checks on its contents can refuse it.
std::vector<std::uint8_t> specLinesWith(const std::function<void(std::vector<SpecLineRecord>&)>& damage)
{
    std::vector<SpecLineRecord> lines = test::shippedSpecLines();
    damage(lines);
    return encodeSpecLineFile(lines);
}

// Cuts the bytes, or fills them up with blanks, to the given size. The size 8553 is one byte less
// than 94 records of 91, and 8645 is exactly 95 records, so a whole number of records is not
// enough to be accepted.
std::vector<std::uint8_t> resized(std::vector<std::uint8_t> bytes, std::size_t size)
{
    bytes.resize(size, ' ');
    return bytes;
}

TEST(LoadSpecScreens, ADamagedOrMissingFileIsRefusedWithItsMessageAndChangesNothing)
{
    const auto& shipped = test::shippedReferenceFiles();
    const std::string cannot = "; the specification screens cannot be shown.|Quorvant Help Notice";
    const std::vector<FileDamage> cases{
        {"QVdata01.idx missing", std::nullopt, shipped.pickLists, "0 QVdata01.idx is missing"},
        {"a byte short", resized(shipped.specLines, 8553), shipped.pickLists,
         "0 QVdata01.idx is damaged (holds 8553 bytes, not 94 records of 91 (8554))"},
        {"a record long", resized(shipped.specLines, 8645), shipped.pickLists,
         "0 QVdata01.idx is damaged (holds 8645 bytes, not 94 records of 91 (8554))"},
        {"a wrong LineId", specLinesWith([](auto& l) { l[40].LineId = 41; }), shipped.pickLists,
         "0 QVdata01.idx line 40 is damaged (LineId is 41)"},
        {"a code twice", specLinesWith([](auto& l) { l[13].LineControl = "C:00"; }), shipped.pickLists,
         "0 QVdata01.idx is damaged (control C:00 stands on 2 lines, not 1)"},
        {"a code missing", specLinesWith([](auto& l) { l[93].LineControl = "T:54"; }), shipped.pickLists,
         "0 QVdata01.idx is damaged (control T:53 stands on 0 lines, not 1)"},
        {"a code of no control", specLinesWith([](auto& l) { l[5].LineControl = "X:05"; }), shipped.pickLists,
         "0 QVdata01.idx line 5 is damaged (control \"X:05\" is neither C:nn nor T:nn)"},
        {"QVdata02.idx missing", shipped.specLines, std::nullopt, "0 QVdata02.idx is missing"},
        {"QVdata02.idx empty", shipped.specLines, std::vector<std::uint8_t>{}, "0 QVdata02.idx holds no pick-list entry"},
        {"QVdata02.idx one byte short of an entry", shipped.specLines, resized(shipped.pickLists, 27),
         "0 QVdata02.idx holds no pick-list entry"},
    };
    for (const FileDamage& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder scratch;
        if (c.specLines)
            scratch.write(std::string(SpecLineFileName), *c.specLines);
        if (c.pickLists)
            scratch.write(std::string(PickListFileName), *c.pickLists);
        EstimateRecord estimate;
        // The request is for a new estimate, which empties the record when the load succeeds.
        // Values are stored so that a load that emptied it before checking the files would be
        // caught.
        estimate.CustomerNumber = 12;
        estimate.Specs.HeatedArea = 1460;
        const EstimateRecord before = estimate;
        SpecScreens screens;
        int viewCalls = 0;
        // Set before the load so that any notification raised during the refused load is counted.
        screens.onChanged = [&] { ++viewCalls; };

        const SpecScreensLoadResult result = LoadSpecScreens(scratch.folder(), test::newEstimateRequest(), estimate, screens);
        EXPECT_FALSE(result.loaded);
        EXPECT_EQ(result.message, c.message + cannot);
        EXPECT_FALSE(screens.loaded());
        EXPECT_EQ(viewCalls, 0) << "nothing changed to show";
        EXPECT_EQ(estimate, before);
        // Opening a missing file must not leave an empty one behind; the bytes and the number of
        // files are compared below for the same reason.
        EXPECT_EQ(scratch.has(std::string(SpecLineFileName)), c.specLines.has_value()) << "never created";
        EXPECT_EQ(scratch.has(std::string(PickListFileName)), c.pickLists.has_value()) << "never created";
        if (c.specLines) {
            EXPECT_EQ(scratch.bytes(std::string(SpecLineFileName)), *c.specLines);
        }
        if (c.pickLists) {
            EXPECT_EQ(scratch.bytes(std::string(PickListFileName)), *c.pickLists);
        }
        EXPECT_EQ(scratch.fileNames().size(), (c.specLines ? 1u : 0u) + (c.pickLists ? 1u : 0u));
    }
}

TEST(LoadSpecScreens, APartialEntryAtTheEndIsDropped)
{
    test::ScratchFolder scratch;
    std::vector<std::uint8_t> lists = test::shippedReferenceFiles().pickLists;
    // Three bytes are fewer than the 28 of an entry. They are ignored without a message, unlike a
    // whole entry with a list number out of range, which is counted and reported.
    lists.insert(lists.end(), {39, 0, 'X'});
    test::writeScreenFiles(scratch, test::shippedReferenceFiles().specLines, lists);
    SpecScreens screens;
    EstimateRecord estimate;
    const SpecScreensLoadResult result = LoadSpecScreens(scratch.folder(), test::newEstimateRequest(), estimate, screens);
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(screens.list(39).entries.back(), "4X10");
}

// Byte positions past 32767: every entry of a long file reaches its list.
TEST(LoadSpecScreens, AFileOfMoreThan1170EntriesIsReadWhole)
{
    // The 1200 added entries alone take 33600 bytes, so "LAST" begins beyond position 32767 even
    // without the supplied ones before it. A position kept in 16 signed bits would not reach it.
    std::vector<PickListItem> items = test::shippedPickItems();
    for (int e = 0; e < 1200; ++e)
        items.push_back({5, "EXTRA " + std::to_string(e), 0});
    items.push_back({39, "LAST", -1});
    ASSERT_GT(items.size(), PickListItem::MaxEntries);
    test::ScratchFolder scratch;
    test::writeScreenFiles(scratch, test::shippedReferenceFiles().specLines, encodePickListEntries(items));
    SpecScreens screens;
    EstimateRecord estimate;
    const SpecScreensLoadResult result = LoadSpecScreens(scratch.folder(), test::newEstimateRequest(), estimate, screens);
    ASSERT_TRUE(result.loaded);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(screens.list(5).entries.size(), 4u + 1200u);
    EXPECT_EQ(screens.list(5).entries.back(), "EXTRA 1199");
    EXPECT_EQ(screens.list(39).entries, (std::vector<std::string>{"4X8", "4X9", "4X10", "LAST"}));
    // List 39 holds three supplied entries, so "LAST" is at place 3, counted from 0. Its selection
    // proves that the mark is read there as well as the text.
    EXPECT_EQ(screens.list(39).selection, 3) << "the mark of the last entry in the file";
}

TEST(LoadSpecScreens, StartsDataEntryOnTheFirstScreen)
{
    struct Case {
        const char* name;
        std::string estMenuTag;
        std::string changeMark;
        bool print;
        bool cleared;
    };
    // Two decisions are separated here. The estimate is kept only for the exact tag "Existing",
    // with or without a change mark. Print needs that tag in any case and no change mark, so
    // "EXISTING" enables Print although the estimate is emptied.
    const Case cases[] = {
        {"new estimate", "New", "", false, true},
        {"no flow", "", "", false, true},
        {"stored estimate", "Existing", "", true, false},
        {"stored, plan type changed", "Existing", "CHANGE", false, false},
        // Only the exact Tag keeps the estimate; Print compares it upper-cased.
        {"Tag in capitals", "EXISTING", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecScreens screens;
        EstimateRecord estimate;
        estimate.Specs.ExtWallFeet = 150;
        SpecScreensLoadRequest request = test::newEstimateRequest();
        request.estMenuTag = c.estMenuTag;
        request.changeMark = c.changeMark;
        loadShipped(screens, estimate, request);
        EXPECT_TRUE(screens.DataEntry);
        EXPECT_EQ(screens.PageLabel, "Screen  1 Of  11");
        // The screen number counts from 0, while the label above counts from 1.
        EXPECT_EQ(screens.CurrentScreen, 0);
        EXPECT_TRUE(screens.NextEnabled);
        EXPECT_FALSE(screens.PrevEnabled);
        EXPECT_EQ(screens.PrintEnabled, c.print);
        // For a stored estimate the load itself writes "150" into box 0, and that must not count
        // as a change made by the user.
        EXPECT_EQ(screens.ChangeMarker, "");
        EXPECT_EQ(screens.ScreenShown, 0);
        EXPECT_EQ(estimate.Specs.ExtWallFeet, c.cleared ? 0 : 150);
        EXPECT_EQ(screens.box(0).text, c.cleared ? "" : "150");
        for (int k = 0; k < SpecLineCount; ++k)
            EXPECT_EQ(screens.line(k).visible, k <= 6) << "line " << k;
    }
}

TEST(LoadSpecScreens, CaptionPutsTheNameAtColumn2AndThePlanAtColumn52)
{
    // The blanks around both values are trimmed first. The heading takes 16 columns and "SMITH" 5,
    // so 30 blanks lead up to column 52; the 11 characters of the plan end at column 62, and 18
    // blanks fill the line to 80.
    const std::string smith = SpecScreensCaption("  SMITH ", " A-100");
    EXPECT_EQ(smith, " Customer Name: SMITH" + std::string(30, ' ') + "Plan: A-100" + std::string(18, ' '));
    // 35 letters are the longest name shown whole: after the 16 columns of the heading they end at
    // column 51, just before the plan.
    const std::string name35(35, 'N');
    const std::string full = SpecScreensCaption(name35, "A-100");
    EXPECT_EQ(full.substr(0, 51), " Customer Name: " + name35);
    EXPECT_EQ(full.substr(51, 11), "Plan: A-100");
    // The caption is always 80 characters wide. In the next case only 23 of the 40 letters of the
    // plan fit, since its heading ends at column 57.
    EXPECT_EQ(full.size(), 80u);
    // A longer name runs under the plan, which still stands at column 52.
    EXPECT_EQ(SpecScreensCaption(std::string(60, 'L'), std::string(40, 'P')).substr(49),
              "LLPlan: " + std::string(23, 'P'));

    SpecScreens screens;
    EstimateRecord estimate;
    loadShipped(screens, estimate, test::newEstimateRequest());
    EXPECT_EQ(screens.Caption, smith);
}

// ---- The estimate put back ----

struct StoredCase {
    const char* name;
    // Fills an empty estimate before the load, which reads it to choose the selections.
    std::function<void(EstimateRecord&)> store;
    int list;
    // Counted from 0, with -1 for no selection, whereas a stored choice counts from 1: choice 3 is
    // selection 2.
    int selection;
};

TEST(LoadSpecScreens, AStoredEstimateSelectsItsChoices)
{
    namespace F = PlanTypeFlags;
    const auto slab = [](EstimateRecord& e) { e.CheckFlags = F::Slab1Story; };
    // Most lists select the stored choice less one and nothing when it is out of range. Wall
    // height falls back to its first entry instead, so 0 and 4 both give 0. The finish option
    // compares the exact capitals, and any other text, even "Finished" or none at all, selects the
    // second entry.
    const std::vector<StoredCase> cases{
        {"choice 3", [](auto& e) { e.Specs.StudTypeNo = 3; }, 3, 2},
        {"choice 0", [](auto& e) { e.Specs.StudTypeNo = 0; }, 3, -1},
        {"choice past the list", [](auto& e) { e.Specs.MajorGirderNo = 6; }, 17, -1},
        {"choice -3", [](auto& e) { e.Specs.MajorGirderNo = -3; }, 17, -1},
        {"last choice", [](auto& e) { e.Specs.MajorGirderNo = 5; }, 17, 4},
        {"wall height 0", [](auto& e) { e.Specs.WallHeightNo = 0; }, 13, 0},
        {"wall height 1", [](auto& e) { e.Specs.WallHeightNo = 1; }, 13, 0},
        {"wall height 2", [](auto& e) { e.Specs.WallHeightNo = 2; }, 13, 1},
        {"wall height 3 (10 ft)", [](auto& e) { e.Specs.WallHeightNo = 3; }, 13, 2},
        {"wall height 4", [](auto& e) { e.Specs.WallHeightNo = 4; }, 13, 0},
        {"finished", [](auto& e) { e.Specs.FinishOption = padRight("FINISHED", 20); }, 15, 0},
        {"finished in other case", [](auto& e) { e.Specs.FinishOption = padRight("Finished", 20); }, 15, 1},
        {"shell only", [](auto& e) { e.Specs.FinishOption = padRight("SHELL ONLY", 20); }, 15, 1},
        {"finish never stored", [](auto&) {}, 15, 1},
        {"slab: foundation at its mark",
         [&](auto& e) {
             // The flags decide, not the stored number: choice 2 would be entry 1, but a slab
             // stays on the marked entry 0. The crawl-space row with a stored 1 shows the reverse.
             slab(e);
             e.Specs.CrawlSpaceNo = 2;
         },
         14, 0},
        {"crawl space: second entry", [](auto& e) { e.CheckFlags = F::Crawl1Story; }, 14, 1},
        {"crawl space, stored 1", [](auto& e) {
             e.CheckFlags = F::Crawl2Story;
             e.Specs.CrawlSpaceNo = 1;
         }, 14, 1},
        {"one story: stories at its mark", [](auto& e) {
             // The same holds for the stories: the stored 2 is passed over because the flags say
             // one story.
             e.CheckFlags = F::Crawl1Story;
             e.Specs.Stories = 2;
         }, 28, 0},
        {"two story", [](auto& e) { e.CheckFlags = F::Slab2Story; }, 28, 1},
        {"carport or porch 2", [](auto& e) { e.Specs.CarportPorchNo = 2; }, 27, 1},
        {"carport or porch 0", [](auto& e) { e.Specs.CarportPorchNo = 0; }, 27, -1},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        EstimateRecord estimate;
        c.store(estimate);
        SpecScreens screens;
        loadShipped(screens, estimate, test::existingEstimateRequest());
        EXPECT_EQ(screens.list(c.list).selection, c.selection);
    }
}

// Lists shorter than a stored estimate needs: a place the list lacks selects nothing.
TEST(LoadSpecScreens, AStoredEstimateOnShortListsSelectsOnlyEntriesTheyHold)
{
    namespace F = PlanTypeFlags;
    // List 13 holds a single entry, list 14 has two without a mark, and list 28 has none at all,
    // so each rule meets a list that cannot give it what it asks for.
    const std::vector<std::uint8_t> shortLists = test::pickListFile({{13, "8 FT.", 0},
                                                                     {14, "SLAB", 0},
                                                                     {14, "CRAWL", 0},
                                                                     {15, "FINISHED", 0},
                                                                     {17, "NONE", 0},
                                                                     {17, "DOUBLE", -1}});
    // Wall height is the exception: a missing second entry falls back to the first, while a
    // missing second finish option or third girder selects nothing. A slab looks for a mark, so it
    // finds nothing in list 14 although the list has entries.
    const std::vector<StoredCase> cases{
        {"slab plan, foundation list without a mark", [](auto& e) { e.CheckFlags = F::Slab1Story; }, 14, -1},
        {"crawl plan", [](auto& e) { e.CheckFlags = F::Crawl1Story; }, 14, 1},
        {"wall height 2 on a list of one", [](auto& e) { e.Specs.WallHeightNo = 2; }, 13, 0},
        {"not finished on a list of one",
         [](auto& e) { e.Specs.FinishOption = padRight("SHELL ONLY", 20); }, 15, -1},
        {"finished", [](auto& e) { e.Specs.FinishOption = padRight("FINISHED", 20); }, 15, 0},
        {"girder choice 3 of 2", [](auto& e) { e.Specs.MajorGirderNo = 3; }, 17, -1},
        {"girder choice 2", [](auto& e) { e.Specs.MajorGirderNo = 2; }, 17, 1},
        {"stories on an empty list", [](auto& e) { e.CheckFlags = F::Slab2Story; }, 28, -1},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder scratch;
        test::writeScreenFiles(scratch, test::shippedReferenceFiles().specLines, shortLists);
        EstimateRecord estimate;
        c.store(estimate);
        SpecScreens screens;
        ASSERT_TRUE(LoadSpecScreens(scratch.folder(), test::existingEstimateRequest(), estimate, screens).loaded);
        EXPECT_EQ(screens.list(c.list).selection, c.selection);
    }
}

TEST(LoadSpecScreens, AStoredEstimateShowsEveryNumberAsIntText)
{
    EstimateRecord estimate;
    estimate.Specs.ExtWallFeet = 188;
    // The five lengths go to boxes 4 to 8 in order. They include a zero, a negative and both ends
    // of the 16-bit range, since a stored number is shown as it is, without the limits applied
    // when a box is left.
    estimate.Specs.GirderFeet = {16, 0, -24, 32767, -32768};
    estimate.Specs.ExtraBaseFeet2 = 12;
    // The fifth length of the second group belongs to joist box 9, as that group starts at joist
    // box 5.
    estimate.Specs.JoistLength2 = {0, 0, 0, 0, 18};
    estimate.Specs.CarportPorchArea = 320;
    estimate.Specs.PorchOnlyArea = 128;
    SpecScreens screens;
    loadShipped(screens, estimate, test::existingEstimateRequest());
    EXPECT_EQ(screens.box(0).text, "188");
    EXPECT_EQ(screens.box(1).text, "0") << "a stored 0 shows as 0";
    EXPECT_EQ(screens.box(4).text, "16");
    EXPECT_EQ(screens.box(6).text, "-24");
    EXPECT_EQ(screens.box(7).text, "32767");
    EXPECT_EQ(screens.box(8).text, "-32768");
    EXPECT_EQ(screens.box(53).text, "12");
    EXPECT_EQ(screens.joistBox(9).text, "18");
    EXPECT_EQ(screens.joistBox(0).text, "0");
    EXPECT_EQ(screens.box(36).text, "320");
    // The porch-only area has no box text of its own here; it travels in the Tag of box 36, beside
    // the combined area in its text.
    EXPECT_EQ(screens.box(36).tag, "128");
    EXPECT_EQ(screens.box(35).tag, "") << "only box 36 carries a Tag";

    SpecScreens fresh;
    // A copy is used because a new-estimate load empties the record it is given. It starts with
    // the same numbers, so boxes left blank show that none of them got through.
    EstimateRecord newEstimate = estimate;
    loadShipped(fresh, newEstimate, test::newEstimateRequest());
    EXPECT_EQ(fresh.box(0).text, "") << "a new estimate writes no box";
    EXPECT_EQ(fresh.box(36).tag, "");
}

TEST(LoadSpecScreens, AnUnloadEmptiesTheStateAndKeepsTheHandlers)
{
    SpecScreens screens;
    test::HandlerLog log;
    log.install(screens);
    EstimateRecord estimate;
    loadShipped(screens, estimate, test::newEstimateRequest());
    // Set by hand so that the empty marker after the unload is a real change and not merely what
    // the load left.
    screens.ChangeMarker = "M";
    UnloadSpecScreens(screens);
    EXPECT_FALSE(screens.loaded());
    EXPECT_TRUE(screens.specLines().empty());
    EXPECT_EQ(screens.ChangeMarker, "");
    EXPECT_TRUE(screens.list(3).entries.empty());
    // Emptied after the unload, so that only calls raised by the second load are counted. The
    // handlers are not installed again, which is why a call proves that they survived.
    log.calls.clear();
    loadShipped(screens, estimate, test::newEstimateRequest());
    EXPECT_FALSE(log.calls.empty()) << "the reload raises the handlers again";
}

}  // namespace
}  // namespace qv

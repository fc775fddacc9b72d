/*
 * Turns the two data files and an estimate record into filled screen controls, in two phases:
 * everything is read and checked into local storage first, and the screens change only once both
 * files have passed. The fill then runs in a fixed order, stored box values, list entries with
 * their marked defaults, fixed choices and stored choices, so a later step overrides an earlier
 * one. The setters may run handlers at once, so the whole change sits in one batch and the view is
 * called after it ends. A worksheet load stops after the fill; data entry goes on to show the
 * first screen.
 */
#include "entry/spec_screens_load.h"

#include "base/text_rules.h"
#include "entry/screen_paging.h"
#include "records/byte_codec.h"
#include "refdata/pick_list_file.h"

#include <algorithm>

namespace qv {

namespace {

// Lists the Load selects by place whatever their marks, and the Part's modes.
constexpr int WallHeightList = 13;
constexpr int FoundationKindList = 14;
constexpr int FinishOptionList = 15;
constexpr int CarportPorchList = 27;
constexpr int StoriesList = 28;

std::string message(std::string_view text, const SpecScreensLoadRequest& request)
{
    return "0 " + std::string(text) + "|" + request.messageTitle;
}

std::string unusable(std::string_view file, std::string_view why)
{
    return std::string(file) + " " + std::string(why) + "; the specification screens cannot be shown.";
}

// An empty refusal is the sign of success; the lines and items count only then.
struct ReadFiles {
    std::vector<SpecLineRecord> lines;
    std::vector<PickListItem> items;  // those with a list number 0 to 39
    int skipped = 0;
    std::string refusal;
};

ReadFiles readFiles(const DataFolder& folder)
{
    ReadFiles files;
    std::vector<std::uint8_t> bytes;
    if (!folder.exists(SpecLineFileName)) {
        files.refusal = unusable(SpecLineFileName, "is missing");
        return files;
    }
    if (FileStatus status = folder.readAll(SpecLineFileName, bytes); !status) {
        files.refusal = status.describe() + "; the specification screens cannot be shown.";
        return files;
    }
    // The structure must pass before the bytes are decoded; only the first problem found is
    // reported.
    const std::vector<SpecLineProblem> problems = checkSpecLineStructure(bytes);
    if (!problems.empty()) {
        const SpecLineProblem& first = problems.front();
        // A negative line number marks a problem tied to no single line, so the text then names
        // the file alone.
        const std::string where = first.line < 0 ? "" : " line " + std::to_string(first.line);
        files.refusal = unusable(std::string(SpecLineFileName) + where, "is damaged (" + first.what + ")");
        return files;
    }
    files.lines = decodeSpecLineFile(bytes);

    if (!folder.exists(PickListFileName)) {
        files.refusal = unusable(PickListFileName, "is missing");
        return files;
    }
    if (FileStatus status = folder.readAll(PickListFileName, bytes); !status) {
        files.refusal = status.describe() + "; the specification screens cannot be shown.";
        return files;
    }
    if (bytes.size() < PickListItem::Size) {
        files.refusal = unusable(PickListFileName, "holds no pick-list entry");
        return files;
    }
    // The list number later indexes the pick lists, so entries outside their range are dropped and
    // counted here rather than refused.
    for (PickListItem& item : decodePickListFile(bytes)) {
        if (item.ListNo < 0 || item.ListNo > ComboMax)
            ++files.skipped;
        else
            files.items.push_back(std::move(item));
    }
    return files;
}

// Step 5 of the fill: the list's place from the stored estimate.
void selectStoredChoice(SpecScreens& screens, int n, const EstimateRecord& estimate)
{
    const EstimateSpecs& specs = estimate.Specs;
    const int count = static_cast<int>(screens.list(n).entries.size());
    switch (n) {
    case WallHeightList:
        // Any stored height the list holds; 0 or one past the list keeps the first entry.
        if (specs.WallHeightNo >= 1 && specs.WallHeightNo <= count)
            screens.setSelection(n, specs.WallHeightNo - 1);
        return;
    case FoundationKindList:
        // The stored choice is never read back: the plan type decides.
        if (!hasPlanFlag(estimate.CheckFlags, PlanTypeFlags::SlabMask))
            screens.setSelection(n, 1);
        return;
    case FinishOptionList:
        screens.setSelection(n, trimBlanks(specs.FinishOption) == "FINISHED" ? 0 : 1);
        return;
    case StoriesList:
        if (!hasPlanFlag(estimate.CheckFlags, PlanTypeFlags::OneStoryMask))
            screens.setSelection(n, 1);
        return;
    default:
        // Stored numbers count from 1: a stored 3 selects index 2, while 0 gives -1 and clears
        // even a marked default. A number past the list's end also selects nothing.
        screens.setSelection(n, specs.*PickListFieldTable[static_cast<std::size_t>(n)].number - 1);
        return;
    }
}

void fillScreens(SpecScreens& screens, bool newEstimate, const EstimateRecord& stored,
                 const std::vector<PickListItem>& items)
{
    // The Part reads a private copy: a handler writing the estimate changes nothing here.
    const EstimateRecord estimate = stored;
    // A new estimate leaves the boxes as empty as the reset made them.
    if (!newEstimate) {
        for (int n = 0; n < NumericBoxCount; ++n)
            screens.setBoxText(n, IntText(boxValue(estimate.Specs, NumericBoxFieldTable[static_cast<std::size_t>(n)])));
        for (int m = 0; m < JoistBoxCount; ++m)
            screens.setJoistText(m, IntText(boxValue(estimate.Specs, JoistBoxFieldTable[static_cast<std::size_t>(m)])));
        screens.setBoxTag(PorchAreaBox, IntText(boxValue(estimate.Specs, PorchAreaTagField)));
    }
    for (const PickListItem& item : items) {
        screens.appendEntry(item.ListNo, trimBlanks(item.ItemText));
        // The index is that of the entry just appended, so when several entries of one list are
        // marked, the last one wins.
        if (item.IsDefault == -1)
            screens.setSelection(item.ListNo, static_cast<int>(screens.list(item.ListNo).entries.size()) - 1);
    }
    // This must follow the appending: index 0 in a list still empty would select nothing.
    for (const int n : {WallHeightList, FinishOptionList, CarportPorchList})
        screens.setSelection(n, 0);
    if (newEstimate) {
        screens.setSelection(FoundationKindList, 1);
        screens.setSelection(StoriesList, 1);
        return;
    }
    for (int n = 0; n < PickListCount; ++n)
        selectStoredChoice(screens, n, estimate);
}

}  // namespace

std::string SpecScreensCaption(std::string_view customerName, std::string_view planNumber)
{
    std::string caption(80, ' ');
    // Columns count from 1. Each replacement is as long as the text it covers and is cut at the
    // end, so the caption stays 80 wide.
    const auto overwrite = [&caption](std::size_t column, const std::string& text) {
        const std::size_t at = column - 1;
        caption.replace(at, std::min(text.size(), caption.size() - at), text.substr(0, caption.size() - at));
    };
    overwrite(2, "Customer Name: " + trimBlanks(customerName));
    // Written second, so it covers an overlong name: the name starts in column 17 and keeps 35
    // characters, and the plan, from column 58, keeps 23.
    overwrite(52, "Plan: " + trimBlanks(planNumber));
    return caption;
}

SpecScreensLoadResult LoadSpecScreens(const DataFolder& folder, const SpecScreensLoadRequest& request,
                                      EstimateRecord& currentEstimate, SpecScreens& screens)
{
    SpecScreensLoadResult result;
    ReadFiles files = readFiles(folder);
    if (!files.refusal.empty()) {
        result.message = message(files.refusal, request);
        return result;
    }

    SpecScreens::Batch batch(screens);
    // Clears the plain fields too, so nothing from an earlier load, such as a disabled button,
    // carries over.
    UnloadSpecScreens(screens);
    screens.resetLines(std::move(files.lines));
    const bool existing = request.estMenuTag == "Existing";
    // The caller's own record is cleared, not just the copy that fills the controls.
    if (!existing)
        currentEstimate = EstimateRecord{};
    fillScreens(screens, !existing, currentEstimate, files.items);
    // Set only after the fill, so handlers run by the fill still find loaded() false.
    screens.setLoaded(true);
    result.loaded = true;
    // Left-out entries do not fail the load; the message travels with a loaded result.
    if (files.skipped > 0) {
        const bool one = files.skipped == 1;
        result.message = message(std::string(PickListFileName) + ": " + std::to_string(files.skipped) +
                                     (one ? " entry" : " entries") + " for a pick list outside 0 to 39 " +
                                     (one ? "was" : "were") + " left out.",
                                 request);
    }
    // Leaves DataEntry false and the caption empty, as the unload set them.
    if (request.printMenuTag == "Worksheet")
        return result;

    screens.DataEntry = true;
    ShowScreen(screens, 0);
    screens.PageLabel = "Screen " + signedNumberText(screens.CurrentScreen + 1) + " Of " + signedNumberText(screens.LastScreen + 1);
    screens.PrevEnabled = false;
    if (upperLatin1(request.estMenuTag) != "EXISTING" || request.changeMark == "CHANGE")
        screens.PrintEnabled = false;
    screens.Caption = SpecScreensCaption(request.customerName, request.planNumber);
    return result;
}

void UnloadSpecScreens(SpecScreens& screens)
{
    SpecScreens::Batch batch(screens);
    screens.resetLines({});
    screens.setLoaded(false);
    // Assigns only the base part. Replacing the whole object would also lose the handlers, the
    // view hook and the depth count of the batches still open.
    static_cast<SpecScreensFrame&>(screens) = SpecScreensFrame{};
}

}  // namespace qv

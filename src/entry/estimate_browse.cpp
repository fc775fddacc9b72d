/*
 * Moves the checklist over the stored estimates: it opens the files, steps, searches and deletes,
 * and copies the header of the estimate it lands on into ChecklistState. The shared cursor is
 * EstIxPos, a byte position in the index that starts at 1; a search only sets it and then has
 * showEstimateAt read and show what lies there. Each search leaves find mode before it looks, so a
 * miss or a failed read also ends in the normal mode. The steps rely on loadChecklist having
 * opened the estimate files first.
 */
#include "entry/estimate_browse.h"

#include "base/text_rules.h"
#include "records/byte_codec.h"
#include "records/estimate_index.h"

#include <vector>

namespace qv {

namespace {

void show(ChecklistContext& context, std::string message)
{
    if (context.showMessage)
        context.showMessage(message);
}

void showFailure(ChecklistContext& context, const FileStatus& status)
{
    show(context, notice(status.describe(), context.settings.MessageTitle));
}

// Undoes enterFindMode for the same six buttons. cmdCancel is in neither list, because it has to
// stay usable as the way out of find mode.
void leaveFindMode(ChecklistState& state)
{
    state.frachklistTag.clear();
    state.EntryMask = EntryMaskStored;
    for (ChecklistButton* button : {&state.cmdFind, &state.cmdDelete, &state.cmdnext, &state.cmdchange,
                                    &state.Cmdprev, &state.cmdOk})
        button->enabled = true;
}

// The keys of estimate.ix in one read.
FileStatus readKeys(const EstimateFileState& estimates, std::vector<std::string>& keys)
{
    // The buffer is sized from the entry count, so the single read covers exactly the whole
    // entries. File positions count from 1, hence the read at 1.
    const std::int32_t count = EstimateEntryCount(estimates);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * EstimateIndexEntrySize);
    if (auto status = estimates.EstIxFile.read(1, bytes); !status)
        return status;
    keys.clear();
    for (std::int32_t n = 0; n < count; ++n)
        keys.push_back(decodeEstimateIndexEntry(ConstBytes(bytes).subspan(
                                                    static_cast<std::size_t>(n) * EstimateIndexEntrySize,
                                                    EstimateIndexEntrySize))
                           .EstimateKey);
    return {};
}

// The first entry whose key passes, as its byte position; 0 for none.
template <typename Matches>
std::int32_t firstEntryWhere(ChecklistContext& context, Matches matches, bool& failed)
{
    // Position 0 can stand for "none" because real positions start at 1. A failed read returns 0
    // too, so failed tells the two apart: its message has already been shown and the caller must
    // not add a "not found".
    std::vector<std::string> keys;
    failed = false;
    if (auto status = readKeys(context.estimates, keys); !status) {
        showFailure(context, status);
        failed = true;
        return 0;
    }
    // Turns an entry number into a file position: entry 0 lies at byte 1, entry 2 at 2 *
    // EstimateIndexEntrySize + 1. The first match in index order wins.
    for (std::size_t n = 0; n < keys.size(); ++n)
        if (matches(keys[n]))
            return static_cast<std::int32_t>(n * EstimateIndexEntrySize + 1);
    return 0;
}

void notFound(ChecklistContext& context, const std::string& probe)
{
    show(context, notice("End of file, Find unable to locate " + messageSafeText(probe), context.settings.MessageTitle));
}

// A search's end: the estimate at EstIxPos shown, the focus on Next.
void endSearch(ChecklistContext& context)
{
    // Direction 0 reads at EstIxPos without stepping. After a search that found nothing EstIxPos
    // is unchanged, so the former estimate is read again and refills the boxes that enterFindMode
    // emptied.
    showEstimateAt(context, 0);
    context.checklist.focusRequest = "cmdnext";
}

void findByName(ChecklistContext& context, const std::string& text)
{
    CustomerFileState& customers = context.customers;
    // SearchText belongs to the shared customer state and is set for this one FindCustomer call;
    // it is cleared right after, whatever the result.
    customers.SearchText = upperLatin1(text);
    leaveFindMode(context.checklist);
    const CustomerResult result = FindCustomer(customers, 0, context.settings, context.showMessage);
    customers.SearchText.clear();
    if (!result.status)
        showFailure(context, result.status);
    else if (customers.CustFound == -1) {
        // The customer's first estimate, or the next customer's when it has none.
        const std::string probe = EstimateKeyPrefix(customers.CurrentCustomer.CustNumber) + std::string(15, ' ');
        // The probe is the customer's key prefix followed by 15 blanks, and the test is strictly
        // greater: a key equal to the probe is passed over. If no key is greater, EstIxPos keeps
        // its value.
        bool failed = false;
        const std::int32_t position =
            firstEntryWhere(context, [&](const std::string& key) { return estimateKeyLess(probe, key); }, failed);
        if (position > 0)
            context.estimates.EstIxPos = position;
    }
    endSearch(context);
}

void findByNumber(ChecklistContext& context, const std::string& text)
{
    leaveFindMode(context.checklist);
    // Right-aligns the number to the width of the key prefix by padding in front and keeping the
    // tail. Were the prefix 6 characters wide, "42" would become four blanks and "42", and
    // "1234567" would be cut to "234567".
    const std::string padded = std::string(EstimateKeyPrefixSize, ' ') + text;
    const std::string probe = padded.substr(padded.size() - EstimateKeyPrefixSize);
    bool failed = false;
    const std::int32_t position =
        firstEntryWhere(context, [&](const std::string& key) { return key.compare(0, probe.size(), probe) == 0; },
                        failed);
    // "Not found" is said only when the index could be read; a failed read has shown its own
    // message.
    if (position > 0)
        context.estimates.EstIxPos = position;
    else if (!failed)
        notFound(context, probe);
    endSearch(context);
}

void findByPlan(ChecklistContext& context, const std::string& text)
{
    leaveFindMode(context.checklist);
    const std::string probe = upperLatin1(text);
    bool failed = false;
    const std::int32_t position = firstEntryWhere(
        context,
        [&](const std::string& key) {
            // Looks only at the part of the key behind the customer prefix and accepts the text
            // anywhere in it, in either case: "12a" finds a plan "X12A". Each key must be at least
            // as long as the prefix, or substr throws.
            return upperLatin1(std::string_view(key).substr(EstimateKeyPrefixSize)).find(probe) != std::string::npos;
        },
        failed);
    if (position > 0)
        context.estimates.EstIxPos = position;
    else if (!failed)
        notFound(context, probe);
    endSearch(context);
}

// The end shared by Cancel outside find mode and by failures that leave no estimate to show.
// Besides hiding the checklist and closing the files it sets SkipEstimateSave to -1, which a
// failed open in loadChecklist does not.
ChecklistEnd endAsCancel(ChecklistContext& context)
{
    context.checklist.hidden = true;
    context.SkipEstimateSave = -1;
    closeChecklistFiles(context);
    return ChecklistEnd::Hidden;
}

}  // namespace

ChecklistEnd loadChecklist(ChecklistContext& context)
{
    if (auto status = OpenEstimateFiles(context.folder, context.settings, context.estimates); !status) {
        showFailure(context, status);
        context.checklist.hidden = true;
        closeChecklistFiles(context);
        return ChecklistEnd::Hidden;
    }
    return reloadChecklist(context);
}

ChecklistEnd reloadChecklist(ChecklistContext& context)
{
    applyLoadMode(context.checklist, context.pctEstMenuTag);
    // Under any other tag no estimate is read: applyLoadMode alone has prepared the state, and the
    // checklist stays.
    if (context.pctEstMenuTag != "LOADing" && context.pctEstMenuTag != "Existing")
        return ChecklistEnd::Stays;
    EstimateFileState& estimates = context.estimates;
    estimates.EstIxPos = 1;
    // Fewer than 2 bytes counts as an index without entries. The test must come before the read,
    // which would find nothing at position 1.
    if (estimates.EstIxFile.length() < 2) {
        context.checklist.hidden = true;
        return ChecklistEnd::Hidden;
    }
    FileStatus status = ReadEstimateEntry(estimates);
    EstimateHeader header;
    // Runs only after a good read, so the one test below handles a failure of either call.
    if (status)
        status = ShowEstimateHeader(estimates.CurrentEstimate, context.customers, context.settings, header);
    if (!status) {
        showFailure(context, status);
        return endAsCancel(context);
    }
    showHeaderTexts(context.checklist, header);
    if (context.headerShown)
        context.headerShown(header);
    return ChecklistEnd::Stays;
}

void showEstimateAt(ChecklistContext& context, int direction)
{
    const EstimateResult stepped = StepEstimate(context.estimates, direction, context.settings, context.showMessage);
    if (!stepped.status) {
        showFailure(context, stepped.status);
        return;
    }
    // The step succeeded but there is nothing new to show; the state keeps the estimate it has.
    if (!stepped.shown)
        return;
    EstimateHeader header;
    // A failure here is reported but does not end the step, unlike in reloadChecklist: the texts
    // are then set from what header holds by that time.
    if (auto status = ShowEstimateHeader(context.estimates.CurrentEstimate, context.customers, context.settings, header);
        !status)
        showFailure(context, status);
    showHeaderTexts(context.checklist, header);
    if (context.headerShown)
        context.headerShown(header);
}

void nextEstimate(ChecklistContext& context)
{
    context.customers.SearchText.clear();
    showEstimateAt(context, +1);
    context.checklist.cmdchangeTag.clear();
}

void previousEstimate(ChecklistContext& context)
{
    context.customers.SearchText.clear();
    showEstimateAt(context, -1);
    context.checklist.cmdchangeTag.clear();
}

void enterFindMode(ChecklistContext& context)
{
    ChecklistState& state = context.checklist;
    state.frachklistTag = FindModeTag;
    // The boxes are emptied so that leaving one untouched finds no text in it and starts no
    // search. txtdate is not searched and keeps its text.
    state.txtCustName.clear();
    state.txtcustnum.clear();
    state.txtPlanNbr.clear();
    state.EntryMask = EntryMaskFind;
    state.focusRequest = "txtCustName";
    for (ChecklistButton* button : {&state.cmdFind, &state.cmdDelete, &state.cmdnext, &state.Cmdprev,
                                    &state.cmdOk, &state.cmdchange})
        button->enabled = false;
}

void leaveHeaderBox(ChecklistContext& context, HeaderBox box)
{
    // A search leaves find mode itself, so when the focus then moves on to Next, this test keeps a
    // second search from starting.
    if (!inFindMode(context.checklist))
        return;
    const ChecklistState& state = context.checklist;
    switch (box) {
    case HeaderBox::txtCustName:
        if (const std::string text = trimBlanks(state.txtCustName); !text.empty())
            findByName(context, text);
        return;
    case HeaderBox::txtcustnum:
        if (const std::string text = trimBlanks(state.txtcustnum); !text.empty())
            findByNumber(context, text);
        return;
    case HeaderBox::txtPlanNbr:
        if (const std::string text = trimBlanks(state.txtPlanNbr); !text.empty())
            findByPlan(context, text);
        return;
    case HeaderBox::txtdate: return;
    }
}

ChecklistEnd cancelChecklist(ChecklistContext& context)
{
    if (!inFindMode(context.checklist))
        return endAsCancel(context);
    // In find mode Cancel gives up only the search and returns to the first estimate; it takes
    // another Cancel to end the checklist.
    leaveFindMode(context.checklist);
    context.estimates.EstIxPos = 1;
    showEstimateAt(context, 0);
    context.checklist.focusRequest = "cmdFind";
    return ChecklistEnd::Stays;
}

void closeChecklistFiles(ChecklistContext& context)
{
    CloseEstimateFiles(context.estimates);
    CloseCustomerFiles(context.customers);
}

ChecklistEnd deleteShownEstimate(ChecklistContext& context)
{
    EstimateFileState& estimates = context.estimates;
    if (estimates.EstIxFile.length() < 2)
        return ChecklistEnd::Stays;
    // The question is kept in a variable because answerOf reads the answer from the same string
    // after the message was shown. Any answer but Yes leaves the files untouched.
    std::string question = "2 Delete this Estimate?";
    if (context.showMessage)
        context.showMessage(question);
    if (answerOf(question) != MessageAnswer::Yes)
        return ChecklistEnd::Stays;
    if (auto status = DeleteEstimate(context.folder, context.settings, estimates); !status) {
        showFailure(context, status);
        // A failed delete can leave a file of the pair closed. Then nothing more can be read and
        // the flow ends; with both open, the estimate at EstIxPos is shown again.
        if (!estimates.EstDbFile.isOpen() || !estimates.EstIxFile.isOpen())
            return endAsCancel(context);
        showEstimateAt(context, 0);
        return ChecklistEnd::Stays;
    }
    // No box rule may rewrite the next estimate's plan type while it is shown.
    if (context.checklist.frachklistEnabled)
        leavePlanTypeChange(context.checklist);
    // The reload runs under "LOADing", so applyLoadMode sees that tag, and starts again at the
    // first entry. The tag becomes "Existing" afterwards in both outcomes, also when the last
    // estimate was deleted and the checklist hides.
    context.pctEstMenuTag = "LOADing";
    const ChecklistEnd end = reloadChecklist(context);
    context.pctEstMenuTag = "Existing";
    return end;
}

}  // namespace qv

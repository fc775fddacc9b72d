/*
 * Moves through the customer index and loads the customer it lands on. CustIxPos is the shared
 * cursor, a 1-based byte position that advances in steps of 6, and ReadCustomerEntry reads
 * whatever it points at. SearchText selects the mode: when empty, stepping takes the neighbouring
 * entry and finding goes by number; otherwise both test customer names one record at a time.
 */
#include "records/customer_file.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// The byte position of the last whole entry of customer.ix (1 when it holds only the company).
std::int32_t lastEntryPos(const CustomerFileState& state)
{
    // Integer division drops an incomplete tail: 20 bytes hold 3 whole entries, so the last starts
    // at 13.
    const auto entries = static_cast<std::int32_t>(state.CustIxFile.length() / CustomerIndexEntrySize);
    return entries < 1 ? 1 : (entries - 1) * 6 + 1;
}

bool nameContains(const CustomerRecord& customer, const std::string& fragment)
{
    // Only the name is converted to upper case, so the fragment must already be upper case to
    // match.
    return upperLatin1(customer.CustName).find(fragment) != std::string::npos;
}

void show(ShowMessage const& showMessage, std::string text)
{
    if (showMessage)
        showMessage(text);
}

CustomerResult readAndShow(CustomerFileState& state)
{
    CustomerResult result;
    result.status = ReadCustomerEntry(state);
    result.shown = static_cast<bool>(result.status);
    return result;
}

}  // namespace

CustomerResult StepCustomer(CustomerFileState& state, int direction, const ProgramSettings& settings,
                            const ShowMessage& showMessage)
{
    const std::int32_t last = lastEntryPos(state);
    if (last < FirstCustomerPos) {
        // No customer on file: nothing to show, and never the company record.
        state.CustIxPos = FirstCustomerPos;
        return {};
    }
    const std::int32_t start = state.CustIxPos;
    if (direction == 0) {
        // Direction 0 reads the current entry again, first pulling a cursor outside the customer
        // range back into it.
        state.CustIxPos = std::clamp(state.CustIxPos, FirstCustomerPos, last);
        return readAndShow(state);
    }
    for (;;) {
        state.CustIxPos += direction * 6;
        if (state.CustIxPos < FirstCustomerPos || state.CustIxPos > last) {
            const bool pastEnd = state.CustIxPos > last;
            if (state.SearchText.empty()) {
                show(showMessage, notice(pastEnd ? "End Of File" : "Beginning Of File", settings.MessageTitle));
                state.CustIxPos = pastEnd ? last : FirstCustomerPos;
            } else {
                const char* hint = direction <= 0 ? " matches found. Try NEXT." : " matches found. Try PREV.";
                show(showMessage, notice("No more \"" + messageSafeText(state.SearchText) + "\"" + hint,
                                         settings.MessageTitle));
                // A search that runs out returns to its starting entry; the read below is needed
                // because the loop has loaded non-matching customers since.
                state.CustIxPos = std::clamp(start, FirstCustomerPos, last);
            }
            return readAndShow(state);
        }
        if (auto status = ReadCustomerEntry(state); !status)
            return {status};
        if (state.SearchText.empty() || nameContains(state.CurrentCustomer, state.SearchText))
            return {{}, true};
    }
}

CustomerResult FindCustomer(CustomerFileState& state, std::int16_t custNo, const ProgramSettings& settings,
                            const ShowMessage& showMessage)
{
    if (state.CustIxFile.length() < 8) {
        state.CustFound = 0;
        return {};
    }
    const std::int32_t last = lastEntryPos(state);
    if (state.SearchText.empty()) {
        // One read of the whole index, not one per entry.
        std::vector<std::uint8_t> index(static_cast<std::size_t>(last + 5));
        // The buffer ends with the last whole entry: for three entries last is 13 and 18 bytes are
        // read.
        if (auto status = state.CustIxFile.read(1, index); !status)
            return {status};
        for (std::int32_t p = FirstCustomerPos; p <= last; p += 6) {
            const auto entry = decodeCustomerIndexEntry(ConstBytes(index).subspan(static_cast<std::size_t>(p - 1), 6));
            // The first entry in file order wins when a number occurs twice.
            if (entry.CustIxNumber != custNo)
                continue;
            const std::int32_t before = state.CustIxPos;
            state.CustIxPos = p;
            CustomerResult result = readAndShow(state);
            if (!result.status)
                state.CustIxPos = before;
            state.CustFound = result.status ? std::int16_t{-1} : std::int16_t{0};
            return result;
        }
        state.CustFound = 0;
        return {};
    }
    // The scan moves the cursor with each read, so the old position is kept for a failed read or
    // no match.
    const std::int32_t before = state.CustIxPos;
    for (std::int32_t p = FirstCustomerPos; p <= last; p += 6) {
        state.CustIxPos = p;
        if (auto status = ReadCustomerEntry(state); !status) {
            state.CustIxPos = before;
            return {status};
        }
        if (nameContains(state.CurrentCustomer, state.SearchText)) {
            // The cursor stays on the match, so a following StepCustomer continues from here.
            state.CustFound = -1;
            return {{}, true};
        }
    }
    show(showMessage,
         notice("End of file, Find unable to locate " + messageSafeText(state.SearchText), settings.MessageTitle));
    state.CustIxPos = before;
    state.CustFound = 0;
    if (state.CustIxPos < 1)
        return {};  // nothing was shown before the find: nothing to show again
    // Brings back the customer shown before the scan. The result can therefore say shown although
    // CustFound is 0; callers must check CustFound to know whether the find succeeded.
    return readAndShow(state);
}

}  // namespace qv

// Fixtures of the estimate-entry tests: one data folder holding a customer pair and an
// estimate pair, the program's file states opened on it, the checklist's state and context,
// and scripted answers to the messages, which are recorded in order.
#pragma once

#include "entry/estimate_browse.h"
#include "support/records_builders.h"
#include "support/scratch_folder.h"

#include <deque>
#include <string>
#include <vector>

namespace qv::test {

// Answers each message with the next scripted answer ('6' Yes, '7' No, ...), OK when none is
// left, and keeps every text.
struct ScriptedMessages {
    std::vector<std::string> shown;
    std::deque<char> answers;
    ShowMessage show()
    {
        return [this](std::string& text) {
            shown.push_back(text);
            char answer = '1';
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            if (text.size() > 1)
                text[1] = answer;
        };
    }
};

// Customers 5 SMITH BUILDERS, 7 JONES HOMES (no estimate), 12 BAKER | SON and 20 ZED SUPPLY
// (none either); estimates as given, records in that order, the index in key order.
struct EntryFiles {
    ScratchFolder scratch;
    ProgramSettings settings;
    CustomerFileState customers;
    EstimateFileState estimates;
    ChecklistState checklist;
    std::string pctEstMenuTag = "Existing";
    int SkipEstimateSave = 0;
    ScriptedMessages messages;
    std::vector<EstimateHeader> headers;  // every header shown, in order
    ChecklistContext context{checklist, estimates, customers, scratch.folder(), settings,
                             pctEstMenuTag, SkipEstimateSave, messages.show(),
                             [this](const EstimateHeader& header) { headers.push_back(header); }};

    explicit EntryFiles(const std::vector<EstimateRecord>& records);
    static std::vector<CustomerRecord> customerList();

    // Opens the customer pair as the unshown customer form does.
    void openCustomers();
    std::vector<std::uint8_t> data() const { return scratch.bytes("estimate.dbr"); }
    std::vector<std::uint8_t> index() const { return scratch.bytes("estimate.ix"); }
    // The plan number of the estimate on show, trimmed.
    std::string shownPlan() const;
};

// An estimate dated 11-02-2026 (the checklist's OK wants a date).
EstimateRecord datedEstimate(std::int16_t customerNumber, const std::string& planNumber);
// Customer 5 "A-100", customer 12 "B-10", both dated.
std::vector<EstimateRecord> twoPlans();

}  // namespace qv::test

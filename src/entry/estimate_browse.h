// The checklist over the estimate files: its Load, Next and Prev, find mode with the three
// searches, Cancel, and Delete with the reload. Each step works on the checklist's state and
// the program's file states handed in, shows its messages through ShowMessage and leaves the
// focus it wants in ChecklistState::focusRequest. It holds no widget.
#pragma once

#include "entry/checklist.h"
#include "records/customer_file.h"
#include "records/estimate_file.h"
#include "records/record_file.h"

#include <functional>

namespace qv {

struct ChecklistContext {
    ChecklistState& checklist;
    EstimateFileState& estimates;
    CustomerFileState& customers;
    const DataFolder& folder;
    const ProgramSettings& settings;
    std::string& pctEstMenuTag;
    int& SkipEstimateSave;
    ShowMessage showMessage;
    // An estimate's header was shown: the plan-type boxes, and the customer form when found.
    std::function<void(const EstimateHeader&)> headerShown;
};

enum class ChecklistEnd { Stays, Hidden };

// Load steps 2 to 7. A failed open shows its message and ends the flow (Hidden, files closed);
// so does an empty index under "Existing" or "LOADing".
ChecklistEnd loadChecklist(ChecklistContext& context);
// Steps 4 to 7 on the estimate pair already open (the reload after a delete).
ChecklistEnd reloadChecklist(ChecklistContext& context);

// StepEstimate and ShowEstimateHeader with the header shown; a failed read is shown.
void showEstimateAt(ChecklistContext& context, int direction);

void nextEstimate(ChecklistContext& context);
void previousEstimate(ChecklistContext& context);

void enterFindMode(ChecklistContext& context);
// Leaving a header box: its search in find mode, with a text in the box.
void leaveHeaderBox(ChecklistContext& context, HeaderBox box);

// Cancel: in find mode back to the first estimate; else the flow ends (files closed, -1).
ChecklistEnd cancelChecklist(ChecklistContext& context);
// The four record files closed, as every end of a checklist flow does.
void closeChecklistFiles(ChecklistContext& context);

// Delete with its question; the reload afterwards, or the flow's end on an empty index.
ChecklistEnd deleteShownEstimate(ChecklistContext& context);

}  // namespace qv

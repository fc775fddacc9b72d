// The Load of the specification screens: QVdata01.idx and QVdata02.idx read and checked, the
// lines and pick lists built, the estimate's values put back into the controls, and data
// entry started on the first screen. It shows no message: a refusal comes back as its text.
#pragma once

#include "entry/spec_screens.h"
#include "records/record_file.h"

#include <string>
#include <string_view>

namespace qv {

struct SpecScreensLoadRequest {
    std::string estMenuTag;    // frmMenu.pctEstMenu.Tag: exactly "Existing" keeps CurrentEstimate
    std::string printMenuTag;  // frmMenu.pctPrintMenu.Tag: exactly "Worksheet" starts no data entry
    std::string customerName;  // frmChecklst.txtCustName
    std::string planNumber;    // frmChecklst.txtPlanNbr
    std::string changeMark;    // frmChecklst.cmdchange.Tag: "CHANGE" keeps Print off
    std::string messageTitle;  // the caption of the messages
};

struct SpecScreensLoadResult {
    bool loaded = false;
    // A message in the message protocol ("0 ...|caption"), or empty. When not loaded it says
    // why, and neither the screens nor the estimate changed; when loaded it tells of
    // pick-list entries left out.
    std::string message;
};

// Reads and checks both files, never creating one, before it changes anything. Then it builds
// the lines and lists, clears currentEstimate unless the estimate menu's Tag is "Existing",
// fills the controls from it, and unless the print menu's Tag is "Worksheet" starts data
// entry on the first screen. The handlers and the view hook of screens are kept.
SpecScreensLoadResult LoadSpecScreens(const DataFolder& folder, const SpecScreensLoadRequest& request,
                                      EstimateRecord& currentEstimate, SpecScreens& screens);
// Back to the unloaded state; the handlers and the view hook stay.
void UnloadSpecScreens(SpecScreens& screens);

// The form's 80-column caption: "Customer Name: " and the trimmed name from column 2,
// "Plan: " and the trimmed plan from column 52; a long name is cut there, never moved.
std::string SpecScreensCaption(std::string_view customerName, std::string_view planNumber);

}  // namespace qv

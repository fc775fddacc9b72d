// The checklist's OK for an entry: the header checked and written, the rules applied, then
// the flow of nested modal forms (preliminary measurements, the screens, Save As New with the
// customer pick and the checklist's second showing) and the store that ends it. The forms are
// handed in as steps, so the flow runs headless; the print picker's OK is not here.
#pragma once

#include "entry/estimate_browse.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qv {

struct EntryFlowSteps {
    std::function<bool()> foundationChecked;            // one of the four foundation boxes
    std::function<std::int16_t()> checkFlagsFromBoxes;  // the plan-type boxes' CheckFlags
    // Loads the screens from CurrentEstimate unless loaded; a refusal's message, shown here.
    std::function<std::optional<std::string>()> ensureScreensLoaded;
    std::function<void(const std::string& customerName, const std::string& planNumber)> setScreensCaption;
    std::function<void()> applyRules;       // ApplyPlanTypeRules, then ApplyLineRule for every line
    std::function<void()> showPreliminary;  // Frmnewest, modal; its Cancel sets SkipEstimateSave
    std::function<void()> showScreens;      // frmDisplay, modal; its Exit leaves the flags
    std::function<void()> screensToEstimate;
    std::function<void()> unloadScreens;
    // The customer form, modal, for Save As New: boxes 1 (name) and 0 (number) once picked;
    // none when cancelled or refused (it sets SkipEstimateSave or shows its own message).
    std::function<std::optional<std::pair<std::string, std::string>>()> pickCustomer;
    std::function<void()> showSecondChecklist;  // the checklist shown again over the same state
    std::function<void()> hideChecklist;
    std::function<void()> unloadChecklist;
    std::function<void(const std::string&)> showStatus;
};

enum class OkEnd {
    Refused,      // a header box or the foundation is missing: the focus went there
    HeaderTaken,  // the second showing's OK: the header is written, the checklist hides
    FlowEnded,    // the entry flow ran; the menu regains control
};

OkEnd runChecklistOk(ChecklistContext& context, const EntryFlowSteps& steps);

}  // namespace qv

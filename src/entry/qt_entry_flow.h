// The estimate menu's two flows, "Create &New" and "&Edit Existing", and the forms they share:
// the customer form, the checklist with its second showing, the screens with their commands
// and the save dialog. It wires the forms to each other and to the program's state; the rules
// are the entry core's. The menu's common frame sets the markers and closes the files.
#pragma once

#include "customers/frmAddress.h"
#include "entry/check_box_group.h"
#include "entry/frmChecklst.h"
#include "entry/frmDisplay.h"
#include "entry/qt_entry_hooks.h"
#include "shell/form_services.h"
#include "shell/menu_clock.h"
#include "shell/program.h"

#include <memory>

namespace qv {

class EntryFlow {
public:
    EntryFlow(Program& program, FormServices services, EntryHooks hooks);
    ~EntryFlow();
    EntryFlow(const EntryFlow&) = delete;
    EntryFlow& operator=(const EntryFlow&) = delete;

    // Create New: the customer picked, the checklist shown; a new plan dated today.
    void runCreateNew(const ClockReading& today);
    // Edit Existing: the checklist over the stored estimates.
    void runEditExisting();

    // The forms and the checklist's context, for the print picker's flow.
    bool loadCustomerForm();
    ChecklistEnd loadChecklist();
    frmAddress& customerForm() { return *address_; }
    frmChecklst& checklist() { return *checklist_; }
    ChecklistContext& context() { return context_; }
    CheckBoxGroup& planBoxes() { return boxes_; }

private:
    std::optional<std::string> ensureScreensLoaded();
    void showScreens();
    void unloadScreens();
    void screensExit();
    void screensPrint();
    bool refuseUnstorable();
    bool checkScreen(int screen);
    void headerShown(const EstimateHeader& header);
    EntryFlowSteps okSteps();

    Program& program_;
    FormServices services_;
    EntryHooks hooks_;
    CheckBoxGroup boxes_;
    ChecklistContext context_;
    std::unique_ptr<frmAddress> address_;
    std::unique_ptr<frmChecklst> checklist_;
    std::unique_ptr<frmDisplay> screens_;
    int screensHeight_ = 0;
};

void runCreateNew(Program& program, const FormServices& services, const ClockReading& today,
                  const EntryHooks& hooks);
void runEditExisting(Program& program, const FormServices& services, const EntryHooks& hooks);

}  // namespace qv

/*
 * Runs the creating and editing of estimates through one object that owns the customer form, the
 * checklist and the specification screens for the length of a menu command. A run loads the
 * customer form, then the checklist, and shows what it needs modally. The checklist works through
 * the callbacks built by okSteps, which load the screens, apply the rules and show them. Leaving
 * or printing the screens comes back here for checking and storing. SkipEstimateSave in the
 * program's state carries a cancelled step from one form to the next.
 */
#include "entry/qt_entry_flow.h"

#include "customers/qt_customer_flows.h"
#include "entry/enable_rules.h"
#include "entry/frmEstsave.h"
#include "entry/plan_header_boxes.h"
#include "entry/plan_type_boxes.h"
#include "entry/screen_checks.h"
#include "entry/screen_commands.h"
#include "entry/screen_paging.h"
#include "entry/screens_to_estimate.h"
#include "entry/spec_field_handlers.h"
#include "entry/spec_screens_load.h"
#include "ui/twips.h"

#include <QLineEdit>

namespace qv {

namespace {

// The screens shrink to their title bar while the save dialog is up.
constexpr int ShrunkHeightTwips = 401;

bool existing(const Program& program) { return program.shell.pctEstMenuTag == "Existing"; }

}  // namespace

// context_ takes showMessage from the services_ member, because the parameter has already been
// moved from, so services_ must stay declared before context_. The program is held by reference
// and must outlive the flow, whose destructor still uses it.
EntryFlow::EntryFlow(Program& program, FormServices services, EntryHooks hooks)
    : program_(program),
      services_(std::move(services)),
      hooks_(std::move(hooks)),
      boxes_(makePlanTypeBoxes()),
      context_{program.checklist,
               program.estimates,
               program.customers,
               *program.folder,
               program.settings,
               program.shell.pctEstMenuTag,
               program.shell.SkipEstimateSave,
               services_.showMessage,
               [this](const EstimateHeader& header) { headerShown(header); }}
{
    program_.checklist = {};
    installSpecFieldHandlers(program_.specScreens, program_.estimates.CurrentEstimate,
                             [this] { return existing(program_); });
}

EntryFlow::~EntryFlow()
{
    // The flow's end unloads every form it loaded.
    if (address_)
        address_->unload();
    if (checklist_)
        checklist_->unload();
    unloadScreens();
}

bool EntryFlow::loadCustomerForm()
{
    address_ = std::make_unique<frmAddress>(customerFormContext(program_, services_.showMessage), services_);
    address_->load();
    address_->setTag("Estimate");
    return address_->loadOutcome() != CustomerLoad::Failed;
}

// The result is the outcome of the load, which both runs compare with Hidden. The checklist
// accessor dereferences checklist_, so this must have run before it is used.
ChecklistEnd EntryFlow::loadChecklist()
{
    checklist_ = std::make_unique<frmChecklst>(context_, boxes_, services_);
    checklist_->setOkSteps(okSteps());
    if (hooks_.printShownEstimate)
        checklist_->setPrintShown([this] { hooks_.printShownEstimate(program_, *checklist_); });
    checklist_->load();
    return checklist_->loadOutcome();
}

void EntryFlow::runCreateNew(const ClockReading& today)
{
    if (!loadCustomerForm())
        return;  // the customer form told why
    if (loadChecklist() == ChecklistEnd::Hidden)
        return;  // the estimate files could not be opened: told
    // The screens are loaded before either form is shown modally, so a refusal ends the run before
    // the user has typed anything.
    if (auto refusal = ensureScreensLoaded()) {
        std::string message = *refusal;
        if (services_.showMessage)
            services_.showMessage(message);
        return;
    }
    setUpCreateNew(program_.checklist, clockDate(today));
    checklist_->refresh();
    address_->showModal();
    // A marker of -1 after the customer form closes means the new estimate is given up, so the
    // checklist is not shown.
    if (program_.shell.SkipEstimateSave == -1)
        return;
    program_.checklist.txtCustName = ui::toLatin1(address_->txtAddress(1)->text());
    program_.checklist.txtcustnum = ui::toLatin1(address_->txtAddress(0)->text());
    checklist_->refresh();
    checklist_->showModal();
}

void EntryFlow::runEditExisting()
{
    if (!loadCustomerForm())
        return;
    const ChecklistEnd loaded = loadChecklist();
    if (!program_.estimates.EstIxFile.isOpen())
        return;  // the open failed: told
    // The index is known to be open here, so Hidden or a length below 2 is told as having nothing
    // to edit.
    if (loaded == ChecklistEnd::Hidden || program_.estimates.EstIxFile.length() < 2) {
        std::string message = notice("No Estimates on file to edit!", program_.settings.MessageTitle);
        if (services_.showMessage)
            services_.showMessage(message);
        return;
    }
    setUpEditExisting(program_.checklist);
    checklist_->refresh();
    checklist_->showModal();
}

// Reached through the callback in context_, which exists before the customer form is loaded, so
// address_ may still be null.
void EntryFlow::headerShown(const EstimateHeader& header)
{
    boxes_.setFrameEnabled(program_.checklist.frachklistEnabled);
    showHeaderPlanBoxes(boxes_, header);
    if (header.customerShown && address_)
        address_->ShowCustomer();
}

// An empty result means the screens are ready; a text is the refusal, left for the caller to tell.
// A message that comes with a successful load is shown here instead, since the caller then sees
// only success. Screens already loaded are not loaded again.
std::optional<std::string> EntryFlow::ensureScreensLoaded()
{
    SpecScreens& screens = program_.specScreens;
    if (screens.loaded())
        return std::nullopt;
    const ChecklistState& checklist = program_.checklist;
    const SpecScreensLoadRequest request{program_.shell.pctEstMenuTag, program_.shell.pctPrintMenuTag,
                                         checklist.txtCustName,         checklist.txtPlanNbr,
                                         checklist.cmdchangeTag,        program_.settings.MessageTitle};
    const SpecScreensLoadResult result =
        LoadSpecScreens(*program_.folder, request, program_.estimates.CurrentEstimate, screens);
    if (!result.loaded)
        return result.message;
    if (!result.message.empty() && services_.showMessage) {
        std::string message = result.message;
        services_.showMessage(message);
    }
    return std::nullopt;
}

// The form is built at the first showing and reused until unloadScreens drops it.
void EntryFlow::showScreens()
{
    if (!screens_) {
        screens_ = std::make_unique<frmDisplay>(program_.specScreens, services_);
        screens_->onExit = [this] { screensExit(); };
        screens_->onPrint = [this] { screensPrint(); };
        screens_->onRoofTakeoff = [this] {
            if (hooks_.roofTakeoff)
                hooks_.roofTakeoff(program_);
        };
        screens_->currentScreenComplete = [this] { return checkScreen(program_.specScreens.CurrentScreen); };
    }
    screens_->showModal();
}

void EntryFlow::unloadScreens()
{
    if (screens_) {
        screens_->unload();
        screens_.reset();
    }
    // Tested apart from the form, because runCreateNew loads the screens' state before any form
    // exists.
    if (program_.specScreens.loaded())
        UnloadSpecScreens(program_.specScreens);
}

// Returns whether the screen is complete, and asks for the focus through the screens' state when
// the check names a box. The number may be negative: screensPrint passes screen 3 as -3, while
// leaving the screens passes it as it stands.
bool EntryFlow::checkScreen(int screen)
{
    const ScreenCheckContext check{program_.estimates.CurrentEstimate.CheckFlags, existing(program_),
                                   program_.settings.MessageTitle, services_.showMessage};
    const ScreenCheck result = CheckScreenEntries(program_.specScreens, check, screen);
    if (result.focusBox)
        program_.specScreens.requestFocus({SpecControl::Box, *result.focusBox});
    return result.complete;
}

// True means refused, so a caller must stop on true. The message is built from the screen of the
// entry found.
bool EntryFlow::refuseUnstorable()
{
    const auto entry = FindUnstorableEntry(program_.specScreens);
    if (!entry)
        return false;
    std::string message = screenNeedsInputMessage(entry->screenIndex, program_.settings.MessageTitle);
    if (services_.showMessage)
        services_.showMessage(message);
    return true;
}

void EntryFlow::screensExit()
{
    SpecScreens& screens = program_.specScreens;
    EstimateFileState& estimates = program_.estimates;
    const bool fresh = program_.shell.pctEstMenuTag == "New";
    const ScreensExitInput input =
        screensExitInput(screens, program_.checklist, program_.shell.pctEstMenuTag, estimates.CurrentEstimate.PlanNumber);
    ScreensExitSteps steps;
    steps.messageTitle = program_.settings.MessageTitle;
    steps.showMessage = services_.showMessage;
    steps.checkCurrentScreen = [this] { return checkScreen(program_.specScreens.CurrentScreen); };
    steps.runSaveDialog = [this, fresh] {
        // The height is remembered before the shrinking so that it can be restored after the
        // dialog; max keeps at least one pixel should the subtraction leave nothing.
        screensHeight_ = screens_->height();
        screens_->setFixedHeight(std::max(1, ui::twipsToPixels(ShrunkHeightTwips - ui::NonClientHeightTwips)));
        return frmEstsave::ask(fresh, services_, screens_.get());
    };
    steps.refuseUnstorable = [this] { return refuseUnstorable(); };
    steps.storeInPlace = [&screens, &estimates] {
        // The screens are copied into CurrentEstimate before the update, so the earlier record is
        // kept and put back if the write fails. Otherwise memory would hold entries that were not
        // stored.
        const EstimateRecord before = estimates.CurrentEstimate;
        ScreensToEstimate(screens, estimates.CurrentEstimate);
        FileStatus status = UpdateEstimate(estimates);
        if (!status)
            estimates.CurrentEstimate = before;
        return status;
    };
    const ScreensExitEffects effects = runScreensExit(input, steps);
    applyScreensExit(effects, program_.checklist, program_.shell.SkipEstimateSave, program_.shell.ExitConfirmed);
    if (effects.dialogShown && screensHeight_ > 0)
        screens_->setFixedHeight(screensHeight_);
    if (effects.hide)
        screens_->hideForm();
}

void EntryFlow::screensPrint()
{
    const bool ready = screensReadyToPrint([this](int screen) { return checkScreen(-screen); },
                                           [this] { return refuseUnstorable(); }, services_.showMessage,
                                           program_.settings.MessageTitle);
    if (ready && hooks_.printScreens)
        hooks_.printScreens(program_, *screens_);
}

EntryFlowSteps EntryFlow::okSteps()
{
    // Building the steps runs none of them. They capture this flow, so they must not be called
    // after it is gone.
    EntryFlowSteps steps;
    steps.foundationChecked = [this] { return foundationChecked(boxes_); };
    steps.checkFlagsFromBoxes = [this] { return CheckFlagsOf(boxes_); };
    steps.ensureScreensLoaded = [this] { return ensureScreensLoaded(); };
    steps.setScreensCaption = [this](const std::string& name, const std::string& plan) {
        program_.specScreens.Caption = SpecScreensCaption(name, plan);
    };
    steps.applyRules = [this] {
        ApplyPlanTypeAndLineRules(program_.specScreens, program_.estimates.CurrentEstimate, existing(program_));
    };
    steps.showPreliminary = [this] {
        if (hooks_.preliminaryMeasurements)
            hooks_.preliminaryMeasurements(program_);
    };
    steps.showScreens = [this] { showScreens(); };
    steps.screensToEstimate = [this] { ScreensToEstimate(program_.specScreens, program_.estimates.CurrentEstimate); };
    steps.unloadScreens = [this] { unloadScreens(); };
    steps.pickCustomer = [this]() -> std::optional<std::pair<std::string, std::string>> {
        address_->showModal();
        // Any nonzero marker means no customer was picked, whereas runCreateNew stops only at -1.
        // The pair is the name, then the number.
        if (program_.shell.SkipEstimateSave != 0)
            return std::nullopt;
        return std::pair{ui::toLatin1(address_->txtAddress(1)->text()), ui::toLatin1(address_->txtAddress(0)->text())};
    };
    steps.showSecondChecklist = [this] {
        // Qt refuses a nested exec of one dialog: a second one over the same state.
        frmChecklst second(context_, boxes_, services_, frmChecklst::Showing::Second);
        // okSteps is called here when the second checklist is shown, not while the outer steps are
        // built, so it does not recurse endlessly. Only hideChecklist is replaced, as the inner
        // steps would otherwise hide the first checklist. The reference to second holds because
        // showModal returns before second is destroyed.
        EntryFlowSteps inner = okSteps();
        inner.hideChecklist = [&second] { second.hideForm(); };
        second.setOkSteps(std::move(inner));
        second.showModal();
        second.unload();
    };
    steps.hideChecklist = [this] { checklist_->hideForm(); };
    steps.unloadChecklist = [this] { checklist_->unload(); };
    steps.showStatus = [this](const std::string& text) { services_.status(text); };
    return steps;
}

void runCreateNew(Program& program, const FormServices& services, const ClockReading& today, const EntryHooks& hooks)
{
    // The flow is a local so that its destructor unloads the forms on every return, early ones
    // included.
    EntryFlow flow(program, services, hooks);
    flow.runCreateNew(today);
}

void runEditExisting(Program& program, const FormServices& services, const EntryHooks& hooks)
{
    EntryFlow flow(program, services, hooks);
    flow.runEditExisting();
}

}  // namespace qv

/*
 * Runs the checklist's OK from the header check to the store, one modal form after another in a
 * single call. The forms report back through shared state: SkipEstimateSave tells how a form was
 * left, and frachklistEnabled decides between appending the estimate and Save As New. Save As New
 * shows the checklist a second time, and that showing's OK enters runChecklistOk again while the
 * first call still waits; NestedChecklist keeps the inner call to the header. A failed store leads
 * back to the screens.
 */
#include "entry/checklist_ok.h"

#include "records/byte_codec.h"

namespace qv {

namespace {

// A step left empty is skipped; calling an empty std::function would throw.
template <typename Step, typename... Args>
void run(const Step& step, Args&&... args)
{
    if (step)
        step(std::forward<Args>(args)...);
}

void showFailure(ChecklistContext& context, const FileStatus& status)
{
    std::string message = notice(status.describe(), context.settings.MessageTitle);
    if (context.showMessage)
        context.showMessage(message);
}

// The four files closed, the screens and the checklist gone: the end of a stored flow.
void finishFlow(ChecklistContext& context, const EntryFlowSteps& steps)
{
    run(steps.unloadScreens);
    closeChecklistFiles(context);
    context.checklist.hidden = true;
    run(steps.unloadChecklist);
}

// The header fields OK writes, kept to be put back when a store fails.
struct HeaderFields {
    std::int16_t CustomerNumber;
    std::string PlanNumber;
    std::string PlanDate;
    std::int16_t CheckFlags;
    std::string PriceLevel;

    static HeaderFields of(const EstimateRecord& estimate)
    {
        return {estimate.CustomerNumber, estimate.PlanNumber, estimate.PlanDate, estimate.CheckFlags,
                estimate.Specs.PriceLevel};
    }
    void restore(EstimateRecord& estimate) const
    {
        estimate.CustomerNumber = CustomerNumber;
        estimate.PlanNumber = PlanNumber;
        estimate.PlanDate = PlanDate;
        estimate.CheckFlags = CheckFlags;
        estimate.Specs.PriceLevel = PriceLevel;
    }
};

enum class SaveAsNewEnd { Done, Cancelled, StoreFailed };

SaveAsNewEnd saveAsNew(ChecklistContext& context, const EntryFlowSteps& steps)
{
    EstimateRecord& estimate = context.estimates.CurrentEstimate;
    const HeaderFields first = HeaderFields::of(estimate);
    // Copied by value, since the second showing writes over the same state.
    const ChecklistState firstState = context.checklist;
    const auto picked = steps.pickCustomer ? steps.pickCustomer() : std::nullopt;
    if (!picked || context.SkipEstimateSave != 0) {
        context.SkipEstimateSave = 0;
        return SaveAsNewEnd::Cancelled;
    }
    prepareSecondShowing(context.checklist, picked->first, picked->second);
    context.SkipEstimateSave = 0;
    // OK hid the first showing, and the second one uses the same flag.
    context.checklist.hidden = false;
    run(steps.showSecondChecklist);
    if (context.SkipEstimateSave != 0) {
        context.SkipEstimateSave = 0;
        context.checklist.NestedChecklist = 0;
        return SaveAsNewEnd::Cancelled;
    }
    // Left at -1, it would make the next OK stop after the header.
    context.checklist.NestedChecklist = 0;
    run(steps.screensToEstimate);
    // Both plan numbers were padded by writeHeader, so the same text compares equal. The same
    // customer and plan rewrite the stored record; a change in either appends a new one.
    const bool samePlace = estimate.PlanNumber == first.PlanNumber && estimate.CustomerNumber == first.CustomerNumber;
    const FileStatus status = samePlace ? UpdateEstimate(context.estimates) : AppendEstimate(context.estimates);
    if (!status) {
        showFailure(context, status);
        // A later Save must rewrite the original, not write the copy's customer and plan over it.
        first.restore(estimate);
        // The hidden flag keeps its present value; the rest goes back to the first showing.
        const bool hidden = context.checklist.hidden;
        context.checklist = firstState;
        context.checklist.hidden = hidden;
        // The second showing's OK had put the copy's customer and plan in the caption.
        run(steps.setScreensCaption, trimBlanks(firstState.txtCustName), trimBlanks(firstState.txtPlanNbr));
        return SaveAsNewEnd::StoreFailed;
    }
    if (samePlace)
        context.SkipEstimateSave = -1;
    return SaveAsNewEnd::Done;
}

}  // namespace

OkEnd runChecklistOk(ChecklistContext& context, const EntryFlowSteps& steps)
{
    ChecklistState& state = context.checklist;
    EstimateRecord& estimate = context.estimates.CurrentEstimate;
    // Without this step the foundation counts as missing, and OK is refused before anything is
    // written.
    const bool foundation = steps.foundationChecked ? steps.foundationChecked() : false;
    if (auto fault = headerFault(state, foundation)) {
        state.focusRequest = *fault;
        return OkEnd::Refused;
    }
    // The header must be in CurrentEstimate before the screens load from it.
    writeHeader(state, estimate);
    // CheckFlags is 0 while the screens load; the boxes give it only afterwards.
    if (steps.ensureScreensLoaded) {
        if (auto refusal = steps.ensureScreensLoaded()) {
            std::string message = *refusal;
            if (context.showMessage)
                context.showMessage(message);
            cancelChecklist(context);
            run(steps.unloadChecklist);
            return OkEnd::FlowEnded;
        }
    }
    run(steps.setScreensCaption, trimBlanks(state.txtCustName), trimBlanks(state.txtPlanNbr));
    if (steps.checkFlagsFromBoxes)
        estimate.CheckFlags = steps.checkFlagsFromBoxes();
    // The inner call ends here; saveAsNew, waiting in showSecondChecklist, goes on with the store.
    if (state.NestedChecklist != 0) {
        state.hidden = true;
        run(steps.hideChecklist);
        return OkEnd::HeaderTaken;
    }
    if (context.SkipEstimateSave == -1) {
        closeChecklistFiles(context);
        state.hidden = true;
        run(steps.unloadChecklist);
        return OkEnd::FlowEnded;
    }
    state.hidden = true;
    run(steps.hideChecklist);
    run(steps.showStatus, std::string(LoadingStatusText));
    run(steps.applyRules);
    if (context.pctEstMenuTag != "Existing") {
        run(steps.showPreliminary);
        if (context.SkipEstimateSave != 0) {
            context.SkipEstimateSave = 0;
            closeChecklistFiles(context);
            return OkEnd::FlowEnded;
        }
    }
    // Each pass shows the screens once; only a failed store starts another.
    for (;;) {
        run(steps.showScreens);
        // Read after the screens close, as the state may have changed while they were up. An open
        // frame with SkipEstimateSave 0 appends, and with another value ends the flow without a
        // store. A closed frame with -1 returns at once, without finishFlow; with another value it
        // goes to Save As New.
        const bool frameEnabled = state.frachklistEnabled;
        if (frameEnabled && context.SkipEstimateSave == 0) {
            run(steps.screensToEstimate);
            if (auto status = AppendEstimate(context.estimates); !status) {
                showFailure(context, status);
                continue;  // the screens come back as they were left
            }
        } else if (!frameEnabled && context.SkipEstimateSave == -1) {
            context.SkipEstimateSave = 0;
            return OkEnd::FlowEnded;
        } else if (!frameEnabled) {
            const SaveAsNewEnd end = saveAsNew(context, steps);
            if (end == SaveAsNewEnd::Cancelled)
                return OkEnd::FlowEnded;
            if (end == SaveAsNewEnd::StoreFailed)
                continue;
        }
        break;
    }
    finishFlow(context, steps);
    return OkEnd::FlowEnded;
}

}  // namespace qv

/*
 * Builds the checklist window from a table of controls and ties it to the ChecklistState in the
 * context. A click runs a step function on that state; afterStep then copies the state to the
 * widgets, moves the focus where the step asked and hides the form if the step ended the flow.
 * Typing goes the other way, into the state at each edit, so a refresh does not bring back older
 * text. Since the state lives outside the form, a second form can show the same estimate. A new
 * step should change the state and end in afterStep, not set widgets itself.
 */
#include "entry/frmChecklst.h"

#include "entry/qt_plan_type_boxes.h"
#include "shell/qt_key_helpers.h"
#include "ui/help_viewer.h"
#include "ui/button_highlight.h"
#include "ui/calculator_key.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/focus_helpers.h"
#include "ui/leave_check.h"
#include "ui/numeric_box.h"
#include "ui/program_change.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <vector>

namespace qv {

namespace {

using ui::ControlKind;
using ui::ControlSpec;

constexpr ui::FontSpec LabelFont{"Arial", 9.75, true};
constexpr ui::FontSpec ButtonFont{"Arial", 9.75, true};

// The frame's caption is centred by blanks: 40 before and 41 after.
constexpr std::string_view FrameCaption =
    "                                        P&lan Description                                         ";

// Tab places 0 to 8 belong to the header boxes and price options, and the buttons start at 21.
// That leaves 9 to 20, room for twelve plan-type boxes.
constexpr int FirstPlanBoxTab = 9;

// Places are ours; the frames of the buttons come before the buttons.
constexpr std::array<ControlSpec, 34> fixedRowsOf_frmChecklst{{
    {.name = "lblCustName", .kind = ControlKind::Label, .left = 120, .top = 225, .width = 1500, .height = 255,
     .caption = "Customer Name:", .font = LabelFont},
    {.name = "txtCustName", .kind = ControlKind::TextBox, .left = 1680, .top = 180, .width = 3495, .height = 315,
     .tabIndex = 0},
    {.name = "lblNumber", .kind = ControlKind::Label, .left = 5280, .top = 225, .width = 840, .height = 255,
     .caption = "Number:", .font = LabelFont},
    {.name = "txtcustnum", .kind = ControlKind::NumericBox, .left = 6120, .top = 180, .width = 900, .height = 315,
     .tabIndex = 1},
    {.name = "lblPlan", .kind = ControlKind::Label, .left = 120, .top = 645, .width = 1500, .height = 255,
     .caption = "Plan:", .font = LabelFont},
    {.name = "txtPlanNbr", .kind = ControlKind::NumericBox, .left = 1680, .top = 600, .width = 2400, .height = 315,
     .tabIndex = 2},
    {.name = "lblDate", .kind = ControlKind::Label, .left = 4200, .top = 645, .width = 600, .height = 255,
     .caption = "Date:", .font = LabelFont},
    {.name = "txtdate", .kind = ControlKind::NumericBox, .left = 4800, .top = 600, .width = 1455, .height = 315,
     .tabIndex = 3},
    {.name = "lblPricing", .kind = ControlKind::Label, .left = 120, .top = 1095, .width = 1500, .height = 255,
     .caption = "Pricing level", .font = LabelFont},
    {.name = "fraPrice", .kind = ControlKind::Frame, .left = 1680, .top = 990, .width = 3000, .height = 420},
    {.name = "optprice", .kind = ControlKind::OptionButton, .left = 60, .top = 105, .width = 510, .height = 255,
     .caption = "1", .tabIndex = 4, .font = LabelFont, .index = 0, .container = "fraPrice"},
    {.name = "optprice", .kind = ControlKind::OptionButton, .left = 630, .top = 105, .width = 510, .height = 255,
     .caption = "2", .tabIndex = 5, .font = LabelFont, .index = 1, .container = "fraPrice"},
    {.name = "optprice", .kind = ControlKind::OptionButton, .left = 1200, .top = 105, .width = 510, .height = 255,
     .caption = "3", .tabIndex = 6, .font = LabelFont, .index = 2, .container = "fraPrice"},
    {.name = "optprice", .kind = ControlKind::OptionButton, .left = 1770, .top = 105, .width = 510, .height = 255,
     .caption = "4", .tabIndex = 7, .font = LabelFont, .index = 3, .container = "fraPrice"},
    {.name = "optprice", .kind = ControlKind::OptionButton, .left = 2340, .top = 105, .width = 510, .height = 255,
     .caption = "5", .tabIndex = 8, .font = LabelFont, .index = 4, .container = "fraPrice"},
    {.name = "frachklist", .kind = ControlKind::Frame, .left = 120, .top = 1500, .width = 6900, .height = 2280,
     .caption = FrameCaption, .font = LabelFont},
    {.name = "lblok", .kind = ControlKind::Label, .left = 210, .top = 3900, .width = 1200, .height = 525},
    {.name = "lblcancel", .kind = ControlKind::Label, .left = 1530, .top = 3900, .width = 1200, .height = 525},
    {.name = "lblchange", .kind = ControlKind::Label, .left = 2850, .top = 3900, .width = 2160, .height = 525,
     .flags = ui::Hidden},
    {.name = "lblnext", .kind = ControlKind::Label, .left = 210, .top = 4500, .width = 1200, .height = 525,
     .flags = ui::Hidden},
    {.name = "lblprev", .kind = ControlKind::Label, .left = 1530, .top = 4500, .width = 1200, .height = 525,
     .flags = ui::Hidden},
    {.name = "lblfind", .kind = ControlKind::Label, .left = 2850, .top = 4500, .width = 1200, .height = 525,
     .flags = ui::Hidden},
    {.name = "lbldelete", .kind = ControlKind::Label, .left = 4170, .top = 4500, .width = 1200, .height = 525,
     .flags = ui::Hidden},
    {.name = "cmdOk", .kind = ControlKind::CommandButton, .left = 240, .top = 3930, .width = 1140, .height = 465,
     .caption = "O&k", .tabIndex = 21, .font = ButtonFont},
    {.name = "cmdCancel", .kind = ControlKind::CommandButton, .left = 1560, .top = 3930, .width = 1140,
     .height = 465, .caption = "&Cancel", .tabIndex = 22, .font = ButtonFont},
    {.name = "cmdchange", .kind = ControlKind::CommandButton, .left = 2880, .top = 3930, .width = 2100,
     .height = 465, .caption = "CHANGE PLAN  &TYPE", .tabIndex = 23, .font = ButtonFont, .flags = ui::Hidden},
    {.name = "cmdnext", .kind = ControlKind::CommandButton, .left = 240, .top = 4530, .width = 1140, .height = 465,
     .caption = "&Next", .tabIndex = 24, .font = ButtonFont, .flags = ui::Hidden},
    {.name = "Cmdprev", .kind = ControlKind::CommandButton, .left = 1560, .top = 4530, .width = 1140, .height = 465,
     .caption = "&Prev.", .tabIndex = 25, .font = ButtonFont, .flags = ui::Hidden},
    {.name = "cmdFind", .kind = ControlKind::CommandButton, .left = 2880, .top = 4530, .width = 1140, .height = 465,
     .caption = "&Find", .tabIndex = 26, .font = ButtonFont, .flags = ui::Hidden},
    {.name = "cmdDelete", .kind = ControlKind::CommandButton, .left = 4200, .top = 4530, .width = 1140,
     .height = 465, .caption = "&Delete", .tabIndex = 27, .font = ButtonFont, .flags = ui::Hidden},
}};

std::vector<ControlSpec> tableOf_frmChecklst()
{
    std::vector<ControlSpec> rows(fixedRowsOf_frmChecklst.begin(), fixedRowsOf_frmChecklst.end());
    // The plan-type boxes sit in their frame: after it, before the button rows.
    const auto frame = std::find_if(rows.begin(), rows.end(), [](const ControlSpec& row) {
        // The fixed rows must contain this name: without a match, frame would be the end of the
        // vector and frame + 1 would lie beyond it.
        return row.name == PlanTypeFrameName;
    });
    // Kept in a variable because insert needs both ends of the same list. The insert invalidates
    // frame, which is not used after it.
    const auto boxes = planTypeBoxRows(FirstPlanBoxTab);
    rows.insert(frame + 1, boxes.begin(), boxes.end());
    return rows;
}

// The label behind a button has its own visibility in the state, so it can be hidden while the
// button shows. A null frame is skipped.
void showButton(QPushButton* button, QLabel* frame, const ChecklistButton& state)
{
    button->setVisible(state.visible);
    button->setEnabled(state.enabled);
    if (frame)
        frame->setVisible(state.frameVisible);
}

}  // namespace

// The context and the box group are held by reference, so they must outlive the form. The
// constructor only builds and connects; no file is opened and no state is shown until formLoad.
frmChecklst::frmChecklst(ChecklistContext& context, CheckBoxGroup& boxes, FormServices services,
                         Showing showing, QWidget* parent)
    : ui::Form(parent), context_(context), boxes_(boxes), services_(std::move(services)), showing_(showing)
{
    ui::setHelpContext(this, HelpContext::PlanChecklist);
    setCaption(QStringLiteral("Quorvant: Plan CheckList"));
    setDesignGeometry(1200, 1200, 7320, 5640);
    const std::vector<ControlSpec> table = tableOf_frmChecklst();
    const ui::Controls& built = buildControls(table);
    txtCustName_ = built.get<QLineEdit>("txtCustName");
    txtcustnum_ = built.get<ui::NumericBox>("txtcustnum");
    txtPlanNbr_ = built.get<ui::NumericBox>("txtPlanNbr");
    txtdate_ = built.get<ui::NumericBox>("txtdate");
    // The array place equals the control index in the table and the value of state.optprice, 0 to
    // 4, while the captions run from 1 to 5.
    for (int i = 0; i < 5; ++i)
        optprice_[static_cast<std::size_t>(i)] = built.get<QRadioButton>("optprice", i);
    cmdOk_ = built.get<QPushButton>("cmdOk");
    cmdCancel_ = built.get<QPushButton>("cmdCancel");
    cmdchange_ = built.get<QPushButton>("cmdchange");
    cmdnext_ = built.get<QPushButton>("cmdnext");
    Cmdprev_ = built.get<QPushButton>("Cmdprev");
    cmdFind_ = built.get<QPushButton>("cmdFind");
    cmdDelete_ = built.get<QPushButton>("cmdDelete");
    built.get<QGroupBox>("fraPrice")->setFlat(true);
    setCancelButton(cmdCancel_);
    // refresh() uses planBoxes_ without a test, so it has to exist before the first Load.
    planBoxes_ = std::make_unique<PlanTypeBoxBinding>(built, boxes_, services_, this);
    connectControls();
}

// Defined here because the header only declares PlanTypeBoxBinding; the unique_ptr needs the
// complete type to delete it.
frmChecklst::~frmChecklst() = default;

void frmChecklst::connectControls()
{
    const ui::Controls& built = controls();
    // Pairs each button with the label that lies behind it as its highlight frame. A new button
    // needs a row here and a line in refresh(), or its frame does not follow the state.
    const std::pair<QPushButton*, const char*> framed[] = {
        {cmdOk_, "lblok"},     {cmdCancel_, "lblcancel"}, {cmdchange_, "lblchange"}, {cmdnext_, "lblnext"},
        {Cmdprev_, "lblprev"}, {cmdFind_, "lblfind"},     {cmdDelete_, "lbldelete"},
    };
    for (const auto& [button, frame] : framed) {
        ui::highlightButton(button, built.get<QLabel>(frame), ui::MenuHighlight);
        openCalculatorOnCalcKey(button, services_);
    }
    connect(cmdOk_, &QPushButton::clicked, this, &frmChecklst::cmdOk_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmChecklst::cmdCancel_Click);
    connect(cmdchange_, &QPushButton::clicked, this, &frmChecklst::cmdchange_Click);
    connect(cmdnext_, &QPushButton::clicked, this, &frmChecklst::cmdnext_Click);
    connect(Cmdprev_, &QPushButton::clicked, this, &frmChecklst::Cmdprev_Click);
    connect(cmdFind_, &QPushButton::clicked, this, &frmChecklst::cmdFind_Click);
    connect(cmdDelete_, &QPushButton::clicked, this, &frmChecklst::cmdDelete_Click);
    ui::onFocusIn(cmdOk_, this, [this] { cmdOk_GotFocus(); });

    // The calculator pastes nothing into this form: its Load sets CalcPaste to 0.
    installCalculator(this, services_);
    openCalculatorOnCalcKey(txtCustName_, services_);
    for (QRadioButton* option : optprice_)
        openCalculatorOnCalcKey(option, services_);
    txtcustnum_->setKeyRule(custnumKey);
    txtdate_->setKeyRule(dateKey);
    txtPlanNbr_->setKeyRule(planNbrKey);
    // Enter too is refused once the plan number holds 15 characters.
    ui::onKeyPress(txtPlanNbr_, [this](int character) {
        // Character 13 is Enter, and true refuses the key. With 14 characters Enter still passes;
        // with 15 it does not.
        return character == 13 && txtPlanNbr_->text().size() >= 15;
    });

    const std::pair<QLineEdit*, HeaderBox> header[] = {
        {txtCustName_, HeaderBox::txtCustName},
        {txtcustnum_, HeaderBox::txtcustnum},
        {txtPlanNbr_, HeaderBox::txtPlanNbr},
        {txtdate_, HeaderBox::txtdate},
    };
    leaveChecks_ = new ui::LeaveChecks(this);
    for (const auto& [control, box] : header) {
        // Plain copies for the lambdas to hold: the loop's names refer into the local array, which
        // is gone once this function returns, while the handlers live on with the form.
        QLineEdit* edit = control;
        const HeaderBox which = box;
        ui::onFocusIn(edit, this, [this, which, edit] { headerBoxFocusIn(which, edit); });
        // textEdited comes only from the user's typing, not from text set by the program, so a
        // refresh cannot write back into the state.
        connect(edit, &QLineEdit::textEdited, this, [this, which, edit](const QString& text) {
            std::string value = ui::toLatin1(text);
            ChecklistState& state = context_.checklist;
            switch (which) {
            case HeaderBox::txtCustName: state.txtCustName = value; break;
            case HeaderBox::txtcustnum: state.txtcustnum = value; break;
            case HeaderBox::txtPlanNbr: state.txtPlanNbr = value; break;
            case HeaderBox::txtdate: state.txtdate = value; break;
            }
            (void)edit;
        });
        // The finds run when the box is left in find mode; Cancel is no exception, so a name
        // typed and then Cancel clicked searches first.
        if (which != HeaderBox::txtdate)
            leaveChecks_->onLeave(edit, [this, which](QWidget*) {
                // Outside find mode the call does nothing. After a search, afterStep shows the
                // estimate and sends the focus to Next. The leave is accepted whatever the search
                // found, so a miss does not hold the user in the box.
                leaveHeaderBox(context_, which);
                afterStep();
                return ui::LeaveOutcome::Accept;
            });
    }
    for (int i = 0; i < 5; ++i)
        ui::onUserChange(optprice_[static_cast<std::size_t>(i)], this, [this, i](bool checked) {
            // Choosing another option also switches the former one off; only the one switched on
            // counts. refreshing_ keeps a refresh from being taken for a choice.
            if (checked && !refreshing_) {
                choosePriceOption(context_.checklist, i);
                refresh();
            }
        });
}

void frmChecklst::formLoad()
{
    ui::setBackColour(this, services_.colours.ColorScheme[0]);
    if (services_.calcPaste)
        *services_.calcPaste = 0;
    services_.status(ChecklistStatusText);
    // Only the first showing loads. For a stored estimate, loading again would put EstIxPos back
    // to 1 and replace the header in the shared state. The second showing therefore keeps
    // loadOutcome_ at Stays.
    if (showing_ == Showing::First)
        loadOutcome_ = loadChecklist(context_);
    // Runs after a failed Load too. The form does not hide itself here; loadOutcome() tells
    // whoever shows it that the Load ended in Hidden.
    refresh();
}

// ActivationChange arrives both when the window gains and when it loses activation; isActiveWindow
// picks out the gain.
void frmChecklst::changeEvent(QEvent* event)
{
    ui::Form::changeEvent(event);
    // The status line is the checklist's again whenever it becomes the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        services_.status(ChecklistStatusText);
}

void frmChecklst::refresh()
{
    // Set for the whole refresh so that the option handler ignores changes made here. It must be
    // cleared on the way out: an early return would leave the price options without effect.
    refreshing_ = true;
    const ChecklistState& state = context_.checklist;
    auto showText = [](QLineEdit* box, const std::string& text) {
        const QString shown = ui::fromLatin1(text);
        // Text that is already right is left alone, since setting it again would move the cursor
        // and drop the selection in a box the user is typing in.
        if (box->text() != shown)
            ui::setText(box, shown, ui::ChangeEvent::Silent);
    };
    showText(txtCustName_, state.txtCustName);
    showText(txtcustnum_, state.txtcustnum);
    showText(txtPlanNbr_, state.txtPlanNbr);
    showText(txtdate_, state.txtdate);
    // Checks the option whose place equals state.optprice: a value of 2 marks the third button,
    // captioned 3.
    for (int i = 0; i < 5; ++i)
        ui::setChecked(optprice_[static_cast<std::size_t>(i)], i == state.optprice, ui::ChangeEvent::Silent);
    setWindowTitle(ui::fromLatin1(state.caption));
    cmdOk_->setText(ui::fromLatin1(state.cmdOkCaption));
    const ui::Controls& built = controls();
    showButton(cmdOk_, built.get<QLabel>("lblok"), state.cmdOk);
    showButton(cmdCancel_, built.get<QLabel>("lblcancel"), state.cmdCancel);
    showButton(cmdchange_, built.get<QLabel>("lblchange"), state.cmdchange);
    showButton(cmdnext_, built.get<QLabel>("lblnext"), state.cmdnext);
    showButton(Cmdprev_, built.get<QLabel>("lblprev"), state.Cmdprev);
    showButton(cmdFind_, built.get<QLabel>("lblfind"), state.cmdFind);
    showButton(cmdDelete_, built.get<QLabel>("lbldelete"), state.cmdDelete);
    // Passed to the box group before planBoxes_->refresh(), so that the boxes are refreshed with
    // the new frame setting.
    boxes_.setFrameEnabled(state.frachklistEnabled);
    planBoxes_->refresh();
    refreshing_ = false;
}

void frmChecklst::headerBoxFocusIn(HeaderBox box, QWidget* control)
{
    if (boxTakesInput(context_.checklist.EntryMask, box))
        return;  // an open box selects all its text on entry
    // A closed box passes the focus on at once, as Enter would.
    QPointer<QWidget> left = control;
    // Waits until the focus event is over before moving the focus again. By then the control may
    // be gone or the focus elsewhere, so both are checked and nothing moves in that case. If the
    // next box is closed too, its own focus-in repeats this, and the focus travels on to a control
    // that accepts it.
    QTimer::singleShot(0, this, [this, left] {
        if (left && left->hasFocus())
            focusNextChild();
    });
}

void frmChecklst::afterStep()
{
    // The refresh has to come before the focus move, because a disabled widget cannot take the
    // focus. After a search the request is "cmdnext", a button that find mode had disabled and
    // that only this refresh enables again.
    refresh();
    if (!context_.checklist.focusRequest.empty()) {
        const QString name = QString::fromStdString(context_.checklist.focusRequest);
        // Cleared before the focus moves: moving it can run a leave check, which calls afterStep
        // again and would otherwise meet the same request.
        context_.checklist.focusRequest.clear();
        // The request is a control name from the table, matched against the widgets' object names.
        // A name without a widget is dropped and the focus stays.
        if (auto* target = findChild<QWidget*>(name))
            ui::focusNowAndAfterThisEvent(target);
    }
    endIfHidden();
}

void frmChecklst::endIfHidden()
{
    // The hidden flag stays set after the flow has ended, so isVisible keeps a later step from
    // hiding the form a second time.
    if (context_.checklist.hidden && isVisible())
        hideForm();
}

void frmChecklst::cmdOk_Click()
{
    // The caption in the state decides what the button does, so the text must match exactly, with
    // its ampersand. Printing is skipped when no print function was handed in, but the step still
    // ends in afterStep.
    if (context_.checklist.cmdOkCaption == "&PRINT") {
        if (printShown_)
            printShown_();
        afterStep();
        return;
    }
    runChecklistOk(context_, okSteps_);
    // The entry flow may unload this form while it runs; its widgets are refreshed only if it is
    // still loaded.
    if (isLoaded())
        afterStep();
}

void frmChecklst::cmdCancel_Click()
{
    // An ended flow unloads the form at once, so afterStep is not run. Cancel in find mode returns
    // Stays, and the first estimate is then shown with the focus on Find.
    if (cancelChecklist(context_) == ChecklistEnd::Hidden) {
        unload();
        return;
    }
    afterStep();
}

void frmChecklst::cmdchange_Click()
{
    changePlanType(context_.checklist);
    afterStep();
}

void frmChecklst::cmdnext_Click()
{
    nextEstimate(context_);
    afterStep();
}

void frmChecklst::Cmdprev_Click()
{
    previousEstimate(context_);
    afterStep();
}

void frmChecklst::cmdFind_Click()
{
    enterFindMode(context_);
    afterStep();
}

void frmChecklst::cmdDelete_Click()
{
    // The result is not needed here: when the flow ends, the state's hidden flag is set, and
    // afterStep hides the form by it.
    deleteShownEstimate(context_);
    afterStep();
}

void frmChecklst::cmdOk_GotFocus()
{
    // The focus is set at once and again after the current event, because the event that brought
    // it to OK is still being handled.
    if (okSendsFocusToPlanNumber(context_.checklist))
        ui::focusNowAndAfterThisEvent(txtPlanNbr_);
}

}  // namespace qv

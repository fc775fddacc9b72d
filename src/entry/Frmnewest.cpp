/*
 * Lays out rows of a label and a numeric box and keeps them in step with a PreliminaryMeasurements
 * object that lives from formLoad to formUnload. Typing reaches that object by setText, focus
 * moves by gotFocus and lostFocus; after a focus move showState copies captions, enabled states
 * and texts back to the widgets. OK lets the object write its results to the screens and the
 * estimate, or gets back a row that needs the focus. Handlers that use the object test for it
 * first, since it is null outside a load.
 */
#include "entry/Frmnewest.h"

#include "entry/frmShoPic.h"
#include "entry/qt_entry_focus.h"
#include "shell/qt_key_helpers.h"
#include "ui/help_viewer.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/focus_helpers.h"
#include "ui/leave_check.h"
#include "ui/numeric_box.h"
#include "ui/program_change.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace qv {

namespace {

using K = ui::ControlKind;

constexpr ui::FontSpec TextFont{"Arial", 9.75, true};
constexpr int RowTop = 120;
constexpr int RowHeight = 420;

// Each button lies 30 units inside its frame label on all sides: cmdOK at 1800 and 1515 wide sits
// in lblok at 1770 and 1575 wide. Tab indexes 9 and 10 follow the boxes' 0 to 8.
constexpr std::array<ui::ControlSpec, 5> fixedControls{{
    {.name = "picfootage", .kind = K::PictureBox, .left = 120, .top = 120, .width = 7560, .height = 3960},
    {.name = "lblok", .kind = K::Label, .left = 1770, .top = 4290, .width = 1575, .height = 525},
    {.name = "lblcancel", .kind = K::Label, .left = 4410, .top = 4290, .width = 1575, .height = 525},
    {.name = "cmdOK", .kind = K::CommandButton, .left = 1800, .top = 4320, .width = 1515, .height = 465,
     .caption = "O&K", .tabIndex = 9, .font = TextFont},
    {.name = "cmdCANCEL", .kind = K::CommandButton, .left = 4440, .top = 4320, .width = 1515, .height = 465,
     .caption = "&Cancel", .tabIndex = 10, .font = TextFont},
}};

// The fixed rows, then a right-aligned label and a box per row; boxes 0 to 8 in tab order.
std::vector<ui::ControlSpec> controlsOf_Frmnewest()
{
    std::vector<ui::ControlSpec> table(fixedControls.begin(), fixedControls.end());
    for (int k = 0; k < PreliminaryRowCount; ++k) {
        // Row 8 starts at 120 + 8 * 420 = 3480 and its box ends at 3840, inside picfootage's
        // height of 3960. The label, 30 lower and 300 high, is centred on the 360 high box.
        const int top = RowTop + k * RowHeight;
        table.push_back({.name = "lblfootage", .kind = K::Label, .left = 120, .top = top + 30, .width = 5820,
                         .height = 300, .font = TextFont, .index = k, .container = "picfootage"});
        table.push_back({.name = "txtfootage", .kind = K::NumericBox, .left = 6060, .top = top, .width = 1200,
                         .height = 360, .tabIndex = k, .font = TextFont, .index = k, .container = "picfootage"});
    }
    return table;
}

constexpr std::string_view KeyHelp = " TAB or SHIFT+TAB To Move; ENTER=Execute F1=Help ALT+F2=Calculator  ESC=Exit";

}  // namespace

// The form keeps references to the estimate, the screens and the flag, so the caller's objects
// must outlive it. Only widgets and handlers are made here; row texts, typing limits and colours
// wait for formLoad.
Frmnewest::Frmnewest(EstimateRecord& estimate, SpecScreens& screens, int& skipEstimateSave, FormServices services,
                     QWidget* parent)
    : ui::Form(parent),
      estimate_(estimate),
      screens_(screens),
      skipEstimateSave_(skipEstimateSave),
      services_(std::move(services))
{
    ui::setHelpContext(this, HelpContext::PreliminaryMeasurements);
    setCaption(QStringLiteral("Preliminary Roof & Gable Measurements"));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(1800, 1800, 7920, 5400);

    const std::vector<ui::ControlSpec> table = controlsOf_Frmnewest();
    const ui::Controls& built = buildControls(table);
    cmdOK_ = built.get<QPushButton>("cmdOK");
    cmdCANCEL_ = built.get<QPushButton>("cmdCANCEL");
    ui::highlightButton(cmdOK_, built.get<QLabel>("lblok"), ui::MenuHighlight);
    ui::highlightButton(cmdCANCEL_, built.get<QLabel>("lblcancel"), ui::MenuHighlight);
    installCalculator(this, services_);
    openCalculatorOnCalcKey(cmdOK_, services_);
    openCalculatorOnCalcKey(cmdCANCEL_, services_);
    setCancelButton(cmdCANCEL_);
    // Alt+K and Alt+C first take the focus, so the box being left stores its gable span.
    auto* accessKeys = new ui::LeaveChecks(this);
    accessKeys->focusOnAccessKey(cmdOK_);
    accessKeys->focusOnAccessKey(cmdCANCEL_);
    connect(cmdOK_, &QPushButton::clicked, this, &Frmnewest::cmdOK_Click);
    connect(cmdCANCEL_, &QPushButton::clicked, this, &Frmnewest::cmdCANCEL_Click);

    for (int k = 0; k < PreliminaryRowCount; ++k) {
        ui::NumericBox* box = built.get<ui::NumericBox>("txtfootage", k);
        QLabel* label = built.get<QLabel>("lblfootage", k);
        txtfootage_[static_cast<std::size_t>(k)] = box;
        lblfootage_[static_cast<std::size_t>(k)] = label;
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setAlignment(Qt::AlignRight);
        ui::focusOnMouseOver(box);
        box->setKeyRule(PreliminaryKey);
        // Box 8 has no calculator key; the right click opens it on every box.
        box->setCalculatorKey(k != GableRow);
        // Covers only what the user enters: formLoad and showState write with ChangeEvent::Silent,
        // so their texts do not come back here as input.
        ui::onUserChange(box, this, [this, k](const QString& text) {
            if (measurements_)
                measurements_->setText(k, ui::toLatin1(text));
        });
        ui::onFocusIn(box, this, [this, k] { txtfootage_GotFocus(k); });
        onLeaveToControl(box, this, [this, k] { txtfootage_LostFocus(k); });
        ui::onDoubleClick(box, [this, k] { txtfootage_DblClick(k); });
    }
}

Frmnewest::~Frmnewest() = default;

void Frmnewest::formLoad()
{
    ui::setBackColour(this, services_.colours.ColorScheme[0]);
    ui::setBackColour(controls().find("picfootage"), services_.colours.ColorScheme[0]);
    if (services_.calcPaste)
        *services_.calcPaste = 1;
    // A new object for each load, made before the loop because the rows' typing limits come from
    // it.
    measurements_ = std::make_unique<PreliminaryMeasurements>(estimate_.CheckFlags);
    for (int k = 0; k < PreliminaryRowCount; ++k) {
        ui::setBackColour(lblfootage(k), services_.colours.ColorScheme[0]);
        ui::setBackColour(txtfootage(k), services_.colours.ColorScheme[1]);
        txtfootage(k)->setTypingLimit(measurements_->row(k).maxChars);
        ui::setText(txtfootage(k), QString(), ui::ChangeEvent::Silent);
    }
    showState();
}

// Focus or change events that still arrive after this find a null pointer and do nothing.
void Frmnewest::formUnload() { measurements_.reset(); }

// The key help goes on the status line when the form shows, as its Paint wrote it.
void Frmnewest::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    services_.status(KeyHelp, 0);
}

void Frmnewest::showState()
{
    if (!measurements_)
        return;
    for (int k = 0; k < PreliminaryRowCount; ++k) {
        const PreliminaryRow& row = measurements_->row(k);
        lblfootage(k)->setText(ui::fromLatin1(row.caption));
        lblfootage(k)->setEnabled(row.enabled);
        txtfootage(k)->setEnabled(row.enabled);
        // Equal text is left alone, because setting a QLineEdit's text drops its selection and
        // moves the cursor to the end.
        if (txtfootage(k)->text() != ui::fromLatin1(row.text))
            ui::setText(txtfootage(k), ui::fromLatin1(row.text), ui::ChangeEvent::Silent);
    }
    cmdOK_->setEnabled(measurements_->okEnabled());
}

void Frmnewest::txtfootage_GotFocus(int k)
{
    if (!measurements_ || refocusPending_)
        return;
    measurements_->gotFocus(k);
    showState();
    // Selected last, since showState may replace the text and lose the selection.
    ui::selectAllText(txtfootage(k));
}

void Frmnewest::txtfootage_LostFocus(int k)
{
    if (!measurements_ || refocusPending_)
        return;
    // The focus is already on the control it went to.
    const bool toOk = QApplication::focusWidget() == cmdOK_;
    // The measurements take in the box being left, knowing whether the user went to OK, and may
    // name a row that must get the focus back.
    const std::optional<int> refocus = measurements_->lostFocus(k, toOk);
    showState();
    if (refocus) {
        // The control the focus went to must not reset the gable state in the meantime.
        refocusPending_ = true;
        // While the flag is up, both focus handlers return at once. The callback lowers it and
        // selects the text itself, because txtfootage_GotFocus skips that in the meantime.
        giveFocusBack(txtfootage(*refocus), [this, box = txtfootage(*refocus)] {
            refocusPending_ = false;
            ui::selectAllText(box);
        });
    }
}

void Frmnewest::txtfootage_DblClick(int k)
{
    if (k != 4 && k != 7)
        return;
    frmShoPic viewer(this);
    viewer.load();
    viewer.showPicture(0);
    viewer.showModal();
}

void Frmnewest::cmdOK_Click()
{
    if (!measurements_)
        return;
    const PreliminaryOkOutcome outcome = measurements_->ok(screens_, estimate_);
    if (outcome.focusRow) {
        // The form stays open with its measurements; the arriving focus runs txtfootage_GotFocus,
        // which refreshes the rows and selects the text.
        txtfootage(*outcome.focusRow)->setFocus(Qt::OtherFocusReason);
        return;
    }
    hideForm();
    unload();
}

void Frmnewest::cmdCANCEL_Click()
{
    // The estimate and the screens stay untouched; only the caller's flag is handed on.
    CancelPreliminaryMeasurements(skipEstimateSave_);
    hideForm();
    unload();
}

}  // namespace qv

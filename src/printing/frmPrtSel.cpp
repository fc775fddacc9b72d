/*
 * Builds the print dialog and turns its choices into print settings. One form serves all print
 * kinds: the constructor builds every control from a table, and prepare() shows the frames a kind
 * needs. Which frames are hidden then decides what cmdPrintOK_Click checks and stores. The section
 * mask and customer range go into the shared PrintDriverState, while copies, worksheet type and
 * plan boxes wait for the caller to fetch them with answer(). The tag "OK" on the Cancel button is
 * the mark that Print was pressed.
 */
#include "printing/frmPrtSel.h"

#include "entry/qt_check_box_group.h"
#include "shell/qt_key_helpers.h"
#include "ui/help_viewer.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/focus_helpers.h"
#include "ui/leave_check.h"
#include "ui/mouse_events.h"
#include "ui/numeric_box.h"
#include "ui/program_change.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

using K = ui::ControlKind;

// A move of the pointer over the frame itself: a move a member under the pointer passed on
// to its frame is the member's.
class FrameMoveFilter : public QObject {
public:
    // The frame is the filter's parent and deletes it, so callers can create one with new and keep
    // no pointer.
    FrameMoveFilter(QGroupBox* frame, std::function<void()> handler) : QObject(frame), handler_(std::move(handler))
    {
        // Without tracking, Qt sends moves only while a mouse button is held down.
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove)
            return false;
        auto* frame = static_cast<QWidget*>(watched);
        // Qt hands a move that a child ignores on to the frame, with the position in the frame's
        // coordinates. A child at that point means the pointer is over an option, not over bare
        // frame.
        if (frame->isEnabled() && !frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            handler_();
        // False lets the frame handle the event as usual; the filter only listens.
        return false;
    }

private:
    std::function<void()> handler_;
};

constexpr ui::FontSpec FormFont{"MS Sans Serif", 8.25, true};
constexpr ui::FontSpec BoxFont{"Arial", 9.75, true};
constexpr ui::FontSpec SmallFont{"Arial", 8.25, true};
constexpr ui::FontSpec NineFont{"Arial", 9, true};

// The section boxes share one name and are told apart by i, which is also their place in
// chkPrtSel_ and in the checked array behind the section mask.
constexpr ui::ControlSpec sectionBox(int i, int left, int top, int width, std::string_view caption, int tabIndex)
{
    return {.name = "chkPrtSel", .kind = K::CheckBox, .left = left, .top = top, .width = width, .height = 240,
            .caption = caption, .tabIndex = tabIndex, .font = BoxFont, .index = i, .container = "FraPrintSelect"};
}

// The caption is looked up by i, so the plan boxes must keep the order of
// WorksheetPlanBoxCaptions. As the table is constexpr, an index outside it does not compile.
constexpr ui::ControlSpec planBox(int i, int left, int top, int width, int tabIndex, ui::FontSpec font = BoxFont,
                                  unsigned flags = 0)
{
    return {.name = "chkPlanDesc", .kind = K::CheckBox, .left = left, .top = top, .width = width, .height = 240,
            .caption = WorksheetPlanBoxCaptions[static_cast<std::size_t>(i)], .tabIndex = tabIndex, .font = font,
            .index = i, .container = "fraPlanType", .flags = flags};
}

// Each container stands ahead of the controls that name it. The frames for sections, customer
// range and plan type overlap on the form, which works because prepare() shows one of them at a
// time. Names and indexes have to match the get calls in the constructor.
constexpr std::array controlsOf_frmPrtSel{
    ui::ControlSpec{.name = "FraPrintSelect", .kind = K::Frame, .left = 375, .top = 150, .width = 5250, .height = 2055,
                    .caption = " &Sub-Systems to Print ", .tabIndex = 35, .font = BoxFont},
    sectionBox(0, 121, 361, 2640, "1st floor - Floor System", 0),
    sectionBox(1, 120, 630, 2640, "1st floor - Wall System", 1),
    sectionBox(2, 120, 900, 2730, "2nd floor - Floor System", 2),
    sectionBox(3, 120, 1170, 2670, "2nd floor - Wall System", 3),
    sectionBox(4, 120, 1440, 2415, "Roof System", 4),
    sectionBox(5, 3000, 390, 1875, "Flooring", 5),
    sectionBox(6, 3000, 660, 1875, "Sheetrock", 6),
    sectionBox(7, 3000, 930, 1875, "Interior Trim", 7),
    sectionBox(8, 3015, 1200, 1875, "exterior Trim", 8),
    sectionBox(9, 3000, 1470, 1875, "Specifications", 9),
    // "&&" shows one "&".
    sectionBox(10, 120, 1710, 4890, "Print pricing && extended Information", 41),

    ui::ControlSpec{.name = "fraCustRange", .kind = K::Frame, .left = 240, .top = 330, .width = 5551, .height = 1606,
                    .caption = " Customer Numbers ", .tabIndex = 36, .font = BoxFont, .flags = ui::Hidden},
    ui::ControlSpec{.name = "optCustAll", .kind = K::OptionButton, .left = 1125, .top = 480, .width = 1095,
                    .height = 240, .caption = "Print &All", .tabIndex = 10, .font = BoxFont, .container = "fraCustRange"},
    ui::ControlSpec{.name = "optCustSel", .kind = K::OptionButton, .left = 2625, .top = 480, .width = 1816,
                    .height = 241, .caption = "Print &Selected", .tabIndex = 11, .font = BoxFont,
                    .container = "fraCustRange"},
    // The range row's container takes no part in the tab order.
    ui::ControlSpec{.name = "pctFromTo", .kind = K::Image, .left = 450, .top = 1095, .width = 4590, .height = 375,
                    .container = "fraCustRange"},
    ui::ControlSpec{.name = "Label1", .kind = K::Label, .left = 75, .top = 60, .width = 1095, .height = 240,
                    .caption = "Print From:", .font = BoxFont, .container = "pctFromTo",
                    .flags = ui::Disabled | ui::Transparent},
    ui::ControlSpec{.name = "txtCustFrom", .kind = K::NumericBox, .left = 1200, .top = 30, .width = 972, .height = 315,
                    .tabIndex = 12, .font = SmallFont, .container = "pctFromTo", .flags = ui::Disabled},
    ui::ControlSpec{.name = "Label2", .kind = K::Label, .left = 2475, .top = 60, .width = 855, .height = 240,
                    .caption = "Print To:", .font = BoxFont, .container = "pctFromTo",
                    .flags = ui::Disabled | ui::Transparent},
    ui::ControlSpec{.name = "txtCustTo", .kind = K::NumericBox, .left = 3330, .top = 30, .width = 972, .height = 315,
                    .tabIndex = 13, .font = SmallFont, .container = "pctFromTo", .flags = ui::Disabled},

    ui::ControlSpec{.name = "fraPlanType", .kind = K::Frame, .left = 150, .top = 120, .width = 5715, .height = 2055,
                    .caption = " &Plan Type ", .tabIndex = 33, .font = BoxFont},
    planBox(0, 121, 360, 2865, 14),
    planBox(1, 120, 630, 2955, 15),
    planBox(2, 120, 900, 2865, 16),
    planBox(3, 120, 1170, 2940, 17, NineFont),
    planBox(4, 3150, 360, 2490, 20, NineFont),
    planBox(5, 3150, 630, 2490, 21),
    planBox(6, 3150, 900, 2295, 22),
    planBox(7, 3150, 1170, 2295, 23),
    planBox(8, 3150, 1710, 2295, 24, BoxFont, ui::Hidden),
    planBox(9, 3150, 1440, 2490, 25),
    planBox(10, 120, 1440, 2865, 18),
    planBox(11, 120, 1710, 2865, 19),

    ui::ControlSpec{.name = "fraWorkSheet", .kind = K::Frame, .left = 225, .top = 2205, .width = 5536, .height = 721,
                    .caption = " &Worksheet Type ", .tabIndex = 34, .font = BoxFont},
    ui::ControlSpec{.name = "optWorkSheet", .kind = K::OptionButton, .left = 75, .top = 360, .width = 1785,
                    .height = 285, .caption = "Specifications", .tabIndex = 26, .font = BoxFont, .index = 0,
                    .container = "fraWorkSheet"},
    ui::ControlSpec{.name = "optWorkSheet", .kind = K::OptionButton, .left = 1935, .top = 360, .width = 1995,
                    .height = 300, .caption = "Measurements", .tabIndex = 27, .font = BoxFont, .index = 1,
                    .container = "fraWorkSheet"},
    ui::ControlSpec{.name = "optWorkSheet", .kind = K::OptionButton, .left = 4230, .top = 360, .width = 1140,
                    .height = 240, .caption = "Both", .tabIndex = 28, .font = BoxFont, .index = 2,
                    .container = "fraWorkSheet"},

    // Each button's frame label lies behind it.
    ui::ControlSpec{.name = "lblPrint", .kind = K::Label, .left = 6090, .top = 210, .width = 1275, .height = 555},
    ui::ControlSpec{.name = "lblsetup", .kind = K::Label, .left = 6090, .top = 870, .width = 1275, .height = 555},
    ui::ControlSpec{.name = "lblCancel", .kind = K::Label, .left = 6090, .top = 1530, .width = 1275, .height = 555},
    ui::ControlSpec{.name = "cmdPrintOK", .kind = K::CommandButton, .left = 6120, .top = 240, .width = 1215,
                    .height = 495, .caption = "Print ", .tabIndex = 29, .font = {"Arial", 12, true}},
    ui::ControlSpec{.name = "cmdpsetup", .kind = K::CommandButton, .left = 6120, .top = 900, .width = 1213,
                    .height = 492, .caption = "Select Printer", .tabIndex = 30, .font = SmallFont},
    ui::ControlSpec{.name = "cmdPrintCancel", .kind = K::CommandButton, .left = 6120, .top = 1575, .width = 1215,
                    .height = 495, .caption = "Cancel ", .tabIndex = 31, .font = SmallFont},
    ui::ControlSpec{.name = "lblPrintCopies", .kind = K::Label, .left = 6390, .top = 2250, .width = 735, .height = 270,
                    .caption = "&Copies:", .font = BoxFont, .flags = ui::Transparent},
    ui::ControlSpec{.name = "txtPrintCopies", .kind = K::NumericBox, .left = 6450, .top = 2550, .width = 555,
                    .height = 315, .tabIndex = 32, .font = SmallFont},
};

}  // namespace

frmPrtSel::frmPrtSel(PrintDriverState& state, FormServices services, std::function<void()> selectPrinter,
                     QWidget* parent)
    : ui::Form(parent), state_(state), services_(std::move(services)), selectPrinter_(std::move(selectPrinter))
{
    ui::setHelpContext(this, HelpContext::PrintSelection);
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(0, 0, 7515, 3045);
    const ui::Controls& built = buildControls(controlsOf_frmPrtSel);
    installCalculator(this, services_);

    FraPrintSelect_ = built.get<QGroupBox>("FraPrintSelect");
    fraCustRange_ = built.get<QGroupBox>("fraCustRange");
    fraPlanType_ = built.get<QGroupBox>("fraPlanType");
    fraWorkSheet_ = built.get<QGroupBox>("fraWorkSheet");
    optCustAll_ = built.get<QRadioButton>("optCustAll");
    optCustSel_ = built.get<QRadioButton>("optCustSel");
    Label1_ = built.get<QLabel>("Label1");
    Label2_ = built.get<QLabel>("Label2");
    txtCustFrom_ = built.get<QLineEdit>("txtCustFrom");
    txtCustTo_ = built.get<QLineEdit>("txtCustTo");
    txtPrintCopies_ = built.get<QLineEdit>("txtPrintCopies");
    cmdPrintOK_ = built.get<QPushButton>("cmdPrintOK");
    cmdpsetup_ = built.get<QPushButton>("cmdpsetup");
    cmdPrintCancel_ = built.get<QPushButton>("cmdPrintCancel");

    // The colour scheme the start form set: grey behind, white in the boxes.
    const Colour back = services_.colours.ColorScheme[0];
    ui::setBackColour(this, back);
    for (QWidget* frame : {static_cast<QWidget*>(FraPrintSelect_), static_cast<QWidget*>(fraCustRange_),
                           static_cast<QWidget*>(fraPlanType_), static_cast<QWidget*>(fraWorkSheet_)})
        ui::setBackColour(frame, back);
    // The design text colours: dark blue but for the last range box.
    for (QWidget* control : {static_cast<QWidget*>(Label1_), static_cast<QWidget*>(Label2_),
                             static_cast<QWidget*>(txtCustFrom_), static_cast<QWidget*>(txtPrintCopies_)})
        ui::setForeColour(control, DesignOptionColour);
    ui::setForeColour(txtCustTo_, 0x000000);
    for (QLineEdit* box : {txtCustFrom_, txtCustTo_, txtPrintCopies_}) {
        ui::setBackColour(box, services_.colours.ColorScheme[1]);
        // The cast holds because the table declares these three as NumericBox; a box of another
        // kind must not join this loop.
        static_cast<ui::NumericBox*>(box)->setKeyRule(PrintDialogDigitKey);
        ui::focusOnMouseOver(box);
    }

    for (int i = 0; i < SectionBoxCount; ++i)
        chkPrtSel_[static_cast<std::size_t>(i)] = built.get<QCheckBox>("chkPrtSel", i);
    // The binding ties the widgets to sectionBoxes_, the group that holds the ticks. From here on
    // the form reads and sets ticks through the group, not through the widgets.
    sectionBinding_ = new CheckBoxGroupBinding(FraPrintSelect_, {chkPrtSel_.begin(), chkPrtSel_.end()},
                                               sectionBoxes_, services_, this);
    for (int i = 0; i < WorksheetPlanBoxCount; ++i)
        chkPlanDesc_[static_cast<std::size_t>(i)] = built.get<QCheckBox>("chkPlanDesc", i);
    // Clicks, Space, focus marks and the pointer go to the group, which runs the rules.
    planBinding_ = new CheckBoxGroupBinding(fraPlanType_, {chkPlanDesc_.begin(), chkPlanDesc_.end()}, planBoxes_,
                                            services_, this);
    for (int i = 0; i < 3; ++i) {
        optWorkSheet_[static_cast<std::size_t>(i)] = built.get<QRadioButton>("optWorkSheet", i);
        openCalculatorOnCalcKey(optWorkSheet(i), services_);
    }
    // Both defaults are set before the change handlers are connected further down, so
    // optCust_Click does not run here. The table already creates the range row disabled, which
    // fits Print All.
    optWorkSheet(2)->setChecked(true);
    // Radio buttons exclude one another only under the same parent; the frames keep this pair
    // apart from the worksheet options.
    optCustAll_->setChecked(true);
    // Each handler keeps its own copy of i, as the loop variable is gone when the pointer moves.
    for (int i = 0; i < 3; ++i)
        ui::onMouseMove(optWorkSheet(i), [this, i] {
            optionColours_.overWorkSheet(i);
            showOptionColours();
        });
    // Moving over an option changes the record in optionColours_; nothing shows until
    // showOptionColours paints it. The flag is true for Print Selected.
    ui::onMouseMove(optCustAll_, [this] {
        optionColours_.overCustOption(false);
        showOptionColours();
    });
    ui::onMouseMove(optCustSel_, [this] {
        optionColours_.overCustOption(true);
        showOptionColours();
    });
    // Moves over bare frame have a rule of their own, so an option's colour can change again after
    // the pointer has left it for the frame.
    new FrameMoveFilter(fraWorkSheet_, [this] {
        optionColours_.overWorkSheetFrame();
        showOptionColours();
    });
    new FrameMoveFilter(fraCustRange_, [this] {
        optionColours_.overCustRangeFrame();
        showOptionColours();
    });
    // Paints the starting colours, before any pointer move.
    showOptionColours();
    for (QRadioButton* option : {optCustAll_, optCustSel_})
        openCalculatorOnCalcKey(option, services_);
    // The handler ignores the new state it is given and passes a fixed value: false for Print All,
    // true for Print Selected.
    ui::onUserChange(optCustAll_, this, [this](bool) { optCust_Click(false); });
    ui::onUserChange(optCustSel_, this, [this](bool) { optCust_Click(true); });

    ui::highlightButton(cmdPrintOK_, built.get<QLabel>("lblPrint"), ui::MenuHighlight);
    ui::highlightButton(cmdpsetup_, built.get<QLabel>("lblsetup"), ui::MenuHighlight);
    ui::highlightButton(cmdPrintCancel_, built.get<QLabel>("lblCancel"), ui::MenuHighlight);
    openCalculatorOnCalcKey(cmdPrintOK_, services_);
    openCalculatorOnCalcKey(cmdPrintCancel_, services_);
    connect(cmdPrintOK_, &QPushButton::clicked, this, [this] { cmdPrintOK_Click(); });
    // Cancel only hides the form: no mask or range is stored and the tag is not set.
    connect(cmdPrintCancel_, &QPushButton::clicked, this, [this] { hideForm(); });
    // selectPrinter_ may be empty; the button then does nothing.
    connect(cmdpsetup_, &QPushButton::clicked, this, [this] {
        if (selectPrinter_)
            selectPrinter_();
    });

    // The range boxes are checked when the focus leaves them; Cancel works whatever they hold.
    auto* leaveChecks = new ui::LeaveChecks(this);
    leaveChecks->onLeave(txtCustFrom_, [this](QWidget*) { return txtCustFrom_LostFocus(); });
    leaveChecks->onLeave(txtCustTo_, [this](QWidget*) { return txtCustTo_LostFocus(); });
    leaveChecks->exempt(cmdPrintCancel_);
}

// The grouped boxes tell their groups, members of this form, when they lose the focus: they
// go first, while the groups are still there (a dialog destroyed with a box focused).
frmPrtSel::~frmPrtSel()
{
    // A deleted child leaves its parent's list, so the base destructor does not delete these
    // frames again. Both hold boxes bound to a group; the other two frames hold none and stay for
    // the base.
    delete FraPrintSelect_;
    delete fraPlanType_;
}

void frmPrtSel::formLoad()
{
    setCaption(QStringLiteral("Quorvant Print Screen"));
    if (services_.calcPaste)
        *services_.calcPaste = 0;
    services_.status(PrintDialogStatusText, 0);
}

void frmPrtSel::prepare(PrintKind kind, const SectionBoxPresets& presets)
{
    // Loading comes first because formLoad sets a caption too, and the one set at the end here
    // must be the last.
    load();
    // All four go out of sight first, as the form may still show the frames of an earlier kind.
    for (QGroupBox* frame : {fraPlanType_, fraWorkSheet_, FraPrintSelect_, fraCustRange_})
        frame->hide();
    switch (kind) {
    case PrintKind::CustomerList:
    case PrintKind::EstimateList:
        fraCustRange_->show();
        txtCustFrom_->setText(QStringLiteral(" 1"));
        txtCustTo_->setText(QStringLiteral(" LAST"));
        break;
    case PrintKind::Worksheet:
        fraPlanType_->show();
        fraWorkSheet_->show();
        break;
    case PrintKind::Estimate:
        FraPrintSelect_->show();
        for (int i = 0; i < SectionBoxCount; ++i) {
            const SectionBoxPreset& preset = presets[static_cast<std::size_t>(i)];
            // The tick goes to the group and the enabled state straight to the widget; refresh()
            // after the loop brings the shown ticks into line with the group.
            sectionBoxes_.setChecked(i, preset.checked);
            chkPrtSel(i)->setEnabled(preset.enabled);
        }
        sectionBinding_->refresh();
        break;
    // Only the copies box and the buttons are left for this kind.
    case PrintKind::Other: break;
    }
    setCaption(QStringLiteral("Print"));
    txtPrintCopies_->setText(QStringLiteral("1"));
    setDefaultButton(nullptr);
    setCancelButton(cmdPrintCancel_);
}

PrintDialogAnswer frmPrtSel::answer() const
{
    PrintDialogAnswer read;
    read.printPressed = printTag() == QStringLiteral("OK");
    // The copies come back as text just as typed; turning them into a number, an empty box
    // included, is left to the caller.
    read.copiesText = ui::toLatin1(txtPrintCopies_->text());
    // If no option were checked, worksheetType would keep its default from PrintDialogAnswer.
    for (int i = 0; i < 3; ++i)
        if (optWorkSheet(i)->isChecked())
            read.worksheetType = i;
    read.planBoxes = valuesOf(planBoxes_);
    return read;
}

// The tag sits on the Cancel button, where cmdPrintOK_Click writes it; the form is only hidden, so
// it can still be read afterwards.
QString frmPrtSel::printTag() const { return ui::tag(cmdPrintCancel_); }

// Repaints all five options at once, so a handler that changes optionColours_ needs just this one
// call.
void frmPrtSel::showOptionColours()
{
    for (int i = 0; i < 3; ++i)
        ui::setForeColour(optWorkSheet(i), optionColours_.optWorkSheet[static_cast<std::size_t>(i)]);
    ui::setForeColour(optCustAll_, optionColours_.optCustAll);
    ui::setForeColour(optCustSel_, optionColours_.optCustSel);
}

void frmPrtSel::tell(std::string_view text)
{
    std::string message = notice(text, services_.messageTitle);
    if (services_.showMessage)
        services_.showMessage(message);
}

// Shows why an entry was turned down and returns true, so callers can stop there. The message
// comes before the box is changed, and the entry stays as typed when the verdict has no newText.
bool frmPrtSel::refuse(const RangeVerdict& verdict, QLineEdit* box)
{
    if (!verdict.refused())
        return false;
    tell(verdict.message);
    if (verdict.newText)
        box->setText(ui::fromLatin1(*verdict.newText));
    return true;
}

ui::LeaveOutcome frmPrtSel::txtCustFrom_LostFocus()
{
    const RangeVerdict verdict = CheckFirstNumber(ui::toLatin1(txtCustFrom_->text()));
    return refuse(verdict, txtCustFrom_) ? ui::LeaveOutcome::Refuse : ui::LeaveOutcome::Accept;
}

ui::LeaveOutcome frmPrtSel::txtCustTo_LostFocus()
{
    // The last number is judged together with the first, so both texts go in, but a refusal
    // touches only the last box.
    const RangeVerdict verdict =
        CheckLastNumber(ui::toLatin1(txtCustFrom_->text()), ui::toLatin1(txtCustTo_->text()));
    return refuse(verdict, txtCustTo_) ? ui::LeaveOutcome::Refuse : ui::LeaveOutcome::Accept;
}

void frmPrtSel::optCust_Click(bool selected)
{
    // Enabling has to come before the focus move, as a disabled widget takes no focus in Qt; the
    // move is made only for Print Selected.
    for (QWidget* control : {static_cast<QWidget*>(Label1_), static_cast<QWidget*>(Label2_),
                             static_cast<QWidget*>(txtCustFrom_), static_cast<QWidget*>(txtCustTo_)})
        control->setEnabled(selected);
    if (selected)
        txtCustFrom_->setFocus(Qt::OtherFocusReason);
}

void frmPrtSel::cmdPrintOK_Click()
{
    // isHidden() tells whether prepare() hid the frame itself, whatever the state of the form
    // around it. The check applies to worksheets alone; when it fails, the form stays open with
    // nothing stored.
    if (!fraPlanType_->isHidden() && !WorksheetFoundationChecked(valuesOf(planBoxes_))) {
        tell(PlanTypeMessage);
        chkPlanDesc(0)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only the estimate kind shows this frame, so for other kinds PrintSelectMask keeps its
    // earlier value.
    if (!FraPrintSelect_->isHidden()) {
        std::array<bool, SectionBoxCount> checked{};
        for (int i = 0; i < SectionBoxCount; ++i)
            checked[static_cast<std::size_t>(i)] = sectionBoxes_.checked(i);
        state_.PrintSelectMask = SectionMaskOf(checked);
    }
    const bool rangeShown = !fraCustRange_->isHidden();
    // The chosen range is checked again: no value a leave check missed is stored.
    if (rangeShown && optCustSel_->isChecked()) {
        // Returning here leaves the form open and the stored range as it was; the focus goes back
        // to the box that was refused.
        if (refuse(CheckFirstNumber(ui::toLatin1(txtCustFrom_->text())), txtCustFrom_)) {
            txtCustFrom_->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (refuse(CheckLastNumberRange(ui::toLatin1(txtCustTo_->text())), txtCustTo_)) {
            txtCustTo_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Runs for every kind, as both numbers are written on each successful OK; the two flags let
    // RangeToStore tell an absent or full range from a typed one.
    const StoredRange range = RangeToStore(rangeShown, optCustAll_->isChecked(), ui::toLatin1(txtCustFrom_->text()),
                                           ui::toLatin1(txtCustTo_->text()));
    state_.PrintFromCust = range.from;
    state_.PrintToCust = range.to;
    hideForm();
    // Reached only when no check has refused. answer() compares this exact text to set
    // printPressed.
    ui::setTag(cmdPrintCancel_, QStringLiteral("OK"));
}

}  // namespace qv

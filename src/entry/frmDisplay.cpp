/*
 * Shows the state of a SpecScreens model as one form and carries the user's input back to it. The
 * constructor turns the loaded lines into a control table, creates the widgets once, connects
 * them, and only then installs applyModel as the model's onChanged callback. After that a user
 * change calls a setter on the model, and each change the model reports runs applyOnce, which
 * writes the whole state to the widgets silently so that nothing comes back as input. Focus goes
 * both ways: focusChanged reports where it is, and applyOnce carries out a move the model asks
 * for.
 */
#include "entry/frmDisplay.h"

#include "entry/screen_paging.h"
#include "records/byte_codec.h"
#include "shell/qt_key_helpers.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/focus_helpers.h"
#include "ui/help_viewer.h"
#include "ui/numeric_box.h"
#include "ui/program_change.h"
#include "ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace qv {

namespace {

using K = ui::ControlKind;

constexpr ui::FontSpec FormFont{"MS Sans Serif", 8.25, true};
constexpr ui::FontSpec PageFont{"MS Sans Serif", 9.75, true};
constexpr ui::FontSpec BoxFont{"Courier", 9.75, true};
constexpr ui::FontSpec PagingFont{"Arial", 9.75, true};
constexpr ui::FontSpec CommandFont{"Arial", 12, true};
constexpr ui::FontSpec RoofFont{"Arial Narrow", 8.25, true};

// Colours hold blue in the high byte and red in the low one, so 0xC00000 is a strong blue and 0x40
// a very dark red.
constexpr Colour LineForeColour = 0x800001;
constexpr Colour JoistBackColour = 0xFFFFFE;
constexpr Colour FrameColour = 0x40;
constexpr Colour CounterColour = 0xC00000;
// The numeric boxes take five typed characters; the program's texts show whole.
constexpr int BoxTypingLimit = 5;

// Tab order: the line controls in line order, each joist box after its box, then the buttons.
constexpr int ButtonTabIndex = 2 * SpecLineCount;

// Positions are in twips. Each lbldisp label is a little larger than the button it sits behind, so
// its rim shows as a coloured frame: lbldisp1 runs from 315 to 1770 and cmdDISP1 from 360 to 1725,
// leaving 45 on each side. The labels stand before the buttons in the table so that the buttons
// lie on top. cmdDOROOF starts on cmdDISP1's place and is moved by applyOnce.
constexpr std::array<ui::ControlSpec, 14> fixedControls{{
    {.name = "Page", .kind = K::PictureBox, .left = 180, .top = 135, .width = 8296, .height = 3811, .font = PageFont,
     .index = 0},
    {.name = "lblc1", .kind = K::Label, .left = 5850, .top = 1681, .width = 825, .height = 241, .container = "Page(0)",
     .flags = ui::Centred | ui::Transparent | ui::Hidden},
    {.name = "lblc2", .kind = K::Label, .left = 6840, .top = 1681, .width = 825, .height = 241, .container = "Page(0)",
     .flags = ui::Centred | ui::Transparent | ui::Hidden},
    {.name = "Label1", .kind = K::Label, .left = 1, .top = 961, .width = 3616, .height = 241,
     .flags = ui::Transparent | ui::Hidden},
    {.name = "lbldisp1", .kind = K::Label, .left = 315, .top = 4080, .width = 1455, .height = 555},
    {.name = "lbldisp2", .kind = K::Label, .left = 1940, .top = 4080, .width = 1455, .height = 555},
    {.name = "lbldisp3", .kind = K::Label, .left = 5265, .top = 4080, .width = 1455, .height = 555},
    {.name = "lbldisp4", .kind = K::Label, .left = 6890, .top = 4080, .width = 1455, .height = 555},
    {.name = "cmdDISP1", .kind = K::CommandButton, .left = 360, .top = 4110, .width = 1365, .height = 496,
     .caption = "&Next Screen", .tabIndex = ButtonTabIndex, .font = PagingFont},
    {.name = "cmdDISP2", .kind = K::CommandButton, .left = 1980, .top = 4110, .width = 1365, .height = 496,
     .caption = "Pre&v Screen", .tabIndex = ButtonTabIndex + 1, .font = PagingFont},
    {.name = "cmdDOROOF", .kind = K::CommandButton, .left = 360, .top = 4110, .width = 1365, .height = 496,
     .caption = "Stick Built Roof", .tabIndex = ButtonTabIndex + 2, .font = RoofFont, .flags = ui::Hidden},
    {.name = "cmdDISP3", .kind = K::CommandButton, .left = 5310, .top = 4110, .width = 1365, .height = 496,
     .caption = "&Print", .tabIndex = ButtonTabIndex + 3, .font = CommandFont},
    {.name = "cmdDISP4", .kind = K::CommandButton, .left = 6930, .top = 4110, .width = 1365, .height = 496,
     .caption = "E&xit", .tabIndex = ButtonTabIndex + 4, .font = CommandFont},
    {.name = "PageLabel", .kind = K::Label, .left = 3600, .top = 4230, .width = 1545, .height = 240, .font = PagingFont,
     .flags = ui::Centred},
}};

// One row per line in line order, label first: a later line's label lies over an earlier
// one on the same top (the girders' second column over the first).
std::vector<ui::ControlSpec> controlsOf_frmDisplay(const SpecScreens& screens)
{
    // The fixed rows go first, so Page stands in the table before the line rows that name it as
    // their container.
    std::vector<ui::ControlSpec> table(fixedControls.begin(), fixedControls.end());
    for (int k = 0; k < static_cast<int>(screens.specLines().size()); ++k) {
        const LineLabelState& line = screens.line(k);
        table.push_back({.name = "lblLine", .kind = K::Label, .left = 90, .top = line.top, .width = 5536, .height = 241,
                         .index = k, .container = "Page(0)", .flags = ui::Hidden});
        const SpecControlRef control = screens.controlOfLine(k);
        if (control.array == SpecControl::PickList) {
            const PickListState& list = screens.list(control.index);
            table.push_back({.name = "combo1", .kind = K::ComboBox, .left = 5836, .top = list.top, .width = 2295,
                             .height = 300, .tabIndex = 2 * k, .index = control.index, .container = "Page(0)",
                             .flags = ui::Hidden});
            continue;
        }
        const BoxState& box = screens.box(control.index);
        table.push_back({.name = "TxtDisp", .kind = K::NumericBox, .left = box.left, .top = box.top, .width = 855,
                         .height = 240, .tabIndex = 2 * k, .font = BoxFont, .index = control.index,
                         .container = "Page(0)", .flags = ui::Hidden});
        if (const auto joist = screens.joistBoxOfLine(k)) {
            const JoistBoxState& joistBox = screens.joistBox(*joist);
            table.push_back({.name = "TxtDispJoist", .kind = K::NumericBox, .left = joistBox.left, .top = joistBox.top,
                             .width = 855, .height = 240, .tabIndex = 2 * k + 1, .font = BoxFont, .index = *joist,
                             .container = "Page(0)", .flags = ui::Hidden});
        }
    }
    return table;
}

// Writes only what differs from the widget's present state, because applyOnce calls this for every
// line control on every pass. The enabled state is set first, so a control that appears is already
// in its final condition.
void setShown(QWidget* widget, bool visible, bool enabled)
{
    if (widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
    // isVisibleTo asks whether the widget would show if its parent did. Plain isVisible is false
    // for every child while the form is still hidden and would make the comparison useless then.
    if (widget->isVisibleTo(widget->parentWidget()) != visible)
        widget->setVisible(visible);
}

// The text is set silently; otherwise showing the model's own value would reach setBoxText or
// setJoistText as if it had been typed.
void showBox(ui::NumericBox* widget, const std::string& text, bool visible, bool enabled)
{
    ui::setText(widget, ui::fromLatin1(text), ui::ChangeEvent::Silent);
    setShown(widget, visible, enabled);
}

}  // namespace

// Keeps a reference to the model, not a copy, and takes over the services. The steps in the body
// depend on each other, so their order matters.
frmDisplay::frmDisplay(SpecScreens& screens, FormServices services, QWidget* parent)
    : ui::Form(parent), screens_(screens), services_(std::move(services))
{
    ui::setHelpContext(this, HelpContext::SpecificationScreens);
    setCaption(QStringLiteral("Display"));
    ui::setTag(this, QStringLiteral("Display"));
    setControlBox(ui::ControlBox::None);
    // The design's height leaves the buttons and their frames (down to 4635) below the client
    // area once a title bar is taken off: 4740 is kept as the client height.
    setDesignGeometry(450, 1290, 8625, 4740 + ui::NonClientHeightTwips);
    setFont(ui::formFont(FormFont));
    // buildForm fills the pointer arrays that connectLineControls walks and applyModel writes
    // through, so it has to come before both.
    buildForm();
    connectLineControls();
    // The callback captures this form, which is why the destructor clears it. The direct call that
    // follows shows the state the model already holds, for which no change will be reported.
    screens_.onChanged = [this] { applyModel(); };
    applyModel();
}

frmDisplay::~frmDisplay()
{
    // The callback goes first: if reporting the lost focus changes the model, that change must not
    // run applyModel on a form that is being destroyed.
    screens_.onChanged = nullptr;
    screens_.reportFocus(std::nullopt);
}

// Creates the widgets from the table and keeps two ways of finding them: the arrays lead from a
// model index to a widget, and refs_ leads from a widget back to its model reference. Array slots
// for which the loaded lines have no control stay null, so the loops elsewhere test the pointer
// before using it.
void frmDisplay::buildForm()
{
    const std::vector<ui::ControlSpec> table = controlsOf_frmDisplay(screens_);
    const ui::Controls& built = buildControls(table);
    QWidget* page = built.find("Page", 0);
    Label1_ = built.get<QLabel>("Label1");
    PageLabel_ = built.get<QLabel>("PageLabel");
    lblc1_ = built.get<QLabel>("lblc1");
    lblc2_ = built.get<QLabel>("lblc2");
    cmdDISP1_ = built.get<QPushButton>("cmdDISP1");
    cmdDISP2_ = built.get<QPushButton>("cmdDISP2");
    cmdDISP3_ = built.get<QPushButton>("cmdDISP3");
    cmdDISP4_ = built.get<QPushButton>("cmdDISP4");
    cmdDOROOF_ = built.get<QPushButton>("cmdDOROOF");
    setCancelButton(cmdDISP4_);

    // The Load's colours; the joist boxes keep their own.
    for (QWidget* widget : {static_cast<QWidget*>(this), page, static_cast<QWidget*>(PageLabel_)})
        ui::setBackColour(widget, services_.colours.ColorScheme[0]);
    ui::setForeColour(PageLabel_, CounterColour);
    for (QLabel* heading : {lblc1_, lblc2_})
        ui::setForeColour(heading, LineForeColour);
    for (const char* frame : {"lbldisp1", "lbldisp2", "lbldisp3", "lbldisp4"})
        ui::setBackColour(built.get<QLabel>(frame), FrameColour);

    for (int k = 0; k < static_cast<int>(screens_.specLines().size()); ++k) {
        QLabel* label = built.get<QLabel>("lblLine", k);
        lblLine_[static_cast<std::size_t>(k)] = label;
        // Opaque, so a label lying over another on the same top hides it.
        ui::setBackColour(label, services_.colours.ColorScheme[0]);
        ui::setForeColour(label, LineForeColour);
        const SpecControlRef control = screens_.controlOfLine(k);
        if (control.array == SpecControl::PickList) {
            QComboBox* list = built.get<QComboBox>("combo1", control.index);
            combo1_[static_cast<std::size_t>(control.index)] = list;
            ui::setBackColour(list, services_.colours.ComboColor);
            ui::setHelpContext(list, screens_.list(control.index).helpContext);
            // focusChanged looks the widget up here; a control left out of refs_ would be reported
            // as no line control at all.
            refs_[list] = control;
            continue;
        }
        auto* box = built.get<ui::NumericBox>("TxtDisp", control.index);
        TxtDisp_[static_cast<std::size_t>(control.index)] = box;
        box->setFrame(false);
        box->setAlignment(Qt::AlignRight);
        box->setTypingLimit(BoxTypingLimit);
        ui::setBackColour(box, services_.colours.ColorScheme[1]);
        ui::setHelpContext(box, screens_.box(control.index).helpContext);
        refs_[box] = control;
        if (const auto joist = screens_.joistBoxOfLine(k)) {
            auto* joistBox = built.get<ui::NumericBox>("TxtDispJoist", *joist);
            TxtDispJoist_[static_cast<std::size_t>(*joist)] = joistBox;
            joistBox->setFrame(false);
            joistBox->setAlignment(Qt::AlignRight);
            joistBox->setTypingLimit(BoxTypingLimit);
            ui::setBackColour(joistBox, JoistBackColour);
            ui::setHelpContext(joistBox, screens_.joistBox(*joist).helpContext);
            // controlOfLine gives only a line's main control, so the reference for the joist box
            // beside it is put together here.
            refs_[joistBox] = {SpecControl::JoistBox, *joist};
        }
    }
    // Covered lines stay under the lines created after them; the headings and the counter on top.
    lblc1_->raise();
    lblc2_->raise();

    highlightCommandButtons();
    connect(cmdDISP1_, &QPushButton::clicked, this, &frmDisplay::cmdDISP1_Click);
    connect(cmdDISP2_, &QPushButton::clicked, this, &frmDisplay::cmdDISP2_Click);
    // The handler is tested at the click, not when connecting, so the owner can set or replace
    // onPrint after the form is built. Exit and the roof takeoff work the same way.
    connect(cmdDISP3_, &QPushButton::clicked, this, [this] {
        if (onPrint)
            onPrint();
    });
    connect(cmdDISP4_, &QPushButton::clicked, this, [this] {
        if (onExit)
            onExit();
    });
    connect(cmdDOROOF_, &QPushButton::clicked, this, [this] {
        if (onRoofTakeoff)
            onRoofTakeoff();
    });
}

// Sends user changes to the model under the control's own index, which each lambda captures by
// value. Text is read from the box as Latin-1, the form the setters take, and not from the QString
// argument.
void frmDisplay::connectLineControls()
{
    for (int n = 0; n < PickListCount; ++n) {
        if (QComboBox* list = combo1_[static_cast<std::size_t>(n)])
            ui::onUserChange(list, this, [this, n](int index) { screens_.chooseEntry(n, index); });
    }
    for (int n = 0; n < NumericBoxCount; ++n) {
        if (ui::NumericBox* box = TxtDisp_[static_cast<std::size_t>(n)])
            ui::onUserChange(box, this, [this, n, box](const QString&) { screens_.setBoxText(n, box->latin1Text()); });
    }
    for (int m = 0; m < JoistBoxCount; ++m) {
        if (ui::NumericBox* box = TxtDispJoist_[static_cast<std::size_t>(m)])
            ui::onUserChange(box, this, [this, m, box](const QString&) { screens_.setJoistText(m, box->latin1Text()); });
    }
    // One connection to the application covers every control in the form and also tells when focus
    // goes to another window. With this form as context, the connection ends with it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

// Returns null both for an index outside the array and for a slot without a widget. A negative
// index is covered by the same test: -1 becomes the largest size_t value and so fails the
// comparison with size.
QWidget* frmDisplay::lineControl(SpecControlRef control) const
{
    const auto index = static_cast<std::size_t>(control.index);
    switch (control.array) {
    case SpecControl::Line: return index < lblLine_.size() ? lblLine_[index] : nullptr;
    case SpecControl::PickList: return index < combo1_.size() ? combo1_[index] : nullptr;
    case SpecControl::Box: return index < TxtDisp_.size() ? TxtDisp_[index] : nullptr;
    case SpecControl::JoistBox: return index < TxtDispJoist_.size() ? TxtDispJoist_[index] : nullptr;
    }
    return nullptr;
}

// An index outside the array, negative ones included, makes at() throw std::out_of_range. An index
// within it but past the loaded lines gives null.
QLabel* frmDisplay::lineLabel(int k) const { return lblLine_.at(static_cast<std::size_t>(k)); }

// Brings the widgets up to date and copes with being called from within itself. For example,
// setFocus in applyOnce leads to focusChanged and reportFocus; if the model then changes, the
// nested call only sets applyAgain_ and returns, and the loop here makes another pass. The loop
// ends with the first pass that causes no further change.
void frmDisplay::applyModel()
{
    // A change made while the view is being brought up to date (a check run by a focus move)
    // is shown by one more pass.
    if (applying_) {
        applyAgain_ = true;
        return;
    }
    applying_ = true;
    do {
        // Cleared before the pass, not after it, so a change that arrives during the pass is not
        // lost.
        applyAgain_ = false;
        applyOnce();
    } while (applyAgain_);
    applying_ = false;
}

void frmDisplay::applyOnce()
{
    // Painting is held back until the state is written, so a change of screen appears in one step.
    setUpdatesEnabled(false);
    // Outside data entry the window keeps the caption it last had, which at first is the
    // constructor's "Display".
    if (screens_.DataEntry)
        setCaption(ui::fromLatin1(screens_.Caption));
    PageLabel_->setText(ui::fromLatin1(screens_.PageLabel));
    Label1_->setVisible(screens_.Label1Visible);
    ui::setTag(Label1_, ui::fromLatin1(screens_.ChangeMarker));
    cmdDISP1_->setEnabled(screens_.NextEnabled);
    cmdDISP2_->setEnabled(screens_.PrevEnabled);
    cmdDISP3_->setEnabled(screens_.PrintEnabled);
    // Only the horizontal place comes from the model, in twips; the height stays as designed.
    // highlightCommandButtons relies on the same RoofLeft to find the frame.
    cmdDOROOF_->move(ui::twipsToPixels(screens_.RoofLeft), cmdDOROOF_->y());
    cmdDOROOF_->setVisible(screens_.RoofVisible);
    lblc1_->setText(ui::fromLatin1(screens_.GirderHeading1));
    lblc2_->setText(ui::fromLatin1(screens_.GirderHeading2));
    lblc1_->setVisible(screens_.GirderHeadingsVisible);
    lblc2_->setVisible(screens_.GirderHeadingsVisible);

    for (int k = 0; k < static_cast<int>(screens_.specLines().size()); ++k) {
        const LineLabelState& line = screens_.line(k);
        QLabel* label = lblLine_[static_cast<std::size_t>(k)];
        // Only a shown line's caption is written; a hidden one keeps its last.
        if (line.visible)
            label->setText(ui::fromLatin1(trimBlanks(screens_.specLines()[static_cast<std::size_t>(k)].LineCaption)));
        setShown(label, line.visible, line.enabled);
    }
    for (int n = 0; n < PickListCount; ++n) {
        QComboBox* widget = combo1_[static_cast<std::size_t>(n)];
        if (!widget)
            continue;
        const PickListState& list = screens_.list(n);
        // The rows are rebuilt only when their number differs, so an ordinary pass leaves the list
        // as it is.
        if (widget->count() != static_cast<int>(list.entries.size())) {
            // clear and the first addItem both move the current row. The blocker keeps the list
            // from signalling those moves.
            const QSignalBlocker quiet(widget);
            widget->clear();
            for (const std::string& entry : list.entries)
                widget->addItem(ui::fromLatin1(entry));
        }
        // The selection is written after the filling, since a freshly filled list stands on its
        // first row whatever the model says.
        ui::setCurrentIndex(widget, list.selection, ui::ChangeEvent::Silent);
        setShown(widget, list.visible, list.enabled);
    }
    for (int n = 0; n < NumericBoxCount; ++n) {
        if (ui::NumericBox* widget = TxtDisp_[static_cast<std::size_t>(n)])
            showBox(widget, screens_.box(n).text, screens_.box(n).visible, screens_.box(n).enabled);
    }
    for (int m = 0; m < JoistBoxCount; ++m) {
        if (ui::NumericBox* widget = TxtDispJoist_[static_cast<std::size_t>(m)])
            showBox(widget, screens_.joistBox(m).text, screens_.joistBox(m).visible, screens_.joistBox(m).enabled);
    }
    setUpdatesEnabled(true);

    // The request is taken last because its target may have been shown or enabled by this same
    // pass. A target that is hidden or disabled does not get the focus. isVisibleTo(this) lets the
    // request work even before the form itself is on the screen.
    if (const auto request = screens_.takeFocusRequest()) {
        QWidget* target = lineControl(*request);
        if (target && target->isVisibleTo(this) && target->isEnabled())
            target->setFocus(Qt::OtherFocusReason);
    }
}

// Tells the model which line control has the focus. Another window, no focus at all, and a widget
// of this form missing from refs_, such as a command button, all count as no line control.
void frmDisplay::focusChanged(QWidget* now)
{
    if (!now || now->window() != this) {
        screens_.reportFocus(std::nullopt);
        return;
    }
    const auto found = refs_.find(now);
    screens_.reportFocus(found == refs_.end() ? std::nullopt : std::optional<SpecControlRef>(found->second));
}

void frmDisplay::formLoad()
{
    // calcPaste is optional; without it there is nothing to set.
    if (services_.calcPaste)
        *services_.calcPaste = 1;
}

// The key help goes on the status line whenever the screens come up, never from painting.
void frmDisplay::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    services_.status(StatusText, 0);
}

void frmDisplay::changeEvent(QEvent* event)
{
    ui::Form::changeEvent(event);
    // ActivationChange comes both when the window gains and when it loses activation. Only the
    // gain writes the key help again, so it replaces what another window left on the status line.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        services_.status(StatusText, 0);
}

// Moves one screen forward if the present one is complete. The empty test comes first because
// calling an empty std::function throws; an unset check therefore counts as complete.
// cmdDISP2_Click does the same with a step of -1.
void frmDisplay::cmdDISP1_Click()
{
    if (!currentScreenComplete || currentScreenComplete())
        ShowScreen(screens_, 1);
}

void frmDisplay::cmdDISP2_Click()
{
    if (!currentScreenComplete || currentScreenComplete())
        ShowScreen(screens_, -1);
}

// Pairs the four fixed buttons with their frames through highlightButton. The roof button needs
// handlers of its own, because its frame depends on where the model has put it. The button
// pointers must be set before this runs.
void frmDisplay::highlightCommandButtons()
{
    const ui::Controls& built = controls();
    const std::pair<QPushButton*, const char*> framed[] = {
        {cmdDISP1_, "lbldisp1"}, {cmdDISP2_, "lbldisp2"}, {cmdDISP3_, "lbldisp3"}, {cmdDISP4_, "lbldisp4"}};
    for (const auto& [button, frame] : framed) {
        ui::highlightButton(button, built.get<QLabel>(frame), ui::MenuHighlight);
        openCalculatorOnCalcKey(button, services_);
    }
    // The roof button lights the frame of the button whose place it takes: Prev's on the
    // first screen (left 1980), Next's on the last.
    QLabel* nextFrame = built.get<QLabel>("lbldisp1");
    QLabel* prevFrame = built.get<QLabel>("lbldisp2");
    // The frame is looked up at every event, since RoofLeft can change between one event and the
    // next. A frame chosen once here would light the wrong place after the button moved.
    auto roofFrame = [this, nextFrame, prevFrame] {
        return screens_.RoofLeft == RoofButtonLeftFirst ? prevFrame : nextFrame;
    };
    const ui::HighlightColours colours = ui::MenuHighlight;
    ui::onFocusIn(cmdDOROOF_, this, [roofFrame, colours] { ui::setBackColour(roofFrame(), colours.focus); });
    ui::onFocusOut(cmdDOROOF_, this, [roofFrame, colours] { ui::setBackColour(roofFrame(), colours.idle); });
    // The pressed colour is optional; without one the button keeps its focus colour while held
    // down.
    connect(cmdDOROOF_, &QPushButton::pressed, this,
            [roofFrame, colours] { ui::setBackColour(roofFrame(), colours.pressed.value_or(colours.focus)); });
    connect(cmdDOROOF_, &QPushButton::released, this,
            [roofFrame, colours] { ui::setBackColour(roofFrame(), colours.idle); });
    // The mouse over the button gives it the focus, so the focus handler above lights the frame
    // for the mouse as well.
    ui::focusOnMouseOver(cmdDOROOF_);
    openCalculatorOnCalcKey(cmdDOROOF_, services_);
}

}  // namespace qv

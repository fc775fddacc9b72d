/*
 * Runs the roof takeoff in one form with two panels, one for ceiling joist footages and one for
 * roof sections, showing one at a time. The figures and the rules sit in a RoofTakeoff that
 * formLoad creates and formUnload destroys. Input handlers go through run, which carries out one
 * operation on it and then has showView copy its view to the controls. While showView writes,
 * showing_ is set, so the signals and focus moves it causes are not taken for input. When the
 * view's panel becomes Closed, run hides and unloads the form.
 */
#include "entry/frmROOF.h"

#include "entry/qt_entry_focus.h"
#include "entry/qt_roof_drawings.h"
#include "refdata/qt_background_picture.h"
#include "shell/qt_key_helpers.h"
#include "shell/qt_menu_pictures.h"
#include "ui/help_viewer.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/focus_helpers.h"
#include "ui/numeric_box.h"
#include "ui/program_change.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace qv {

namespace {

using K = ui::ControlKind;

constexpr ui::FontSpec TextFont{"Arial", 9.75, true};
constexpr ui::FontSpec TitleFont{"Arial", 12, true};

constexpr int FormLeft = 1200;
constexpr int FormWidth = 9720;
// These tops and heights serve both the control table and showPanel, which derives the form's
// height from them: 120 + 3360 + 700 = 4180 for the joists and 3840 + 3720 + 500 = 8060 for the
// sections. Changing a panel here therefore resizes the window with it.
constexpr int JoistTop = 120, JoistHeight = 3360;
constexpr int SectionTop = 3840, SectionHeight = 3720;

// Blue is the high byte and red the low one, so 0x004080 is a brown with red 0x80 and green 0x40.
constexpr Colour FormColour = 0x004080;
constexpr Colour PanelColour = 0xE0FFFF;
constexpr Colour SectionColour = 0xC0C0C0;
// The run and length boxes take the colours of their lengths in the drawings.
constexpr Colour LoadWallColour = 0x000080;  // dark red
// The joist panel's frames: &H40 at design, &H4080 with the focus, black once left.
constexpr ui::HighlightColours JoistHighlight{0x4080, 0x0, 0xFFFF};
constexpr Colour JoistFrameAtDesign = 0x40;

// The joist panel and the five drawings share the top left corner, so they must not be shown
// together; all of them start hidden. A drawing ends at 3720, just above the section panel at
// 3840. The pctVIEW indexes start at 1 because they are the roof type codes. Label9 uses 5 to 7
// here and leaves 0 to 4 to the joist rows added later.
constexpr std::array<ui::ControlSpec, 15> panelControls{{
    {.name = "pctjoist", .kind = K::PictureBox, .left = 120, .top = JoistTop, .width = 9360, .height = JoistHeight,
     .flags = ui::Hidden},
    {.name = "Label9", .kind = K::Label, .left = 120, .top = 60, .width = 9120, .height = 330,
     .caption = "Enter the footages for all Ceiling Joist", .font = TitleFont, .index = 7, .container = "pctjoist",
     .flags = ui::Centred | ui::Transparent},
    {.name = "Label9", .kind = K::Label, .left = 5520, .top = 420, .width = 1200, .height = 285, .caption = "2 x 6",
     .font = TextFont, .index = 5, .container = "pctjoist", .flags = ui::Centred | ui::Transparent},
    {.name = "Label9", .kind = K::Label, .left = 7320, .top = 420, .width = 1200, .height = 285, .caption = "2 x 8",
     .font = TextFont, .index = 6, .container = "pctjoist", .flags = ui::Centred | ui::Transparent},
    {.name = "lblJOIST", .kind = K::Label, .left = 3090, .top = 2850, .width = 1380, .height = 525,
     .container = "pctjoist"},
    {.name = "lblCANCEL", .kind = K::Label, .left = 5010, .top = 2850, .width = 1380, .height = 525,
     .container = "pctjoist"},
    {.name = "cmdJOIST", .kind = K::CommandButton, .left = 3120, .top = 2880, .width = 1320, .height = 465,
     .caption = "DONE", .tabIndex = 10, .font = TextFont, .container = "pctjoist"},
    {.name = "cmdCANCEL", .kind = K::CommandButton, .left = 5040, .top = 2880, .width = 1320, .height = 465,
     .caption = "CANCEL", .tabIndex = 11, .font = TextFont, .container = "pctjoist"},
    {.name = "pctVIEW", .kind = K::Image, .left = 120, .top = 120, .width = 9360, .height = 3600, .index = 1,
     .flags = ui::Hidden},
    {.name = "pctVIEW", .kind = K::Image, .left = 120, .top = 120, .width = 9360, .height = 3600, .index = 2,
     .flags = ui::Hidden},
    {.name = "pctVIEW", .kind = K::Image, .left = 120, .top = 120, .width = 9360, .height = 3600, .index = 3,
     .flags = ui::Hidden},
    {.name = "pctVIEW", .kind = K::Image, .left = 120, .top = 120, .width = 9360, .height = 3600, .index = 4,
     .flags = ui::Hidden},
    {.name = "pctVIEW", .kind = K::Image, .left = 120, .top = 120, .width = 9360, .height = 3600, .index = 5,
     .flags = ui::Hidden},
    {.name = "pctSection", .kind = K::PictureBox, .left = 120, .top = SectionTop, .width = 9360,
     .height = SectionHeight, .flags = ui::Hidden},
    {.name = "Label7", .kind = K::Label, .left = 120, .top = 90, .width = 1200, .height = 285, .caption = "SECTION #",
     .font = TextFont, .container = "pctSection", .flags = ui::Transparent},
}};

// Tab order on the section panel: the three lengths, ADD, the types, the lists, the moves.
constexpr std::array<ui::ControlSpec, 28> sectionControls{{
    {.name = "lblsection", .kind = K::Label, .left = 1320, .top = 90, .width = 1500, .height = 285,
     .caption = "0 of 0", .font = TextFont, .container = "pctSection", .flags = ui::Transparent},
    {.name = "lblsqft", .kind = K::Label, .left = 4560, .top = 90, .width = 4600, .height = 285, .font = TextFont,
     .container = "pctSection", .flags = ui::Transparent},
    {.name = "Label6", .kind = K::Label, .left = 120, .top = 480, .width = 2280, .height = 285,
     .caption = " Select Roof Type", .font = TextFont, .index = 0, .container = "pctSection", .flags = ui::Transparent},
    {.name = "optRoof", .kind = K::OptionButton, .left = 120, .top = 780, .width = 2280, .height = 330,
     .caption = "Gable Section", .tabIndex = 24, .font = TextFont, .index = 1, .container = "pctSection"},
    {.name = "optRoof", .kind = K::OptionButton, .left = 120, .top = 1140, .width = 2280, .height = 330,
     .caption = "Gable w/ Valley", .tabIndex = 25, .font = TextFont, .index = 2, .container = "pctSection"},
    {.name = "optRoof", .kind = K::OptionButton, .left = 120, .top = 1500, .width = 2280, .height = 330,
     .caption = "Hip Section", .tabIndex = 26, .font = TextFont, .index = 3, .container = "pctSection"},
    {.name = "optRoof", .kind = K::OptionButton, .left = 120, .top = 1860, .width = 2280, .height = 330,
     .caption = "Hip w/ Valley", .tabIndex = 27, .font = TextFont, .index = 4, .container = "pctSection"},
    {.name = "optRoof", .kind = K::OptionButton, .left = 120, .top = 2220, .width = 2280, .height = 330,
     .caption = "Shed Section", .tabIndex = 28, .font = TextFont, .index = 5, .container = "pctSection"},
    {.name = "Label6", .kind = K::Label, .left = 2640, .top = 480, .width = 1800, .height = 285,
     .caption = "Lft of Rafter Run", .font = TextFont, .index = 3, .container = "pctSection", .flags = ui::Transparent},
    {.name = "txtRafterRun", .kind = K::NumericBox, .left = 2640, .top = 780, .width = 1500, .height = 360,
     .tabIndex = 20, .font = TextFont, .container = "pctSection"},
    {.name = "Label6", .kind = K::Label, .left = 4440, .top = 480, .width = 1800, .height = 285,
     .caption = "Lft of Section", .font = TextFont, .index = 4, .container = "pctSection", .flags = ui::Transparent},
    {.name = "txtSection", .kind = K::NumericBox, .left = 4440, .top = 780, .width = 1500, .height = 360,
     .tabIndex = 21, .font = TextFont, .container = "pctSection"},
    {.name = "Label6", .kind = K::Label, .left = 6240, .top = 300, .width = 3000, .height = 465,
     .caption = "Lft from Peak to Load Bearing Wall  ( 2 piece rafters )", .font = TextFont, .index = 6,
     .container = "pctSection", .flags = ui::WordWrap | ui::Transparent},
    {.name = "txtloadwall", .kind = K::NumericBox, .left = 6240, .top = 780, .width = 1500, .height = 360,
     .tabIndex = 22, .font = TextFont, .container = "pctSection"},
    {.name = "lblRFType", .kind = K::Label, .left = 2640, .top = 1380, .width = 2400, .height = 285,
     .caption = "Rafter Framing Type", .font = TextFont, .container = "pctSection", .flags = ui::Transparent},
    {.name = "cboRFType", .kind = K::ComboBox, .left = 2640, .top = 1680, .width = 2400, .height = 360,
     .tabIndex = 29, .font = TextFont, .container = "pctSection"},
    {.name = "lblPitch", .kind = K::Label, .left = 5160, .top = 1380, .width = 1500, .height = 285,
     .caption = "Roof Pitch", .font = TextFont, .container = "pctSection", .flags = ui::Transparent},
    {.name = "cboPitch", .kind = K::ComboBox, .left = 5160, .top = 1680, .width = 1500, .height = 360,
     .tabIndex = 30, .font = TextFont, .container = "pctSection"},
    {.name = "lblRafter", .kind = K::Label, .left = 6780, .top = 1380, .width = 1500, .height = 285,
     .caption = "Rafter Size", .font = TextFont, .container = "pctSection", .flags = ui::Transparent},
    {.name = "cboRafter", .kind = K::ComboBox, .left = 6780, .top = 1680, .width = 1500, .height = 360,
     .tabIndex = 31, .font = TextFont, .container = "pctSection"},
    {.name = "lblADD", .kind = K::Label, .left = 2610, .top = 2370, .width = 2460, .height = 525,
     .container = "pctSection"},
    {.name = "cmdADD", .kind = K::CommandButton, .left = 2640, .top = 2400, .width = 2400, .height = 465,
     .caption = "ADD NEW SECTION", .tabIndex = 23, .font = TextFont, .container = "pctSection"},
    {.name = "lblPREV", .kind = K::Label, .left = 2610, .top = 3000, .width = 1500, .height = 525,
     .container = "pctSection"},
    {.name = "cmdPREV", .kind = K::CommandButton, .left = 2640, .top = 3030, .width = 1440, .height = 465,
     .caption = "< PREV", .tabIndex = 32, .font = TextFont, .container = "pctSection"},
    {.name = "lblNEXT", .kind = K::Label, .left = 4170, .top = 3000, .width = 1500, .height = 525,
     .container = "pctSection"},
    {.name = "cmdNEXT", .kind = K::CommandButton, .left = 4200, .top = 3030, .width = 1440, .height = 465,
     .caption = "NEXT >", .tabIndex = 33, .font = TextFont, .container = "pctSection"},
    {.name = "lblREMOVE", .kind = K::Label, .left = 5730, .top = 3000, .width = 1500, .height = 525,
     .container = "pctSection"},
    {.name = "cmdREMOVE", .kind = K::CommandButton, .left = 5760, .top = 3030, .width = 1440, .height = 465,
     .caption = "REMOVE", .tabIndex = 34, .font = TextFont, .container = "pctSection"},
}};

// DONE continues the row of buttons, starting at 7320 where REMOVE ends at 7200, and takes the
// last tab place.
constexpr std::array<ui::ControlSpec, 2> doneControls{{
    {.name = "lblDONE", .kind = K::Label, .left = 7290, .top = 3000, .width = 1500, .height = 525,
     .container = "pctSection"},
    {.name = "cmdDONE", .kind = K::CommandButton, .left = 7320, .top = 3030, .width = 1440, .height = 465,
     .caption = "DONE", .tabIndex = 35, .font = TextFont, .container = "pctSection"},
}};

// The position is the row number: row k is the joist of 8 + 2k feet, and the boxes of both columns
// use the same index.
constexpr std::array<const char*, 5> JoistCaptions{
    "Linear Feet of bay area Ceiling Joist 8' ", "Linear Feet of bay area Ceiling Joist 10'",
    "Linear Feet of bay area Ceiling Joist 12'", "Linear Feet of bay area Ceiling Joist 14'",
    "Linear Feet of bay area Ceiling Joist 16' "};

// Joins the fixed tables and adds five joist rows, each with a caption and two boxes. The panel
// tables come first, so pctjoist stands in the table before the rows that name it as their
// container.
std::vector<ui::ControlSpec> controlsOf_frmROOF()
{
    std::vector<ui::ControlSpec> table(panelControls.begin(), panelControls.end());
    table.insert(table.end(), sectionControls.begin(), sectionControls.end());
    table.insert(table.end(), doneControls.begin(), doneControls.end());
    for (int k = 0; k < 5; ++k) {
        // Rows are 420 apart. The last one starts at 780 + 4 * 420 = 2460 and its boxes end at
        // 2820, just above the button frames at 2850; a sixth row would run into them. The caption
        // is 60 lower in height than a box and starts 30 further down, so the two share a centre
        // line.
        const int top = 780 + k * 420;
        table.push_back({.name = "Label9", .kind = K::Label, .left = 120, .top = top + 30, .width = 5280,
                         .height = 300, .caption = JoistCaptions[static_cast<std::size_t>(k)], .font = TextFont,
                         .index = k, .container = "pctjoist", .flags = ui::Transparent});
        // The left column takes tab places 0 to 4 and the right one 5 to 9, so Tab goes down one
        // column before the other and then reaches DONE at 10.
        table.push_back({.name = "txtTWOxSIX", .kind = K::NumericBox, .left = 5520, .top = top, .width = 1200,
                         .height = 360, .tabIndex = k, .font = TextFont, .index = k, .container = "pctjoist"});
        table.push_back({.name = "txtTWOxEIGHT", .kind = K::NumericBox, .left = 7320, .top = top, .width = 1200,
                         .height = 360, .tabIndex = 5 + k, .font = TextFont, .index = k, .container = "pctjoist"});
    }
    return table;
}

// The mouse over a list's caption gives the list the focus.
class CaptionFocus : public QObject {
public:
    // Without mouse tracking Qt sends move events only while a button is held. The filter is a
    // child of the caption and is deleted with it, so nobody else has to keep or delete it.
    CaptionFocus(QLabel* caption, QWidget* list) : QObject(caption), list_(list) { caption->setMouseTracking(true); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A disabled list is passed over, and a list that already has the focus is left alone,
        // since moves arrive in a stream.
        if (event->type() == QEvent::MouseMove && list_->isEnabled() && !list_->hasFocus())
            list_->setFocus(Qt::MouseFocusReason);
        // The event is only watched; returning false lets the label handle it as usual.
        return false;
    }

private:
    QWidget* list_;
};

// The order of the captions fixes the row numbers, which the pick functions of RoofTakeoff later
// receive as they are.
void fill(QComboBox* list, const auto& captions)
{
    for (std::string_view caption : captions)
        list->addItem(ui::fromLatin1(caption));
}

}  // namespace

// Builds, colours and connects everything before a RoofTakeoff exists. Events that arrive before
// formLoad are dropped by run, so nothing here needs the takeoff. The estimate and the screens are
// kept by reference and must outlive the form.
frmROOF::frmROOF(EstimateRecord& estimate, SpecScreens& screens, FormServices services, QWidget* parent)
    : ui::Form(parent),
      estimate_(estimate),
      screens_(screens),
      services_(std::move(services))
{
    ui::setHelpContext(this, HelpContext::RoofTakeoff);
    setCaption(QStringLiteral("Quorvant Roof Takeoff"));
    setControlBox(ui::ControlBox::None);
    ui::setBackColour(this, FormColour);

    const std::vector<ui::ControlSpec> table = controlsOf_frmROOF();
    buildControls(table);
    ui::setBackColour(control<ui::PictureBox>("pctjoist"), PanelColour);
    ui::setBackColour(control<ui::PictureBox>("pctSection"), SectionColour);
    // Each drawing is made once, at its control's size. Later showView only chooses which one is
    // visible.
    for (int k = 1; k <= RoofTypeCodes; ++k) {
        ui::PictureBox* drawing = control<ui::PictureBox>("pctVIEW", k);
        drawing->setPicture(roofTypeDrawing(k, drawing->size()));
    }
    const std::array<std::pair<const char*, Colour>, 3> lengthColours{
        {{"txtRafterRun", RafterRunColour}, {"txtSection", SectionLengthColour}, {"txtloadwall", LoadWallColour}}};
    // The Label6 indexes of the captions over the three boxes, in the order of lengthColours.
    // Caption and box are coloured by the same position, so the two arrays must stay in step.
    const std::array<int, 3> lengthLabels{3, 4, 6};
    for (std::size_t i = 0; i < lengthColours.size(); ++i) {
        ui::setForeColour(control<QLabel>("Label6", lengthLabels[i]), lengthColours[i].second);
        ui::setForeColour(control<ui::NumericBox>(lengthColours[i].first), lengthColours[i].second);
    }
    // The lists are filled before connectSectionPanel attaches their handlers, because adding the
    // first entry already moves the current row.
    fill(control<QComboBox>("cboRFType"), RafterGradeCaptions);
    fill(control<QComboBox>("cboPitch"), RoofPitchCaptions);
    fill(control<QComboBox>("cboRafter"), RafterSizeCaptions);

    for (const char* name : {"cmdJOIST", "cmdCANCEL"}) {
        // Skipping the three letters "cmd" turns cmdJOIST into lblJOIST, the frame behind that
        // button. A button added to these loops needs a label named in the same way.
        const std::string frame = std::string("lbl") + (name + 3);
        ui::highlightButton(control<QPushButton>(name), control<QLabel>(frame.c_str()), JoistHighlight);
        // Set after highlightButton, so the frame keeps its design colour until the button first
        // gains or loses the focus.
        ui::setBackColour(control<QLabel>(frame.c_str()), JoistFrameAtDesign);
    }
    for (const char* name : {"cmdADD", "cmdPREV", "cmdNEXT", "cmdREMOVE", "cmdDONE"}) {
        const std::string frame = std::string("lbl") + (name + 3);
        // ADD keeps away from the mouse: passing over it on the way to a box takes no focus.
        const auto mouseOver = std::string_view(name) == "cmdADD" ? ui::MouseOverButton::LeavesFocus
                                                                   : ui::MouseOverButton::TakesFocus;
        ui::highlightButton(control<QPushButton>(name), control<QLabel>(frame.c_str()), ui::RoofTakeoffHighlight,
                            mouseOver);
    }
    installCalculator(this, services_);
    for (const char* name : {"cmdJOIST", "cmdCANCEL", "cmdADD", "cmdPREV", "cmdNEXT", "cmdREMOVE", "cmdDONE"})
        openCalculatorOnCalcKey(control<QPushButton>(name), services_);
    setCancelButton(control<QPushButton>("cmdCANCEL"));
    connectJoistPanel();
    connectSectionPanel();
}

frmROOF::~frmROOF() = default;

// Connects the ten footage boxes and the two buttons. The column and the row are captured by
// value, so each handler knows its own box. takeoff_ is used only inside run, which first checks
// that it exists.
void frmROOF::connectJoistPanel()
{
    for (JoistColumn column : {JoistColumn::TwoBySix, JoistColumn::TwoByEight}) {
        const bool sixes = column == JoistColumn::TwoBySix;
        for (int k = 0; k < 5; ++k) {
            ui::NumericBox* box = control<ui::NumericBox>(sixes ? "txtTWOxSIX" : "txtTWOxEIGHT", k);
            box->setKeyRule(sixes ? KeyRule(Joist2x6Key) : KeyRule(Joist2x8Key));
            ui::focusOnMouseOver(box);
            ui::onUserChange(box, this, [this, column, k](const QString& text) {
                run([&] { takeoff_->setJoistText(column, k, ui::toLatin1(text)); });
            });
            // Only the 2 x 6 boxes have something to do when they are left; the 2 x 8 boxes report
            // typing alone.
            if (sixes)
                onLeaveToControl(box, this, [this, column, k] {
                    // showView may move the focus itself, and a box left in that way was not left
                    // by the user.
                    if (!showing_)
                        run([&] { takeoff_->leaveJoistBox(column, k); });
                });
        }
    }
    connect(control<QPushButton>("cmdJOIST"), &QPushButton::clicked, this, [this] { run([&] { takeoff_->joistDone(); }); });
    connect(control<QPushButton>("cmdCANCEL"), &QPushButton::clicked, this,
            [this] { run([&] { takeoff_->joistCancel(); }); });
}

// Connects the controls of the section panel to the matching RoofTakeoff operations. A new length
// box belongs in the table below, and also in the colour table of the constructor and in showView.
void frmROOF::connectSectionPanel()
{
    const std::array<std::pair<const char*, RoofLengthBox>, 3> lengths{{{"txtRafterRun", RoofLengthBox::RafterRun},
                                                                        {"txtSection", RoofLengthBox::Section},
                                                                        {"txtloadwall", RoofLengthBox::LoadWall}}};
    for (const auto& [name, which] : lengths) {
        ui::NumericBox* box = control<ui::NumericBox>(name);
        box->setKeyRule(RoofLengthKey);
        ui::focusOnMouseOver(box);
        // A plain variable for the lambdas to capture instead of the structured binding.
        const RoofLengthBox length = which;
        ui::onUserChange(box, this, [this, length](const QString& text) {
            run([&] { takeoff_->setLengthText(length, ui::toLatin1(text)); });
        });
        onLeaveToControl(box, this, [this, length] {
            if (!showing_)
                run([&] { takeoff_->leaveLengthBox(length); });
        });
    }
    // The option's index is the roof type code itself, counted from 1, so it is passed on without
    // conversion.
    for (int k = 1; k <= RoofTypeCodes; ++k)
        ui::onUserChange(control<QRadioButton>("optRoof", k), this,
                         [this, k](bool) { run([&] { takeoff_->chooseRoofType(k); }); });
    ui::onUserChange(control<QComboBox>("cboRFType"), this,
                     [this](int index) { run([&] { takeoff_->pickGrade(index); }); });
    ui::onUserChange(control<QComboBox>("cboPitch"), this,
                     [this](int index) { run([&] { takeoff_->pickPitch(index); }); });
    ui::onUserChange(control<QComboBox>("cboRafter"), this,
                     [this](int index) { run([&] { takeoff_->pickSize(index); }); });
    // The captions are labels and take no focus themselves; each gets a filter that passes the
    // mouse on to its list.
    for (const auto& [caption, list] : {std::pair{"lblRFType", "cboRFType"}, std::pair{"lblPitch", "cboPitch"},
                                        std::pair{"lblRafter", "cboRafter"}}) {
        QLabel* label = control<QLabel>(caption);
        label->installEventFilter(new CaptionFocus(label, control<QComboBox>(list)));
    }
    // The operations are stored as member pointers and applied to takeoff_ at the click. Binding
    // the object here would not work, as each load creates a new one.
    const std::array<std::pair<const char*, void (RoofTakeoff::*)()>, 5> commands{{{"cmdADD", &RoofTakeoff::add},
                                                                                   {"cmdPREV", &RoofTakeoff::prev},
                                                                                   {"cmdNEXT", &RoofTakeoff::next},
                                                                                   {"cmdREMOVE", &RoofTakeoff::remove},
                                                                                   {"cmdDONE", &RoofTakeoff::done}}};
    for (const auto& [name, operation] : commands)
        connect(control<QPushButton>(name), &QPushButton::clicked, this,
                [this, operation = operation] { run([&] { (takeoff_.get()->*operation)(); }); });
}

// Starts a takeoff with fresh working state and shows it. Because the object is made anew, nothing
// of an earlier opening remains in it.
void frmROOF::formLoad()
{
    setFormPicture(this, mainMenuPicture());
    takeoff_ = std::make_unique<RoofTakeoff>(estimate_, screens_, services_.showMessage, services_.messageTitle);
    // Reset before showView: if the form is loaded again with the same panel as last time,
    // showPanel would otherwise take it as already shown and return.
    shownPanel_ = RoofPanel::Closed;
    showView();
}

// From here on run and showView return at once, so late signals do no harm to the takeoff that is
// gone.
void frmROOF::formUnload() { takeoff_.reset(); }

// The way from a user action to the takeoff: carry out the operation, show the result, close if
// the takeoff has ended. It does nothing before the form is loaded or while showView is writing,
// so a change made by the program cannot start an operation.
template <class Operation>
void frmROOF::run(Operation operation)
{
    if (!takeoff_ || showing_)
        return;
    operation();
    showView();
    // takeoff_ is tested again in case the form was unloaded during the operation or the showing.
    if (takeoff_ && takeoff_->view().panel == RoofPanel::Closed) {
        // Unloading destroys the takeoff. It is done here, after the operation has returned, so
        // that no member function of the takeoff is still running on it.
        hideForm();
        unload();
    }
}

// Changes panel and window size only when the panel really changes. showView calls this after
// every operation, and without the test the window would jump back to its designed place at each
// keystroke. Closed is skipped too, so the last panel stays until run hides the form.
void frmROOF::showPanel(RoofPanel panel)
{
    if (panel == shownPanel_ || panel == RoofPanel::Closed)
        return;
    shownPanel_ = panel;
    // The panel not shown is hidden too: Qt would tab into controls past the window's edge.
    const bool joists = panel == RoofPanel::Joists;
    control<ui::PictureBox>("pctjoist")->setVisible(joists);
    control<ui::PictureBox>("pctSection")->setVisible(!joists);
    // The window ends below the panel in use, and the joist form is also placed lower, at 2000
    // against 200, because it is about half as high.
    if (joists)
        setDesignGeometry(FormLeft, 2000, FormWidth, JoistTop + JoistHeight + 700);
    else
        setDesignGeometry(FormLeft, 200, FormWidth, SectionTop + SectionHeight + 500);
}

// Copies the whole view to the controls, whatever the operation changed. Values are set silently
// and showing_ covers the side effects that remain, such as focus moves.
void frmROOF::showView()
{
    if (!takeoff_)
        return;
    const RoofTakeoffView& v = takeoff_->view();
    showing_ = true;
    const auto showText = [](ui::NumericBox* box, const std::string& text) {
        // A box that already holds the text is not touched. Setting it again would move the cursor
        // to the end while the user is typing in the middle.
        if (box->latin1Text() != text)
            ui::setText(box, ui::fromLatin1(text), ui::ChangeEvent::Silent);
    };
    for (int k = 0; k < 5; ++k) {
        showText(control<ui::NumericBox>("txtTWOxSIX", k), v.txtTWOxSIX[static_cast<std::size_t>(k)]);
        showText(control<ui::NumericBox>("txtTWOxEIGHT", k), v.txtTWOxEIGHT[static_cast<std::size_t>(k)]);
    }
    showText(control<ui::NumericBox>("txtRafterRun"), v.txtRafterRun);
    showText(control<ui::NumericBox>("txtSection"), v.txtSection);
    showText(control<ui::NumericBox>("txtloadwall"), v.txtloadwall);

    // No type chosen (a damaged record) leaves every option off: the group must allow that.
    for (int k = 1; k <= RoofTypeCodes; ++k)
        control<QRadioButton>("optRoof", k)->setAutoExclusive(false);
    // With exclusivity off, each button can be set on its own and even the checked one can be
    // cleared. When a type is chosen, only the button with that code is on.
    for (int k = 1; k <= RoofTypeCodes; ++k)
        ui::setChecked(control<QRadioButton>("optRoof", k), v.chosenRoofType == k, ui::ChangeEvent::Silent);
    // Turned on again, so that the user's click on one option clears the others.
    for (int k = 1; k <= RoofTypeCodes; ++k)
        control<QRadioButton>("optRoof", k)->setAutoExclusive(true);

    ui::setCurrentIndex(control<QComboBox>("cboRFType"), v.cboRFType, ui::ChangeEvent::Silent);
    ui::setCurrentIndex(control<QComboBox>("cboPitch"), v.cboPitch, ui::ChangeEvent::Silent);
    ui::setCurrentIndex(control<QComboBox>("cboRafter"), v.cboRafter, ui::ChangeEvent::Silent);
    ui::setTag(control<QComboBox>("cboPitch"), ui::fromLatin1(v.cboPitchTag));

    // Disabling the box that has the focus makes Qt move the focus on. That runs the leave
    // handler, which showing_ keeps from acting.
    for (const char* name : {"txtRafterRun", "txtSection", "txtloadwall"})
        control<QWidget>(name)->setEnabled(v.lengthBoxesEnabled);
    // The captions follow their lists, so a disabled list does not stand under a caption that
    // looks active.
    for (const char* name : {"cboRFType", "cboPitch", "cboRafter", "lblRFType", "lblPitch", "lblRafter"})
        control<QWidget>(name)->setEnabled(v.listsEnabled);
    control<QPushButton>("cmdREMOVE")->setEnabled(v.cmdREMOVEEnabled);
    control<QPushButton>("cmdNEXT")->setEnabled(v.cmdNEXTEnabled);
    control<QPushButton>("cmdPREV")->setEnabled(v.cmdPREVEnabled);
    control<QLabel>("lblsection")->setText(ui::fromLatin1(v.lblsection));
    control<QLabel>("lblsqft")->setText(ui::fromLatin1(v.lblsqft));

    // The panel comes before the drawing and the focus, because a control on a hidden panel is
    // itself not visible and would fail the test below.
    showPanel(v.panel);
    // At most one drawing is visible, the one whose code the view names. On the joist panel all
    // are hidden, since they lie in the same place.
    for (int k = 1; k <= RoofTypeCodes; ++k)
        control<ui::PictureBox>("pctVIEW", k)->setVisible(v.panel == RoofPanel::Sections && v.drawing == k);
    // The takeoff names the control by name and index. An unknown name, or a control that is not
    // visible, leaves the focus where it is.
    if (const auto& focus = takeoff_->focusRequest())
        if (QWidget* target = controls().find(focus->name, focus->index); target && target->isVisible())
            target->setFocus(Qt::OtherFocusReason);
    // Cleared last, so that the focus move just made is covered as well.
    showing_ = false;
}

}  // namespace qv

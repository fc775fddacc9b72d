/*
 * Shows the calculator as a modal window and hands its result to an edit box or a label. Button
 * clicks and typed keys end in the same Calculator, and the readout is then set from its display.
 * The tag of the readout carries the result out: transferring writes the shown text there,
 * cancelling leaves it empty, and RunCalculator reads it between the end of the modal showing and
 * the unloading of the form.
 */
#include "shell/frmCalc.h"

#include "base/help_file.h"
#include "shell/qt_menu_pictures.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/help_viewer.h"
#include "ui/program_change.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace qv {

namespace {

using ui::ControlKind;

constexpr ui::FontSpec KeyFont{"MS Sans Serif", 24, true};
constexpr ui::FontSpec SmallKeyFont{"MS Sans Serif", 13.5, true};
constexpr ui::FontSpec LeaveFont{"MS Sans Serif", 8.25, true};
constexpr int Key = 555;  // keys are about 555 twips square
constexpr unsigned Keypad = ui::NoTabStop;
// Shared by the background picture and the form's own height, so the picture still reaches the
// bottom edge when this changes.
constexpr int ClientHeight = 4065;

// The key trap comes first in tab order and lies below the visible area, so it holds the
// focus and receives the keys; no button is a tab stop.
constexpr std::array<ui::ControlSpec, 25> controlsOf_frmCalc{{
    {.name = "imgBackground", .kind = ControlKind::Image, .left = 0, .top = 0, .width = 3450,
     .height = ClientHeight},
    {.name = "pctKeyTrap", .kind = ControlKind::PictureBox, .left = 720, .top = 5040, .width = 300, .height = 300,
     .tabIndex = 0},
    {.name = "Picture1", .kind = ControlKind::PictureBox, .left = 135, .top = 120, .width = 3255, .height = 585},
    {.name = "lblReadout", .kind = ControlKind::Label, .left = 60, .top = 90, .width = 3120, .height = 375,
     .caption = "0", .font = {"Times New Roman", 15.75, true}, .container = "Picture1"},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 135, .top = 930, .width = Key, .height = Key,
     .caption = "7", .tabIndex = 1, .font = KeyFont, .index = 7, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 810, .top = 930, .width = Key, .height = Key,
     .caption = "8", .tabIndex = 2, .font = KeyFont, .index = 8, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 1485, .top = 930, .width = Key, .height = Key,
     .caption = "9", .tabIndex = 3, .font = KeyFont, .index = 9, .flags = Keypad},
    {.name = "cmdCancel", .kind = ControlKind::CommandButton, .left = 2160, .top = 930, .width = Key, .height = Key,
     .caption = "C", .tabIndex = 4, .font = KeyFont, .flags = Keypad},
    {.name = "cmdCancelEntry", .kind = ControlKind::CommandButton, .left = 2835, .top = 930, .width = Key,
     .height = Key, .caption = "CE", .tabIndex = 5, .font = SmallKeyFont, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 135, .top = 1590, .width = Key, .height = Key,
     .caption = "4", .tabIndex = 6, .font = KeyFont, .index = 4, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 810, .top = 1590, .width = Key, .height = Key,
     .caption = "5", .tabIndex = 7, .font = KeyFont, .index = 5, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 1485, .top = 1590, .width = Key, .height = Key,
     .caption = "6", .tabIndex = 8, .font = KeyFont, .index = 6, .flags = Keypad},
    {.name = "cmdOperate", .kind = ControlKind::CommandButton, .left = 2160, .top = 1590, .width = Key, .height = Key,
     .caption = "+", .tabIndex = 9, .font = KeyFont, .index = 0, .flags = Keypad},
    {.name = "cmdOperate", .kind = ControlKind::CommandButton, .left = 2835, .top = 1590, .width = Key, .height = Key,
     .caption = "-", .tabIndex = 10, .font = KeyFont, .index = 1, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 135, .top = 2220, .width = Key, .height = Key,
     .caption = "1", .tabIndex = 11, .font = KeyFont, .index = 1, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 810, .top = 2220, .width = Key, .height = Key,
     .caption = "2", .tabIndex = 12, .font = KeyFont, .index = 2, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 1485, .top = 2220, .width = Key, .height = Key,
     .caption = "3", .tabIndex = 13, .font = KeyFont, .index = 3, .flags = Keypad},
    {.name = "cmdOperate", .kind = ControlKind::CommandButton, .left = 2160, .top = 2220, .width = Key, .height = Key,
     .caption = "*", .tabIndex = 14, .font = KeyFont, .index = 2, .flags = Keypad},
    {.name = "cmdOperate", .kind = ControlKind::CommandButton, .left = 2835, .top = 2220, .width = Key, .height = Key,
     .caption = "/", .tabIndex = 15, .font = KeyFont, .index = 3, .flags = Keypad},
    {.name = "cmdNumbr", .kind = ControlKind::CommandButton, .left = 135, .top = 2850, .width = 1230, .height = Key,
     .caption = "0", .tabIndex = 16, .font = KeyFont, .index = 0, .flags = Keypad},
    {.name = "cmdDecimal", .kind = ControlKind::CommandButton, .left = 1485, .top = 2850, .width = Key, .height = Key,
     .caption = ".", .tabIndex = 17, .font = KeyFont, .flags = Keypad},
    {.name = "cmdOperate", .kind = ControlKind::CommandButton, .left = 2160, .top = 2850, .width = Key, .height = Key,
     .caption = "=", .tabIndex = 18, .font = KeyFont, .index = 4, .flags = Keypad},
    {.name = "cmdPercent", .kind = ControlKind::CommandButton, .left = 2835, .top = 2850, .width = Key, .height = Key,
     .caption = "%", .tabIndex = 19, .font = KeyFont, .flags = Keypad},
    {.name = "cmdleave", .kind = ControlKind::CommandButton, .left = 90, .top = 3570, .width = 1635, .height = 405,
     .caption = "Cancel Calculator", .tabIndex = 20, .font = LeaveFont, .index = 0, .flags = Keypad},
    {.name = "cmdleave", .kind = ControlKind::CommandButton, .left = 1800, .top = 3570, .width = 1635, .height = 405,
     .caption = "Transfer Result", .tabIndex = 21, .font = LeaveFont, .index = 1, .flags = Keypad},
}};

// The order must match the index of the cmdOperate entries in the control table (0 is "+", 4 is
// "="), because the constructor pairs the two by position. Changing one alone would make a key
// carry out another key's operator.
constexpr std::array<char, 5> operators{'+', '-', '*', '/', '='};

}  // namespace

// 1.5 is too small to have a thousands separator, so a comma in the text can only be the decimal
// one. A system with some other separator gets the point.
char frmCalc::systemDecimalChar()
{
    // The number format of the system: 1.5 written with its decimal separator.
    return QLocale::system().toString(1.5, 'f', 1).contains(QLatin1Char(',')) ? ',' : '.';
}

// Builds the controls and wires them, but makes no Calculator: that is left to formLoad. The
// handlers capture this and look calculator_ up when they run, so they can be connected before it
// exists.
frmCalc::frmCalc(ShowMessage showMessage, std::string messageTitle, char decimalChar, QWidget* parent)
    : ui::Form(parent),
      showMessage_(std::move(showMessage)),
      messageTitle_(std::move(messageTitle)),
      decimalChar_(decimalChar)
{
    setCaption(QStringLiteral("Calculator"));
    setControlBox(ui::ControlBox::Shown);
    // 3540 by 4170 outside as designed, made taller so the leave buttons (down to 3975)
    // stand inside the client area.
    setDesignGeometry(2955, 1425, 3540, ClientHeight + ui::NonClientHeightTwips);
    ui::setHelpContext(this, HelpContext::Calculator);
    // Has to come before the lookups below, which fetch the created controls by name and index.
    const ui::Controls& controls = buildControls(controlsOf_frmCalc);
    controls.get<ui::PictureBox>("imgBackground")->setPicture(mainMenuPicture());
    ui::setBackColour(controls.find("Picture1"), 0x202020);
    pctKeyTrap_ = controls.find("pctKeyTrap");
    lblReadout_ = controls.get<QLabel>("lblReadout");
    lblReadout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setBackColour(lblReadout_, 0x000000);
    ui::setForeColour(lblReadout_, 0x00FFFF);
    // The index of a number key is its digit, not its place in the table: "7" is the first key
    // listed but has index 7. So cmdNumbr_[d] is the key for d.
    for (int d = 0; d < 10; ++d)
        cmdNumbr_[static_cast<std::size_t>(d)] = controls.get<QPushButton>("cmdNumbr", d);
    for (int i = 0; i < 5; ++i)
        cmdOperate_[static_cast<std::size_t>(i)] = controls.get<QPushButton>("cmdOperate", i);
    for (int i = 0; i < 2; ++i)
        cmdleave_[static_cast<std::size_t>(i)] = controls.get<QPushButton>("cmdleave", i);
    cmdDecimal_ = controls.get<QPushButton>("cmdDecimal");
    cmdPercent_ = controls.get<QPushButton>("cmdPercent");
    cmdCancel_ = controls.get<QPushButton>("cmdCancel");
    cmdCancelEntry_ = controls.get<QPushButton>("cmdCancelEntry");

    // The digit, like the operator below, is captured by value, since the loop variable is gone by
    // the time of a click.
    for (int d = 0; d < 10; ++d)
        onClick(cmdNumbr(d), [this, d] { calculator_->digit(d); });
    for (std::size_t i = 0; i < operators.size(); ++i)
        onClick(cmdOperate_[i], [this, op = operators[i]] { calculator_->operate(op); });
    onClick(cmdDecimal_, [this] { calculator_->decimalPoint(); });
    onClick(cmdPercent_, [this] { calculator_->percent(); });
    onClick(cmdCancel_, [this] { calculator_->clearAll(); });
    onClick(cmdCancelEntry_, [this] { calculator_->clearEntry(); });
    // The two leave buttons bypass onClick, whose redraw and return of the focus make no sense
    // once the form is hidden.
    connect(cmdleave(0), &QPushButton::clicked, this, &frmCalc::cancelCalculator);
    connect(cmdleave(1), &QPushButton::clicked, this, &frmCalc::transferResult);
    // The window's close and Esc transfer nothing.
    setCancelButton(cmdleave(0));
    // With the focus on the trap from the start, typing works without a click first.
    setInitialFocus(pctKeyTrap_);
    ui::onKeyPress(pctKeyTrap_, [this](int character) {
        pctKeyTrapKeyPress(character);
        return true;
    });
    // Shift+Insert transfers the result. Insert produces no character, so the key-press handler
    // above cannot catch it. The test is made as Insert is released, so Shift must still be down
    // at that moment.
    ui::onKeyUp(pctKeyTrap_, [this](int keyCode, int shift) {
        if (keyCode == ui::KeyCodeInsert && (shift & ui::ShiftBit))
            transferResult();
    });
    ui::onDoubleClick(lblReadout_, [this] { transferResult(); });
}

frmCalc::~frmCalc() = default;

// Wraps a calculator action with what has to follow each click. The action is copied into the
// connection, so the temporary lambdas passed by the constructor may end with the call.
template <class Action>
void frmCalc::onClick(QPushButton* button, Action action)
{
    connect(button, &QPushButton::clicked, this, [this, action] {
        action();
        // Comes after the action, so the readout shows the new state and not the one before the
        // click.
        showDisplay();
        // A click can leave the focus on the button; without this step the next typed key would
        // miss the trap.
        pctKeyTrap_->setFocus(Qt::OtherFocusReason);
    });
}

// Must run before the first click, since the button actions use calculator_ without testing it.
void frmCalc::formLoad()
{
    // A new Calculator for each load starts at "0" with no pending operator. The message function
    // and title are passed on without a move, so they are still there for a later load.
    calculator_ = std::make_unique<Calculator>(decimalChar_, messageTitle_, showMessage_);
    setCaption(QStringLiteral("Quorvant Calculator"));
    // The key's face follows the character that decimalPoint will put in the display.
    cmdDecimal_->setText(decimalChar_ == ',' ? QStringLiteral(",") : QStringLiteral("."));
    // An empty tag stands for "no result", so any way of leaving that does not transfer counts as
    // a cancel.
    ui::setTag(lblReadout_, QString());
    showDisplay();
}

void frmCalc::showDisplay() { lblReadout_->setText(ui::fromLatin1(calculator_->display())); }

void frmCalc::pctKeyTrapKeyPress(int character)
{
    // Unlike the buttons, the trap tolerates a key that arrives before formLoad has made the
    // calculator.
    if (!calculator_)
        return;
    switch (calculator_->keyPress(character)) {
    case CalcKeyResult::Done: showDisplay(); break;
    // A refused key changed nothing in the calculator, so the readout is not set again.
    case CalcKeyResult::Beep: QApplication::beep(); break;
    case CalcKeyResult::Cancel: cancelCalculator(); break;
    }
}

void frmCalc::transferResult()
{
    // Takes the text as shown, with its decimal character, and completes no pending operation:
    // after 2 + 3 without "=" the result is "3". The tag is written before hiding, because the
    // caller reads it as soon as the modal showing ends.
    ui::setTag(lblReadout_, lblReadout_->text());
    hideForm();
}

// Writes no tag, and that alone tells the caller there is nothing to paste.
void frmCalc::cancelCalculator() { hideForm(); }

// Runs one calculator session from creation to unloading. With paste at 0 or no control the
// calculator is still shown and usable, but its result is dropped.
void RunCalculator(QWidget* control, int paste, const FormServices& services)
{
    frmCalc form(services.showMessage, services.messageTitle, frmCalc::systemDecimalChar(),
                 QApplication::activeWindow());
    form.load();
    // Emptied once more just before showing, so whatever is read afterwards comes from this
    // session.
    ui::setTag(form.lblReadout(), QString());
    form.showModal();
    // Read after the modal showing has ended and before unload, while the readout still exists;
    // the string is a copy of its own.
    const QString result = ui::tag(form.lblReadout());
    // The test is for empty text, not for zero: a transferred "0" is pasted like any other result.
    if (!result.isEmpty() && paste != 0 && control) {
        // An edit box is filled with its change event raised, so code that reacts to edits learns
        // of the new value; a label just gets the text. A control of another kind is left as it
        // is.
        if (auto* box = qobject_cast<QLineEdit*>(control))
            ui::setText(box, result, ui::ChangeEvent::Raise);
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(result);
    }
    // Reached after a transfer and a cancel alike, whether or not anything was pasted.
    form.unload();
}

}  // namespace qv

/*
 * Asks in a modal dialog how to leave an estimate and returns the answer as text. Mouse and
 * keyboard both work on one SaveDialogState: highlight, choose and key hand the event to a state
 * function and then show the result. Once the state is marked chosen the form hides, which lets
 * showModal return, and ask reads the answer before unloading. The box at the top holds the
 * keyboard focus, while the four choices below it take only the mouse.
 */
#include "entry/frmEstsave.h"

#include "shell/qt_key_helpers.h"
#include "shell/qt_menu_pictures.h"
#include "ui/help_viewer.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/mouse_events.h"

#include <QLabel>

namespace qv {

namespace {

using ui::ControlKind;

constexpr ui::FontSpec PromptFont{"Arial", 12, true};
constexpr ui::FontSpec ChoiceFont{"Arial", 12, true};

// The four choices in a row under the prompt; each label lies over its picture box.
constexpr std::array<ui::ControlSpec, 9> controlsOf_frmEstsave{{
    {.name = "pctsaveestimate", .kind = ControlKind::PictureBox, .left = 120, .top = 120, .width = 5790,
     .height = 615, .tabIndex = 0},
    {.name = "pctSaveOpt", .kind = ControlKind::PictureBox, .left = 120, .top = 900, .width = 1380, .height = 555,
     .index = 0, .flags = ui::NoTabStop},
    {.name = "pctSaveOpt", .kind = ControlKind::PictureBox, .left = 1590, .top = 900, .width = 1380, .height = 555,
     .index = 1, .flags = ui::NoTabStop},
    {.name = "pctSaveOpt", .kind = ControlKind::PictureBox, .left = 3060, .top = 900, .width = 1380, .height = 555,
     .index = 2, .flags = ui::NoTabStop},
    {.name = "pctSaveOpt", .kind = ControlKind::PictureBox, .left = 4530, .top = 900, .width = 1380, .height = 555,
     .index = 3, .flags = ui::NoTabStop},
    {.name = "lblSave", .kind = ControlKind::Label, .left = 120, .top = 1020, .width = 1380, .height = 315,
     .caption = "&Save", .font = ChoiceFont, .index = 0,
     .flags = ui::Centred | ui::Transparent},
    {.name = "lblSave", .kind = ControlKind::Label, .left = 1590, .top = 1020, .width = 1380, .height = 315,
     .caption = "Save &As New", .font = ChoiceFont, .index = 1,
     .flags = ui::Centred | ui::Transparent},
    {.name = "lblSave", .kind = ControlKind::Label, .left = 3060, .top = 1020, .width = 1380, .height = 315,
     .caption = "&No Save", .font = ChoiceFont, .index = 2,
     .flags = ui::Centred | ui::Transparent},
    {.name = "lblSave", .kind = ControlKind::Label, .left = 4530, .top = 1020, .width = 1380, .height = 315,
     .caption = "&Cancel", .font = ChoiceFont, .index = 3,
     .flags = ui::Centred | ui::Transparent},
}};

// Blue is the high byte: 0xE0FFFF has full red and green and slightly less blue, which gives a
// pale yellow.
constexpr Colour LightYellow = 0xE0FFFF;
constexpr Colour Black = 0x000000;
constexpr Colour White = 0xFFFFFF;

}  // namespace

frmEstsave::frmEstsave(bool newEstimate, FormServices services, QWidget* parent)
    : ui::Form(parent), services_(std::move(services))
{
    ui::setHelpContext(this, HelpContext::SaveEstimate);
    // Kept in the state only until formLoad, which reads it and builds the real starting state
    // from it.
    state_.newEstimate = newEstimate;
    setCaption(QStringLiteral("Exit Quorvant Worksheet"));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(2400, 3000, 6150, 1950);
    ui::setBackColour(this, LightYellow);

    const ui::Controls& controls = buildControls(controlsOf_frmEstsave);
    pctsaveestimate_ = controls.get<ui::PictureBox>("pctsaveestimate");
    // The prompt fills the top box as its child and lets mouse events through, so the box behaves
    // as if the text were drawn on it.
    auto* prompt = new QLabel(QStringLiteral("Choose the save options for this estimate."), pctsaveestimate_);
    prompt->setGeometry(pctsaveestimate_->rect());
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setFont(ui::formFont(PromptFont));
    prompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    setInitialFocus(pctsaveestimate_);

    for (int i = 0; i < SaveChoiceCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        pctSaveOpt_[at] = controls.get<ui::PictureBox>("pctSaveOpt", i);
        lblSave_[at] = controls.get<QLabel>("lblSave", i);
        // A click on a choice must not take the focus from the top box, whose handlers receive the
        // keys.
        pctSaveOpt_[at]->setFocusPolicy(Qt::NoFocus);
        // The labels' access keys are for show: the top box takes every key.
        lblSave_[at]->setBuddy(nullptr);
        // Without a buddy a label shows its "&" as it stands: underline the access letter.
        QString shown = lblSave_[at]->text();
        // For "Save &As New" the sign is at position 5 and the result is "Save <u>A</u>s New". A
        // text without the sign, or with it as the last character, is left as it is.
        if (const auto amp = shown.indexOf(QLatin1Char('&')); amp >= 0 && amp + 1 < shown.size())
            shown = shown.left(amp) + "<u>" + shown.mid(amp + 1, 1) + "</u>" + shown.mid(amp + 2);
        lblSave_[at]->setTextFormat(Qt::RichText);
        lblSave_[at]->setText(shown);
        // The label covers the middle of its picture box and receives the mouse there, so both
        // need the same handlers for the whole choice to react.
        for (QWidget* target : {static_cast<QWidget*>(pctSaveOpt_[at]), static_cast<QWidget*>(lblSave_[at])}) {
            ui::onMouseMove(target, [this, i] { highlight(i); });
            ui::onClick(target, [this, i] { choose(i); });
        }
    }

    // Tab without a modifier and the arrows are turned into key codes for the dialog. Other keys,
    // including Tab with a modifier, are offered to the calculator key handler.
    ui::onKeyDown(pctsaveestimate_, [this](int keyCode, int shift) {
        // Tab raises no KeyPress here: it steps as the Right arrow does.
        if (keyCode == 9 && shift == 0) {
            key(9);
        } else if (auto code = arrowAsKey(keyCode)) {
            key(*code);
        } else {
            int k = keyCode, s = shift;
            HandleCalcKey(k, s, services_);
        }
    });
    ui::onKeyPress(pctsaveestimate_, [this](int character) {
        key(character);
        return true;
    });
}

std::string frmEstsave::ask(bool newEstimate, const FormServices& services, QWidget* parent)
{
    frmEstsave dialog(newEstimate, services, parent);
    dialog.showModal();
    // The answer is copied out of the dialog's state before the form is unloaded.
    std::string answer = dialog.state().pctsaveestimateTag;
    dialog.unload();
    return answer;
}

void frmEstsave::formLoad()
{
    // Read first, because the next statement replaces the whole state, this flag included.
    const bool fresh = state_.newEstimate;
    state_ = openSaveDialog(fresh);
    const auto saveAsNew = static_cast<std::size_t>(SaveChoice::SaveAsNew);
    // A new estimate cannot be saved as another new one. Box and label are separate controls and
    // have to be disabled together.
    pctSaveOpt_[saveAsNew]->setEnabled(!fresh);
    lblSave_[saveAsNew]->setEnabled(!fresh);
    pctsaveestimate_->setPicture(mainMenuPicture());
    for (ui::PictureBox* box : pctSaveOpt_)
        box->setPicture(mainMenuPicture());
    showHighlight();
}

void frmEstsave::highlight(int choice)
{
    highlightChoice(state_, choice);
    showHighlight();
}

// A choice the state function does not accept leaves chosen unset, and the dialog stays open.
void frmEstsave::choose(int choice)
{
    chooseChoice(state_, choice);
    if (state_.chosen)
        hideForm();
}

// One path for typed characters, arrows and Tab. A step changes only the highlight, so the colours
// are shown before the test for a final choice.
void frmEstsave::key(int keyAscii)
{
    saveDialogKey(state_, keyAscii);
    showHighlight();
    if (state_.chosen)
        hideForm();
}

// The highlighted choice is black and the others are white. An index outside the four leaves them
// all white.
void frmEstsave::showHighlight()
{
    for (int i = 0; i < SaveChoiceCount; ++i)
        ui::setForeColour(lblSave_[static_cast<std::size_t>(i)], i == state_.highlighted ? Black : White);
    update();
}

}  // namespace qv

/*
 * Shows a question or notice modally and returns the answer through the same string that carried
 * the request. The constructor builds the controls and wires the four buttons, formLoad reads the
 * request and lays the form out for it, and buttonClick writes the answer and closes the form. The
 * form holds a reference to the caller's string throughout, so that string must outlive it. A set
 * answer hook replaces the whole window, yet the answer is written by the same function.
 */
#include "shell/frmMbox.h"

#include "shell/qt_menu_pictures.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/label_fit.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {

using ui::ControlKind;

constexpr ui::FontSpec MessageFont{"Arial", 13.5, true};
constexpr ui::FontSpec ButtonFont{"Arial", 12, true};
constexpr ui::FontSpec CancelFont{"Arial", 9.75, true};

// Frames first, so each button lies on its frame.
constexpr std::array<ui::ControlSpec, 9> controlsOf_frmMbox{{
    {.name = "lblMSG", .kind = ControlKind::Label, .left = 120, .top = 150, .width = 3975, .height = 315,
     .font = MessageFont, .flags = ui::WordWrap | ui::Centred | ui::Transparent},
    {.name = "lblYes", .kind = ControlKind::Label, .left = 510, .top = 1470, .width = 1020, .height = 525},
    {.name = "lblNO", .kind = ControlKind::Label, .left = 1590, .top = 1470, .width = 1020, .height = 525},
    {.name = "lblCANCEL", .kind = ControlKind::Label, .left = 2670, .top = 1470, .width = 1020, .height = 525},
    {.name = "lblOK", .kind = ControlKind::Label, .left = 1590, .top = 1470, .width = 1020, .height = 525},
    {.name = "cmdYES", .kind = ControlKind::CommandButton, .left = 540, .top = 1500, .width = 960, .height = 465,
     .caption = "YES", .tabIndex = 0, .font = ButtonFont},
    {.name = "cmdNO", .kind = ControlKind::CommandButton, .left = 1620, .top = 1500, .width = 960, .height = 465,
     .caption = "NO", .tabIndex = 1, .font = ButtonFont},
    {.name = "cmdCANCEL", .kind = ControlKind::CommandButton, .left = 2700, .top = 1500, .width = 960, .height = 465,
     .caption = "CANCEL", .tabIndex = 2, .font = CancelFont},
    {.name = "cmdOK", .kind = ControlKind::CommandButton, .left = 1620, .top = 1500, .width = 960, .height = 465,
     .caption = "OK", .tabIndex = 3, .font = ButtonFont},
}};

// Both arrays are indexed by the MessageButton value cast to int, so their order must match that
// enum. The constructor also casts the loop index back to MessageButton, and a swapped name would
// make a button report another button's answer.
constexpr std::array<const char*, MessageButtonCount> buttonNames{"cmdYES", "cmdNO", "cmdCANCEL", "cmdOK"};
constexpr std::array<const char*, MessageButtonCount> frameNames{"lblYes", "lblNO", "lblCANCEL", "lblOK"};

// A function-local static is constructed on first use, so a hook can be set at any point of
// start-up. An empty hook means the real form is shown.
frmMbox::AnswerHook& answerHook()
{
    static frmMbox::AnswerHook hook;
    return hook;
}

}  // namespace

frmMbox::frmMbox(std::string& messageText, QWidget* parent) : ui::Form(parent), messageText_(messageText)
{
    using D = MessageFormDesign;
    setCaption(QStringLiteral("Quorvant Message"));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(D::FormLeft, D::FormTop, D::FormWidth, D::FormHeight);
    ui::setBackColour(this, 0x808080);

    const ui::Controls& controls = buildControls(controlsOf_frmMbox);
    lblMSG_ = controls.get<QLabel>("lblMSG");
    for (int i = 0; i < MessageButtonCount; ++i) {
        buttons_[i] = controls.get<QPushButton>(buttonNames[i]);
        frames_[i] = controls.get<QLabel>(frameNames[i]);
        ui::highlightButton(buttons_[i], frames_[i], ui::MessageFormHighlight);
        const auto which = static_cast<MessageButton>(i);
        connect(buttons_[i], &QPushButton::clicked, this, [this, which] { buttonClick(which); });
    }
    // No default and no cancel button: Esc and the window's close do nothing.
}

void frmMbox::formLoad()
{
    // The main menu's picture, drawn from the top left over the form's grey.
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(mainMenuPicture()));
    setPalette(palette);
    // White reads on the dark blueprint; the design names no text colour.
    ui::setForeColour(lblMSG_, 0xFFFFFF);

    const MessageRequest request = readMessageRequest(messageText_);
    lblMSG_->setText(ui::fromLatin1(request.text));
    if (request.caption)
        setCaption(ui::fromLatin1(*request.caption));

    // The text must be in the label before it is grown, because the height it ends with decides
    // where layoutMessage puts the buttons and how tall the form becomes.
    const int labelHeight = ui::growLabelToFit(lblMSG_);
    const MessageLayout layout = layoutMessage(request.buttons, labelHeight);
    // The table's positions are only a start: cmdNO and cmdOK both stand at left 1620 there. Each
    // button and its frame are moved and shown or hidden together, so no empty frame stays behind.
    for (int i = 0; i < MessageButtonCount; ++i) {
        const MessageButtonPlace& place = layout.buttons[i];
        buttons_[i]->move(ui::twipsPoint(place.left, layout.buttonTop));
        frames_[i]->move(ui::twipsPoint(place.frameLeft, layout.frameTop));
        buttons_[i]->setVisible(place.visible);
        frames_[i]->setVisible(place.visible);
    }
    setDesignHeight(layout.formHeight);
    setInitialFocus(button(layout.focus));
}

void frmMbox::buttonClick(MessageButton pressed)
{
    // The answer goes into the caller's string before the form closes, since the caller reads it
    // as soon as the modal show has returned.
    writeMessageAnswer(messageText_, pressed);
    hideForm();
    unload();
}

void frmMbox::setAnswerHook(AnswerHook hook) { answerHook() = std::move(hook); }

void frmMbox::showMessage(std::string& messageText)
{
    // The hook sees the request unchanged; its result is worked out first and only then written
    // over the string. No widget is created on this path.
    if (answerHook()) {
        writeMessageAnswer(messageText, answerHook()(messageText));
        return;
    }
    frmMbox form(messageText, QApplication::activeWindow());
    form.showModal();
}

ShowMessage messageForm()
{
    // The lambda captures nothing, so the returned function can be copied and kept for any length
    // of time.
    return [](std::string& messageText) { frmMbox::showMessage(messageText); };
}

}  // namespace qv

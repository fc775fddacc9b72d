#include "customers/frmAddress.h"

#include "customers/customer_keys.h"
#include "refdata/qt_background_picture.h"
#include "shell/qt_key_helpers.h"
#include "shell/qt_menu_pictures.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/focus_helpers.h"
#include "ui/help_viewer.h"
#include "ui/leave_check.h"
#include "ui/numeric_box.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace qv {

namespace {

using K = ui::ControlKind;

constexpr ui::FontSpec FormFont{"MS Sans Serif", 8.25, true};

// Fields on the left, one row each (city, state and zip share one, the comments take two);
// the buttons in a column on the right, each on its frame label, Delete on Add New's place.
constexpr int LabelLeft = 120;
constexpr int BoxLeft = 1920;
constexpr int RowTop = 240;
constexpr int RowStep = 420;
constexpr int RowHeight = 315;
constexpr int ButtonLeft = 7980;
constexpr int ButtonWidth = 1440;
constexpr int ButtonHeight = 465;
constexpr int ButtonStep = 630;

constexpr int row(int r) { return RowTop + r * RowStep; }
constexpr int slot(int s) { return RowTop + s * ButtonStep; }

constexpr ui::ControlSpec label(std::string_view name, int index, int r, std::string_view caption)
{
    return {.name = name, .kind = K::Label, .left = LabelLeft, .top = row(r) + 30, .width = 1740, .height = RowHeight,
            .caption = caption, .font = FormFont, .index = index, .flags = ui::Transparent};
}
constexpr ui::ControlSpec box(int index, int r, int left, int width)
{
    return {.name = "txtAddress", .kind = index == NumberBox ? K::NumericBox : K::TextBox, .left = left,
            .top = row(r), .width = width, .height = RowHeight, .tabIndex = index, .font = FormFont, .index = index};
}
constexpr ui::ControlSpec frame(int index, int s)
{
    return {.name = "lbladdress", .kind = K::Label, .left = ButtonLeft - 30, .top = slot(s) - 30,
            .width = ButtonWidth + 60, .height = ButtonHeight + 60, .index = index};
}
constexpr ui::ControlSpec button(int index, int s, std::string_view caption, int tabIndex, unsigned flags = 0)
{
    return {.name = "cmdAddress", .kind = K::CommandButton, .left = ButtonLeft, .top = slot(s), .width = ButtonWidth,
            .height = ButtonHeight, .caption = caption, .tabIndex = tabIndex, .font = FormFont, .index = index,
            .flags = flags};
}

constexpr std::array<ui::ControlSpec, 34> controlsOf_frmAddress{{
    label("Label8", -1, 0, "Customer Number: "),
    label("Label6", -1, 1, "Company Name:"),
    label("Label7", 0, 2, "Address:"),
    label("Label7", 1, 3, "      Address: "),
    label("Label5", 0, 4, "City, ST,Zip:"),
    label("Label3", -1, 5, "Contact: "),
    label("Label1", -1, 6, "Telephone: "),
    label("Label2", -1, 7, "Fax: "),
    label("Label4", -1, 8, "Comments: "),
    box(0, 0, BoxLeft, 900),
    box(1, 1, BoxLeft, 4320),
    box(2, 2, BoxLeft, 4320),
    box(3, 3, BoxLeft, 4320),
    box(4, 4, BoxLeft, 2640),
    box(5, 4, 4620, 480),
    box(6, 4, 5160, 1260),
    box(7, 5, BoxLeft, 3120),
    box(8, 6, BoxLeft, 1860),
    box(9, 7, BoxLeft, 1860),
    box(10, 8, BoxLeft, 5760),
    box(11, 9, BoxLeft, 5760),
    frame(0, 0),
    frame(1, 1),
    frame(2, 2),
    frame(3, 3),
    frame(4, 4),
    frame(5, 5),
    button(0, 0, "&Delete ", 13, ui::Hidden),
    button(1, 0, "&Add New", 12),
    button(2, 1, "&Find ", 14),
    button(3, 2, "&Next ", 15),
    button(4, 3, "&Previous ", 16),
    button(5, 4, "O&k", 17),
    button(6, 5, "&Cancel", 18),
}};

// The form's own back colour, a shade off the program's grey.
constexpr Colour BackColour = 0xC0C0C1;
constexpr Colour FaxOnMenuPicture = 0xFFFFFF;
constexpr Colour FaxOnSecondPicture = 0x800000;

// Whether the focus last came to a control from the mouse: a click, or the pointer moving
// onto it (the buttons take the focus on mouse-over).
class MouseFocusOf : public QObject {
public:
    explicit MouseFocusOf(QWidget* control) : QObject(control) { control->installEventFilter(this); }
    bool cameByMouse() const { return reason_ == Qt::MouseFocusReason; }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            reason_ = static_cast<QFocusEvent*>(event)->reason();
        return false;
    }

private:
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

}  // namespace

frmAddress::frmAddress(CustomerFormContext context, FormServices services, QWidget* parent)
    : ui::Form(parent), model_(std::move(context)), services_(std::move(services))
{
    setCaption(QStringLiteral("Customer Information "));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(1200, 1200, 9690, 5070);
    ui::setBackColour(this, BackColour);

    const ui::Controls& built = buildControls(controlsOf_frmAddress);
    Label2_ = built.get<QLabel>("Label2");
    Label8_ = built.get<QLabel>("Label8");
    auto* number = built.get<ui::NumericBox>("txtAddress", NumberBox);
    number->setKeyRule(customerBoxRule(NumberBox));
    number->setTypingLimit(5);
    for (int k = 0; k < 12; ++k) {
        QLineEdit* field = built.get<QLineEdit>("txtAddress", k);
        txtAddress_[static_cast<std::size_t>(k)] = field;
        if (k != NumberBox) {
            // The number box has its own Alt+F2 and judges pastes; the others filter typed keys.
            ui::onKeyPressChanging(field, [field, k](int& character) {
                if (character < 32 || character > 255)
                    return;
                const char typed = static_cast<char>(character);
                const auto put = keyResult(customerBoxKey(k, ui::toLatin1(field->text()), typed), typed);
                character = put ? static_cast<unsigned char>(*put) : 0;
            });
            ui::selectAllOnEntry(field);
            openCalculatorOnCalcKey(field, services_);
            ui::focusOnMouseOver(field);
        }
        ui::onFocusIn(field, this, [this, k] { txtAddress_GotFocus(k); });
    }
    for (int k = 0; k < 6; ++k)
        lbladdress_[static_cast<std::size_t>(k)] = built.get<QLabel>("lbladdress", k);
    for (int k = 0; k < 7; ++k) {
        QPushButton* pressed = built.get<QPushButton>("cmdAddress", k);
        cmdAddress_[static_cast<std::size_t>(k)] = pressed;
        // Delete and Add New share the first frame; button k from 2 on has frame k - 1.
        ui::highlightButton(pressed, lbladdress(k < 2 ? 0 : k - 1), ui::MenuHighlight);
        ui::onKeyDown(pressed, [this](int keyCode, int shift) {
            if (services_.calcPaste)
                *services_.calcPaste = 0;
            HandleCalcKey(keyCode, shift, services_);
        });
        connect(pressed, &QPushButton::clicked, this, [this, k] { cmdAddress_Click(k); });
    }
    setCancelButton(cmdAddress(CancelButton));
    setInitialFocus(txtAddress(NumberBox));
    onBackgroundDoubleClick(this, [this] { Form_DblClick(); });
    // The number check and the find by name run on leaving their box for another control.
    // The pointer reaches Cancel before it can click it, and takes the focus there: Cancel by
    // the mouse cancels as Esc does, with an empty or refused number; Tab onto it (the only
    // control left in find mode) still leaves the box.
    auto* leaveChecks = new ui::LeaveChecks(this);
    const auto* cancelFocus = new MouseFocusOf(cmdAddress(CancelButton));
    for (int field : {NumberBox, NameBox})
        leaveChecks->onLeave(txtAddress(field), [this, field, cancelFocus](QWidget* next) {
            if (next == cmdAddress(CancelButton) && cancelFocus->cameByMouse())
                return ui::LeaveOutcome::Accept;
            return leaving(field, next);
        });
    // So that Ok's access key runs the number check first, and a refusal leaves it unpressed.
    for (int k = DeleteButton; k <= OkButton; ++k)
        leaveChecks->focusOnAccessKey(cmdAddress(k));
}

void frmAddress::formLoad()
{
    loadOutcome_ = model_.Load();
    ui::setHelpContext(this, model_.helpContext());
    refresh();
}

void frmAddress::ShowCustomer()
{
    model_.ShowCurrentCustomer();
    refresh();
}

void frmAddress::setCompanyInformation()
{
    setFormPicture(this, mainMenuPicture());
    ui::setForeColour(Label2_, FaxOnMenuPicture);
    setTag(CompanyModeTag);
    setCaption(QStringLiteral("Company Information"));
    for (int k = DeleteButton; k <= PreviousButton; ++k)
        cmdAddress(k)->hide();
    for (int k = 0; k <= 3; ++k)
        lbladdress(k)->hide();
    txtAddress(NumberBox)->hide();
    Label8_->hide();
    setInitialFocus(txtAddress(NameBox));
}

void frmAddress::setCustomerMaintenance()
{
    setTag("Customer");
    cmdAddress(AddNewButton)->hide();
    cmdAddress(DeleteButton)->show();
}

void frmAddress::readBoxes()
{
    // A stored customer's number is never edited: whatever reached its box by a paste or the
    // calculator while browsing is not read back.
    const std::size_t first = model_.numberBoxKeepsFocus() ? 0 : 1;
    for (std::size_t k = first; k < txtAddress_.size(); ++k)
        model_.boxes[k] = ui::toLatin1(txtAddress_[k]->text());
}

// The boxes, the enabled controls and the focus the core asked for.
void frmAddress::refresh()
{
    for (std::size_t k = 0; k < txtAddress_.size(); ++k) {
        const QString text = ui::fromLatin1(model_.boxes[k]);
        if (txtAddress_[k]->text() != text)
            txtAddress_[k]->setText(text);
        txtAddress_[k]->setEnabled(model_.fieldEnabled(static_cast<int>(k)));
    }
    for (int k = 0; k < 7; ++k)
        cmdAddress(k)->setEnabled(model_.buttonEnabled(k));
    // A right click still opens the calculator while the box hands its focus on: then it
    // pastes nothing there.
    static_cast<ui::NumericBox*>(txtAddress(NumberBox))
        ->setCalculatorPaste(model_.numberBoxKeepsFocus() ? ui::CalculatorPaste::AsProgramSet
                                                          : ui::CalculatorPaste::None);
    QWidget* target = nullptr;
    switch (model_.takeFocusRequest()) {
    case CustomerFocus::Unchanged: break;
    case CustomerFocus::Number: target = txtAddress(NumberBox); break;
    case CustomerFocus::Name: target = txtAddress(NameBox); break;
    case CustomerFocus::Next: target = cmdAddress(NextButton); break;
    }
    if (target && isVisible())
        ui::focusNowAndAfterThisEvent(target);
}

// The number box takes the focus when it can (in browsing it passes it on at once), and
// the status line shows the form's keys.
void frmAddress::paintStep()
{
    QLineEdit* number = txtAddress(NumberBox);
    if (number->isVisible() && number->isEnabled() && !number->hasFocus())
        number->setFocus(Qt::OtherFocusReason);
    services_.status(CustomerStatusText, 0);
}

void frmAddress::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    model_.Shown();
    refresh();
    paintStep();
}

void frmAddress::changeEvent(QEvent* event)
{
    ui::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow() && isVisible())
                paintStep();
        });
}

ui::LeaveOutcome frmAddress::leaving(int field, QWidget*)
{
    readBoxes();
    const bool accepted = model_.LeaveField(field);
    refresh();
    return accepted ? ui::LeaveOutcome::Accept : ui::LeaveOutcome::Refuse;
}

void frmAddress::txtAddress_GotFocus(int index)
{
    if (index == NumberBox && !model_.numberBoxKeepsFocus()) {
        // A stored customer's number is never edited.
        QLineEdit* name = txtAddress(NameBox);
        if (name->isVisible() && name->isEnabled())
            name->setFocus(Qt::OtherFocusReason);
    }
}

void frmAddress::cmdAddress_Click(int index)
{
    readBoxes();
    switch (index) {
    case DeleteButton:
        if (model_.Delete() == CustomerFormEnd::Hides) {
            hideForm();
            refresh();
            return;
        }
        break;
    case AddNewButton: model_.AddNew(); break;
    case FindButton: model_.Find(); break;
    case NextButton: model_.Next(); break;
    case PreviousButton: model_.Previous(); break;
    case OkButton:
        if (model_.Ok() == CustomerFormEnd::Hides) {
            hideForm();
            refresh();
            return;
        }
        break;
    case CancelButton:
        hideForm();
        model_.Cancel();
        refresh();  // the number box emptied
        return;
    default: break;
    }
    refresh();
}

// The menu's picture and the second one by turns, "Fax: " readable on each.
void frmAddress::Form_DblClick()
{
    const QPixmap& next = switchedPicture(formPicture(this), mainMenuPicture(), secondMenuPicture());
    const bool menuPicture = samePicture(next, mainMenuPicture());
    setFormPicture(this, next);
    ui::setForeColour(Label2_, menuPicture ? FaxOnMenuPicture : FaxOnSecondPicture);
}

}  // namespace qv

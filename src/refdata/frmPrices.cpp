#include "refdata/frmPrices.h"

#include "refdata/caption_text.h"
#include "refdata/price_list_printout.h"
#include "refdata/qt_background_picture.h"
#include "shell/program.h"
#include "shell/qt_menu_pictures.h"
#include "shell/qt_key_helpers.h"
#include "ui/button_highlight.h"
#include "ui/colours.h"
#include "ui/control_events.h"
#include "ui/focus_helpers.h"
#include "ui/qt_text_printer.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

namespace qv {

namespace {

using ui::ControlKind;
using K = ControlKind;

constexpr ui::FontSpec BoxFont{"Arial", 9.75, true};
constexpr ui::FontSpec ButtonFont{"Arial", 9.75, true};

// Frame labels come before their buttons so each button lies on its frame.
constexpr std::array<ui::ControlSpec, 29> controlsOf_frmPrices{{
    {"Label1", K::Label, 240, 180, 5400, 255, "Item Description", -1, "", BoxFont, -1, "", ui::Transparent},
    {.name = "lblDesc", .kind = K::Label, .left = 240, .top = 460, .width = 5400, .height = 375, .font = BoxFont},
    {"Label2", K::Label, 5880, 180, 3000, 255, "SKU / Item # / Product code", -1, "", BoxFont, -1, "", ui::Transparent},
    {"txtInum", K::TextBox, 5880, 460, 2895, 375, "", 0, "", BoxFont},
    {"Label3", K::Label, 240, 1080, 5400, 255, "Optional description to print out on material estimate", -1, "", BoxFont,
     -1, "", ui::Transparent},
    {"txtdescnew", K::TextBox, 5880, 1020, 2895, 375, "", 1, "", BoxFont},
    {"Label4", K::Label, 240, 1620, 1500, 255, "Price level 1", -1, "", BoxFont, 0, "", ui::Transparent},
    {"Label4", K::Label, 1980, 1620, 1500, 255, "Price level 2", -1, "", BoxFont, 1, "", ui::Transparent},
    {"Label4", K::Label, 3720, 1620, 1500, 255, "Price level 3", -1, "", BoxFont, 2, "", ui::Transparent},
    {"Label4", K::Label, 5460, 1620, 1500, 255, "Price level 4", -1, "", BoxFont, 3, "", ui::Transparent},
    {"Label4", K::Label, 7200, 1620, 1500, 255, "Price level 5", -1, "", BoxFont, 4, "", ui::Transparent},
    {"txtprices", K::TextBox, 240, 1880, 1500, 375, "", 2, "", BoxFont, 0},
    {"txtprices", K::TextBox, 1980, 1880, 1500, 375, "", 3, "", BoxFont, 1},
    {"txtprices", K::TextBox, 3720, 1880, 1500, 375, "", 4, "", BoxFont, 2},
    {"txtprices", K::TextBox, 5460, 1880, 1500, 375, "", 5, "", BoxFont, 3},
    {"txtprices", K::TextBox, 7200, 1880, 1500, 375, "", 6, "", BoxFont, 4},
    {"lblmsgfind", K::Label, 240, 2520, 8535, 375, "Type in the SKU to find then press  <Enter> to locate.", -1, "",
     BoxFont, -1, "", ui::Hidden | ui::Centred},
    {"lblprev", K::Label, 210, 3270, 1395, 525},
    {"lblnext", K::Label, 1680, 3270, 1395, 525},
    {"lblfind", K::Label, 3150, 3270, 1395, 525},
    {"lblsave", K::Label, 4620, 3270, 1395, 525},
    {"lblcancel", K::Label, 6090, 3270, 1395, 525},
    {"lblprint", K::Label, 7560, 3270, 1395, 525},
    {"cmdPrev", K::CommandButton, 240, 3300, 1335, 465, "<< &Prev", 7, "", ButtonFont},
    {"cmdNext", K::CommandButton, 1710, 3300, 1335, 465, "&Next  >>", 8, "", ButtonFont},
    {"cmdFind", K::CommandButton, 3180, 3300, 1335, 465, "&Find", 9, "", ButtonFont},
    {"cmdSave", K::CommandButton, 4650, 3300, 1335, 465, "&Save / Exit", 10, "", ButtonFont},
    {"cmdCancel", K::CommandButton, 6120, 3300, 1335, 465, "&Cancel", 11, "", ButtonFont},
    {"cmdprint", K::CommandButton, 7590, 3300, 1335, 465, "&Print", 12, "", ButtonFont},
}};

constexpr std::array<std::pair<const char*, const char*>, 6> buttonsAndFrames{{
    {"cmdPrev", "lblprev"}, {"cmdNext", "lblnext"}, {"cmdFind", "lblfind"},
    {"cmdSave", "lblsave"}, {"cmdCancel", "lblcancel"}, {"cmdprint", "lblprint"},
}};

// Typed keys other than the digits, "." and the erase keys are discarded.
class PriceKeyValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (!isPriceBoxKey(c.unicode()))
                return Invalid;
        return Acceptable;
    }
};

QString latin1(const std::string& text) { return ui::fromLatin1(text); }

}  // namespace

frmPrices::frmPrices(const DataFolder& folder, PriceTables& tables, FormServices services, Printout printout,
                     QWidget* parent)
    : ui::Form(parent),
      folder_(folder),
      shared_(tables),
      tables_(tables),
      services_(std::move(services)),
      printout_(std::move(printout))
{
    setCaption(QStringLiteral("Maintain Item Pricing"));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(1200, 1500, 9120, 4470);
    ui::setBackColour(this, services_.colours.ColorScheme[0]);

    const ui::Controls& built = buildControls(controlsOf_frmPrices);
    lblDesc_ = built.get<QLabel>("lblDesc");
    ui::setForeColour(lblDesc_, 0xFFFFFF);
    ui::setBackColour(lblDesc_, 0x000000);
    lblmsgfind_ = built.get<QLabel>("lblmsgfind");
    ui::setForeColour(lblmsgfind_, 0x00FFFF);
    ui::setBackColour(lblmsgfind_, 0x000000);
    txtInum_ = built.get<QLineEdit>("txtInum");
    txtdescnew_ = built.get<QLineEdit>("txtdescnew");
    for (int k = 0; k < PriceTables::LevelCount; ++k) {
        QLineEdit* box = built.get<QLineEdit>("txtprices", k);
        txtprices_[static_cast<std::size_t>(k)] = box;
        box->setValidator(new PriceKeyValidator(box));
        // The calculator may paste into a price box: CalcPaste is 1 while its Alt+F2 is handled.
        ui::onKeyDown(box, [this](int keyCode, int shift) {
            if (services_.calcPaste)
                *services_.calcPaste = 1;
            HandleCalcKey(keyCode, shift, services_);
            if (services_.calcPaste)
                *services_.calcPaste = 0;
        });
    }
    for (QLineEdit* box : {txtInum_, txtdescnew_})
        openCalculatorOnCalcKey(box, services_);
    for (QLineEdit* box : {txtInum_, txtdescnew_, txtprices_[0], txtprices_[1], txtprices_[2], txtprices_[3], txtprices_[4]}) {
        ui::selectAllOnEntry(box);
        ui::focusOnMouseOver(box);
    }
    for (const auto& [buttonName, frameName] : buttonsAndFrames)
        ui::highlightButton(built.get<QPushButton>(buttonName), built.get<QLabel>(frameName), ui::HighlightColours{});

    setCancelButton(button("cmdCancel"));
    setInitialFocus(txtInum_);
    connect(button("cmdNext"), &QPushButton::clicked, this, &frmPrices::cmdNext_Click);
    connect(button("cmdPrev"), &QPushButton::clicked, this, &frmPrices::cmdPrev_Click);
    connect(button("cmdFind"), &QPushButton::clicked, this, &frmPrices::cmdFind_Click);
    connect(button("cmdSave"), &QPushButton::clicked, this, &frmPrices::cmdSave_Click);
    connect(button("cmdCancel"), &QPushButton::clicked, this, &frmPrices::cmdCancel_Click);
    connect(button("cmdprint"), &QPushButton::clicked, this, &frmPrices::cmdprint_Click);
    onBackgroundDoubleClick(this, [this] { Form_DblClick(); });
    // Enter in the search box ends the search even when no other box can take the focus.
    connect(txtInum_, &QLineEdit::returnPressed, this, [this] {
        if (state_.PriceFindMode)
            txtInum_LostFocus();
    });
    // Leaving a box for another control of this form counts; the calculator or a message
    // taking the focus does not (a search typed so far goes on after the calculator).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && now->window() == this)
            focusChanged(old);
    });
}

QPushButton* frmPrices::button(const char* name) const { return controls().get<QPushButton>(name); }

bool frmPrices::openList()
{
    PriceEditorOpenResult opened = openPriceEditor(folder_, tables_, state_);
    if (!opened.message.empty())
        showNotice(opened.message);
    return opened.result == PriceEditorOpen::Opened;
}

void frmPrices::formLoad()
{
    const bool items = hasPriceItems(tables_);
    // An empty list: empty boxes closed for input, nothing to step, find or print.
    for (QLineEdit* box : {txtInum_, txtdescnew_, txtprices_[0], txtprices_[1], txtprices_[2], txtprices_[3], txtprices_[4]})
        box->setReadOnly(!items);
    for (const char* name : {"cmdNext", "cmdPrev", "cmdFind", "cmdprint"})
        button(name)->setEnabled(items);
    showBoxes(ShowPriceItem(tables_));
}

PriceItemView frmPrices::boxes() const
{
    PriceItemView view;
    view.txtInum = ui::toLatin1(txtInum_->text());
    for (std::size_t k = 0; k < txtprices_.size(); ++k)
        view.txtprices[k] = ui::toLatin1(txtprices_[k]->text());
    view.txtdescnew = ui::toLatin1(txtdescnew_->text());
    return view;
}

void frmPrices::showBoxes(const PriceItemView& view)
{
    lblDesc_->setTextFormat(Qt::PlainText);
    lblDesc_->setText(latin1(captionShownText(view.lblDesc)));
    txtInum_->setText(latin1(view.txtInum));
    for (std::size_t k = 0; k < txtprices_.size(); ++k)
        txtprices_[k]->setText(latin1(view.txtprices[k]));
    txtdescnew_->setText(latin1(view.txtdescnew));
}

void frmPrices::setFindMode(bool on)
{
    state_.PriceFindMode = on;
    for (QLineEdit* box : txtprices_)
        box->setVisible(!on);
    txtdescnew_->setVisible(!on);
    for (const auto& [buttonName, frameName] : buttonsAndFrames) {
        button(buttonName)->setVisible(!on);
        controls().find(frameName)->setVisible(!on);
    }
    lblmsgfind_->setVisible(on);
}

// A button pressed by its access key keeps the focus where it was: the price box it
// leaves is formatted as leaving it by Tab would.
void frmPrices::reformatFocusedPriceBox()
{
    for (QLineEdit* box : txtprices_)
        if (box->hasFocus())
            txtprices_LostFocus(box);
}

void frmPrices::focusChanged(QWidget* old)
{
    if (old == txtInum_) {
        txtInum_LostFocus();
        return;
    }
    for (QLineEdit* box : txtprices_)
        if (old == box)
            txtprices_LostFocus(box);
}

void frmPrices::cmdNext_Click()
{
    reformatFocusedPriceBox();
    StorePriceItem(tables_, boxes());
    stepPriceItem(tables_, +1);
    showBoxes(ShowPriceItem(tables_));
    txtInum_->setFocus();
}

void frmPrices::cmdPrev_Click()
{
    reformatFocusedPriceBox();
    StorePriceItem(tables_, boxes());
    stepPriceItem(tables_, -1);
    showBoxes(ShowPriceItem(tables_));
    txtInum_->setFocus();
}

void frmPrices::cmdFind_Click()
{
    reformatFocusedPriceBox();
    StorePriceItem(tables_, boxes());
    setFindMode(true);
    txtInum_->clear();
    txtInum_->setFocus();
}

void frmPrices::txtInum_LostFocus()
{
    if (!state_.PriceFindMode)
        return;
    setFindMode(false);
    findPriceItem(tables_, ui::toLatin1(txtInum_->text()));
    showBoxes(ShowPriceItem(tables_));
    // After the key that ended the search has moved the focus on.
    QTimer::singleShot(0, txtInum_, [box = txtInum_] { box->setFocus(); });
    txtInum_->setFocus();
}

void frmPrices::txtprices_LostFocus(QLineEdit* box)
{
    if (!box->isReadOnly())
        box->setText(latin1(priceBoxText(ui::toLatin1(box->text()))));
}

void frmPrices::cmdSave_Click()
{
    reformatFocusedPriceBox();
    PriceSaveOutcome outcome = savePriceEditor(folder_, tables_, state_, boxes());
    if (!outcome.saved) {
        showNotice(outcome.message);
        return;
    }
    shared_ = tables_;
    unload();
}

void frmPrices::cmdCancel_Click()
{
    if (confirmPriceCancel(services_.showMessage))
        unload();
}

void frmPrices::cmdprint_Click()
{
    if (!printout_.makePrinter)
        return;
    std::unique_ptr<TextPrinter> printer = printout_.makePrinter();
    PriceListHeading heading{printout_.companyName, ui::toLatin1(QDate::currentDate().toString("MM-dd-yyyy"))};
    runPriceListPrintout(*printer, tables_, heading, services_.showMessage, services_.messageTitle);
}

// Repeated double clicks switch between the menu's second picture and its own.
void frmPrices::Form_DblClick()
{
    setFormPicture(this, switchedPicture(formPicture(this), secondMenuPicture(), mainMenuPicture()));
}

void frmPrices::showNotice(const std::string& text)
{
    std::string request = notice(text, services_.messageTitle);
    services_.showMessage(request);
}

void runPriceEditor(Program& program, const FormServices& services)
{
    const DataFolder& folder = *program.folder;
    frmPrices::Printout printout{program.CompanyInfo.CustName,
                                 [&folder] { return std::make_unique<ui::QtTextPrinter>(folder.directory()); }};
    frmPrices form(folder, program.prices, services, std::move(printout));
    if (form.openList())
        form.showModal();
}

}  // namespace qv

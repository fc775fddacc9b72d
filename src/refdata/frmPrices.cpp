/*
 * Edits the price list one item at a time on a private copy of the program's price tables.
 * openList loads that copy and formLoad shows its current item; Next, Prev and Find first store
 * the boxes in the copy, and a refused price stops them before they move on. Find turns the SKU
 * box into a search box and hides the other inputs and the buttons until Enter or a change of
 * focus ends the search. A successful save assigns the copy to the program's tables, while Cancel
 * lets it go with the form.
 */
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
#include "ui/leave_check.h"
#include "ui/numeric_box.h"
#include "ui/qt_text_printer.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

namespace {

using ui::ControlKind;
using K = ControlKind;

constexpr ui::FontSpec BoxFont{"Arial", 9.75, true};
constexpr ui::FontSpec ButtonFont{"Arial", 9.75, true};

// Frame labels come before their buttons so each button lies on its frame.
constexpr std::array<ui::ControlSpec, 29> controlsOf_frmPrices{{
    {.name = "Label1", .kind = K::Label, .left = 240, .top = 180, .width = 5400, .height = 255,
     .caption = "Item Description", .font = BoxFont, .flags = ui::Transparent},
    {.name = "lblDesc", .kind = K::Label, .left = 240, .top = 460, .width = 5400, .height = 375, .font = BoxFont},
    {.name = "Label2", .kind = K::Label, .left = 5880, .top = 180, .width = 3000, .height = 255,
     .caption = "SKU / Item # / Product code", .font = BoxFont, .flags = ui::Transparent},
    {.name = "txtInum", .kind = K::TextBox, .left = 5880, .top = 460, .width = 2895, .height = 375, .tabIndex = 0,
     .font = BoxFont},
    {.name = "Label3", .kind = K::Label, .left = 240, .top = 1080, .width = 5400, .height = 255,
     .caption = "Optional description to print out on material estimate", .font = BoxFont, .flags = ui::Transparent},
    {.name = "txtdescnew", .kind = K::TextBox, .left = 5880, .top = 1020, .width = 2895, .height = 375, .tabIndex = 1,
     .font = BoxFont},
    {.name = "Label4", .kind = K::Label, .left = 240, .top = 1620, .width = 1500, .height = 255,
     .caption = "Price level 1", .font = BoxFont, .index = 0, .flags = ui::Transparent},
    {.name = "Label4", .kind = K::Label, .left = 1980, .top = 1620, .width = 1500, .height = 255,
     .caption = "Price level 2", .font = BoxFont, .index = 1, .flags = ui::Transparent},
    {.name = "Label4", .kind = K::Label, .left = 3720, .top = 1620, .width = 1500, .height = 255,
     .caption = "Price level 3", .font = BoxFont, .index = 2, .flags = ui::Transparent},
    {.name = "Label4", .kind = K::Label, .left = 5460, .top = 1620, .width = 1500, .height = 255,
     .caption = "Price level 4", .font = BoxFont, .index = 3, .flags = ui::Transparent},
    {.name = "Label4", .kind = K::Label, .left = 7200, .top = 1620, .width = 1500, .height = 255,
     .caption = "Price level 5", .font = BoxFont, .index = 4, .flags = ui::Transparent},
    {.name = "txtprices", .kind = K::NumericBox, .left = 240, .top = 1880, .width = 1500, .height = 375, .tabIndex = 2,
     .font = BoxFont, .index = 0},
    {.name = "txtprices", .kind = K::NumericBox, .left = 1980, .top = 1880, .width = 1500, .height = 375, .tabIndex = 3,
     .font = BoxFont, .index = 1},
    {.name = "txtprices", .kind = K::NumericBox, .left = 3720, .top = 1880, .width = 1500, .height = 375, .tabIndex = 4,
     .font = BoxFont, .index = 2},
    {.name = "txtprices", .kind = K::NumericBox, .left = 5460, .top = 1880, .width = 1500, .height = 375, .tabIndex = 5,
     .font = BoxFont, .index = 3},
    {.name = "txtprices", .kind = K::NumericBox, .left = 7200, .top = 1880, .width = 1500, .height = 375, .tabIndex = 6,
     .font = BoxFont, .index = 4},
    {.name = "lblmsgfind", .kind = K::Label, .left = 240, .top = 2520, .width = 8535, .height = 375,
     .caption = "Type in the SKU to find then press  <Enter> to locate.", .font = BoxFont,
     .flags = ui::Hidden | ui::Centred},
    {.name = "lblprev", .kind = K::Label, .left = 210, .top = 3270, .width = 1395, .height = 525},
    {.name = "lblnext", .kind = K::Label, .left = 1680, .top = 3270, .width = 1395, .height = 525},
    {.name = "lblfind", .kind = K::Label, .left = 3150, .top = 3270, .width = 1395, .height = 525},
    {.name = "lblsave", .kind = K::Label, .left = 4620, .top = 3270, .width = 1395, .height = 525},
    {.name = "lblcancel", .kind = K::Label, .left = 6090, .top = 3270, .width = 1395, .height = 525},
    {.name = "lblprint", .kind = K::Label, .left = 7560, .top = 3270, .width = 1395, .height = 525},
    {.name = "cmdPrev", .kind = K::CommandButton, .left = 240, .top = 3300, .width = 1335, .height = 465,
     .caption = "<< &Prev", .tabIndex = 7, .font = ButtonFont},
    {.name = "cmdNext", .kind = K::CommandButton, .left = 1710, .top = 3300, .width = 1335, .height = 465,
     .caption = "&Next  >>", .tabIndex = 8, .font = ButtonFont},
    {.name = "cmdFind", .kind = K::CommandButton, .left = 3180, .top = 3300, .width = 1335, .height = 465,
     .caption = "&Find", .tabIndex = 9, .font = ButtonFont},
    {.name = "cmdSave", .kind = K::CommandButton, .left = 4650, .top = 3300, .width = 1335, .height = 465,
     .caption = "&Save / Exit", .tabIndex = 10, .font = ButtonFont},
    {.name = "cmdCancel", .kind = K::CommandButton, .left = 6120, .top = 3300, .width = 1335, .height = 465,
     .caption = "&Cancel", .tabIndex = 11, .font = ButtonFont},
    {.name = "cmdprint", .kind = K::CommandButton, .left = 7590, .top = 3300, .width = 1335, .height = 465,
     .caption = "&Print", .tabIndex = 12, .font = ButtonFont},
}};

// Used twice: for the highlighting and by setFindMode, which hides these pairs during a search. A
// new button left out of this table would stay visible and usable while the user types a SKU.
constexpr std::array<std::pair<const char*, const char*>, 6> buttonsAndFrames{{
    {"cmdPrev", "lblprev"}, {"cmdNext", "lblnext"}, {"cmdFind", "lblfind"},
    {"cmdSave", "lblsave"}, {"cmdCancel", "lblcancel"}, {"cmdprint", "lblprint"},
}};

// Typed keys other than the digits, "." and the erase keys are discarded; a paste holding
// one is refused whole.
KeyVerdict priceBoxKey(std::string_view, char typed)
{
    // The verdict depends on the typed key alone; the text as a whole is shaped by priceBoxText
    // when the box is left. The cast matters where char is signed: the Latin-1 code 0xE9 must
    // arrive as 233, not as -23.
    return {isPriceBoxKey(static_cast<unsigned char>(typed)) ? KeyOutcome::Pass : KeyOutcome::Drop};
}

QString latin1(const std::string& text) { return ui::fromLatin1(text); }

}  // namespace

// tables is used twice: shared_ refers to the program's own object, while tables_ copies it. Edits
// go to tables_, and shared_ is assigned in cmdSave_Click. Both folder and tables must outlive the
// form.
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
    installCalculator(this, services_);  // for the numeric boxes

    const ui::Controls& built = buildControls(controlsOf_frmPrices);
    lblDesc_ = built.get<QLabel>("lblDesc");
    ui::setForeColour(lblDesc_, 0xFFFFFF);
    ui::setBackColour(lblDesc_, 0x000000);
    lblmsgfind_ = built.get<QLabel>("lblmsgfind");
    ui::setForeColour(lblmsgfind_, 0x00FFFF);
    ui::setBackColour(lblmsgfind_, 0x000000);
    txtInum_ = built.get<QLineEdit>("txtInum");
    txtdescnew_ = built.get<QLineEdit>("txtdescnew");
    // The control array needs one txtprices entry for each price level, with index 0 to LevelCount
    // - 1. The same index later names the box in a refusal, so box k must stay level k.
    for (int k = 0; k < PriceTables::LevelCount; ++k) {
        // Its Alt+F2 and right click open the calculator, whose result it takes.
        auto* box = built.get<ui::NumericBox>("txtprices", k);
        txtprices_[static_cast<std::size_t>(k)] = box;
        box->setKeyRule(priceBoxKey);
        box->setCalculatorPaste(ui::CalculatorPaste::IntoField);
    }
    // These two are plain text boxes, not numeric ones, so the calculator key is attached to them
    // here.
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
    ui::onBackgroundDoubleClick(this, [this] { Form_DblClick(); });
    // Enter in the search box ends the search even when no other box can take the focus.
    connect(txtInum_, &QLineEdit::returnPressed, this, [this] {
        // Enter and the loss of focus can both end one search. Whichever comes first turns
        // PriceFindMode off, and the other then finds nothing to do.
        if (state_.PriceFindMode)
            txtInum_LostFocus();
    });
    // Leaving a box for another control of this form counts; the calculator or a message
    // taking the focus does not (a search typed so far goes on after the calculator).
    auto* leaves = new ui::LeaveChecks(this);
    // The outcome is Accept here and for the price boxes: leaving a box may reformat it or run the
    // search, but it doesn't hold the focus back.
    leaves->onLeave(txtInum_, [this](QWidget*) {
        txtInum_LostFocus();
        return ui::LeaveOutcome::Accept;
    });
    // box is captured by value because the loop variable is gone by the time the check runs.
    for (QLineEdit* box : txtprices_)
        leaves->onLeave(box, [this, box](QWidget*) {
            txtprices_LostFocus(box);
            return ui::LeaveOutcome::Accept;
        });
}

QPushButton* frmPrices::button(const char* name) const { return controls().get<QPushButton>(name); }

// Must be called before the form is shown, since formLoad displays tables_. It loads into the
// private copy, so a failed load leaves the program's tables as they were.
bool frmPrices::openList()
{
    PriceEditorOpenResult opened = openPriceEditor(folder_, tables_, state_);
    // Message and result are tested separately, so a notice can appear and the editor still open.
    if (!opened.message.empty())
        showNotice(opened.message);
    return opened.result == PriceEditorOpen::Opened;
}

// With no items, Save and Cancel stay enabled so the form can be closed. The read-only state has a
// second use: txtprices_LostFocus skips such boxes, so they aren't reformatted.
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

// Collects the texts as typed, in Latin-1. lblDesc is left empty in the result because the
// description is a label the user can't edit.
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
    // By default a QLabel guesses the format, and a description containing something like <b>
    // could be taken for markup. Plain text shows it literally.
    lblDesc_->setTextFormat(Qt::PlainText);
    lblDesc_->setText(latin1(captionShownText(view.lblDesc)));
    txtInum_->setText(latin1(view.txtInum));
    for (std::size_t k = 0; k < txtprices_.size(); ++k)
        txtprices_[k]->setText(latin1(view.txtprices[k]));
    txtdescnew_->setText(latin1(view.txtdescnew));
}

// The flag changes before any widget does, so a focus handler set off by hiding or showing a
// control already sees the new mode. txtInum_ isn't touched, because it serves both as the SKU box
// and as the search box.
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

// The shown item into the tables; a price too long for the file is refused, the box to mend
// takes the focus and the step that asked goes no further.
bool frmPrices::storeShownItem()
{
    const PriceStoreOutcome stored = StorePriceItem(tables_, boxes());
    if (!stored)
        refusePriceBox(stored.refusedBox, stored.message);
    return static_cast<bool>(stored);
}

// box is an index into txtprices_ and must be 0 to LevelCount - 1. The focus is set after the
// notice, so that the user returns from the message to the price that needs mending; its text is
// left in the box.
void frmPrices::refusePriceBox(int box, const std::string& message)
{
    showNotice(message);
    txtprices_[static_cast<std::size_t>(box)]->setFocus();
}

// The order matters: format, store, step, show. Stepping first would store the boxes under the
// neighbouring item, and showing first would overwrite what the user typed.
void frmPrices::cmdNext_Click()
{
    reformatFocusedPriceBox();
    if (!storeShownItem())
        return;
    stepPriceItem(tables_, +1);
    showBoxes(ShowPriceItem(tables_));
    // A step made by access key leaves the focus where it was, perhaps in a price box, so it is
    // moved to the SKU of the new item.
    txtInum_->setFocus();
}

// The same sequence as cmdNext_Click, one item back; a refused price likewise keeps the current
// item on screen.
void frmPrices::cmdPrev_Click()
{
    reformatFocusedPriceBox();
    if (!storeShownItem())
        return;
    stepPriceItem(tables_, -1);
    showBoxes(ShowPriceItem(tables_));
    txtInum_->setFocus();
}

void frmPrices::cmdFind_Click()
{
    reformatFocusedPriceBox();
    // Has to come before txtInum_ is cleared for the search, or the item would be stored with an
    // empty SKU. If a price is refused, find mode isn't entered.
    if (!storeShownItem())
        return;
    setFindMode(true);
    txtInum_->clear();
    txtInum_->setFocus();
}

// Ends a search; outside find mode, leaving the SKU box does nothing.
void frmPrices::txtInum_LostFocus()
{
    if (!state_.PriceFindMode)
        return;
    // Find mode goes off first, so focus changes caused by the reappearing controls can't start a
    // second search. The typed text is still in txtInum_ for the next line.
    setFindMode(false);
    findPriceItem(tables_, ui::toLatin1(txtInum_->text()));
    // The outcome of findPriceItem isn't tested: the boxes are refilled from tables_ either way,
    // so the search text doesn't stay behind to be stored as an item's SKU.
    showBoxes(ShowPriceItem(tables_));
    // Also after the key that ended the search has moved the focus on.
    ui::focusNowAndAfterThisEvent(txtInum_);
}

// Rewrites the box with its text as priceBoxText formats it. Read-only boxes, those of an empty
// list, are left alone.
void frmPrices::txtprices_LostFocus(QLineEdit* box)
{
    if (!box->isReadOnly())
        box->setText(latin1(priceBoxText(ui::toLatin1(box->text()))));
}

void frmPrices::cmdSave_Click()
{
    reformatFocusedPriceBox();
    // Unlike the step buttons, this doesn't call storeShownItem; the shown texts go along as
    // boxes(), and savePriceEditor reports a refused price itself.
    PriceSaveOutcome outcome = savePriceEditor(folder_, tables_, state_, boxes());
    // A refusal names a box from 0 up, a negative number means none. It is tested before saved, so
    // that the focus goes to the price concerned; other failures get a plain notice. Either way
    // the form stays open.
    if (outcome.refusedBox >= 0) {
        refusePriceBox(outcome.refusedBox, outcome.message);
        return;
    }
    if (!outcome.saved) {
        showNotice(outcome.message);
        return;
    }
    // shared_ is a reference, so this assignment replaces the contents of the program's own
    // tables. It comes after both failure checks, so the program doesn't take over prices that
    // weren't saved.
    shared_ = tables_;
    unload();
}

// There is nothing to undo here: the edits are in tables_, which ends with the form.
void frmPrices::cmdCancel_Click()
{
    if (confirmPriceCancel(services_.showMessage))
        unload();
}

void frmPrices::cmdprint_Click()
{
    // Calling an empty std::function would throw, so without a printer factory the button does
    // nothing.
    if (!printout_.makePrinter)
        return;
    // A new printer is made for each click and released when the handler returns.
    std::unique_ptr<TextPrinter> printer = printout_.makePrinter();
    // In Qt's date formats MM is the month, while mm would mean minutes. The heading gets a
    // two-digit month and day and a four-digit year.
    PriceListHeading heading{printout_.companyName, ui::toLatin1(QDate::currentDate().toString("MM-dd-yyyy"))};
    // Prints the editor's copy, so changes already stored by Next, Prev or Find appear on paper
    // before they are saved to the file.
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

// program.folder must be set. program.prices is passed by reference, which is how a successful
// save reaches the rest of the program.
void runPriceEditor(Program& program, const FormServices& services)
{
    const DataFolder& folder = *program.folder;
    // The lambda keeps a reference to the folder and reads its directory when a printout starts.
    // That is sound because the form, which takes over printout, is a local object and ends before
    // the folder does.
    frmPrices::Printout printout{program.CompanyInfo.CustName,
                                 [&folder] { return std::make_unique<ui::QtTextPrinter>(folder.directory()); }};
    frmPrices form(folder, program.prices, services, std::move(printout));
    if (form.openList())
        form.showModal();
}

}  // namespace qv

// frmPrices, "Maintain Item Pricing": one price-list item at a time, find by SKU, save,
// cancel, print. The rules are in refdata/price_editor.h; this form shows and calls.
#pragma once

#include "printing/text_printer.h"
#include "refdata/price_editor.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

struct Program;

class frmPrices : public ui::Form {
    Q_OBJECT
public:
    // What "&Print" needs: the heading's company name and a printer for each printout.
    struct Printout {
        std::string companyName;  // the company record's 35-character name field
        std::function<std::unique_ptr<TextPrinter>()> makePrinter;
    };

    // The editor works on its own copy of the list; tables, the program's, take the list
    // only when "&Save / Exit" has written it.
    frmPrices(const DataFolder& folder, PriceTables& tables, FormServices services, Printout printout,
              QWidget* parent = nullptr);

    // The Load step's file part: loads the list and says what went wrong. False when the
    // editor must not open (qvdata03.db missing or unreadable).
    bool openList();

protected:
    void formLoad() override;

private:
    QPushButton* button(const char* name) const;
    PriceItemView boxes() const;
    void showBoxes(const PriceItemView& view);
    void setFindMode(bool on);
    void reformatFocusedPriceBox();
    bool storeShownItem();
    void refusePriceBox(int box, const std::string& message);

    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdFind_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdprint_Click();
    void txtInum_LostFocus();
    void txtprices_LostFocus(QLineEdit* box);
    void Form_DblClick();

    void showNotice(const std::string& text);

    const DataFolder& folder_;
    PriceTables& shared_;
    PriceTables tables_;
    FormServices services_;
    Printout printout_;
    PriceEditorState state_;

    QLabel* lblDesc_ = nullptr;
    QLineEdit* txtInum_ = nullptr;
    QLineEdit* txtdescnew_ = nullptr;
    std::array<QLineEdit*, PriceTables::LevelCount> txtprices_{};
    QLabel* lblmsgfind_ = nullptr;
};

// "&Maintain Pricing" of the Utility panel: the editor on the program's price tables.
void runPriceEditor(Program& program, const FormServices& services);

}  // namespace qv

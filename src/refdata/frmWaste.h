// frmWaste, "Adjusting Quorvant Formulas": the 95 formula adjustments on five pages.
// Its boxes edit a copy of the program's FormulaAdjustments table, which changes only on
// "Store - Exit" and "Cancel"; the rules are in refdata/formula_adjustments.h and
// refdata/waste_editor.h.
#pragma once

#include "refdata/waste_editor.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

struct Program;

class frmWaste : public ui::Form {
    Q_OBJECT
public:
    // adjustments, the program's, take the boxes' texts when they are stored, and are
    // unloaded by "Cancel" (the next use reads the file again).
    frmWaste(const DataFolder& folder, FormulaAdjustments& adjustments, FormServices services,
             QWidget* parent = nullptr);

    // The Load step's file part: loads the table unless a materials list left it loaded;
    // false (after a message) when the file cannot be read or created.
    bool openTable();

protected:
    void formLoad() override;

private:
    QPushButton* button(const char* name) const;
    void showPage(WastePage shown);
    void showTexts();
    void cmdrestore_Click();
    void cmdStore_Click();
    void Command1_Click();

    const DataFolder& folder_;
    FormulaAdjustments& shared_;
    FormulaAdjustments adjustments_;
    FormServices services_;

    std::array<QLineEdit*, FormulaAdjustments::SlotCount> txtWF_{};
    std::array<QWidget*, WastePageCount> pages_{};
    QLabel* lbldisplay_ = nullptr;
};

// "Edit Waste Factors" of the Utility panel, on the program's adjustments table.
void runWasteEditor(Program& program, const FormServices& services);

}  // namespace qv

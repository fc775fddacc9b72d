// frmMatDefault, "Maintain Material Defaults": steps through the pick lists and lets the
// user choose each list's default entry. The rules are in refdata/mat_default_editor.h.
#pragma once

#include "refdata/mat_default_editor.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <QPixmap>

#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qv {

struct Program;

namespace ui {
class PictureBox;
}

class frmMatDefault : public ui::Form {
    Q_OBJECT
public:
    frmMatDefault(const DataFolder& folder, FormServices services, QWidget* parent = nullptr);

    // The Load step's file part: reads QVdata01.idx and QVdata02.idx; false (after a
    // message) when the editor must not open.
    bool openLists();

    const MatDefaultEditor& editor() const { return editor_; }
    // Picture1's drag icon, the picture the heading's double click puts in it.
    const QPixmap& dragIcon() const { return dragIcon_; }

protected:
    void formLoad() override;

private:
    QPushButton* button(const char* name) const;
    void showLists();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cboSelDefault_Click(int row);
    void lstComboLst_Click(int row);
    void lstComboLst_DblClick(int row);
    void Picture1_DblClick();
    void Label1_DblClick();

    const DataFolder& folder_;
    FormServices services_;
    MatDefaultEditor editor_;

    QLabel* lblListName_ = nullptr;
    QListWidget* lstComboLst_ = nullptr;
    QComboBox* cboSelDefault_ = nullptr;
    ui::PictureBox* Picture1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QPixmap dragIcon_;
};

// "Materia&l Defaults" of the Utility panel.
void runMatDefaultEditor(Program& program, const FormServices& services);

}  // namespace qv

// frmEstsave, "Exit Quorvant Worksheet": Save, Save As New, No Save or Cancel for a changed
// estimate leaving the screens. Its keys and highlight are entry/save_dialog.h; it has no
// close box and ignores the window's close: only a choice ends it.
#pragma once

#include "entry/save_dialog.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <array>
#include <string>

class QLabel;

namespace qv {

class frmEstsave : public ui::Form {
    Q_OBJECT
public:
    frmEstsave(bool newEstimate, FormServices services, QWidget* parent = nullptr);

    // The caller's protocol: shown modally, its Tag read, unloaded. The digit of the choice.
    static std::string ask(bool newEstimate, const FormServices& services, QWidget* parent = nullptr);

    const SaveDialogState& state() const { return state_; }

protected:
    void formLoad() override;

private:
    void highlight(int choice);
    void choose(int choice);
    void key(int keyAscii);
    void showHighlight();

    SaveDialogState state_;
    FormServices services_;
    ui::PictureBox* pctsaveestimate_ = nullptr;
    std::array<ui::PictureBox*, SaveChoiceCount> pctSaveOpt_{};
    std::array<QLabel*, SaveChoiceCount> lblSave_{};
};

}  // namespace qv

// frmShoPic, "Quorvant Tutorial Viewer": the drawing of what pitch and overhang mean,
// opened from the preliminary measurements. DONE, Enter, Esc or a click on the picture close it.
#pragma once

#include "ui/form.h"

class QPushButton;

namespace qv {

namespace ui {
class PictureBox;
}

class frmShoPic : public ui::Form {
    Q_OBJECT
public:
    explicit frmShoPic(QWidget* parent = nullptr);

    // Makes pctVIEW(index) visible; the viewer holds pctVIEW(0) only.
    void showPicture(int index);
    ui::PictureBox* pctVIEW(int index) const;
    QPushButton* cmdDONE() const { return cmdDONE_; }

private:
    void close_Click();

    QPushButton* cmdDONE_ = nullptr;
};

}  // namespace qv

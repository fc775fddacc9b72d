// The start form: sets the colours, shows "Re-Indexing Data Files. Please Wait. " while both
// indexes are rebuilt, then offers "&Start ".
#pragma once

#include "records/record_file.h"
#include "base/message_text.h"
#include "base/program_settings.h"
#include "ui/form.h"

#include <functional>

class QLabel;
class QPushButton;

namespace qv {

namespace ui {
class PictureBox;
}

class frmStart : public ui::Form {
    Q_OBJECT
public:
    // rebuild runs once, right after the form is first shown; a failure is shown through
    // showMessage with messageTitle as caption, and the form then ends.
    using Rebuild = std::function<FileStatus()>;
    frmStart(ColourSettings& colours, Rebuild rebuild, ShowMessage showMessage, std::string messageTitle,
             QWidget* parent = nullptr);

    // What the rebuild returned; a failure means the program cannot go on.
    const FileStatus& rebuildStatus() const { return rebuildStatus_; }
    bool rebuildDone() const { return rebuildDone_; }

    ui::PictureBox* titlePicture() const { return picTitle_; }
    QLabel* pleaseWait() const { return Label1_; }
    QPushButton* startButton() const { return cmdOk_; }

protected:
    void formLoad() override;
    void showEvent(QShowEvent* event) override;

private:
    void picTitle_GotFocus();
    void runRebuild();
    bool onScreen() const;
    void cmdOk_Click();

    ColourSettings& colours_;
    Rebuild rebuild_;
    ShowMessage showMessage_;
    std::string messageTitle_;
    FileStatus rebuildStatus_;
    bool rebuildDone_ = false;
    bool rebuildStarted_ = false;
    int waitedForScreenMs_ = 0;

    ui::PictureBox* picTitle_ = nullptr;
    QLabel* Label1_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
};

// The start form's pictures, drawn: the title and the form's background.
QPixmap drawStartTitle(QSize size, Colour back);
QPixmap drawStartBackground(QSize size, Colour back);

}  // namespace qv

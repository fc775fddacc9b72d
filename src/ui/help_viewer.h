// Context help through F1: each control or form carries a help number, and F1 anywhere
// shows the topic of the focused control's number, or its form's, from estimate.hlp.
// A missing file or topic is said plainly through the message protocol.
#pragma once

#include "base/help_file.h"
#include "base/message_text.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;

namespace qv::ui {

// 0 means none: F1 then takes the number of the enclosing form.
void setHelpContext(QWidget* control, int context);
// The control's own number, else the nearest enclosing widget's, else 0.
int helpContextOf(const QWidget* control);

// Finds a topic by number; the shell reads estimate.hlp from the working folder.
using HelpLookUp = std::function<HelpLookup(int context)>;

// Makes F1 open help in every window of the application (once; later calls replace the
// look-up and the message). problems receive "0 <sentence>|Quorvant Help Notice".
void installHelpKey(HelpLookUp lookUp, ShowMessage problems, std::string messageTitle);

// Shows the topic of this number, or the problem, as F1 would.
void showHelp(int context);

// The window that shows one topic: its title and text, closed by Esc or its button.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(const HelpTopic& topic, QWidget* parent = nullptr);
    QString topicText() const;
    QString topicTitle() const;

private:
    QLabel* title_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace qv::ui

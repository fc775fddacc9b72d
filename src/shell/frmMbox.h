// The message form: every question and notice of the program, laid out from its request
// string ("2 Delete this Customer?|Quorvant Help Notice"), its answer written back into it.
#pragma once

#include "shell/message_layout.h"
#include "base/message_text.h"
#include "ui/form.h"

#include <array>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace qv {

class frmMbox : public ui::Form {
    Q_OBJECT
public:
    explicit frmMbox(std::string& messageText, QWidget* parent = nullptr);

    // The caller protocol: shows the form modally on messageText and returns with the
    // pressed button's code in its 2nd character.
    static void showMessage(std::string& messageText);

    // Tests answer messages without a window: while a hook is set, showMessage asks it
    // which button the user presses and writes that answer.
    using AnswerHook = std::function<MessageButton(const std::string& request)>;
    static void setAnswerHook(AnswerHook hook);

    QPushButton* button(MessageButton which) const { return buttons_[static_cast<int>(which)]; }
    QLabel* frame(MessageButton which) const { return frames_[static_cast<int>(which)]; }
    QLabel* messageLabel() const { return lblMSG_; }

protected:
    void formLoad() override;

private:
    void buttonClick(MessageButton pressed);

    std::string& messageText_;
    QLabel* lblMSG_ = nullptr;
    std::array<QPushButton*, MessageButtonCount> buttons_{};  // YES, NO, CANCEL, OK
    std::array<QLabel*, MessageButtonCount> frames_{};
};

// A ShowMessage for core code that runs the message form.
ShowMessage messageForm();

// Sets an answer hook for the life of a test and clears it after.
class ScopedMessageAnswers {
public:
    explicit ScopedMessageAnswers(frmMbox::AnswerHook hook) { frmMbox::setAnswerHook(std::move(hook)); }
    ~ScopedMessageAnswers() { frmMbox::setAnswerHook({}); }
    ScopedMessageAnswers(const ScopedMessageAnswers&) = delete;
    ScopedMessageAnswers& operator=(const ScopedMessageAnswers&) = delete;
};

}  // namespace qv

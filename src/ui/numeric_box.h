// The text box of numbers and coded entries: every typed key and every paste goes through
// one KeyRule (base/key_filter.h), a typing limit stops the user and never the program, and
// Alt+F2 or a right click opens the calculator for it. It checks no value; a form's leave
// check (ui/leave_check.h) does that.
#pragma once

#include "base/key_filter.h"
#include "ui/calculator_key.h"

#include <QLineEdit>

#include <string>

namespace qv::ui {

class NumericBox : public QLineEdit {
    Q_OBJECT
public:
    // Selects its whole text on entry; Alt+F2 and the right click open the calculator,
    // whose "Transfer Result" writes into the box as the program's paste permission says
    // (setCalculatorPaste changes that). A form adds no other Alt+F2 handler to it.
    explicit NumericBox(QWidget* parent = nullptr);

    // The rule for typed characters (Backspace as 8, Ctrl+Backspace as 127, and 32 to 255);
    // Enter, Esc, Tab and the Ctrl editing keys never reach it. None: every key passes.
    void setKeyRule(KeyRule rule);
    // At most this many characters by typing or pasting (0: no limit). The program's own
    // texts are never cut: setText("-32768") in a box of 5 shows all six, and the
    // calculator's transfer goes in whole. Not QLineEdit::maxLength, which cuts setText.
    void setTypingLimit(int characters);
    int typingLimit() const { return typingLimit_; }
    void setCalculatorPaste(CalculatorPaste paste) { calculatorPaste_ = paste; }
    // Whether Alt+F2 opens the calculator; the right click always does (the preliminary
    // measurements' gable box has no calculator key).
    void setCalculatorKey(bool opens) { calculatorKey_ = opens; }

    // The text as the program reads it back, single-byte (Latin-1).
    std::string latin1Text() const;
    // Its value by the one leading-number rule (base/text_rules.h leadingNumber): "12.3ft"
    // reads 12.3, "" and "abc" 0. Every form reads a numeric box's value this way.
    double value() const;

    // A paste judged as typed: the clipboard's text through the rule at the cursor, in whole
    // (textEdited sent once) or not at all; Ctrl+V, Shift+Insert and the middle button
    // come here. Characters outside Latin-1 or below 32 refuse it. False when refused.
    bool pasteJudged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    KeyRule rule_;
    int typingLimit_ = 0;
    CalculatorPaste calculatorPaste_ = CalculatorPaste::AsProgramSet;
    bool calculatorKey_ = true;
};

}  // namespace qv::ui

// The calculator's arithmetic and key rules: a display, an accumulator and a pending
// operator, chained left to right without precedence like a pocket calculator.
// It draws nothing and reads no keyboard; frmCalc feeds it keys and shows its display.
#pragma once

#include "base/message_text.h"

#include <string>
#include <string_view>

namespace qv {

enum class CalcEntryState { None, Nums, Ops, ClearedEntry };

// What the form must do after a key.
enum class CalcKeyResult { Done, Beep, Cancel };

// General form, at most 15 significant digits, no zero before the point: 0.05 is ".05",
// 1e15 is "1E+15".
std::string formatCalcNumber(double value);

class Calculator {
public:
    // decimalChar is '.' or ','; messages go through show with messageTitle as caption.
    Calculator(char decimalChar, std::string messageTitle, ShowMessage show);

    void digit(int d);
    void decimalPoint();
    // '+', '-', '*', '/' or '='.
    void operate(char op);
    void percent();
    void clearEntry();   // CE
    void clearAll();     // C

    // One typed character, as the key trap receives it.
    CalcKeyResult keyPress(int character);

    const std::string& display() const { return display_; }
    char decimalChar() const { return decimalChar_; }
    CalcEntryState state() const { return state_; }
    int operands() const { return operands_; }
    double accumulator() const { return accum_; }
    char pendingOp() const { return pendingOp_; }  // 0 for none

private:
    double displayValue() const;
    void showValue(double value);
    void refuse(std::string_view text);

    char decimalChar_;
    std::string messageTitle_;
    ShowMessage show_;

    std::string display_ = "0";
    CalcEntryState state_ = CalcEntryState::None;
    int operands_ = 0;
    double accum_ = 0;
    double operand_ = 0;
    char pendingOp_ = 0;
    bool pointEntered_ = false;
};

}  // namespace qv

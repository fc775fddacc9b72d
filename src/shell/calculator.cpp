/*
 * Reckons on the text of its display: digits extend that text, and an operator reads it back as a
 * number. An operator key carries out the operator pressed before it and then waits as the pending
 * one, so 2 + 3 * shows 5 and a following 4 = shows 20. The entry state tells whether the next
 * digit extends the number or starts a new one, and operands_ tells whether there are two numbers
 * to combine.
 */
#include "shell/calculator.h"

#include "base/text_rules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace qv {

std::string formatCalcNumber(double value)
{
    if (value == 0)
        return "0";  // also for -0
    // Ample for 15 digits: a long case such as "-1.23456789012345e-308" takes 22 characters, so
    // the result needs no test for a full buffer.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    // Only a zero that leads the number goes: 0.5 becomes ".5" and -0.5 "-.5", while 10.5 stays.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

Calculator::Calculator(char decimalChar, std::string messageTitle, ShowMessage show)
    : decimalChar_(decimalChar == ',' ? ',' : '.'), messageTitle_(std::move(messageTitle)), show_(std::move(show))
{
}

double Calculator::displayValue() const
{
    // Works on a copy, so the display keeps its comma.
    std::string text = display_;
    if (decimalChar_ == ',') {
        if (const auto comma = text.find(','); comma != std::string::npos)
            text[comma] = '.';
    }
    // Unlike the boxes' reading, a number past a double's range is infinity here, not 0:
    // the operators refuse it rather than reckon with 0.
    return leadingNumberOrInfinity(text);
}

void Calculator::showValue(double value)
{
    display_ = formatCalcNumber(value);
    if (decimalChar_ == ',') {
        if (const auto point = display_.find('.'); point != std::string::npos)
            display_[point] = ',';
    }
}

void Calculator::refuse(std::string_view text)
{
    std::string message = notice(text, messageTitle_);
    if (show_)
        show_(message);
}

void Calculator::digit(int d)
{
    // The first digit after an operator or a clear replaces the display, so 7 typed over the
    // initial "0" gives "7".
    if (state_ != CalcEntryState::Nums) {
        display_.clear();
        pointEntered_ = false;
    }
    display_ += static_cast<char>('0' + d);
    state_ = CalcEntryState::Nums;
}

void Calculator::decimalPoint()
{
    if (state_ != CalcEntryState::Nums)
        display_ = std::string("0") + decimalChar_;
    else if (!pointEntered_)
        display_ += decimalChar_;
    pointEntered_ = true;
    state_ = CalcEntryState::Nums;
}

void Calculator::operate(char op)
{
    // Counts only a number that was typed, so a second operator in a row just replaces the pending
    // one: 5 + * 3 = gives 15.
    if (state_ == CalcEntryState::Nums)
        ++operands_;
    const double value = displayValue();
    if (operands_ == 1) {
        // The display is left as typed, unless it holds more than a double can.
        if (std::isfinite(value))
            accum_ = value;
        else {
            refuse("Result out of range");
            showValue(accum_);
        }
    } else if (operands_ == 2) {
        operand_ = value;
        // Preset to the new number, which is what the "=" case keeps.
        double result = operand_;
        bool refused = false;
        // A number typed past a double's range is refused under every operator: as a
        // divisor it would give 0 without a word.
        if (!std::isfinite(operand_)) {
            refuse("Result out of range");
            refused = true;
        } else {
            switch (pendingOp_) {
            case '+': result = operand_ + accum_; break;
            case '-': result = accum_ - operand_; break;
            case '*': result = operand_ * accum_; break;
            case '/':
                if (operand_ != 0)
                    result = accum_ / operand_;
                else {
                    refuse("Can't divide by zero");
                    refused = true;
                }
                break;
            default: break;  // "=": the new number starts a fresh chain
            }
        }
        if (!refused && !std::isfinite(result)) {
            refuse("Result out of range");
            refused = true;
        }
        // A refused step leaves the accumulator alone, so 8 / 0 = shows 8 again and the chain can
        // go on from there.
        if (!refused)
            accum_ = result;
        showValue(accum_);
        operands_ = 1;
    }
    state_ = CalcEntryState::Ops;
    pendingOp_ = op;
}

void Calculator::percent()
{
    // A plain division by 100 that leaves the entry state as it was: 200 + 10 % = gives 200.1, not
    // 220.
    const double value = displayValue() / 100;
    if (!std::isfinite(value)) {
        refuse("Result out of range");
        return;
    }
    showValue(value);
}

// Keeps the count and the pending operator, unlike clearAll: 5 + 3, CE, 4 = gives 9.
void Calculator::clearEntry()
{
    display_ = "0";
    pointEntered_ = false;
    state_ = CalcEntryState::ClearedEntry;
}

void Calculator::clearAll()
{
    display_ = "0";
    pointEntered_ = false;
    operands_ = 0;
    state_ = CalcEntryState::None;
    pendingOp_ = 0;
}

CalcKeyResult Calculator::keyPress(int character)
{
    switch (character) {
    case 8: clearEntry(); break;
    case 13:
    case '=': operate('='); break;
    case 27: return CalcKeyResult::Cancel;
    case '%': percent(); break;
    case '*':
    case '+':
    case '-':
    case '/': operate(static_cast<char>(character)); break;
    case '.': decimalPoint(); break;  // also when the decimal character is the comma
    case 127: clearAll(); break;
    default:
        if (character >= '0' && character <= '9')
            digit(character - '0');
        else
            return CalcKeyResult::Beep;
    }
    return CalcKeyResult::Done;
}

}  // namespace qv

#include "shell/calculator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace qv {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How far the number reaches left of the point: 123 gives 3, .05 gives -1. It decides
// whether a number too big or small for a double reads as infinity or as zero.
int decimalMagnitude(std::string_view mantissa, int exponent)
{
    std::size_t i = 0;
    int magnitude = 0;
    while (i < mantissa.size() && (mantissa[i] == '0' || mantissa[i] == '-'))
        ++i;
    for (; i < mantissa.size() && isDigit(mantissa[i]); ++i)
        ++magnitude;
    if (magnitude == 0 && i < mantissa.size() && mantissa[i] == '.') {
        for (++i; i < mantissa.size() && mantissa[i] == '0'; ++i)
            --magnitude;
    }
    return magnitude + exponent;
}

}  // namespace

double readNumberPrefix(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < text.size() && isDigit(text[i]); ++i, anyDigit = true)
        number += text[i];
    if (i < text.size() && text[i] == '.') {
        number += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i, anyDigit = true)
            number += text[i];
    }
    if (!anyDigit)
        return 0;
    const std::string mantissa = number;
    // An exponent counts only with at least one digit: "1E" reads as 1.
    int exponent = 0;
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        const bool negative = text[j] == '-';
        if (text[j] == '-' || text[j] == '+')
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            number += 'e';
            if (negative)
                number += '-';
            for (; j < text.size() && isDigit(text[j]); ++j) {
                number += text[j];
                exponent = std::min(exponent * 10 + (text[j] - '0'), 100000);
            }
            if (negative)
                exponent = -exponent;
        }
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = number[0] == '-';
        if (decimalMagnitude(mantissa, exponent) > 0)
            return negative ? -HUGE_VAL : HUGE_VAL;
        return negative ? -0.0 : 0.0;
    }
    return value;
}

std::string formatCalcNumber(double value)
{
    if (value == 0)
        return "0";  // also for -0
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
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
    std::string text = display_;
    if (decimalChar_ == ',') {
        if (const auto comma = text.find(','); comma != std::string::npos)
            text[comma] = '.';
    }
    return readNumberPrefix(text);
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
        double result = operand_;
        bool refused = false;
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
        if (!refused && !std::isfinite(result)) {
            refuse("Result out of range");
            refused = true;
        }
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
    const double value = displayValue() / 100;
    if (!std::isfinite(value)) {
        refuse("Result out of range");
        return;
    }
    showValue(value);
}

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

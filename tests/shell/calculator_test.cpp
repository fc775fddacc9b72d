/*
 * Presses keys on the calculator one character at a time and checks the display, the messages and,
 * after a refusal, the inner state. An operator or equals key first works out the pending
 * operation and then becomes the pending one itself. Results that can't be shown are refused with
 * a message, and the chain goes on from the last good value. The last test checks the number
 * format by itself.
 */
#include "shell/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

// Keys as the key trap receives them: "\b" is CE (Backspace), "\x7f" is C, "\r" is Enter.
struct KeyRun {
    std::string display;
    std::vector<std::string> messages;
    // Holds the result of the last key only, and stays Done when no key was pressed.
    CalcKeyResult last = CalcKeyResult::Done;
};

// The message list belongs to the caller and is copied after the last key, so a second run with
// the same recorder also returns the earlier messages.
KeyRun pressKeys(Calculator& calculator, const std::string& keys, std::vector<std::string>& messages)
{
    KeyRun run;
    for (char key : keys)
        run.last = calculator.keyPress(static_cast<unsigned char>(key));
    run.display = calculator.display();
    run.messages = messages;
    return run;
}

struct Recorder {
    std::vector<std::string> messages;
    ShowMessage show()
    {
        // The callback holds a pointer to this recorder, so the recorder must outlive the
        // calculator. The tests declare it first for that reason.
        return [this](std::string& text) {
            messages.push_back(text);
            text[1] = '1';
        };
    }
};

struct KeyCase {
    const char* name;
    std::string keys;
    std::string display;
};

TEST(CalculatorKeys, SequencesGiveTheDisplay)
{
    // Some traces: "5+3*2=" makes 8 at the asterisk, then 16. In "10+50%=" the percent key only
    // divides the entry by 100, so 10 + .5 gives 10.5. In "5+3\b=" the cleared entry is no
    // operand, so equals computes nothing and the 0 stays. The C case is split into two literals
    // because the 3 would otherwise be read as part of the hex escape.
    const KeyCase cases[] = {
        {"opens on 0", "", "0"},
        {"digits append", "123", "123"},
        {"leading zeros stay", "00", "00"},
        {"chain left to right without precedence", "5+3*2=", "16"},
        {"operator shows the running result", "12+7-", "19"},
        {"operand after first operator left as typed", "0.05+", "0.05"},
        {"plus equals leaves the number", "5+=", "5"},
        {"equals starts a fresh chain", "2+3=4*5=", "20"},
        {"second operator replaces the first", "5+*2=", "10"},
        {"cleared entry counts no operand", "5+3\b=", "0"},
        {"minus below zero", "5-8=", "-3"},
        {"Enter is equals", "6*7\r", "42"},
        {"percent rescales the display", "50%", ".5"},
        {"digit after percent is appended", "50%3", ".53"},
        {"percent combines at the next operator", "10+50%=", "10.5"},
        {"point first gives 0.", ".", "0."},
        {"point then digits", ".25", "0.25"},
        {"second point in one entry ignored", "1.2.3", "1.23"},
        {"fraction below 1 shows without a zero", "1/4=", ".25"},
        {"negative fraction without a zero", "0-.5=", "-.5"},
        {"fifteen significant digits", "1/3=", ".333333333333333"},
        {"large result in exponent form", "99999999*99999999=", "9.9999998E+15"},
        {"C forgets the chain", "10*\x7f" "3+4=", "7"},
        {"C shows 0", "12+3\x7f", "0"},
        {"CE shows 0 and keeps the accumulator", "8*\b2=", "16"},
        {"digit after a result starts a new number", "2+3=7", "7"},
        {"operator before any number computes nothing", "+5+", "5"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        // A new calculator for each case, since the accumulator and pending operator outlast a key
        // sequence.
        Calculator calculator('.', "Quorvant Help Notice", recorder.show());
        const KeyRun run = pressKeys(calculator, c.keys, recorder.messages);
        EXPECT_EQ(c.display, run.display);
        EXPECT_TRUE(run.messages.empty());
    }
}

// The refused division leaves 7 as the only operand, yet the equals key still becomes the pending
// operator. That is why "+1=" continues from 7 and shows 8.
TEST(CalculatorKeys, DivideByZeroIsRefusedWithTheAccumulatorKept)
{
    Recorder recorder;
    Calculator calculator('.', "Quorvant Help Notice", recorder.show());
    pressKeys(calculator, "7/0=", recorder.messages);
    ASSERT_EQ(1u, recorder.messages.size());
    EXPECT_EQ("0 Can't divide by zero|Quorvant Help Notice", recorder.messages[0]);
    EXPECT_EQ("7", calculator.display());
    EXPECT_EQ(7, calculator.accumulator());
    EXPECT_EQ(1, calculator.operands());
    EXPECT_EQ('=', calculator.pendingOp());
    pressKeys(calculator, "+1=", recorder.messages);
    EXPECT_EQ("8", calculator.display());
}

TEST(CalculatorKeys, ResultBeyondADoubleIsRefused)
{
    Recorder recorder;
    Calculator calculator('.', "Quorvant Help Notice", recorder.show());
    // Each number fits a double, but the product of about 1E+400 is over the limit of about
    // 1.8E+308. The first number stays in the accumulator.
    const std::string huge(200, '9');  // about 1E+200
    pressKeys(calculator, huge + "*" + huge + "=", recorder.messages);
    ASSERT_EQ(1u, recorder.messages.size());
    EXPECT_EQ("0 Result out of range|Quorvant Help Notice", recorder.messages[0]);
    EXPECT_EQ("1E+200", calculator.display());
    EXPECT_TRUE(std::isfinite(calculator.accumulator()));
    EXPECT_EQ(1, calculator.operands());
}

TEST(CalculatorKeys, TypedNumberBeyondADoubleIsRefused)
{
    Recorder recorder;
    Calculator calculator('.', "Quorvant Help Notice", recorder.show());
    pressKeys(calculator, std::string(400, '9') + "+", recorder.messages);
    ASSERT_EQ(1u, recorder.messages.size());
    EXPECT_EQ("0 Result out of range|Quorvant Help Notice", recorder.messages[0]);
    EXPECT_EQ("0", calculator.display());
    // The percent key converts the entry too, so it needs the same check. The count is 2 because
    // the recorder still holds the first message.
    pressKeys(calculator, std::string(400, '9') + "%", recorder.messages);
    EXPECT_EQ(2u, recorder.messages.size());
}

// The typed number has to be checked before the operation. Dividing 5 by infinity gives 0, so a
// check of the result alone would let the division through.
TEST(CalculatorKeys, SecondNumberBeyondADoubleIsRefusedUnderEveryOperator)
{
    const std::string huge(400, '9');
    for (const char* op : {"+", "-", "*", "/"}) {
        SCOPED_TRACE(op);
        Recorder recorder;
        Calculator calculator('.', "Quorvant Help Notice", recorder.show());
        pressKeys(calculator, "5" + std::string(op) + huge + "=", recorder.messages);
        ASSERT_EQ(1u, recorder.messages.size());
        EXPECT_EQ("0 Result out of range|Quorvant Help Notice", recorder.messages[0]);
        EXPECT_EQ("5", calculator.display());
        EXPECT_EQ(5, calculator.accumulator());
        EXPECT_EQ('=', calculator.pendingOp());
    }
}

// The point key types whichever decimal character is set, and results are written with it as well.
TEST(CalculatorKeys, CommaAsDecimalCharacter)
{
    const KeyCase cases[] = {
        {"point key types the comma", ".", "0,"},
        {"comma entry reads as a fraction", "1.5+1=", "2,5"},
        {"result below 1", "1/8=", ",125"},
        {"percent", "5%", ",05"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        Calculator calculator(',', "Quorvant Help Notice", recorder.show());
        EXPECT_EQ(c.display, pressKeys(calculator, c.keys, recorder.messages).display);
    }
}

TEST(CalculatorKeys, KeysOutsideTheKeypad)
{
    Recorder recorder;
    Calculator calculator(',', "Quorvant Help Notice", recorder.show());
    // The comma key is refused even when the comma is the decimal character; only the point key
    // enters it.
    EXPECT_EQ(CalcKeyResult::Beep, calculator.keyPress(','));
    EXPECT_EQ(CalcKeyResult::Beep, calculator.keyPress('x'));
    EXPECT_EQ(CalcKeyResult::Cancel, calculator.keyPress(27));
    EXPECT_EQ(CalcKeyResult::Done, calculator.keyPress('4'));
    // The refused keys left nothing in the entry.
    EXPECT_EQ("4", calculator.display());
}

struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

TEST(CalculatorNumbers, WritingTheDisplay)
{
    // Numbers get at most 15 significant digits. From 1E+15 up and below .0001 the exponent form
    // is used, so 123456789012345 stays whole and one more digit switches form. The zero before
    // the decimal character is dropped, and negative zero loses its sign.
    const FormatCase cases[] = {
        {"zero", 0, "0"},
        {"negative zero", -0.0, "0"},
        {"fraction", 0.05, ".05"},
        {"negative fraction", -0.05, "-.05"},
        {"whole", 16, "16"},
        {"fifteen digits stay whole", 123456789012345.0, "123456789012345"},
        {"sixteen digits go to exponent form", 1234567890123456.0, "1.23456789012346E+15"},
        {"1E+15", 1e15, "1E+15"},
        {"small stays plain", 0.0001, ".0001"},
        {"smaller goes to exponent form", 0.00001, "1E-05"},
        {"mixed", -2.5, "-2.5"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, formatCalcNumber(c.value));
    }
}

}  // namespace
}  // namespace qv

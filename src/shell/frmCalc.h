// The calculator form: a keypad and display over the Calculator core, opened for a field
// by RunCalculator, which pastes the transferred result into it where allowed.
#pragma once

#include "shell/calculator.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace qv {

class frmCalc : public ui::Form {
    Q_OBJECT
public:
    // The calculator's messages go to showMessage under messageTitle. decimalChar: ','
    // where the system's number format writes 1.5 with a comma.
    frmCalc(ShowMessage showMessage, std::string messageTitle, char decimalChar = systemDecimalChar(),
            QWidget* parent = nullptr);
    ~frmCalc() override;

    static char systemDecimalChar();

    const Calculator& calculator() const { return *calculator_; }
    QLabel* lblReadout() const { return lblReadout_; }
    QWidget* pctKeyTrap() const { return pctKeyTrap_; }
    QPushButton* cmdNumbr(int digit) const { return cmdNumbr_.at(static_cast<std::size_t>(digit)); }
    QPushButton* cmdOperate(int index) const { return cmdOperate_.at(static_cast<std::size_t>(index)); }
    QPushButton* cmdleave(int index) const { return cmdleave_.at(static_cast<std::size_t>(index)); }
    QPushButton* cmdDecimal() const { return cmdDecimal_; }
    QPushButton* cmdPercent() const { return cmdPercent_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdCancelEntry() const { return cmdCancelEntry_; }

protected:
    void formLoad() override;

private:
    template <class Action>
    void onClick(QPushButton* button, Action action);
    void showDisplay();
    void pctKeyTrapKeyPress(int character);
    void transferResult();
    void cancelCalculator();

    ShowMessage showMessage_;
    std::string messageTitle_;
    char decimalChar_;
    std::unique_ptr<Calculator> calculator_;
    QLabel* lblReadout_ = nullptr;
    QWidget* pctKeyTrap_ = nullptr;
    std::array<QPushButton*, 10> cmdNumbr_{};
    std::array<QPushButton*, 5> cmdOperate_{};
    std::array<QPushButton*, 2> cmdleave_{};
    QPushButton* cmdDecimal_ = nullptr;
    QPushButton* cmdPercent_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdCancelEntry_ = nullptr;
};

// Opens the calculator for control; on a transfer with paste not 0 its result becomes the
// text of a text box or the caption of a label (any other control receives nothing).
// Its messages go to the form's message service.
void RunCalculator(QWidget* control, int paste, const FormServices& services);

}  // namespace qv

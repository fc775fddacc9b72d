// Frmnewest, "Preliminary Roof & Gable Measurements": nine rough measurements of a new
// estimate. Its rules and OK's results are entry/preliminary_measurements.h; this form shows
// that state, forwards the user's typing and focus, and opens frmShoPic on boxes 4 and 7.
#pragma once

#include "entry/preliminary_measurements.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace qv {

namespace ui {
class NumericBox;
}

class Frmnewest : public ui::Form {
    Q_OBJECT
public:
    // OK writes the screens' entries and estimate.Specs.EaveFeet; Cancel sets skipEstimateSave.
    Frmnewest(EstimateRecord& estimate, SpecScreens& screens, int& skipEstimateSave, FormServices services,
              QWidget* parent = nullptr);
    ~Frmnewest() override;

    ui::NumericBox* txtfootage(int k) const { return txtfootage_[static_cast<std::size_t>(k)]; }
    QLabel* lblfootage(int k) const { return lblfootage_[static_cast<std::size_t>(k)]; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCANCEL() const { return cmdCANCEL_; }
    const PreliminaryMeasurements* measurements() const { return measurements_.get(); }

protected:
    void formLoad() override;
    void formUnload() override;
    void showEvent(QShowEvent* event) override;

private:
    void showState();
    void txtfootage_GotFocus(int k);
    void txtfootage_LostFocus(int k);
    void txtfootage_DblClick(int k);
    void cmdOK_Click();
    void cmdCANCEL_Click();

    EstimateRecord& estimate_;
    SpecScreens& screens_;
    int& skipEstimateSave_;
    FormServices services_;
    std::unique_ptr<PreliminaryMeasurements> measurements_;
    // Box 8 takes the focus back: the focus events on the way are not the user's moves.
    bool refocusPending_ = false;

    std::array<ui::NumericBox*, PreliminaryRowCount> txtfootage_{};
    std::array<QLabel*, PreliminaryRowCount> lblfootage_{};
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCANCEL_ = nullptr;
};

}  // namespace qv

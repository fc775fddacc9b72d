// frmROOF, "Quorvant Roof Takeoff": the ceiling-joist panel, then the roof sections with the
// drawing of the chosen roof type. Every rule is entry/roof_takeoff.h; this form shows its
// state after each call and forwards the user's typing, choices, leaves and clicks.
#pragma once

#include "entry/roof_takeoff.h"
#include "shell/form_services.h"
#include "ui/form.h"

#include <array>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

namespace ui {
class NumericBox;
class PictureBox;
}  // namespace ui

class frmROOF : public ui::Form {
    Q_OBJECT
public:
    // Edits estimate in place (joists, roof sections); the roof area and the change marker
    // go to the screens.
    frmROOF(EstimateRecord& estimate, SpecScreens& screens, FormServices services, QWidget* parent = nullptr);
    ~frmROOF() override;

    const RoofTakeoff* takeoff() const { return takeoff_.get(); }

protected:
    void formLoad() override;
    void formUnload() override;

private:
    template <class Widget>
    Widget* control(const char* name, int index = -1) const
    {
        return controls().get<Widget>(name, index);
    }
    void connectJoistPanel();
    void connectSectionPanel();
    // Runs one operation of the takeoff, then shows its state; closes the form when it is done.
    template <class Operation>
    void run(Operation operation);
    void showView();
    void showPanel(RoofPanel panel);

    EstimateRecord& estimate_;
    SpecScreens& screens_;
    FormServices services_;
    std::unique_ptr<RoofTakeoff> takeoff_;
    RoofPanel shownPanel_ = RoofPanel::Closed;
    bool showing_ = false;  // the form's own widget changes raise nothing
};

}  // namespace qv

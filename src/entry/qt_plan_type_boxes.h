// The plan checklist's twelve plan-type check boxes as control-table rows inside the frame
// "frachklist", and the binding that reports their events to the check-box group and shows
// its values and colours. The checklist form owns the frame row and the group.
#pragma once

#include "entry/plan_type_boxes.h"
#include "shell/form_services.h"
#include "ui/control_table.h"

#include <QObject>

#include <array>

class QCheckBox;
class QGroupBox;

namespace qv {

inline constexpr std::string_view PlanTypeFrameName = "frachklist";
// The boxes' area inside the frame, in twips, for the form to size the frame around.
inline constexpr int PlanTypeBoxesWidth = 5760;
inline constexpr int PlanTypeBoxesHeight = 2070;

// Two columns: the foundation boxes above the half-story ones on the left; garage, detached
// garage, carport and porch, then the two hidden boxes on the right. Tab order by k, from
// firstTabIndex on.
std::array<ui::ControlSpec, PlanBoxCount> planTypeBoxRows(int firstTabIndex);

class PlanTypeBoxBinding : public QObject {
public:
    // Attaches the boxes' handlers (Alt+F2 through services); the frame and boxes come from
    // the rows above.
    PlanTypeBoxBinding(const ui::Controls& controls, CheckBoxGroup& boxes, const FormServices& services,
                       QObject* parent = nullptr);

    // Shows the group's values, colours and frame state, raising no handler.
    void refresh();
    QCheckBox* box(int index) const { return widgets_.at(index); }
    QGroupBox* frame() const { return frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CheckBoxGroup& boxes_;
    QGroupBox* frame_ = nullptr;
    std::array<QCheckBox*, PlanBoxCount> widgets_{};
};

}  // namespace qv

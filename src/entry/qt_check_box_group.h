// A check-box group's widgets bound to its state: clicks, keys, focus and pointer moves go to
// the group (ui/ reports them), and the values, text colours and the frame's enabled state
// come back from it without raising a handler. The rows and the rule table are the form's.
#pragma once

#include "entry/check_box_group.h"
#include "shell/form_services.h"

#include <QObject>

#include <vector>

class QCheckBox;
class QGroupBox;

namespace qv {

class CheckBoxGroupBinding : public QObject {
public:
    // widgets[i] shows box i of group; Alt+F2 on a box opens the calculator through services.
    CheckBoxGroupBinding(QGroupBox* frame, std::vector<QCheckBox*> widgets, CheckBoxGroup& group,
                         const FormServices& services, QObject* parent = nullptr);

    // Shows the group's values, colours and frame state, raising no handler.
    void refresh();
    QCheckBox* box(int index) const { return widgets_.at(static_cast<std::size_t>(index)); }
    QGroupBox* frame() const { return frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CheckBoxGroup& group_;
    QGroupBox* frame_;
    std::vector<QCheckBox*> widgets_;
};

}  // namespace qv

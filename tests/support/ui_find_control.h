// Reaching a form's controls in tests by the object name buildControls gives them:
// findControl<QPushButton>(form, "cmdMENU1(2)"), so forms need no accessors for tests.
#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qv::test {

// The control of that name and kind on form (at any depth), or null with a test failure.
template <class Widget>
Widget* findControl(const QWidget& form, std::string_view name)
{
    const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    auto* control = form.findChild<Widget*>(objectName);
    if (!control)
        ADD_FAILURE() << "no control " << name << " of that kind on " << form.objectName().toStdString();
    return control;
}

// An element of a control array: findControl<QLineEdit>(form, "txtprices", 2) is "txtprices(2)".
template <class Widget>
Widget* findControl(const QWidget& form, std::string_view name, int index)
{
    const std::string indexed = std::string(name) + "(" + std::to_string(index) + ")";
    return findControl<Widget>(form, indexed);
}

}  // namespace qv::test

// The forms' fonts by their design names, mapped to faces that are installed.
// "MS Sans Serif" and "Arial" become Liberation Sans, "Arial Narrow" Liberation Sans Narrow,
// "Times New Roman" Liberation Serif and "Courier" Liberation Mono.
#pragma once

#include <QFont>
#include <QString>

#include <string_view>

namespace qv::ui {

// A font as a control table gives it; points 0 means the form's own font.
struct FontSpec {
    std::string_view face{};
    double points = 0;
    bool bold = false;
};

// The form font when nothing else is named: "MS Sans Serif" 8.25.
inline constexpr FontSpec DefaultFormFont{"MS Sans Serif", 8.25, false};

// The installed face standing in for a design face; unknown names pass through.
QString installedFace(std::string_view designFace);
QFont formFont(const FontSpec& spec);
// The fixed-pitch face of the printed pages.
QFont printerFont();

}  // namespace qv::ui

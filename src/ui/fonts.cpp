/*
 * Builds the fonts for forms and printed pages from design names and sizes. A form font passes its
 * face through a fixed substitution table, while the printer font names its face directly.
 */
#include "ui/fonts.h"

#include <array>
#include <utility>

namespace qv::ui {

QString installedFace(std::string_view designFace)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> faces{{
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier", "Liberation Mono"},
    }};
    for (const auto& [design, installed] : faces) {
        // Whole names are compared, ignoring case: "ARIAL" matches the Arial entry, but "Arial
        // Narrow" does not stop there.
        if (QString::fromUtf8(design.data(), static_cast<qsizetype>(design.size()))
                .compare(QString::fromUtf8(designFace.data(), static_cast<qsizetype>(designFace.size())),
                         Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(installed.data(), static_cast<qsizetype>(installed.size()));
    }
    return QString::fromUtf8(designFace.data(), static_cast<qsizetype>(designFace.size()));
}

QFont formFont(const FontSpec& spec)
{
    // Face and size fall back separately: an empty face with 12 points gives the default face at
    // 12, and "Arial" with 0 points gives 8.25.
    QFont font(installedFace(spec.face.empty() ? DefaultFormFont.face : spec.face));
    font.setPointSizeF(spec.points > 0 ? spec.points : DefaultFormFont.points);
    font.setBold(spec.bold);
    return font;
}

QFont printerFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // The hint steers Qt to another monospaced face if this one is absent. No size is set here.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

}  // namespace qv::ui

// Colours as the forms write them, &HBBGGRR (blue byte first), turned into Qt colours.
// &H400000 is dark blue, &H40 dark red, &HE0FFFF light yellow.
#pragma once

#include "base/program_settings.h"

#include <QColor>

class QWidget;

namespace qv::ui {

// &H0000FF is red: the low byte is red, the high byte blue.
QColor qtColour(Colour bbggrr);
Colour bbggrrOf(const QColor& colour);

// The widget's back colour, filled (labels included: a back colour makes a label opaque).
void setBackColour(QWidget* widget, Colour bbggrr);
Colour backColour(const QWidget* widget);
void setForeColour(QWidget* widget, Colour bbggrr);
// A transparent label or picture shows its form through it.
void setTransparent(QWidget* widget);

}  // namespace qv::ui

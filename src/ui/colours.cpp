/*
 * Converts between BGR numbers and QColor and applies them to widgets through their palettes. Each
 * setter copies the widget's palette, changes the roles concerned and puts it back, so the other
 * roles keep their colours.
 */
#include "ui/colours.h"

#include <QPalette>
#include <QWidget>

namespace qv::ui {

QColor qtColour(Colour bbggrr)
{
    // For example, 0x400000 gives red 0, green 0 and blue 64; bits above the low 24 are ignored.
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

Colour bbggrrOf(const QColor& colour)
{
    // Alpha is dropped: QColor(255, 255, 224) becomes 0xE0FFFF.
    return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8) |
           (static_cast<Colour>(colour.blue()) << 16);
}

void setBackColour(QWidget* widget, Colour bbggrr)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), qtColour(bbggrr));
    // Buttons paint themselves from Button, not Window.
    palette.setColor(QPalette::Button, qtColour(bbggrr));
    widget->setPalette(palette);
    // Without this a plain child widget leaves its background unpainted and the new colour would
    // not show.
    widget->setAutoFillBackground(true);
}

Colour backColour(const QWidget* widget)
{
    return bbggrrOf(widget->palette().color(widget->backgroundRole()));
}

void setForeColour(QWidget* widget, Colour bbggrr)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), qtColour(bbggrr));
    palette.setColor(QPalette::ButtonText, qtColour(bbggrr));
    widget->setPalette(palette);
}

void setTransparent(QWidget* widget)
{
    // Only the filling stops; the palette keeps its colour, and backColour still returns it.
    widget->setAutoFillBackground(false);
    widget->setAttribute(Qt::WA_TranslucentBackground, false);
}

}  // namespace qv::ui

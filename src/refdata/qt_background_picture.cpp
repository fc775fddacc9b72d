/*
 * Keeps a form's background picture in the form's own palette, as the texture of its Window brush,
 * and chooses which of two pictures comes next. Pictures are compared by Qt's cache key, which
 * copies of a pixmap share.
 */
#include "refdata/qt_background_picture.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace qv {

QPixmap formPicture(const QWidget* form)
{
    const QBrush brush = form->palette().brush(QPalette::Window);
    return brush.style() == Qt::TexturePattern ? brush.texture() : QPixmap();
}

void setFormPicture(QWidget* form, const QPixmap& picture)
{
    QPalette palette = form->palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    form->setPalette(palette);
    // Qt leaves this off for child widgets, which would then not paint the brush.
    form->setAutoFillBackground(true);
}

// Two null pictures do not count as the same, so a form without a picture is given compared first.
bool samePicture(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.cacheKey() == b.cacheKey(); }

const QPixmap& switchedPicture(const QPixmap& shown, const QPixmap& compared, const QPixmap& other)
{
    // Returns a reference to an argument: do not keep it when a temporary was passed.
    return samePicture(shown, compared) ? other : compared;
}

QPixmap drawDragIconPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A sheet with a folded corner and an arrow leaving it, 32 by 32 pixels.
    const QPolygon sheet{{4, 2}, {18, 2}, {24, 8}, {24, 28}, {4, 28}};
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(sheet);
    painter.drawLine(18, 2, 18, 8);
    painter.drawLine(18, 8, 24, 8);
    painter.setPen(QPen(QColor(0x80, 0, 0), 2));
    painter.drawLine(12, 16, 29, 29);
    painter.drawLine(29, 29, 22, 29);
    painter.drawLine(29, 29, 29, 22);
    return picture;
}

}  // namespace qv

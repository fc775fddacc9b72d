#include "shell/qt_menu_pictures.h"

#include "ui/twips.h"

#include <QLinearGradient>
#include <QPainter>

namespace qv {

namespace {

// The main menu's client area: 9135 by 6150 twips less the window frame.
QSize pictureSize() { return ui::twipsSize(9135 - 90, 6150 - 390); }

// Blueprint paper: deep blue with a fine grid and a heavier line every fifth.
QPixmap drawBlueprint()
{
    QPixmap picture(pictureSize());
    QPainter painter(&picture);
    QLinearGradient paper(0, 0, 0, picture.height());
    paper.setColorAt(0, QColor(18, 52, 104));
    paper.setColorAt(1, QColor(10, 30, 70));
    painter.fillRect(picture.rect(), paper);
    const int step = 12;
    for (int i = 0, x = 0; x < picture.width(); ++i, x += step) {
        painter.setPen(QColor(90, 140, 200, i % 5 == 0 ? 110 : 45));
        painter.drawLine(x, 0, x, picture.height());
    }
    for (int i = 0, y = 0; y < picture.height(); ++i, y += step) {
        painter.setPen(QColor(90, 140, 200, i % 5 == 0 ? 110 : 45));
        painter.drawLine(0, y, picture.width(), y);
    }
    return picture;
}

// Light pine: a warm gradient with soft grain lines.
QPixmap drawPine()
{
    QPixmap picture(pictureSize());
    QPainter painter(&picture);
    QLinearGradient board(0, 0, picture.width(), 0);
    board.setColorAt(0, QColor(222, 190, 140));
    board.setColorAt(1, QColor(200, 160, 108));
    painter.fillRect(picture.rect(), board);
    painter.setPen(QColor(160, 120, 72, 60));
    for (int y = 5; y < picture.height(); y += 9)
        painter.drawLine(0, y, picture.width(), y + (y % 27) / 9 - 1);
    return picture;
}

}  // namespace

const QPixmap& mainMenuPicture()
{
    static const QPixmap picture = drawBlueprint();
    return picture;
}

const QPixmap& secondMenuPicture()
{
    static const QPixmap picture = drawPine();
    return picture;
}

}  // namespace qv

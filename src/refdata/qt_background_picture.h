// The background pictures that the reference-data editors switch on a double click: a form's
// picture behind its controls and the switch rule (the double click on a bare background is
// ui/control_events.h's onBackgroundDoubleClick).
// The main menu's two pictures themselves are drawn in shell/qt_menu_pictures.h, not here.
#pragma once

#include <QPixmap>


class QWidget;

namespace qv {

// The picture a form shows behind its controls, drawn from its top left; null when the
// form shows only its back colour.
QPixmap formPicture(const QWidget* form);
void setFormPicture(QWidget* form, const QPixmap& picture);

// The same picture (not merely equal pixels): a copy of a pixmap counts as the same.
bool samePicture(const QPixmap& a, const QPixmap& b);
// What a double click shows next: other when compared is shown, otherwise compared. So
// repeated double clicks switch between the two, whatever was shown first.
const QPixmap& switchedPicture(const QPixmap& shown, const QPixmap& compared, const QPixmap& other);

// A picture box's drag icon as its picture: a small hand-and-arrow icon in the top left
// corner of an area of the given size, on grey (&HC0C0C0).
QPixmap drawDragIconPicture(QSize size);

}  // namespace qv

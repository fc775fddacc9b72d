// The background pictures of the main menu, which the calculator, the message form and
// other forms borrow: a blueprint sheet, and a second, warmer one (Picture1(0)).
#pragma once

#include <QPixmap>

namespace qv {

// Drawn once, at the size of the main menu's client area; forms stretch it to theirs.
const QPixmap& mainMenuPicture();
const QPixmap& secondMenuPicture();

}  // namespace qv

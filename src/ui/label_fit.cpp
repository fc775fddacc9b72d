#include "ui/label_fit.h"

#include "ui/twips.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace qv::ui {

// The label's own layout decides the height, so what it draws is what fits.
int growLabelToFit(QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const int width = label->width();
    int height = label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
    height = std::max(height, metrics.height());
    label->resize(width, height);
    return pixelsToTwips(height);
}

}  // namespace qv::ui

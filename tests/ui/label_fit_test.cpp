// A word-wrapped label grows downward to fit its text.
#include "ui/label_fit.h"

#include "ui/fonts.h"
#include "ui/twips.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

TEST(LabelFit, GrowsDownwardKeepingWidthAndTop)
{
    QLabel label;
    // Font and wrapping come before the first measurement, since both decide how many lines a text
    // takes at this width.
    label.setFont(formFont({"Arial", 13.5, true}));
    label.setWordWrap(true);
    label.setGeometry(twipsRect(120, 150, 3975, 315));

    label.setText(QStringLiteral("Done"));
    // The result is in twips and matches the label's new height. It serves as the one-line measure
    // for the two texts below.
    const int oneLine = growLabelToFit(&label);
    EXPECT_EQ(label.width(), twipsToPixels(3975));
    EXPECT_EQ(label.y(), twipsToPixels(150));
    EXPECT_EQ(oneLine, pixelsToTwips(label.height()));

    label.setText(QStringLiteral("This customer has estimates on file. Delete the customer and every one "
                                 "of the estimates?"));
    const int threeLines = growLabelToFit(&label);
    // The line count depends on the font in use, so the test asks for at least two lines' height.
    EXPECT_GE(threeLines, 2 * oneLine);
    EXPECT_EQ(label.y(), twipsToPixels(150));

    label.setText(QString());
    // Follows the long text, so the height has to come down again, not just grow.
    EXPECT_EQ(growLabelToFit(&label), oneLine);  // an empty text keeps one line
}

}  // namespace
}  // namespace qv::ui

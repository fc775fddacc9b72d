// Twips, &HBBGGRR colours and the design fonts.
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

TEST(Twips, FifteenTwipsAPixel)
{
    struct Case {
        const char* name;
        int twips;
        int pixels;
    } cases[] = {
        {"button width", 960, 64}, {"frame margin", 30, 2}, {"message form width", 4170, 278},
        {"rounds half up", 8, 1}, {"rounds down below half", 7, 0}, {"zero", 0, 0}, {"negative", -30, -2},
    };
    // At fifteen twips a pixel, 8 twips are 0.53 of a pixel and become 1, while 7 are 0.47 and
    // become 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels);
    }
    // Position and size are both converted, here without rounding: 540 / 15 = 36, 1500 / 15 = 100,
    // 960 / 15 = 64 and 465 / 15 = 31.
    EXPECT_EQ(twipsRect(540, 1500, 960, 465), QRect(36, 100, 64, 31));
}

// Red sits in the lowest byte, so 0x40 is a dark red and 0x400000 a dark blue. Each row is
// converted both ways, which would expose swapped bytes in either direction.
TEST(Colours, BlueByteFirst)
{
    struct Case {
        const char* name;
        Colour bbggrr;
        QColor expected;
    } cases[] = {
        {"dark blue frame", 0x400000, QColor(0, 0, 0x40)},
        {"dark red frame", 0x40, QColor(0x40, 0, 0)},
        {"light yellow focus", 0xE0FFFF, QColor(0xFF, 0xFF, 0xE0)},
        {"yellow pressed", 0xFFFF, QColor(0xFF, 0xFF, 0)},
        {"cyan pick list", 0xFFFF00, QColor(0, 0xFF, 0xFF)},
        {"grey form", 0xC0C0C0, QColor(0xC0, 0xC0, 0xC0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qtColour(c.bbggrr), c.expected);
        EXPECT_EQ(bbggrrOf(c.expected), c.bbggrr);
    }
}

TEST(Colours, BackColourFillsTheWidget)
{
    QLabel label;
    setBackColour(&label, 0x400000);
    EXPECT_EQ(backColour(&label), 0x400000u);
    // Qt fills a child widget's background from its palette only when this flag is on; without it
    // the colour would be stored but not shown.
    EXPECT_TRUE(label.autoFillBackground());
}

TEST(Fonts, DesignFacesMapToInstalledOnes)
{
    struct Case {
        const char* name;
        FontSpec spec;
        const char* family;
    } cases[] = {
        {"MS Sans Serif", {"MS Sans Serif", 9.75, true}, "Liberation Sans"},
        {"Arial", {"Arial", 13.5, true}, "Liberation Sans"},
        {"Times New Roman", {"Times New Roman", 12, false}, "Liberation Serif"},
        {"Courier", {"Courier", 9.75, true}, "Liberation Mono"},
        {"Arial Narrow, not Arial", {"Arial Narrow", 8.25, true}, "Liberation Sans Narrow"},
        {"no face: the form font", {"", 0, false}, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = formFont(c.spec);
        // QFontInfo names the family really in use, whereas QFont repeats the one asked for. The
        // test therefore needs the Liberation and DejaVu fonts installed.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
        EXPECT_EQ(font.bold(), c.spec.bold);
        // A size of 0 falls back to 8.25 points, as in the row without a face.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.spec.points > 0 ? c.spec.points : 8.25);
    }
    EXPECT_EQ(QFontInfo(printerFont()).family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_TRUE(QFontInfo(printerFont()).fixedPitch());
}

}  // namespace
}  // namespace qv::ui

/*
 * Checks how captionShownText turns a caption into label text: a doubled ampersand shows one, a
 * single one vanishes but leaves the blanks around it, and one at the end stays.
 */
#include "refdata/caption_text.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CaptionShownText, AmpersandsAsALabelShowsThem)
{
    struct Case { const char* caption; const char* shown; };
    const Case cases[] = {
        {"Exterior && Trim", "Exterior & Trim"},
        {"Materia&l Defaults", "Material Defaults"},
        {"Joist && Hanger & Bolt", "Joist & Hanger  Bolt"},
        {"no mark", "no mark"},
        {"trailing &", "trailing &"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(captionShownText(c.caption), c.shown);
    }
}

}  // namespace
}  // namespace qv

// Whole roof sections against golden texts worked out by hand, and roof sections read from
// record bytes whose codes are out of range.
#include "matlist/sections.h"
#include "records/estimate_record.h"
#include "support/roof_report.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::goldenLines;
using test::priceTables;
using test::roofPriceItems;
using test::roofSection;
using test::RoofFixture;
using test::sameLines;
using test::stored;

enum RoofType { Gable = 1, GableWithValley = 2, Hip = 3, HipWithValley = 4, Shed = 5 };
enum RafterSize { Size2x6 = 0, Size2x8 = 1, Size2x10 = 2, Size2x12 = 3 };
// Pitch codes: rise per foot = code + 3 inches.
constexpr int Pitch5 = 2, Pitch6 = 3, Pitch7 = 4, Pitch8 = 5, Pitch12 = 9;
constexpr int Feet = 12;  // the takeoff stores inches

void trussRoof(RoofFixture& roof)
{
    roof.specs().GableArea = 150;
    roof.specs().EaveFeet = 120;
    roof.specs().FasciaFeet = 180;
    roof.specs().RoofArea = 1850;
    // Sections without ceiling joists: a truss roof, the sections are never read.
    roof.estimate().RoofSections[0] = roofSection(Hip, 0, Pitch12, Size2x8, 40 * Feet, 20 * Feet);
}

TEST(PrintRoofSystemGolden, TrussRoof)
{
    RoofFixture roof;
    trussRoof(roof);
    EXPECT_TRUE(sameLines(goldenLines("roof_truss.txt"), roof.run()));
}

TEST(PrintRoofSystemGolden, TrussRoofWithPrices)
{
    RoofFixture roof;
    trussRoof(roof);
    roof.report.prices = priceTables(roofPriceItems());
    EXPECT_TRUE(sameLines(goldenLines("roof_truss_priced.txt"), roof.run(RoofSystemBit | PricesBit)));
    EXPECT_EQ(roof.report.state.SectionTotal, 0);
    EXPECT_EQ(roof.report.state.GrandTotal, 3355.0);
    EXPECT_EQ(roof.report.state.LineCount, 49);
}

TEST(PrintRoofSystemGolden, StickFramedGableRoof)
{
    RoofFixture roof;
    EstimateSpecs& specs = roof.specs();
    specs.CeilingJoist2x6Feet = {0, 0, 96, 0, 48};
    specs.CeilingJoist2x8Feet = {0, 30, 0, 0, 0};
    roof.estimate().RoofSections[0] = roofSection(Gable, 0, Pitch8, Size2x6, 40 * Feet, 14 * Feet);
    roof.estimate().RoofSections[1] = roofSection(Gable, 0, Pitch8, Size2x6, 24 * Feet, 12 * Feet);
    specs.EaveRunFeet = 64;
    specs.FasciaSize = stored("1X8");
    specs.FasciaFeet = 160;
    specs.RoofArea = 2400;
    specs.RoofingNo = 2;
    roof.setAdjustment(45, 10);
    EXPECT_TRUE(sameLines(goldenLines("roof_stick_gable.txt"), roof.run()));
    // Without prices nothing is totalled.
    EXPECT_EQ(roof.report.state.GrandTotal, 0);
    EXPECT_EQ(roof.report.state.LineCount, 48);
}

TEST(PrintRoofSystemGolden, HipRoofWithValleysPricedAcrossAPageBreak)
{
    RoofFixture roof;
    EstimateSpecs& specs = roof.specs();
    specs.CeilingJoist2x6Feet = {0, 0, 0, 120, 0};
    roof.estimate().RoofSections[0] = roofSection(Hip, 0, Pitch6, Size2x8, 48 * Feet, 14 * Feet);
    roof.estimate().RoofSections[1] = roofSection(HipWithValley, 0, Pitch6, Size2x8, 30 * Feet, 11 * Feet);
    roof.estimate().RoofSections[2] = roofSection(GableWithValley, 0, Pitch6, Size2x8, 16 * Feet, 10 * Feet);
    specs.EaveFeet = 180;
    specs.FasciaSize = stored("2X6");
    specs.FasciaFeet = 200;
    specs.RoofArea = 3000;
    specs.RoofingNo = 3;
    specs.Roofing = stored(test::RoofPickTexts::Architectural);
    roof.report.prices = priceTables(roofPriceItems());
    EXPECT_TRUE(sameLines(goldenLines("roof_hip_valleys_priced.txt"), roof.run(RoofSystemBit | PricesBit)));
    EXPECT_EQ(roof.report.state.GrandTotal, 8317.0);
    EXPECT_EQ(roof.report.state.PageNumber, 2);
}

TEST(PrintRoofSystemGolden, TwoPieceRaftersWithALoadBearingWall)
{
    RoofFixture roof;
    EstimateSpecs& specs = roof.specs();
    specs.CeilingJoist2x8Feet = {0, 0, 0, 0, 200};
    roof.estimate().RoofSections[0] = roofSection(Gable, 0, Pitch6, Size2x8, 36 * Feet, 20 * Feet, 8 * Feet);
    roof.estimate().RoofSections[1] = roofSection(Gable, 0, Pitch6, Size2x8, 36 * Feet, 20 * Feet);
    roof.estimate().RoofSections[2] = roofSection(Shed, 0, Pitch6, Size2x8, 12 * Feet, 10 * Feet, 4 * Feet);
    specs.EaveFeet = 100;
    specs.FasciaFeet = 150;
    specs.GableArea = 200;
    specs.WallCoverNo = 5;
    specs.RoofArea = 2600;
    specs.RoofingNo = 4;
    specs.Roofing = stored(test::RoofPickTexts::Metal);
    EXPECT_TRUE(sameLines(goldenLines("roof_two_piece.txt"), roof.run()));
}

TEST(PrintRoofSystemGolden, MixedGradesAndSizes)
{
    RoofFixture roof;
    EstimateSpecs& specs = roof.specs();
    specs.CeilingJoist2x6Feet = {40, 0, 0, 0, 0};
    auto& sections = roof.estimate().RoofSections;
    sections[0] = roofSection(Gable, 2, Pitch7, Size2x6, 20 * Feet, 12 * Feet);
    sections[1] = roofSection(Gable, 0, Pitch7, Size2x10, 20 * Feet, 12 * Feet);
    sections[2] = roofSection(Hip, 1, Pitch6, Size2x6, 30 * Feet, 10 * Feet);
    sections[3] = roofSection(Gable, 0, Pitch7, Size2x6, 20 * Feet, 12 * Feet);
    sections[4] = roofSection(GableWithValley, 3, Pitch5, Size2x12, 24 * Feet, 12 * Feet);
    specs.FasciaSize = stored("2X10");
    specs.FasciaFeet = 120;
    specs.RoofArea = 1500;
    EXPECT_TRUE(sameLines(goldenLines("roof_mixed_grades.txt"), roof.run()));
}

TEST(PrintRoofSystemGolden, SixtyFourSectionsInUse)
{
    RoofFixture roof;
    EstimateSpecs& specs = roof.specs();
    specs.CeilingJoist2x6Feet = {0, 0, 0, 0, 300};
    auto& sections = roof.estimate().RoofSections;
    for (int i = 0; i < 64; ++i)
        sections[static_cast<std::size_t>(i)] = roofSection(Gable, i % 4, Pitch6, (i / 4) % 4, 20 * Feet, 12 * Feet);
    specs.EaveFeet = 200;
    specs.FasciaFeet = 240;
    specs.RoofArea = 4000;
    roof.setAdjustment(45, 5);
    EXPECT_TRUE(sameLines(goldenLines("roof_64_sections.txt"), roof.run()));
    // The page with the footnote is behind; the rafters on page 2 keep the footnote due.
    EXPECT_TRUE(roof.report.state.AdjustedOnPage);
    EXPECT_EQ(roof.report.state.LineCount, 25);
}

// Record bytes of the hip-roof estimate with bad codes poked into unused and used elements.
TEST(PrintRoofSystemGolden, SectionsWithCodesOutOfRangeInTheFileAreSkipped)
{
    RoofFixture good;
    good.specs().CeilingJoist2x6Feet = {0, 0, 0, 120, 0};
    good.estimate().RoofSections[0] = roofSection(Hip, 0, Pitch6, Size2x8, 48 * Feet, 14 * Feet);
    good.estimate().RoofSections[1] = roofSection(HipWithValley, 0, Pitch6, Size2x8, 30 * Feet, 11 * Feet);
    good.estimate().RoofSections[2] = roofSection(GableWithValley, 0, Pitch6, Size2x8, 16 * Feet, 10 * Feet);
    good.specs().EaveFeet = 180;
    good.specs().RoofArea = 3000;
    const auto expected = good.run();

    EstimateRecordBytes bytes = encodeEstimateRecord(good.estimate());
    const auto poke = [&bytes](std::size_t element, std::size_t field, std::uint8_t value, bool fullSection) {
        const std::size_t start = RoofSectionsOffset + RoofSectionSize * element;
        if (fullSection) {
            // A plausible gable, 30 ft long with a 12-ft run, before the bad byte goes in.
            encodeRoofSection(roofSection(Gable, 0, Pitch6, Size2x8, 30 * Feet, 12 * Feet), bytes, start);
        }
        bytes[start + field] = value;
    };
    poke(3, 3, 4, true);     // size code 4
    poke(4, 1, 9, true);     // grade code 9
    poke(5, 2, 10, true);    // pitch code 10
    poke(6, 0, 6, true);     // type 6
    poke(7, 3, 255, true);   // size byte 255
    poke(1, 2, 200, false);  // the hip with valley of the good list, pitch now 200

    RoofFixture read;
    read.estimate() = decodeEstimateRecord(bytes);
    ASSERT_EQ(read.estimate().RoofSections[3].RafterSize, 4);
    const auto printed = read.run();

    // Without section 2 (skipped): what the good list prints with that element emptied.
    good.estimate().RoofSections[1] = RoofSection{};
    EXPECT_TRUE(sameLines(good.run(), printed));
    EXPECT_FALSE(sameLines(expected, printed));
    EXPECT_NE(test::lineWithNote(printed, "(Roof Bracing)"), "");
}

}  // namespace
}  // namespace qv

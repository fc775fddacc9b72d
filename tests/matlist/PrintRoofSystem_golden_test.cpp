// Whole roof sections against golden texts worked out by hand, and roof sections read from
// record bytes whose codes are out of range.
#include "matlist/sections.h"
#include "records/estimate_record.h"
#include "support/roof_report.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace qv::test {
namespace {

enum RoofType { Gable = 1, GableWithValley = 2, Hip = 3, HipWithValley = 4, Shed = 5 };
enum RafterSize { Size2x6 = 0, Size2x8 = 1, Size2x10 = 2, Size2x12 = 3 };
// Pitch codes: rise per foot = code + 3 inches.
constexpr int Pitch5 = 2, Pitch6 = 3, Pitch7 = 4, Pitch8 = 5, Pitch12 = 9;
constexpr int Feet = 12;  // the takeoff stores inches

// The roofs of the golden texts: each sets on the fixture what its roof needs.
void trussRoof(RoofFixture& roof)
{
    roof.specs().GableArea = 150;
    roof.specs().EaveFeet = 120;
    roof.specs().FasciaFeet = 180;
    roof.specs().RoofArea = 1850;
    // Sections without ceiling joists: a truss roof, the sections are never read.
    roof.estimate().RoofSections[0] = roofSection(Hip, 0, Pitch12, Size2x8, 40 * Feet, 20 * Feet);
}

void stickFramedGableRoof(RoofFixture& roof)
{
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
}

// The hip roof's sections and areas; its golden text adds the fascia and the roofing.
void hipRoofSections(RoofFixture& roof)
{
    roof.specs().CeilingJoist2x6Feet = {0, 0, 0, 120, 0};
    roof.estimate().RoofSections[0] = roofSection(Hip, 0, Pitch6, Size2x8, 48 * Feet, 14 * Feet);
    roof.estimate().RoofSections[1] = roofSection(HipWithValley, 0, Pitch6, Size2x8, 30 * Feet, 11 * Feet);
    roof.estimate().RoofSections[2] = roofSection(GableWithValley, 0, Pitch6, Size2x8, 16 * Feet, 10 * Feet);
    roof.specs().EaveFeet = 180;
    roof.specs().RoofArea = 3000;
}

void hipRoofWithValleys(RoofFixture& roof)
{
    hipRoofSections(roof);
    EstimateSpecs& specs = roof.specs();
    specs.FasciaSize = stored("2X6");
    specs.FasciaFeet = 200;
    choose(specs.RoofingNo, specs.Roofing, 3, RoofPickTexts::Architectural);
}

void twoPieceRafters(RoofFixture& roof)
{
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
    choose(specs.RoofingNo, specs.Roofing, 4, RoofPickTexts::Metal);
}

void mixedGradesAndSizes(RoofFixture& roof)
{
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
}

void sixtyFourSections(RoofFixture& roof)
{
    EstimateSpecs& specs = roof.specs();
    specs.CeilingJoist2x6Feet = {0, 0, 0, 0, 300};
    auto& sections = roof.estimate().RoofSections;
    for (int i = 0; i < 64; ++i)
        sections[static_cast<std::size_t>(i)] = roofSection(Gable, i % 4, Pitch6, (i / 4) % 4, 20 * Feet, 12 * Feet);
    specs.EaveFeet = 200;
    specs.FasciaFeet = 240;
    specs.RoofArea = 4000;
    roof.setAdjustment(45, 5);
}

// A whole roof section against its golden text, priced with the roof price items or not, and
// what the report state holds after it (a field left unset is not looked at).
struct RoofGoldenCase {
    const char* name;
    const char* golden;
    void (*build)(RoofFixture&);
    bool priced = false;
    std::optional<double> sectionTotal = std::nullopt;
    std::optional<double> grandTotal = std::nullopt;
    std::optional<int> lineCount = std::nullopt;
    std::optional<int> pageNumber = std::nullopt;
    std::optional<bool> adjustedOnPage = std::nullopt;
};

const RoofGoldenCase RoofGoldenCases[] = {
    {.name = "TrussRoof", .golden = "roof_truss.txt", .build = trussRoof},
    {.name = "TrussRoofWithPrices", .golden = "roof_truss_priced.txt", .build = trussRoof, .priced = true,
     .sectionTotal = 0, .grandTotal = 3355.0, .lineCount = 49},
    // Without prices nothing is totalled.
    {.name = "StickFramedGableRoof", .golden = "roof_stick_gable.txt", .build = stickFramedGableRoof,
     .grandTotal = 0, .lineCount = 48},
    {.name = "HipRoofWithValleysPricedAcrossAPageBreak", .golden = "roof_hip_valleys_priced.txt",
     .build = hipRoofWithValleys, .priced = true, .grandTotal = 8317.0, .pageNumber = 2},
    {.name = "TwoPieceRaftersWithALoadBearingWall", .golden = "roof_two_piece.txt", .build = twoPieceRafters},
    {.name = "MixedGradesAndSizes", .golden = "roof_mixed_grades.txt", .build = mixedGradesAndSizes},
    // The page with the footnote is behind; the rafters on page 2 keep the footnote due.
    {.name = "SixtyFourSectionsInUse", .golden = "roof_64_sections.txt", .build = sixtyFourSections,
     .lineCount = 25, .adjustedOnPage = true},
};

void PrintTo(const RoofGoldenCase& c, std::ostream* out) { *out << c.golden; }

class PrintRoofSystemGoldenText : public ::testing::TestWithParam<RoofGoldenCase> {};

TEST_P(PrintRoofSystemGoldenText, MatchesAndLeavesTheState)
{
    const RoofGoldenCase& c = GetParam();
    RoofFixture roof;
    c.build(roof);
    if (c.priced)
        roof.report.prices = priceTables(roofPriceItems());
    EXPECT_TRUE(matchesGolden(c.golden, roof.run(c.priced ? RoofSystemBit | PricesBit : RoofSystemBit)));
    const ReportState& state = roof.report.state;
    if (c.sectionTotal) {
        EXPECT_EQ(state.SectionTotal, *c.sectionTotal);
    }
    if (c.grandTotal) {
        EXPECT_EQ(state.GrandTotal, *c.grandTotal);
    }
    if (c.lineCount) {
        EXPECT_EQ(state.LineCount, *c.lineCount);
    }
    if (c.pageNumber) {
        EXPECT_EQ(state.PageNumber, *c.pageNumber);
    }
    if (c.adjustedOnPage) {
        EXPECT_EQ(state.AdjustedOnPage, *c.adjustedOnPage);
    }
}

INSTANTIATE_TEST_SUITE_P(Roofs, PrintRoofSystemGoldenText, ::testing::ValuesIn(RoofGoldenCases),
                         [](const ::testing::TestParamInfo<RoofGoldenCase>& roof) { return std::string(roof.param.name); });

// Record bytes of the hip-roof estimate with bad codes poked into unused and used elements.
TEST(PrintRoofSystemGolden, SectionsWithCodesOutOfRangeInTheFileAreSkipped)
{
    RoofFixture good;
    hipRoofSections(good);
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
    EXPECT_NE(lineWithNote(printed, "(Roof Bracing)"), "");
}

}  // namespace
}  // namespace qv::test

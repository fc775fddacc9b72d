/*
 * Checks the SPECIFICATIONS block, a list of labels and values that repeats the choices and
 * measurements of an estimate. Two tests compare a long run of lines in order, for a slab and for
 * a two-story crawl space, so they fix both the wording and the sequence. A table then changes one
 * or two choices at a time and looks for a single line, which shows the condition behind it. The
 * tests change the fixture's estimate first, print through a ReportContext, and read back the
 * captured lines and fixture.state.LineCount.
 */
#include "matlist/sections.h"

#include "matlist/takeoff_line.h"
#include "support/matlist_fixtures.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// A specification line: the label at 17, the value (text or digits) ending in column 62.
std::string specLine(const std::string& label, const std::string& value)
{
    // The start column follows from the length: "150" starts at 60 and fills 60 to 62, "PIER &
    // CURTAIN" with 14 characters starts at 49.
    return at(63 - static_cast<int>(value.size()), value, at(17, label));
}

// The label lines alone, between the title and the closing lines.
std::vector<std::string> labelLines(ReportFixture& fixture)
{
    ReportContext report = fixture.context(SpecificationsBit);
    PrintSpecifications(report);
    std::vector<std::string> lines = fixture.lines();
    // A shorter result has no room for the two opening and three closing lines, and cutting them
    // off would give an invalid iterator range. It is returned whole so that the comparison fails
    // with the real output.
    if (lines.size() < 5u)
        return lines;
    // Drops the title and its empty line in front, and the empty line, the end text and the last
    // empty line behind. A change to that frame has to be followed here.
    return std::vector<std::string>(lines.begin() + 2, lines.end() - 3);
}

TEST(Specifications, WithoutBit512NothingPrints)
{
    ReportFixture fixture;
    // Other section bits and the prices bit are set to show that they do not bring the block out.
    ReportContext report = fixture.context(FirstFloorFloorBit | PricesBit);
    fixture.state.LineCount = 18;
    PrintSpecifications(report);
    EXPECT_TRUE(fixture.lines().empty());
    EXPECT_EQ(fixture.state.LineCount, 18);
}

TEST(Specifications, SlabPlanLinesAndCount)
{
    ReportFixture fixture;
    fixture.estimate = slabEstimate();
    // 18 is the count that a first page header leaves behind, so the block is counted as if it
    // followed one.
    fixture.state.LineCount = 18;
    ReportContext report = fixture.context(SpecificationsBit);
    PrintSpecifications(report);
    // The slab plan has no foundation wall, sill, girder, joist or floor sheathing lines. The list
    // is also without garage and siding lines.
    EXPECT_TRUE(sameLines(
        {
            at(33, "SPECIFICATIONS"), "",
            specLine("Floor area 1fl. heated:", "SLAB"),
            specLine("LFT. exterior walls:", "150"),
            specLine("LFT. interior walls:", "90"),
            specLine("SQ. FT. heated area:", "1200"),
            specLine("LFT. beams carport/porch:", "30"),
            specLine("SQ. FT. carport/porch:", "240"),
            specLine("LFT. dr., wdw., headers:", "60"),
            specLine("LFT. fascia:", "200"),
            specLine("SQ. FT. roof area:", "2100"),
            specLine("SQ. FT. gables:", "150"),
            specLine("Wall sheathing:", "7/16 OSB"),
            specLine("Roof sheathing:", "7/16 OSB"),
            specLine("Roofing:", "25 YR SHINGLES"),
            specLine("Shoe-plates:", "#2 SYP"),
            specLine("Pre cut studs:", "92 5/8 STUDS"),
            "", at(17, "End of Specifications"), "",
        },
        fixture.lines()));
    // The 15 label lines count 1 each. The three closing lines count 4, because each of the two
    // breaks around the end text counts 2.
    EXPECT_EQ(fixture.state.LineCount, 18 + 2 + 15 + 2 + 2);
}

// Two stories on pier and curtain with a triple girder, 2nd-floor joists, garage and carport:
// every line of the block in its order but the three other girder words.
TEST(Specifications, TwoStoryCrawlSpacePrintsAllButThreeLinesInOrder)
{
    ReportFixture fixture;
    EstimateRecord& e = fixture.estimate;
    // The flags and the Specs fields are set together: the flags give the plan type, while the
    // second floor lines also depend on Stories and FloorFraming2No.
    e.CheckFlags = PlanTypeFlags::Crawl2Story | PlanTypeFlags::AttachedGarage | PlanTypeFlags::AttachedCarport;
    EstimateSpecs& s = e.Specs;
    s.Stories = 2;
    s.FloorFraming2No = 1;
    s.JoistSize2 = stored("2X12");
    // Second floor measurements have no lines of their own but are added to the first floor's: 180
    // + 150 = 330 exterior, 120 + 100 = 220 interior, 1500 + 900 = 2400 heated, 1350 + 600 = 1950
    // siding.
    s.ExtWallFeet2 = 150;
    s.IntWallFeet2 = 100;
    s.HeatedArea2 = 900;
    s.CarportPorchNo = 1;
    s.CarportPorchBeamFeet = 30;
    s.CarportPorchArea = 240;
    s.SidingArea2 = 600;
    s.StudType2 = stored("104 5/8 STUDS");
    // Joist size and stud type, unlike the measurements, get separate second floor lines, each
    // placed right after its first floor line.
    EXPECT_TRUE(sameLines(
        {
            specLine("Floor area 1fl. heated:", "CRAWL SPACE"),
            specLine("Foundation wall:", "PIER & CURTAIN"),
            specLine("Size of sill:", "2X8"),
            specLine("Major girder:", "TRIPLE"),
            specLine("Size of girder:", "2X10"),
            specLine("Size of fl. jst.:", "2X10"),
            specLine("Size of 2fl. jst.:", "2X12"),
            specLine("LFT. exterior walls:", "330"),
            specLine("LFT. interior walls:", "220"),
            specLine("SQ. FT. heated area:", "2400"),
            specLine("LFT. walls garage/storage:", "44"),
            specLine("SQ. FT. garage/storage:", "480"),
            specLine("LFT. beams carport/porch:", "30"),
            specLine("SQ. FT. carport/porch:", "240"),
            specLine("LFT. dr., wdw., headers:", "60"),
            specLine("LFT. fascia:", "200"),
            specLine("SQ. FT. roof area:", "2100"),
            specLine("SQ. FT. gables:", "150"),
            specLine("SQ. FT. ext. walls siding:", "1950"),
            specLine("Floor sheathing:", "3/4 T&G OSB"),
            specLine("Wall sheathing:", "7/16 OSB"),
            specLine("Roof sheathing:", "7/16 OSB"),
            specLine("Roofing:", "25 YR SHINGLES"),
            specLine("Shoe-plates:", "#2 SYP"),
            specLine("Pre cut studs:", "92 5/8 STUDS"),
            specLine("Pre cut studs-2 fl:", "104 5/8 STUDS"),
        },
        labelLines(fixture)));
    // Title and the two closing breaks count 2 each, the 26 label lines 1 each.
    EXPECT_EQ(fixture.state.LineCount, 2 + 26 + 2 + 2);
}

// Each case starts from the fixture's default estimate and tests one line. For the girder, the
// word and the size have separate conditions: choice 2 prints its word without a size, 5 and 6
// print the size, and the two-story test above shows choice 3 printing both.
TEST(Specifications, ConditionalLines)
{
    // The setter is a plain function pointer, so a case's lambda cannot capture anything.
    struct Case { const char* name; void (*set)(EstimateRecord&); std::string line; bool printed; };
    // A case with printed false looks for the exact text the line would have had, such as "480" or
    // "1350". Those figures have to follow the fixture's defaults, or the case would pass whatever
    // is printed.
    const Case cases[] = {
        {"double girder prints its word", [](EstimateRecord& e) { e.Specs.MajorGirderNo = 2; },
         specLine("Major girder:", "DOUBLE"), true},
        {"double girder prints no girder size", [](EstimateRecord& e) { e.Specs.MajorGirderNo = 2; },
         specLine("Size of girder:", "2X10"), false},
        {"girder 1 prints no major girder", [](EstimateRecord& e) { e.Specs.MajorGirderNo = 1; },
         specLine("Major girder:", "DOUBLE"), false},
        {"quadruple", [](EstimateRecord& e) { e.Specs.MajorGirderNo = 4; }, specLine("Major girder:", "QUADRUPLE"), true},
        {"single beam prints its size", [](EstimateRecord& e) { e.Specs.MajorGirderNo = 5; },
         specLine("Size of girder:", "2X10"), true},
        {"girder choice 6 prints its size", [](EstimateRecord& e) { e.Specs.MajorGirderNo = 6; },
         specLine("Size of girder:", "2X10"), true},
        {"foundation wall prints no pier line", [](EstimateRecord& e) { e.Specs.FoundationWallNo = 1; },
         specLine("Foundation wall:", "PIER & CURTAIN"), false},
        {"2nd floor joists with Stories 2 and joists",
         [](EstimateRecord& e) { e.Specs.Stories = 2; e.Specs.FloorFraming2No = 1; e.Specs.JoistSize2 = stored("2X12"); },
         specLine("Size of 2fl. jst.:", "2X12"), true},
        {"floor trusses print no 2nd floor joists",
         [](EstimateRecord& e) { e.Specs.Stories = 2; e.Specs.FloorFraming2No = 2; e.Specs.JoistSize2 = stored("2X12"); },
         specLine("Size of 2fl. jst.:", "2X12"), false},
        {"2nd floor studs with Stories 2", [](EstimateRecord& e) { e.Specs.Stories = 2; e.Specs.StudType2 = stored("104 5/8 STUDS"); },
         specLine("Pre cut studs-2 fl:", "104 5/8 STUDS"), true},
        {"panel siding prints the siding area", [](EstimateRecord& e) { e.Specs.WallCoverNo = 2; },
         specLine("SQ. FT. ext. walls siding:", "1350"), true},
        {"vinyl prints the siding area", [](EstimateRecord& e) { e.Specs.WallCoverNo = 5; },
         specLine("SQ. FT. ext. walls siding:", "1350"), true},
        {"cover 4 prints no siding area", [](EstimateRecord& e) { e.Specs.WallCoverNo = 4; },
         specLine("SQ. FT. ext. walls siding:", "1350"), false},
        {"cover 6 prints it", [](EstimateRecord& e) { e.Specs.WallCoverNo = 6; },
         specLine("SQ. FT. ext. walls siding:", "1350"), true},
        {"zero prints right-aligned", [](EstimateRecord& e) { e.Specs.FasciaFeet = 0; }, specLine("LFT. fascia:", "0"), true},
        {"sums pass 32767 in full",
         [](EstimateRecord& e) { e.Specs.HeatedArea = 32767; e.Specs.HeatedArea2 = 32767; },
         specLine("SQ. FT. heated area:", "65534"), true},
        {"20-character value starts at column 43",
         [](EstimateRecord& e) { e.Specs.Roofing = stored("ARCHITECTURAL 30 YR."); },
         at(43, "ARCHITECTURAL 30 YR.", at(17, "Roofing:")), true},
        {"empty value prints the label alone", [](EstimateRecord& e) { e.Specs.Roofing = stored(""); }, at(17, "Roofing:"),
         true},
        {"garage lines without a garage", [](EstimateRecord& e) { e.Specs.GarageNo = 2; },
         specLine("SQ. FT. garage/storage:", "480"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps one case's choices from reaching the next.
        ReportFixture fixture;
        c.set(fixture.estimate);
        // The cast makes a plain bool of the search result, so that a line expected to be absent
        // compares equal to false.
        EXPECT_EQ(static_cast<bool>(printsLine(labelLines(fixture), c.line)), c.printed);
    }
}

TEST(Specifications, NumberFieldKeepsItsLastTenCharacters)
{
    ReportFixture fixture;
    // A negative area keeps its sign and is aligned like any other number: "-5" fills columns 61
    // and 62.
    fixture.estimate.Specs.HeatedArea = -5;
    EXPECT_TRUE(printsLine(labelLines(fixture), specLine("SQ. FT. heated area:", "-5")));
}

}  // namespace
}  // namespace qv::test

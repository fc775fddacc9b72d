/*
 * Prepares an estimate, roof sections and prices, prints the roof system section alone, and hands
 * back the printed lines. Constructing the fixture fills the estimate from roofEstimate(); a test
 * then changes specs or adds sections, calls run, and can pick a line with lineWithNote. The texts
 * chosen here and the descriptions in roofPriceItems belong together, so changing one side can
 * lose a price line.
 */
#include "support/roof_report.h"

#include "matlist/sections.h"
#include "support/matlist_run.h"

namespace qv::test {

RoofSection roofSection(int type, int grade, int pitchCode, int sizeCode, int lengthInches, int runInches,
                        int loadWallInches)
{
    RoofSection section;
    // The int arguments spare a test the casts, but the record holds one byte for a code and two
    // for a length. A code above 255 or a length above 32767 inches would not come through
    // unchanged.
    section.RoofType = static_cast<std::uint8_t>(type);
    section.RafterGrade = static_cast<std::uint8_t>(grade);
    section.RoofPitch = static_cast<std::uint8_t>(pitchCode);
    section.RafterSize = static_cast<std::uint8_t>(sizeCode);
    section.SectionLength = static_cast<std::int16_t>(lengthInches);
    section.RafterRun = static_cast<std::int16_t>(runInches);
    section.LoadWallRun = static_cast<std::int16_t>(loadWallInches);
    return section;
}

EstimateRecord roofEstimate()
{
    EstimateRecord estimate = planEstimate("R-500", PlanTypeFlags::Crawl1Story);
    EstimateSpecs& specs = estimate.Specs;
    choose(specs.FramingGradeNo, specs.FramingGrade, 1, ShippedPickTexts::FramingGrade);
    choose(specs.PlateGradeNo, specs.PlateGrade, 1, RoofPickTexts::PlateGrade);
    choose(specs.WallSheathingNo, specs.WallSheathing, 1, RoofPickTexts::WallSheathing);
    choose(specs.RoofSheathingNo, specs.RoofSheathing, 1, RoofPickTexts::RoofSheathing);
    // Number and text are set together, so a test that takes another roofing has to change both:
    // choice 3 goes with the Architectural text.
    choose(specs.RoofingNo, specs.Roofing, 1, RoofPickTexts::Shingles);
    choose(specs.FasciaSizeNo, specs.FasciaSize, 1, RoofPickTexts::FasciaSizes[0]);
    specs.WallCoverNo = 3;
    specs.Stories = 1;
    // Level 1 takes the first of the five prices in a row of roofPriceItems, such as 9.50 for
    // INS12.
    specs.PriceLevel = "1";
    return estimate;
}

RoofFixture::RoofFixture()
{
    report.estimate = roofEstimate();
}

std::vector<std::string> RoofFixture::run(std::uint16_t mask)
{
    // Fresh state keeps what an earlier run left there out of this one; the estimate stays as the
    // test set it.
    report.state = ReportState{};
    runSections(report, mask, {PrintRoofSystem}, 18);
    // This is an EXPECT because the ASSERT macros need a function returning void; the lines come
    // back even when the end fails.
    EXPECT_TRUE(report.printer.endDocument());
    return report.lines();
}

std::vector<PriceItemSpec> roofPriceItems()
{
    // Where five prices are written out they all differ, so a line priced at the wrong level shows
    // it. The decoy stands before the real "4X8- 1/2 CDX" row, so a search by the bare name would
    // meet 99.00 and WRONG ITEM first.
    return {
        {"4X8- 1/2 REGULAR", "INS12", {"9.50", "9.25", "9.00", "8.75", "8.50"}, "1/2 INSUL BOARD 4X8"},
        {"2X4- 16 SPF #2 SYP", "2416SPF", {"6.25", "6.00", "5.75", "5.50", "5.25"}, "2X4 16' SPF"},
        samePriceItem("1/2 CDX", "CDX12X", "99.00", "WRONG ITEM"),
        {"4X8- 1/2 CDX", "CDX12", {"18.75", "18.50", "18.25", "18.00", "17.75"}, "1/2 CDX PLYWOOD 4X8"},
        {"PLYCLIPS", "PCLIP", {"22.50", "22.00", "21.50", "21.00", "20.50"}, "PLY CLIPS BOX/250"},
        {"#15 FELT ROLL", "FELT15", {"17.25", "17.00", "16.75", "16.50", "16.25"}, "#15 FELT 432 SQ FT"},
        {"25 YR. 3-TAB", "SH25", {"27.00", "26.50", "26.00", "25.50", "25.00"}, "25 YR 3-TAB BUNDLE"},
        {"ARCH. 30 YR.", "ARCH30", {"31.50", "31.00", "30.50", "30.00", "29.50"}, "ARCH 30 YR BUNDLE"},
        {"10 ft. GALV.-STYLE T", "EDGE10", {"4.75", "4.50", "4.25", "4.00", "3.75"}, "DRIP EDGE 10FT"},
        {"2X6- 14 #2 SYP", "2614", {"7.50", "7.25", "7.00", "6.75", "6.50"}, "2X6 14' #2 SYP"},
        {"2X10- 16 #2 SYP", "21016", {"16.00", "15.75", "15.50", "15.25", "15.00"}, "2X10 16' #2 SYP"},
        {"2X10- 22 #2 SYP", "21022", {"24.50", "24.25", "24.00", "23.75", "23.50"}, "2X10 22' #2 SYP"},
        {"2X8- 12 #2 SYP", "2812", {"8.25", "8.00", "7.75", "7.50", "7.25"}, "2X8 12'"},
        {"2X8- 14 #2 SYP", "2814", {"9.75", "9.50", "9.25", "9.00", "8.75"}, "2X8 14'"},
        {"2X8- 16 #2 SYP", "2816", {"11.25", "11.00", "10.75", "10.50", "10.25"}, "2X8 16'"},
    };
}

std::string lineWithNote(const std::vector<std::string>& lines, std::string_view note)
{
    std::string found;
    int count = 0;
    for (const auto& line : lines) {
        // Index 58 is column 59, so the same text further left does not count, and a line of 58
        // characters or fewer is passed over.
        if (line.size() > 58 && line.find(note, 58) != std::string::npos) {
            // A later match replaces an earlier one: with several, the last is returned and the
            // expectation below fails.
            found = line;
            ++count;
        }
    }
    EXPECT_LE(count, 1) << "several lines hold " << note;
    return found;
}

}  // namespace qv::test

/*
 * Prints the worksheet from a small set of screen files to a capturing printer and compares it
 * with stored golden pages. The fixture writes the files, loads the screens from them and hands
 * both to the printing together with a fixed date and a collector for messages. The choice passed
 * in combines the plan's flags in its low 12 bits with one bit for each part of the worksheet.
 * Further tests cover the line width, a printer failure and the small helpers for modes, captions
 * and marks.
 */
#include "printing/worksheet.h"

#include "entry/spec_screens_load.h"
#include "refdata/pick_list_file.h"
#include "support/list_files.h"
#include "support/matlist_fixtures.h"
#include "support/print_jobs.h"
#include "support/screens_fixtures.h"

#include <gtest/gtest.h>


namespace qv::test {
namespace {

namespace PT = PlanTypeFlags;

struct WorksheetFixture {
    ScratchFolder scratch;
    SpecScreens screens;
    EstimateRecord estimate;
    CustomerRecord company = sampleCompany();
    PageCapturePrinter printer;
    std::vector<std::string> messages;

    WorksheetFixture()
    {
        writeScreenFiles(scratch, shortCaptionLineFile(), shortPickListFile());
        const SpecScreensLoadResult load = LoadSpecScreens(scratch.folder(), worksheetRequest(), estimate, screens);
        // A constructor cannot use ASSERT, so a failed load is recorded with its message and the
        // test carries on.
        EXPECT_TRUE(load.loaded) << load.message;
    }

    WorksheetInput input(int choice)
    {
        return {choice, screens, estimate, company, "12-19-2026", [this](std::string& text) { messages.push_back(text); },
                "Quorvant Help Notice"};
    }

    bool print(int choice) { return PrintWorksheet(printer, input(choice)); }
};

TEST(Worksheet, PrintsItsGoldenPages)
{
    // The part bits 4096 and 8192 lie above the plan flags, so adding them to a plan gives the
    // same result as combining the bits.
    constexpr int Both = 4096 + 8192;
    constexpr int Specifications = 4096;
    constexpr int Measurements = 8192;
    const int porchPlan = PT::Slab1Story | PT::AttachedGarage | PT::AttachedCarport | PT::AttachedPorch;
    const int longest = PT::Crawl2Story | PT::AttachedGarage | PT::AttachedCarport | PT::AttachedPorch | PT::BrickVeneer |
                        PT::HalfStoryFieldFramed;
    // The goldens list the lines the plan-type rules leave in use, worked out from the rules by
    // hand: a one-story slab keeps lines 2 to 17, 19, 49, 50 and from 59 on what its garage,
    // carport and porch use; the 1-1/2 story crawl with brick veneer drops 18, 19, 57, 62, 65
    // and the wall-cover lines 82 to 89.
    struct Case { const char* golden; int choice; };
    const Case cases[] = {
        {"worksheet_both_porch_carport_garage.txt", Both + porchPlan},
        {"worksheet_specifications_only.txt", Specifications + porchPlan},
        {"worksheet_measurements_detached_garage.txt", Measurements + PT::Slab1Story + PT::DetachedGarage},
        {"worksheet_long_description.txt", Specifications + longest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // Each case needs a new fixture, because printing stores the plan's flags in the estimate
        // and the printer keeps its pages.
        WorksheetFixture fixture;
        EXPECT_TRUE(fixture.print(c.choice));
        // Masking with 0xFFF, which is 4095, strips the two part bits, so the estimate keeps the
        // plan alone.
        EXPECT_EQ(fixture.estimate.CheckFlags, c.choice & 0xFFF);
        const std::vector<std::string> golden = printingGoldenLines(c.golden);
        // A golden that came back empty would match an empty print, so that is ruled out first.
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(captureLines(fixture.printer), golden);
        EXPECT_EQ(fixture.printer.documentsEnded(), 1);
        EXPECT_TRUE(fixture.messages.empty());
    }
}

TEST(Worksheet, NoLinePassesColumnEighty)
{
    WorksheetFixture fixture;
    const int longest = PT::Crawl2Story | PT::AttachedGarage | PT::AttachedCarport | PT::AttachedPorch | PT::BrickVeneer |
                        PT::HalfStoryFieldFramed;
    // This plan has the longest description, and printing both parts brings every kind of line
    // under the limit.
    EXPECT_TRUE(fixture.print(4096 + 8192 + longest));
    for (const std::string& line : captureLines(fixture.printer))
        EXPECT_LE(line.size(), 80u) << line;
}

TEST(Worksheet, PrinterFailureMidWorksheetDropsTheJobWithOneMessage)
{
    WorksheetFixture fixture;
    fixture.printer.failOnLine(70);
    EXPECT_FALSE(fixture.print(4096 + 8192 + PT::Crawl1Story));
    EXPECT_TRUE(fixture.printer.aborted());
    EXPECT_EQ(fixture.printer.documentsEnded(), 0);
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_TRUE(fixture.messages[0].starts_with("0 The printer failed: the worksheet was stopped.")) << fixture.messages[0];
}

TEST(Worksheet, ModesMarksAndCaptions)
{
    // The plan flags in the low bits, here 5, 1 and 2, must not affect the mode.
    EXPECT_EQ(WorksheetModeOf(4096 + 8192 + 5), WorksheetMode::Both);
    EXPECT_EQ(WorksheetModeOf(8192 + 1), WorksheetMode::MeasurementsOnly);
    EXPECT_EQ(WorksheetModeOf(4096 + 2), WorksheetMode::SpecificationsOnly);
    // Only the first doubled ampersand becomes a single one; a later pair stays as it is.
    EXPECT_EQ(WorksheetCaption("A && B && C"), "A & B && C");
    EXPECT_EQ(WorksheetCaption("Plain"), "Plain");
    for (int box : {25, 34, 36})
        EXPECT_EQ(WorksheetMark(box), "*");
    for (int box : {46, 47, 48, 51})
        EXPECT_EQ(WorksheetMark(box), "**");
    for (int box : {0, 24, 35, 49, 53})
        EXPECT_EQ(WorksheetMark(box), "");
}

}  // namespace
}  // namespace qv::test

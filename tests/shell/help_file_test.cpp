/*
 * Checks how help text is split into numbered topics and how a lookup reports what it cannot find.
 * parseHelpFile works on text in memory, while lookUpHelp reads through a DataFolder and so has
 * two ways to fail: no file, or no such topic. The last test runs that lookup on the folder
 * QV_DIST_DIR names.
 */
#include "base/help_file.h"
#include "shell/help_lookup.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// Line ends are mixed on purpose, and text before the first header is dropped. A header needs its
// number straight after the at sign: "@30" opens a topic, while "@ 30" stays text.
const char* const sample =
    "# comment before any topic\r\n"
    "@10 Main Menu\r\n"
    "\r\n"
    "First line.\r\n"
    "@@ not a header\r\n"
    "\r\n"
    "Last line.\r\n"
    "\r\n"
    "@20   Calculator  \n"
    "Keys.\n"
    "@ 30 not a header either\n"
    "@30\n";

TEST(HelpFile, ParsesTopics)
{
    const HelpFile file = parseHelpFile(sample);
    ASSERT_EQ(3u, file.topics.size());
    EXPECT_EQ(10, file.topics[0].context);
    EXPECT_EQ("Main Menu", file.topics[0].title);
    // A doubled at sign gives one literal sign. Blank lines around the text are dropped; those
    // inside it stay.
    EXPECT_EQ("First line.\n@ not a header\n\nLast line.", file.topics[0].text);
    EXPECT_EQ("Calculator", file.topics[1].title);
    EXPECT_EQ("Keys.\n@ 30 not a header either", file.topics[1].text);
    EXPECT_EQ("", file.topics[2].title);
    EXPECT_EQ("", file.topics[2].text);
    ASSERT_NE(nullptr, file.find(20));
    EXPECT_EQ("Calculator", file.find(20)->title);
    EXPECT_EQ(nullptr, file.find(99));
    EXPECT_TRUE(parseHelpFile("no topics at all\n").topics.empty());
}

TEST(HelpFile, LookUpSaysPlainlyWhatIsMissing)
{
    test::ScratchFolder scratch;
    HelpLookup lookup = lookUpHelp(scratch.folder(), 10);
    EXPECT_EQ(HelpOutcome::FileMissing, lookup.outcome);
    EXPECT_EQ("The help file estimate.hlp is missing from the working folder.", lookup.problem);

    const std::string text = sample;
    // The upper-case name must still be found, so the lookup ignores case.
    scratch.write("ESTIMATE.HLP", std::vector<std::uint8_t>(text.begin(), text.end()));
    lookup = lookUpHelp(scratch.folder(), 20);
    EXPECT_EQ(HelpOutcome::Found, lookup.outcome);
    EXPECT_EQ("Calculator", lookup.topic.title);

    lookup = lookUpHelp(scratch.folder(), 77);
    EXPECT_EQ(HelpOutcome::TopicMissing, lookup.outcome);
    EXPECT_EQ("The help file has no topic for this screen (help number 77).", lookup.problem);
}

TEST(HelpFile, ShippedFileHasATopicForEveryForm)
{
    DataFolder dist(QV_DIST_DIR);
    namespace H = HelpContext;
    for (int context : {H::MainMenu, H::MainPanel, H::EstimatePanel, H::CustomerPanel, H::PrintPanel,
                        H::UtilityPanel, H::Calculator, H::MessageForm, H::StartForm, H::PlanChecklist,
                        H::PreliminaryMeasurements, H::MeasurementPictures, H::SpecificationScreens,
                        H::RoofTakeoff, H::SaveEstimate, H::PrintSelection}) {
        SCOPED_TRACE(context);
        EXPECT_EQ(HelpOutcome::Found, lookUpHelp(dist, context).outcome);
    }
}

}  // namespace
}  // namespace qv

/*
 * Drives the preliminary measurements form by its calls instead of through a window. The tests
 * type text into rows 0 to 8 with gotFocus, setText and lostFocus, run ok(), and compare what
 * arrives on the entry screens and in the estimate record. Row 8 takes a gable count first and
 * then one span per gable, so its lostFocus answers with the row to enter again while more is
 * wanted. The order of calls matters: a leave is what brings a text into the OK state and the
 * gable list. The last test follows the results on the shipped screens into the stored fields.
 */
#include "entry/preliminary_measurements.h"

#include "entry/screen_checks.h"
#include "entry/screens_to_estimate.h"
#include "entry/spec_field_handlers.h"
#include "support/screens_fixtures.h"
#include "support/entry_fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using Writes = std::vector<std::string>;
// The base of the plan types below. Adding 128, 64 or 16 opens row 1, 2 or 3; adding 32 opens none
// of them and gives row 0 the detached garage's caption.
constexpr std::int16_t CrawlSpace = PlanTypeFlags::Crawl1Story;

// Types each row's text and leaves the box, as Tab through the rows would.
void typeRows(PreliminaryMeasurements& form, const std::vector<std::pair<int, std::string>>& rows)
{
    // The answer of lostFocus is dropped, so a row that asks to be entered again is not. That
    // suits rows 0 to 7, and row 8 only with "0", after which no span is asked.
    for (const auto& [k, text] : rows) {
        form.gotFocus(k);
        form.setText(k, text);
        form.lostFocus(k);
    }
}

// Box 8: the number of gables, then each span asked; the answer refocus of every leave.
std::vector<std::optional<int>> typeGables(PreliminaryMeasurements& form, const std::vector<std::string>& texts)
{
    // Focus is given again only when the leave asked for it. For the texts 2, 30 and 24 the
    // answers are row 8, row 8 and none, so the row is entered three times in all.
    std::vector<std::optional<int>> refocus;
    form.gotFocus(GableRow);
    for (const std::string& text : texts) {
        form.setText(GableRow, text);
        refocus.push_back(form.lostFocus(GableRow));
        if (refocus.back())
            form.gotFocus(GableRow);
    }
    return refocus;
}

TEST(PreliminaryMeasurements, RowsAndCaptionsFollowThePlanType)
{
    struct Case {
        const char* name;
        std::int16_t flags;
        const char* firstCaption;
        std::array<bool, 4> enabled;  // rows 0 to 3
    };
    const Case cases[] = {
        {"crawl space only", CrawlSpace, "Square footage of heated area first floor:", {true, false, false, false}},
        {"garage, carport and porch", CrawlSpace | 16 | 64 | 128, "Square footage of heated area first floor:",
         {true, true, true, true}},
        {"detached garage", CrawlSpace | 32, "Square Footage of Detatched Garage:", {true, false, false, false}},
        {"porch only", 1 | 128, "Square footage of heated area first floor:", {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreliminaryMeasurements form(c.flags);
        EXPECT_EQ(form.row(0).caption, c.firstCaption);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(form.row(k).enabled, c.enabled[static_cast<std::size_t>(k)]) << "row " << k;
        // Rows 4 to 8 are open in all four cases, so the plan type decides only over rows 1 to 3
        // and the caption of row 0.
        for (int k = 4; k < PreliminaryRowCount; ++k)
            EXPECT_TRUE(form.row(k).enabled);
        EXPECT_EQ(form.row(8).caption, "Total number of gables from all elevations:");
        EXPECT_EQ(form.row(3).caption, "Square footage of garage/storage:");
        EXPECT_EQ(form.row(0).maxChars, 5);
        EXPECT_EQ(form.row(4).maxChars, 2);
        EXPECT_EQ(form.row(8).maxChars, 3);
        EXPECT_TRUE(form.okEnabled()) << "OK is enabled before any box is visited";
    }
}

TEST(PreliminaryMeasurements, WorkedExampleWritesEveryResultAndTheEaves)
{
    PreliminaryMeasurements form(CrawlSpace);
    typeRows(form, {{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "16"}});
    EXPECT_FALSE(form.okEnabled()) << "box 8 is still empty";
    typeGables(form, {"2", "30", "24"});
    EXPECT_TRUE(form.okEnabled()) << "disabled rows 1 to 3 need no entry";

    test::TestScreens screens;
    EstimateRecord estimate;
    // The 40 in the fascia formula below is half of the rakes' 80 and the 20 is its rise at pitch
    // 6, 40 x 6 / 12. The strip of 252.6 is 16 x 189.44 / 12, so it follows the rakes as well as
    // the eaves. A gable of span 30 gives 15 x 7.5 = 112.5. Results are cut to whole numbers,
    // which makes 1963.6 into 1963.
    const PreliminaryOkOutcome outcome = form.ok(screens, estimate);
    EXPECT_TRUE(outcome.written);
    // Fascia 2 x sqrt(20^2 + 40^2) + 100 = 189.44; roof area 1710.5 + 252.6 + 0.5 = 1963.6;
    // gables 112.5 + 72 + 0.5 = 185.
    EXPECT_EQ(test::preliminaryEntries(screens), (Writes{"list 33 = 1", "box 46 = 189", "box 47 = 1963", "box 25 = 1500", "box 34 = 0",
                                      "box 36 = 0", "tag 36 = 0", "box 51 = 185"}));
    EXPECT_EQ(estimate.Specs.EaveFeet, 100);
    EXPECT_TRUE(form.GableSpans().empty()) << "the list is cleared after OK";
}

TEST(PreliminaryMeasurements, OverhangClassesAndWidths)
{
    // The class changes between 14 and 15 and again between 20 and 21. The width is that of the
    // class and not the one typed: 19 counts as 16, and no overhang at all still counts as 12.
    const std::array<std::tuple<float, int, double>, 6> cases{{
        {0, 0, 12}, {14, 0, 12}, {15, 1, 16}, {19, 1, 16}, {20, 1, 16}, {21, 2, 24},
    }};
    for (const auto& [overhang, overhangClass, width] : cases) {
        SCOPED_TRACE(overhang);
        // Only the overhang and the eaves are set, so the strip alone makes up the roof area. For
        // width 16 that is 16 x 120 / 12 + 0.5 = 160.5, cut to 160.
        PreliminaryInputs in;
        in.overhang = overhang;
        in.eaves = 120;
        const PreliminaryResults out = ComputePreliminaryResults(in);
        EXPECT_EQ(out.overhangClass, overhangClass);
        EXPECT_EQ(out.overhangWidth, width);
        // The strip along the eaves: W x 120 / 12 + 0.5.
        EXPECT_EQ(out.roof, static_cast<std::int64_t>(width * 10));
    }
}

TEST(PreliminaryMeasurements, ResultsOfWholePlans)
{
    struct Case {
        const char* name;
        std::int16_t flags;
        std::vector<std::pair<int, std::string>> rows;
        std::vector<std::string> gables;
        Writes writes;
        std::int16_t eaveFeet;
        // Left empty when each result fits a 16-bit field; otherwise the box that the search
        // answers with.
        std::optional<int> unstorableBox = std::nullopt;
    };
    // With garage, carport and porch, the factor 1.02 applies to the heated area alone: 1530 + 120
    // + 300 + 480 = 2430. Times sqrt(1.25) that is 2716.8, and with 24 x 189.44 / 12 = 378.9 and
    // 0.5 it comes to 3096.2, written as 3096. Box 36 takes porch and carport together, 120 + 300
    // = 420, while its Tag keeps the porch's 120 apart.
    const Case cases[] = {
        {"every box 0",
         CrawlSpace | 16 | 64 | 128,
         {{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}},
         {"0"},
         {"list 33 = 0", "box 46 = 0", "box 47 = 0", "box 25 = 0", "box 34 = 0", "box 36 = 0", "tag 36 = 0",
          "box 51 = 0"},
         0},
        // The detached garage's area stands as heated area and counts 1.02 times:
        // footprint 612, o = 12.37, 4 x 12.37 x 13.83 + 12 x 40 / 12 + 0.5.
        {"detached garage",
         CrawlSpace | 32,
         {{0, "600"}, {4, "6"}, {5, "40"}, {6, "0"}, {7, "12"}},
         {"0"},
         {"list 33 = 0", "box 46 = 40", "box 47 = 724", "box 25 = 600", "box 34 = 0", "box 36 = 0", "tag 36 = 0",
          "box 51 = 0"},
         40},
        {"garage, carport and porch as typed",
         CrawlSpace | 16 | 64 | 128,
         {{0, "1500"}, {1, "120"}, {2, "300"}, {3, "480"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "24"}},
         {"1", "30"},
         {"list 33 = 2", "box 46 = 189", "box 47 = 3096", "box 25 = 1500", "box 34 = 480", "box 36 = 420",
          "tag 36 = 120", "box 51 = 113"},
         100},
        // Row 0 takes up to 99999: the roof area passes 32767 and is written whole, as is the area.
        {"a heated area past 32767",
         CrawlSpace,
         {{0, "99999"}, {4, "12"}, {5, "0"}, {6, "0"}, {7, "12"}},
         {"0"},
         {"list 33 = 0", "box 46 = 0", "box 47 = 144248", "box 25 = 99999", "box 34 = 0", "box 36 = 0",
          "tag 36 = 0", "box 51 = 0"},
         0,
         25},
        // In double the roof area stays just below a whole number: 2925.36 x sqrt(145 / 144)
        // + 0.5 = 2935.99993 (single precision would reach 2936).
        {"a roof area just below a whole number",
         CrawlSpace,
         {{0, "2868"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "0"}},
         {"0"},
         {"list 33 = 0", "box 46 = 0", "box 47 = 2935", "box 25 = 2868", "box 34 = 0", "box 36 = 0",
          "tag 36 = 0", "box 51 = 0"},
         0},
        {"a roof area past 32767",
         CrawlSpace,
         {{0, "30000"}, {4, "12"}, {5, "0"}, {6, "0"}, {7, "12"}},
         {"0"},
         {"list 33 = 0", "box 46 = 0", "box 47 = 43275", "box 25 = 30000", "box 34 = 0", "box 36 = 0",
          "tag 36 = 0", "box 51 = 0"},
         0,
         47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreliminaryMeasurements form(c.flags);
        typeRows(form, c.rows);
        typeGables(form, c.gables);
        EXPECT_TRUE(form.okEnabled());
        test::TestScreens screens;
        EstimateRecord estimate;
        EXPECT_TRUE(form.ok(screens, estimate).written);
        EXPECT_EQ(test::preliminaryEntries(screens), c.writes);
        EXPECT_EQ(estimate.Specs.EaveFeet, c.eaveFeet);
        // A result no 16-bit field holds is refused before any store or print.
        const auto unstorable = FindUnstorableEntry(screens);
        // With 99999 both box 25 and box 47 are past 32767 and the answer is box 25. With 30000
        // the heated area fits, so the roof area of 43275 in box 47 is the one named.
        EXPECT_EQ(unstorable ? std::optional<int>(unstorable->box) : std::nullopt, c.unstorableBox);
    }
}

TEST(PreliminaryMeasurements, OkRefusesABoxThatIsNotAWholeNumber)
{
    // A sign, a fraction, six digits where the row takes five, an exponent, and a blank between
    // digits: each is refused as a whole, with no leading number taken from it.
    const char* refused[] = {"-2000", "12.5", "123456", "1e3", " 1 2"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        PreliminaryMeasurements form(CrawlSpace);
        typeRows(form, {{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "16"}});
        typeGables(form, {"0"});
        // Set after the last leave, so no leave has looked at this text and ok() has to find the
        // fault itself.
        form.setText(0, text);
        test::TestScreens screens;
        EstimateRecord estimate;
        // A value no result here would give, so that a write to the record shows even when ok()
        // reports a refusal.
        estimate.Specs.EaveFeet = 7;
        const PreliminaryOkOutcome outcome = form.ok(screens, estimate);
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.focusRow, 0);
        EXPECT_EQ(test::preliminaryEntries(screens), test::preliminaryEntries(test::TestScreens{}));
        EXPECT_EQ(estimate.Specs.EaveFeet, 7);
    }
    // Blanks around digits are no fault; the first invalid box of several takes the focus.
    PreliminaryMeasurements form(CrawlSpace);
    typeRows(form, {{0, " 1500 "}, {4, "6"}, {5, "1.5"}, {6, "-80"}, {7, "16"}});
    test::TestScreens screens;
    EstimateRecord estimate;
    // Rows 5 and 6 are both invalid and row 8 is empty; the lowest of them is answered. Row 0
    // passes with its blanks, or the answer would be 0.
    EXPECT_EQ(form.ok(screens, estimate).focusRow, 5);
}

TEST(PreliminaryMeasurements, AnEmptyEnabledBoxDisablesOkAfterALeave)
{
    PreliminaryMeasurements form(CrawlSpace | 64);
    // The "0" in row 8 settles the gables, which leaves the empty carport row as the one reason
    // for OK to be disabled.
    typeRows(form, {{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "16"}, {8, "0"}});
    EXPECT_FALSE(form.okEnabled()) << "row 2 (carport) is enabled and empty";
    typeRows(form, {{2, "  "}});
    EXPECT_FALSE(form.okEnabled()) << "blanks count as empty";
    typeRows(form, {{2, "200"}});
    EXPECT_TRUE(form.okEnabled());
}

TEST(PreliminaryMeasurements, ALeaveToOkKeepsItEnabledOnlyUntilABoxIsLeftElsewhere)
{
    PreliminaryMeasurements form(CrawlSpace);
    form.setText(0, "1500");
    // The second argument says that the focus goes to OK. Such a leave does not disable the
    // button, because otherwise the press under way would end on a disabled button.
    EXPECT_EQ(form.lostFocus(0, true), std::nullopt);
    EXPECT_TRUE(form.okEnabled()) << "the press that left box 0 found OK enabled";
    form.gotFocus(0);
    form.lostFocus(0);
    EXPECT_FALSE(form.okEnabled()) << "box 0 was left for a box; rows 4 to 8 are empty";
    // A leave to OK keeps the state it finds; it does not bring back a button that an earlier
    // leave disabled.
    form.lostFocus(0, true);
    EXPECT_FALSE(form.okEnabled());
}

TEST(PreliminaryMeasurements, CancelWritesNothing)
{
    int skipEstimateSave = 0;
    CancelPreliminaryMeasurements(skipEstimateSave);
    EXPECT_EQ(skipEstimateSave, -1);
}

// One entry in box 8 and what its leave must give. An empty refocus means that nothing more is
// asked.
struct GableStep {
    std::string typed;
    std::optional<int> refocus;
    std::string caption;  // label 8 after the leave
    std::string shown;    // box 8 after the leave
};

// The caller gives the first focus; after that the row is entered again only where a step expects
// to be asked.
void expectSteps(PreliminaryMeasurements& form, const std::vector<GableStep>& steps)
{
    for (const GableStep& step : steps) {
        SCOPED_TRACE(step.typed);
        form.setText(GableRow, step.typed);
        EXPECT_EQ(form.lostFocus(GableRow), step.refocus);
        EXPECT_EQ(form.row(GableRow).caption, step.caption);
        EXPECT_EQ(form.row(GableRow).text, step.shown);
        if (step.refocus)
            form.gotFocus(GableRow);
    }
}

const std::string Count = "Total number of gables from all elevations:";
std::string prompt(int gable) { return " Enter the span of gable #" + std::to_string(gable) + " W/O overhang:"; }

TEST(GablePrompting, SpansAreAskedFromTheHighestGableDown)
{
    PreliminaryMeasurements form(CrawlSpace);
    form.gotFocus(GableRow);
    // The count 2 makes a list of two spans. 30 goes to gable 2 and 24 to gable 1, so the list
    // reads {24, 30}, with gable n at index n - 1. After the last span the caption and the text
    // stay as they are.
    expectSteps(form, {{"2", GableRow, prompt(2), "0"}, {"30", GableRow, prompt(1), "0"}, {"24", {}, prompt(1), "24"}});
    EXPECT_EQ(form.GableSpans(), (std::vector<std::int16_t>{24, 30}));
    EXPECT_EQ(form.GablesLeft(), 0);
    EXPECT_TRUE(form.GableSpanEntry());
}

TEST(GablePrompting, AFewerCountOffersTheSpansTypedBeforeAndCountsOnlyThose)
{
    PreliminaryMeasurements form(CrawlSpace);
    typeRows(form, {{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "16"}});
    form.gotFocus(GableRow);
    expectSteps(form, {{"3", GableRow, prompt(3), "0"},
                       {"40", GableRow, prompt(2), "0"},
                       {"30", GableRow, prompt(1), "0"},
                       {"24", {}, prompt(1), "24"}});
    // Back through box 7: the number is asked afresh, the spans of gables 1 and 2 stay.
    form.gotFocus(7);
    EXPECT_EQ(form.row(GableRow).caption, Count);
    form.lostFocus(7);
    form.gotFocus(GableRow);
    EXPECT_EQ(form.row(GableRow).text, "");
    // The smaller count keeps the list's first two spans and offers them as the box's text: 30 for
    // gable 2, then 24 for gable 1.
    expectSteps(form, {{"2", GableRow, prompt(2), "30"}, {"30", GableRow, prompt(1), "24"}, {"24", {}, prompt(1), "24"}});
    test::TestScreens screens;
    EstimateRecord estimate;
    ASSERT_TRUE(form.ok(screens, estimate).written);
    // 112.5 + 72 + 0.5 = 185. Counting the span of 40 left from gable 3 would add 20 x 10 = 200
    // and give 385.
    EXPECT_EQ(screens.box(51).text, "185") << "gables 1 and 2 only";
}

TEST(GablePrompting, NoGablesThenBackThroughAButtonAsksTheNumberAgain)
{
    PreliminaryMeasurements form(CrawlSpace);
    form.gotFocus(GableRow);
    // A count of 0 ends the dialogue at once, with the count's caption still up.
    expectSteps(form, {{"0", {}, Count, "0"}});
    // Tab to O&K and Shift+Tab back: no other box was entered.
    form.gotFocus(GableRow);
    EXPECT_EQ(form.row(GableRow).text, "") << "the number is asked afresh";
    EXPECT_FALSE(form.GableSpanEntry());
    expectSteps(form, {{"1", GableRow, prompt(1), "0"}, {"20", {}, prompt(1), "20"}});
    EXPECT_EQ(form.GableSpans(), (std::vector<std::int16_t>{20}));
}

TEST(GablePrompting, APastedCountOrSpanIsNotTaken)
{
    PreliminaryMeasurements form(CrawlSpace);
    form.gotFocus(GableRow);
    // A refused entry keeps the caption and the text and asks for the row again, so the user can
    // correct it. 1000 is one digit longer than the row's three.
    expectSteps(form, {{"-3", GableRow, Count, "-3"}, {"1000", GableRow, Count, "1000"}, {"2", GableRow, prompt(2), "0"}});
    EXPECT_EQ(form.GableSpans().size(), 2u);
    expectSteps(form, {{"1.5", GableRow, prompt(2), "1.5"}, {"30", GableRow, prompt(1), "0"}});
    // The refused 1.5 left no trace: 30 was taken for gable 2, and gable 1 still holds the 0 it
    // was made with.
    EXPECT_EQ(form.GableSpans(), (std::vector<std::int16_t>{0, 30}));
}

TEST(PreliminaryKey, OnlyDigitsAndTheEditingKeysPass)
{
    for (char typed : {'0', '9', '\b', static_cast<char>(127)})
        EXPECT_EQ(PreliminaryKey("", typed).outcome, KeyOutcome::Pass) << static_cast<int>(typed);
    for (char typed : {'-', '.', 'a', ' ', '+'})
        EXPECT_EQ(PreliminaryKey("", typed).outcome, KeyOutcome::Drop) << typed;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Over the shipped screens as Create New loads them, hidden, with the field rules installed:
// OK's writes mark nothing (the overhang list's Click comes while it is hidden), and the
// screens' copy stores them.
TEST(PreliminaryMeasurementsOnTheScreens, HiddenScreensTakeTheResultsWithoutAMark)
{
    SpecScreens screens;
    EstimateRecord estimate;
    test::loadShipped(screens, estimate, test::newEstimateRequest());
    installSpecFieldHandlers(screens, estimate, [] { return false; });
    // Read before ok(), since the overhang of 24 moves the list from entry 1 to entry 2.
    const int overhangBefore = screens.list(33).selection;

    PreliminaryMeasurements form(PlanTypeFlags::Crawl1Story);
    typeRows(form, {{0, "1500"}, {4, "6"}, {5, "100"}, {6, "80"}, {7, "24"}});
    typeGables(form, {"2", "30", "24"});
    ASSERT_TRUE(form.ok(screens, estimate).written);
    EXPECT_EQ(overhangBefore, 1) << "the shipped default, 16 INCH";
    EXPECT_EQ(screens.listText(33), "24 INCH");
    EXPECT_EQ(screens.ChangeMarker, "");

    // The list's selection is stored counting from 1, so entry 2 becomes OverhangNo 3. The roof
    // area is 1710.6 + 24 x 189.44 / 12 + 0.5 = 2089.98, cut to 2089. EaveFeet has been in the
    // record since ok() and must outlast this copy.
    ScreensToEstimate(screens, estimate);
    const EstimateSpecs& specs = estimate.Specs;
    EXPECT_EQ((std::array<int, 9>{specs.OverhangNo, specs.FasciaFeet, specs.RoofArea, specs.HeatedArea,
                                  specs.GarageArea, specs.CarportPorchArea, specs.PorchOnlyArea, specs.GableArea,
                                  specs.EaveFeet}),
              (std::array<int, 9>{3, 189, 2089, 1500, 0, 0, 0, 185, 100}));
}

}  // namespace
}  // namespace qv

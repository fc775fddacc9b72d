/*
 * Plays clicks, keys and program writes on the plan type check boxes and compares which boxes end
 * up checked and which flag number they give. Most tests seed a group through boxesWith, whose
 * disabled frame keeps the rules from acting, and then let one event run them. Foundation rules
 * depend on a mark that focusIn sets, so the focus has to be placed before the event. CheckFlagsOf
 * turns the boxes into the stored number, in which no more than one foundation bit appears. The
 * last tests cover hover colours and the focus a hover asks for.
 */
#include "entry/plan_type_boxes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

using Boxes = std::set<PlanBox>;

// The boxes as a stored plan leaves them, written while the frame is disabled so no rule acts.
CheckBoxGroup boxesWith(const Boxes& checked)
{
    // With the frame enabled some of these states could not be built: field framed would clear
    // itself on a one-story slab, and the detached garage would replace a crawl foundation by slab
    // 1.
    CheckBoxGroup boxes = makePlanTypeBoxes();
    boxes.setFrameEnabled(false);
    for (PlanBox box : checked)
        boxes.setChecked(box, true);
    // Enabling the frame again runs no rule over the boxes already set, so crawl 2 beside a
    // detached garage stays as seeded and gives 8 + 32.
    boxes.setFrameEnabled(true);
    return boxes;
}

Boxes checkedBoxes(const CheckBoxGroup& boxes)
{
    Boxes checked;
    for (int box = 0; box < PlanBoxCount; ++box)
        if (boxes.checked(box))
            checked.insert(static_cast<PlanBox>(box));
    return checked;
}

// Turns a set into text so that a failed comparison prints box names. The set is ordered, so equal
// sets give equal strings, and an empty set gives an empty one.
std::string namesOf(const Boxes& boxes)
{
    std::string names;
    for (PlanBox box : boxes)
        names += std::string(PlanBoxes[box].name) + " ";
    return names;
}

// The first four are the user's, sent to one box as a click or a key; the last two are writes
// through setChecked.
enum class Event { Click, Space, Enter, Letter, ProgramCheck, ProgramClear };

// One event on one starting state. The flags are listed apart from the boxes in after because they
// cannot be read off one for one: slab 1 and crawl 1 together give 4, not 5.
struct PlanCase {
    const char* name;
    Boxes before;
    int focus;  // the box with the focus, -1 none
    Event event;
    PlanBox box;
    Boxes after;
    std::int16_t flags;
};

// Also checks what the key press reports: Enter asks for the focus to move on, a letter does not.
// The result of Space is not looked at.
void runEvent(CheckBoxGroup& boxes, Event event, PlanBox box)
{
    switch (event) {
    case Event::Click: boxes.userClick(box); break;
    case Event::Space: boxes.keyPress(box, SpaceKey); break;
    case Event::Enter: EXPECT_TRUE(boxes.keyPress(box, EnterKey).focusMovesOn); break;
    case Event::Letter: EXPECT_FALSE(boxes.keyPress(box, 'a').focusMovesOn); break;
    case Event::ProgramCheck: boxes.setChecked(box, true); break;
    case Event::ProgramClear: boxes.setChecked(box, false); break;
    }
}

TEST(PlanTypeBoxes, RulesByEvent)
{
    // The flags add up 1, 2, 4 and 8 for slab 1, slab 2, crawl 1 and crawl 2, then 16, 32, 64 and
    // 128 for garage, detached garage, carport and porch, and 512, 1024 and 2048 for chkectvinyl,
    // field framed and attic trusses. Clicking the detached garage on crawl 2, for example, turns
    // 8 into 1 + 32 = 33. On a two-story foundation the half-story box the user acts on stays and
    // the other one goes.
    const PlanCase cases[] = {
        {"field framed on a one-story slab clears itself", {chkSlab10}, chk12field, Event::Click, chk12field,
         {chkSlab10}, 1},
        {"field framed by Space on a one-story slab clears itself", {chkSlab10}, chk12field, Event::Space,
         chk12field, {chkSlab10}, 1},
        {"field framed on a two-story slab stays", {chkSlab15_20}, chk12field, Event::Click, chk12field,
         {chkSlab15_20, chk12field}, 2 + 1024},
        {"attic trusses on crawl 2 clear field framed", {chkCrawl15_20, chk12field}, chk12truss, Event::Click,
         chk12truss, {chkCrawl15_20, chk12truss}, 8 + 2048},
        {"crawl 1 clears slab 2 and field framed", {chkSlab15_20, chk12field}, chkCrawl10, Event::Click, chkCrawl10,
         {chkCrawl10}, 4},
        {"slab 2 leaves the half-story boxes", {chkCrawl15_20, chk12truss}, chkSlab15_20, Event::Click, chkSlab15_20,
         {chkSlab15_20, chk12truss}, 2 + 2048},
        {"detached garage on crawl 2 gives a one-story slab", {chkCrawl15_20}, chkGarage_Detatch, Event::Click,
         chkGarage_Detatch, {chkSlab10, chkGarage_Detatch}, 33},
        {"detached garage keeps the half-story boxes", {chkSlab15_20, chk12field}, chkGarage_Detatch, Event::Click,
         chkGarage_Detatch, {chkSlab10, chkGarage_Detatch, chk12field}, 1 + 32 + 1024},
        {"a foundation after the detached garage stands", {chkSlab10, chkGarage_Detatch}, chkCrawl10, Event::Click,
         chkCrawl10, {chkCrawl10, chkGarage_Detatch}, 4 + 32},
        {"detached garage clicked off does nothing more", {chkCrawl10, chkGarage_Detatch}, chkGarage_Detatch,
         Event::Click, chkGarage_Detatch, {chkCrawl10}, 4},
        // Space runs the rule before the toggle, while the box is still checked.
        {"detached garage spaced off acts first", {chkCrawl10, chkGarage_Detatch}, chkGarage_Detatch, Event::Space,
         chkGarage_Detatch, {chkSlab10}, 1},
        {"a foundation clicked off clears the others and leaves none", {chkSlab10, chkCrawl10}, chkSlab10,
         Event::Click, chkSlab10, {}, 0},
        {"garage, carport and porch are free", {chkSlab10, chkGarage_Attatch, chkCarport}, chkPorch, Event::Click,
         chkPorch, {chkSlab10, chkGarage_Attatch, chkCarport, chkPorch}, 1 + 16 + 64 + 128},
        {"Enter on a foundation box changes nothing", {chkSlab15_20}, chkSlab10, Event::Enter, chkSlab10,
         {chkSlab15_20}, 2},
        {"Enter on the detached garage changes nothing", {chkCrawl10, chkGarage_Detatch}, chkGarage_Detatch,
         Event::Enter, chkGarage_Detatch, {chkCrawl10, chkGarage_Detatch}, 36},
        {"Enter on the garage changes nothing", {chkCrawl10}, chkGarage_Attatch, Event::Enter, chkGarage_Attatch,
         {chkCrawl10}, 4},
        {"Enter on the porch changes nothing", {chkCrawl10}, chkPorch, Event::Enter, chkPorch, {chkCrawl10}, 4},
        {"Enter on field framed still runs its rule", {chkSlab10, chk12field}, chk12field, Event::Enter, chk12field,
         {chkSlab10}, 1},
        {"Enter on attic trusses clears field framed", {chkCrawl15_20, chk12field, chk12truss}, chk12truss,
         Event::Enter, chk12truss, {chkCrawl15_20, chk12truss}, 8 + 2048},
        {"a letter on a half-story box runs its rule", {chkSlab15_20, chk12field, chk12truss}, chk12field,
         Event::Letter, chk12field, {chkSlab15_20, chk12field}, 2 + 1024},
        {"a letter on a foundation box does nothing", {chkSlab15_20}, chkSlab10, Event::Letter, chkSlab10,
         {chkSlab15_20}, 2},
        {"the program's write of an unmarked foundation box runs no rule", {chkCrawl10}, -1, Event::ProgramCheck,
         chkSlab10, {chkSlab10, chkCrawl10}, 4},
        {"the program's write of the detached garage acts", {chkCrawl15_20}, -1, Event::ProgramCheck,
         chkGarage_Detatch, {chkSlab10, chkGarage_Detatch}, 33},
        {"the program's write of field framed on a slab is undone", {chkSlab10}, -1, Event::ProgramCheck, chk12field,
         {chkSlab10}, 1},
        {"stored 1 + 256 + 512 shows brick veneer, vinyl never", {chkSlab10}, -1, Event::ProgramCheck, chkectvinyl,
         {chkSlab10, chkectvinyl}, 513},
        {"the program's clear of trusses clears field framed too", {chkCrawl15_20, chk12field, chk12truss}, -1,
         Event::ProgramClear, chk12truss, {chkCrawl15_20}, 8},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        CheckBoxGroup boxes = boxesWith(c.before);
        // Comes after the seeding and before the event: it marks the box, and an unmarked
        // foundation box written by the program leaves the other foundations alone. A focus of -1
        // keeps the group unmarked.
        if (c.focus >= 0)
            boxes.focusIn(c.focus);
        runEvent(boxes, c.event, c.box);
        EXPECT_EQ(namesOf(checkedBoxes(boxes)), namesOf(c.after));
        EXPECT_EQ(CheckFlagsOf(boxes), c.flags);
    }
}

TEST(PlanTypeBoxes, SpaceRunsTheRuleBeforeAndAfterItsToggle)
{
    // Before the toggle the box is clear and the rule finds nothing to do; the toggle checks it
    // and its Click runs the rule again, which clears it on a plan without a two-story foundation.
    CheckBoxGroup boxes = boxesWith({chkSlab10});
    // Records every reported change in order. The end state alone would look as if Space had done
    // nothing, while the list shows the box checked and then cleared.
    std::vector<std::pair<int, bool>> changes;
    boxes.onValueChanged = [&](int box, bool value) { changes.emplace_back(box, value); };
    boxes.focusIn(chk12field);
    boxes.keyPress(chk12field, SpaceKey);
    const std::vector<std::pair<int, bool>> expected{{chk12field, true}, {chk12field, false}};
    EXPECT_EQ(changes, expected);

    // The cascade runs nested: the foundation box cleared by crawl 1 is done with before
    // field framed is cleared, whose own rule clears attic trusses before crawl 1 goes on.
    CheckBoxGroup stored = boxesWith({chkSlab15_20, chk12field, chk12truss});
    // Both groups report into the same list, so the first group's two entries have to go before
    // the second one acts.
    changes.clear();
    stored.onValueChanged = [&](int box, bool value) { changes.emplace_back(box, value); };
    stored.focusIn(chkCrawl10);
    stored.userClick(chkCrawl10);
    // Slab 1 and crawl 2 were clear from the start and do not appear; the list holds the boxes
    // whose value changed.
    const std::vector<std::pair<int, bool>> cascade{
        {chkCrawl10, true}, {chkSlab15_20, false}, {chk12field, false}, {chk12truss, false}};
    EXPECT_EQ(changes, cascade);
}

TEST(PlanTypeBoxes, DisabledFrameTakesTheStoredPlanTypeWithoutRules)
{
    CheckBoxGroup boxes = makePlanTypeBoxes();
    boxes.setFrameEnabled(false);
    // Counts reports, not rules: a disabled frame still reports its three writes, and a fourth
    // change would mean that a rule had acted.
    int changes = 0;
    boxes.onValueChanged = [&](int, bool) { ++changes; };
    // The header display of a stored 8 + 32 + 1024 in ShowEstimateHeader's order.
    for (PlanBox box : {chkCrawl15_20, chkGarage_Detatch, chk12field})
        boxes.setChecked(box, true);
    // Crawl 2 surviving next to the detached garage is the proof, since the garage's rule would
    // have put slab 1 in its place.
    EXPECT_EQ(namesOf(checkedBoxes(boxes)), namesOf({chkCrawl15_20, chkGarage_Detatch, chk12field}));
    EXPECT_EQ(changes, 3);
    // A disabled frame also keeps the focus where it is: Enter does not move it on and a hover
    // does not ask for it.
    EXPECT_FALSE(boxes.keyPress(chkCrawl15_20, EnterKey).focusMovesOn);
    EXPECT_EQ(HighlightPlanOption(boxes, 1), std::nullopt);
    EXPECT_EQ(CheckFlagsOf(boxes), 8 + 32 + 1024);
}

TEST(PlanTypeBoxes, HeaderDisplayWritesEachBoxInItsOrder)
{
    // The two headers share no box, so anything left from the first would show in the flags of the
    // second.
    EstimateHeader stored;
    stored.chkCrawl15_20 = true;
    stored.chkGarage_Detatch = true;
    EstimateHeader veneer;
    veneer.chkSlab10 = true;
    veneer.chkectvinyl = true;

    // A disabled frame shows each stored plan as it is, the previous one's boxes cleared.
    CheckBoxGroup boxes = boxesWith({chkSlab15_20, chk12truss, chkPorch});
    boxes.setFrameEnabled(false);
    showPlanTypeBoxes(boxes, stored);
    EXPECT_EQ(CheckFlagsOf(boxes), 8 + 32);
    showPlanTypeBoxes(boxes, veneer);
    EXPECT_EQ(CheckFlagsOf(boxes), 1 + 512);

    // Every bit set: the writes come bits 1 to 128, then 512, 1024 and 2048.
    EstimateHeader every;
    // chkwhvinyl is absent because the header display does not write that box, so eleven writes
    // are expected, not twelve.
    for (bool* bit : {&every.chkSlab10, &every.chkSlab15_20, &every.chkCrawl10, &every.chkCrawl15_20,
                      &every.chkGarage_Attatch, &every.chkGarage_Detatch, &every.chkCarport, &every.chkPorch,
                      &every.chkectvinyl, &every.chk12field, &every.chk12truss})
        *bit = true;
    CheckBoxGroup ordered = makePlanTypeBoxes();
    ordered.setFrameEnabled(false);
    std::vector<int> written;
    // Attached after the frame is disabled, so the list holds the display's own writes with no
    // rule's changes among them.
    ordered.onValueChanged = [&](int box, bool) { written.push_back(box); };
    showPlanTypeBoxes(ordered, every);
    const std::vector<int> order{chkSlab10,         chkSlab15_20, chkCrawl10, chkCrawl15_20,
                                 chkGarage_Attatch, chkGarage_Detatch, chkCarport, chkPorch,
                                 chkectvinyl,       chk12field,   chk12truss};
    EXPECT_EQ(written, order);

    // With the frame open the detached garage's rule rewrites the stored plan.
    CheckBoxGroup open = makePlanTypeBoxes();
    // Crawl 2 is written first and gives 8; the later write of the detached garage then replaces
    // it by slab 1, so 8 + 32 becomes 1 + 32 = 33.
    showPlanTypeBoxes(open, stored);
    EXPECT_EQ(CheckFlagsOf(open), 1 + 32);
}

TEST(PlanTypeBoxes, CheckFlagsFromTheBoxes)
{
    // foundation is the expected answer of foundationChecked, which looks at the four foundation
    // boxes only: a garage alone gives flags of 16 and still false.
    struct Case {
        const char* name;
        Boxes checked;
        std::int16_t flags;
        bool foundation;
    };
    // Foundations do not add up: crawl 2 with slab 1 gives 8, not 9. The other boxes do, except
    // chkwhvinyl, which adds nothing: slab 2, chkwhvinyl and trusses give 2 + 2048 = 2050. The
    // fullest case comes to 3832, well within 16 bits.
    const Case cases[] = {
        {"none", {}, 0, false},
        {"two foundations: the later in slab 1, slab 2, crawl 1, crawl 2 wins", {chkCrawl15_20, chkSlab10}, 8, true},
        {"slab 1 and crawl 1", {chkSlab10, chkCrawl10, chkGarage_Attatch}, 4 + 16, true},
        {"stored 1 + 256 + 512 shown without vinyl", {chkSlab10, chkectvinyl}, 513, true},
        {"whole-house vinyl is dropped", {chkSlab15_20, chkwhvinyl, chk12truss}, 2 + 2048, true},
        {"every other bit", {chkCrawl15_20, chkGarage_Attatch, chkGarage_Detatch, chkCarport, chkPorch, chkectvinyl,
          chk12field, chk12truss}, 8 + 16 + 32 + 64 + 128 + 512 + 1024 + 2048, true},
        {"no foundation but a garage", {chkGarage_Attatch}, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding without rules is what allows states such as two foundations at once.
        CheckBoxGroup boxes = boxesWith(c.checked);
        EXPECT_EQ(CheckFlagsOf(boxes), c.flags);
        EXPECT_EQ(foundationChecked(boxes), c.foundation);
    }
}

TEST(PlanTypeBoxes, FocusMarksOnTheSixFoundationAndHalfStoryBoxes)
{
    CheckBoxGroup boxes = makePlanTypeBoxes();
    for (int box = 0; box < PlanBoxCount; ++box) {
        SCOPED_TRACE(PlanBoxes[box].name);
        boxes.focusIn(box);
        // Relies on the enum's order, with the six marked boxes first and chk12truss the last of
        // them; a box inserted before it would be expected to carry the mark too.
        EXPECT_EQ(boxes.tag(box), box <= chk12truss ? "X" : "");
        boxes.focusOut(box);
        // The mark lasts only as long as the focus, so a later program write to the same box finds
        // it unmarked.
        EXPECT_EQ(boxes.tag(box), "");
    }
}

TEST(PlanTypeBoxes, HighlightTakesTheFocusOnTheFirstHoverOnly)
{
    CheckBoxGroup boxes = makePlanTypeBoxes();
    // The hover number is not the box's index: 3 stands for chkCrawl10 and 12 for chkectvinyl. The
    // result is the box that should take the focus, or nothing when the focus stays put.
    EXPECT_EQ(HighlightPlanOption(boxes, 3), std::optional<int>(chkCrawl10));
    EXPECT_EQ(boxes.textColour(chkCrawl10), HoveredBoxColour);
    EXPECT_EQ(HighlightPlanOption(boxes, 3), std::nullopt) << "a box already blue takes no focus";
    // Moving straight from one box to another does two things: the new box turns blue and asks for
    // the focus, and the old one goes back to idle.
    EXPECT_EQ(HighlightPlanOption(boxes, 12), std::optional<int>(chkectvinyl));
    EXPECT_EQ(boxes.textColour(chkCrawl10), IdleBoxColour);
    // -1 is the pointer over the frame itself, outside the boxes. It returns every box to idle,
    // which is why the same box can ask for the focus again below.
    EXPECT_EQ(HighlightPlanOption(boxes, -1), std::nullopt);
    for (int box = 0; box < PlanBoxCount; ++box)
        EXPECT_EQ(boxes.textColour(box), IdleBoxColour) << PlanBoxes[box].name;
    EXPECT_EQ(HighlightPlanOption(boxes, 12), std::optional<int>(chkectvinyl)) << "the frame reset the colours";
}

TEST(CheckBoxGroup, DesignColourHoldsUntilThePointerWasElsewhere)
{
    // A group whose design colour is not the idle one: the first move over a box only brings
    // the others to idle; the box itself turns blue once the pointer came back to it.
    CheckBoxGroup boxes(std::vector<BoxSpec>(3), 0x800001);
    // A box asks for the focus only when it is in the idle colour at that moment. Box 1 still has
    // its design colour, so the move gives nothing and leaves it unchanged.
    EXPECT_EQ(boxes.hover(1), std::nullopt);
    EXPECT_EQ(boxes.textColour(0), IdleBoxColour);
    EXPECT_EQ(boxes.textColour(1), 0x800001u);
    // Leaving the boxes brings box 1 to idle as well, and with that the next move over it counts
    // as a first hover.
    EXPECT_EQ(boxes.hover(-1), std::nullopt);
    EXPECT_EQ(boxes.hover(1), std::optional<int>(1));
}

}  // namespace
}  // namespace qv

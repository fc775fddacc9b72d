// estimate.hlp, the help text behind F1, in a plain text format of ours: a topic begins
// with a line "@<context number> <title>" and its text runs to the next such line; lines
// before the first topic are comments, and "@@" starts a text line with a literal "@".
// This file parses topics; shell/help_lookup.h reads the file, the viewer in ui/ shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view HelpFileName = "estimate.hlp";

// The help context numbers of the shell's forms. Controls without one use their form's.
namespace HelpContext {
inline constexpr int MainMenu = 10;
inline constexpr int MainPanel = 11;
inline constexpr int EstimatePanel = 12;
inline constexpr int CustomerPanel = 13;
inline constexpr int PrintPanel = 14;
inline constexpr int UtilityPanel = 15;
inline constexpr int Calculator = 20;
inline constexpr int MessageForm = 30;
inline constexpr int StartForm = 40;
inline constexpr int PlanChecklist = 60;
inline constexpr int PreliminaryMeasurements = 61;
inline constexpr int MeasurementPictures = 62;
inline constexpr int SpecificationScreens = 63;  // each line control has its own from the line file
inline constexpr int RoofTakeoff = 64;
inline constexpr int SaveEstimate = 65;
inline constexpr int PrintSelection = 71;
}  // namespace HelpContext

struct HelpTopic {
    int context = 0;
    std::string title;
    std::string text;  // lines joined by "\n", blank lines at either end dropped
};

struct HelpFile {
    std::vector<HelpTopic> topics;
    // The first topic with this context number, or none.
    const HelpTopic* find(int context) const;
};

HelpFile parseHelpFile(std::string_view content);

enum class HelpOutcome { Found, FileMissing, TopicMissing };

struct HelpLookup {
    HelpOutcome outcome = HelpOutcome::FileMissing;
    HelpTopic topic;     // when found
    std::string problem; // otherwise: one plain sentence for the message form
};

}  // namespace qv

/*
 * Turns an F1 context number into a topic or a ready-to-show problem text, reading and parsing the
 * help file anew on each call.
 */
#include "shell/help_lookup.h"

namespace qv {

HelpLookup lookUpHelp(const DataFolder& folder, int context)
{
    HelpLookup lookup;
    std::vector<std::uint8_t> bytes;
    if (!folder.exists(HelpFileName)) {
        lookup.outcome = HelpOutcome::FileMissing;
        lookup.problem = "The help file estimate.hlp is missing from the working folder.";
        return lookup;
    }
    // A file that exists but cannot be read also ends as FileMissing; only the problem text tells
    // the two cases apart.
    if (const FileStatus status = folder.readAll(HelpFileName, bytes); !status) {
        lookup.outcome = HelpOutcome::FileMissing;
        lookup.problem = status.describe() + ".";
        return lookup;
    }
    const std::string content(bytes.begin(), bytes.end());
    const HelpFile file = parseHelpFile(content);
    if (const HelpTopic* topic = file.find(context)) {
        lookup.outcome = HelpOutcome::Found;
        // Assigned by value, since the parsed file is local to this call.
        lookup.topic = *topic;
        return lookup;
    }
    lookup.outcome = HelpOutcome::TopicMissing;
    lookup.problem = "The help file has no topic for this screen (help number " + std::to_string(context) + ").";
    return lookup;
}

}  // namespace qv

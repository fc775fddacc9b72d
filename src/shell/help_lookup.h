// Reads estimate.hlp from the working folder and finds one topic for F1.
#pragma once

#include "base/help_file.h"
#include "records/record_file.h"

namespace qv {

// Reads estimate.hlp from the working folder and finds the topic of the context number.
HelpLookup lookUpHelp(const DataFolder& folder, int context);

}  // namespace qv

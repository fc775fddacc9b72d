// The blank estimate worksheet: a paper form asking, for the plan type chosen in the print
// dialog, what the specification screens ask: the preliminary measurements, the pick lists
// with a box to tick for every choice, the numeric lines with a blank each. It reads the
// loaded screens' lines and lists and prints; it opens no file and shows no window.
#pragma once

#include "base/message_text.h"
#include "entry/spec_screens.h"
#include "printing/text_printer.h"
#include "records/customer_record.h"
#include "records/estimate_record.h"

#include <cstdint>
#include <string>

namespace qv {

// The type bits of WorksheetChoice; bits 1 to 2048 are the plan type.
inline constexpr int WorksheetSpecificationsBit = 4096;
inline constexpr int WorksheetMeasurementsBit = 8192;

enum class WorksheetMode { Both = 0, SpecificationsOnly = 1, MeasurementsOnly = 2 };

struct WorksheetInput {
    int worksheetChoice = 0;
    SpecScreens& screens;             // loaded for a new estimate
    EstimateRecord& currentEstimate;  // gets the plan type as CheckFlags
    const CustomerRecord& companyInfo;
    std::string printDate;  // mm-dd-yyyy
    ShowMessage showMessage;
    std::string messageTitle;
};

// Both bits first, then measurements, then specifications.
WorksheetMode WorksheetModeOf(int worksheetChoice);
// "Specifications and Measurements", "Measurements Only", "Specifications Only".
std::string WorksheetTypeText(WorksheetMode mode);
// The caption with its first "&&" as one "&".
std::string WorksheetCaption(const std::string& caption);
// "*" for boxes 25, 34 and 36 (areas the measurements fill), "**" for 46, 47, 48 and 51
// (figures they calculate), else empty.
std::string WorksheetMark(int box);

// The plan type into the estimate, the screens' plan-type rules, then the pages. False when
// the printer failed: the job is dropped and the user told once.
bool PrintWorksheet(TextPrinter& printer, const WorksheetInput& input);

// The pages alone, over the lines the rules left enabled (the line walk enables the lines
// that depend on the one it prints).
bool PrintWorksheetPages(TextPrinter& printer, const WorksheetInput& input);

}  // namespace qv

// The specification screens in tests: the supplied line and pick-list files (built from
// dist/reference as the program ships them), a scratch folder holding them, load requests
// for each kind of flow, and a recorder of the handlers the screens raise.
#pragma once

#include "entry/spec_screens.h"
#include "entry/spec_screens_load.h"
#include "refdata/reference_sources.h"
#include "support/scratch_folder.h"

#include <string>
#include <vector>

namespace qv::test {

// QVdata01.idx and QVdata02.idx as supplied, and their records.
const ReferenceFiles& shippedReferenceFiles();
std::vector<SpecLineRecord> shippedSpecLines();
std::vector<PickListItem> shippedPickItems();

// The two files in a scratch folder; either may be replaced with other bytes.
void writeScreenFiles(ScratchFolder& scratch, const std::vector<std::uint8_t>& specLines,
                      const std::vector<std::uint8_t>& pickLists);
void writeShippedScreenFiles(ScratchFolder& scratch);

inline constexpr const char* TestMessageTitle = "Quorvant Help Notice";
// Create New (estimate Tag "New"), Edit Existing ("Existing"), the worksheet ("Worksheet").
SpecScreensLoadRequest newEstimateRequest();
SpecScreensLoadRequest existingEstimateRequest();
SpecScreensLoadRequest worksheetRequest();

// Every handler call, in order: "Change 3", "JoistChange 1", "Click 17 visible".
struct HandlerLog {
    std::vector<std::string> calls;
    void install(SpecScreens& screens);
};

// Loads the shipped files for the request, failing the test on a refusal.
void loadShipped(SpecScreens& screens, EstimateRecord& estimate, const SpecScreensLoadRequest& request);

}  // namespace qv::test

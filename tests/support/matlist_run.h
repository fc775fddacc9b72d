// Runners for materials-list tests: sections from page 1 into the fixture's page capture,
// tables of worked examples, and the whole driver with its files in a scratch folder.
// The records they run on are built in matlist_fixtures.h.
#pragma once

#include "support/matlist_fixtures.h"
#include "support/scratch_folder.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace qv::test {

using SectionProcedure = void (*)(ReportContext&);
// Runs the sections in order from page 1 with its header done and LineCount startLine (20 is
// where the driver leaves it after the header and the heading); returns every captured line.
std::vector<std::string> runSections(ReportFixture& fixture, std::uint16_t mask,
                                     std::initializer_list<SectionProcedure> sections, int startLine = 20);

// A worked example: a change to a sample plan, the lines that must print, exactly, and the
// texts no printed line may hold.
struct WorkedExample {
    const char* name;
    std::function<void(EstimateRecord&)> change;
    std::vector<std::string> printed;
    std::vector<std::string> absent;
};
// Each example under its name on a fresh fixture: plan(), the change, then runSections.
void checkWorkedExamples(EstimateRecord (*plan)(), std::uint16_t mask, std::initializer_list<SectionProcedure> sections,
                         const std::vector<WorkedExample>& examples);

// One copy or more of the whole list through the driver: the fixture's records, a scratch
// folder holding the price list file of the items, and the messages the user was shown.
struct MaterialsListRun {
    ReportFixture fixture;
    ScratchFolder scratch;
    std::vector<std::string> messages;

    explicit MaterialsListRun(const EstimateRecord& estimate = crawlSpaceEstimate(),
                              const std::vector<PriceItemSpec>& priceItems = samplePriceItems());
    MaterialsListResult print(std::uint16_t mask);
};

// The adjustments file as stored: 95 slots of two bytes, all 0 but slot, which holds percent.
std::vector<std::uint8_t> adjustmentsFile(int slot, int percent);

}  // namespace qv::test

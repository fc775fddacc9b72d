/*
 * Runs materials-list code on a fixture and collects what it prints. runSections() calls section
 * procedures directly on a context, and checkWorkedExamples() repeats that for a table of plan
 * changes. MaterialsListRun instead goes through PrintMaterialsList(), with the price list written
 * to a scratch folder when the run is constructed.
 */
#include "support/matlist_run.h"

namespace qv::test {

std::vector<std::string> runSections(ReportFixture& fixture, std::uint16_t mask,
                                     std::initializer_list<SectionProcedure> sections, int startLine)
{
    ReportContext report = fixture.context(mask);
    // The counters are set on the fixture's state before the first section runs, so leftovers from
    // an earlier run do not move the page breaks.
    fixture.state.LineCount = startLine;
    fixture.state.PageNumber = 1;
    fixture.state.HeaderDone = 1;
    EXPECT_TRUE(fixture.printer.beginDocument("section test"));
    for (const SectionProcedure section : sections)
        section(report);
    return fixture.lines();
}

void checkWorkedExamples(EstimateRecord (*plan)(), std::uint16_t mask, std::initializer_list<SectionProcedure> sections,
                         const std::vector<WorkedExample>& examples)
{
    for (const WorkedExample& example : examples) {
        SCOPED_TRACE(example.name);
        // A new fixture for each example keeps its changes and captured pages from reaching the
        // next.
        ReportFixture fixture;
        fixture.estimate = plan();
        example.change(fixture.estimate);
        expectPrintedAndAbsent(runSections(fixture, mask, sections), example.printed, example.absent);
    }
}

MaterialsListRun::MaterialsListRun(const EstimateRecord& estimate, const std::vector<PriceItemSpec>& priceItems)
{
    fixture.estimate = estimate;
    std::string file;
    for (const auto& item : priceItems)
        file += priceLine(item);
    scratch.write("qvdata03.db", bytesOf(file));
}

MaterialsListResult MaterialsListRun::print(std::uint16_t mask)
{
    const MaterialsListInput input{
        .estimate = fixture.estimate,
        .currentCustomer = fixture.customer,
        .companyInfo = fixture.company,
        .prices = fixture.prices,
        .adjustments = fixture.adjustments,
        .framingGrades = fixture.grades,
        .folder = scratch.folder(),
        .showMessage = [this](std::string& request) { messages.push_back(request); },
        .printDate = "12-19-2026",
    };
    return PrintMaterialsList(mask, input, fixture.printer, fixture.state);
}

std::vector<std::uint8_t> adjustmentsFile(int slot, int percent)
{
    std::vector<std::uint8_t> file(190, 0);
    const auto value = static_cast<std::uint16_t>(percent);
    // The low byte comes first: 300 is stored as 44 then 1, since 1 * 256 + 44 = 300. Slots run
    // from 0 to 94, the last at bytes 188 and 189.
    file[static_cast<std::size_t>(2 * slot)] = static_cast<std::uint8_t>(value & 0xFF);
    file[static_cast<std::size_t>(2 * slot + 1)] = static_cast<std::uint8_t>(value >> 8);
    return file;
}

}  // namespace qv::test

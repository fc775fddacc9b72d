// Whether the price list prices every key the materials-list sections build from the shipped
// pick lists: each section is printed with prices for a range of plans and for every pair of
// choices of the lists it reads, and every takeoff line must be followed by its price line.
// Measurements are fixed, realistic values; lengths come from them, not from the lists.
#pragma once

#include "matlist/report_state.h"
#include "checks/coverage_estimate.h"
#include "refdata/price_list.h"
#include "refdata/reference_sources.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One section and what it reads: the lists paired in the coverage, base choices that switch
// its branches on (each base covered in turn), and the plan types whose branches differ for
// it (indexes into coveredPlanTypes(); empty: all of them).
struct CoveredSection {
    std::string name;
    void (*print)(ReportContext&);
    std::vector<int> lists;
    std::vector<std::vector<Choice>> bases;
    std::vector<std::size_t> plans;
};
const std::vector<CoveredSection>& coveredSections();

struct UnpricedLine {
    std::string section;
    std::string line;     // the takeoff line as printed
    std::string example;  // a plan and the choices that print it
};
// Takeoff lines of the section without a price line, each distinct line once.
std::vector<UnpricedLine> findUnpricedLines(const CoveredSection& section, const ShippedLists& lists,
                                            const PriceTables& prices);
// The printed lines of one section for one estimate, with prices.
std::vector<std::string> printSectionWithPrices(const CoveredSection& section, const EstimateRecord& estimate,
                                                const PriceTables& prices, const FramingGradeNames& grades);
// Lines of a printed section that no price line follows (takeoff lines only).
std::vector<std::string> unpricedTakeoffLines(const std::vector<std::string>& printed);

ReferenceProblems checkPriceKeyCoverage(ConstBytes pickLists, ConstBytes priceList);

}  // namespace qv

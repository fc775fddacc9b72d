// Whether the price list prices every key the materials-list sections build from the shipped
// pick lists: each section is printed with prices for a range of plans and for every pair of
// choices of the lists it reads, and every takeoff line must be followed by its price line.
// Measurements are fixed, realistic values; lengths come from them, not from the lists.
#pragma once

#include "matlist/report_state.h"
#include "records/estimate_record.h"
#include "refdata/pick_list_file.h"
#include "refdata/price_list.h"
#include "refdata/reference_sources.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The entries of each list, trimmed, and the place of its default entry, by list number.
struct ShippedLists {
    std::map<int, std::vector<std::string>> entries;
    std::map<int, int> defaultPlace;  // 1-based; the first entry when none is marked
};
ShippedLists listsOf(const std::vector<PickListItem>& items);

// A choice of a list, or of one of two settings the lists do not hold: the joist lengths
// ordered (list JoistLengthChoice, three sets) and the rafter grade of the roof sections
// (list RafterGradeChoice, grade codes 0 to 3).
inline constexpr int JoistLengthChoice = 100;
inline constexpr int RafterGradeChoice = 101;
struct Choice {
    int list;
    int place;  // 1-based
};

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

// The plan types covered: every foundation, garage, carport, porch and half-story kind.
const std::vector<std::int16_t>& coveredPlanTypes();

// A plan of the given type with every measurement filled as for a house of about 2,400 square
// feet, each list at its default entry (the plan type's where the screens set it), then the
// choices applied; price level 3.
EstimateRecord coverageEstimate(std::int16_t checkFlags, const ShippedLists& lists, const std::vector<Choice>& choices);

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

/*
 * Turns an estimate record into the values shown in its header: trimmed texts, an option index and
 * one boolean per plan flag tested. The customer name comes from FindCustomer, which also moves
 * the customer state to the customer it finds.
 */
#include "records/estimate_header.h"

#include <utility>

namespace qv {

namespace {

std::string shownText(const std::string& field)
{
    // Text ends at the first zero byte; without one, find gives npos and substr keeps the whole
    // field.
    return trimBlanks(std::string_view(field).substr(0, field.find('\0')));
}

// The value of a blank or zero byte is 0; a level the program never stores selects "1".
int priceOption(const std::string& priceLevel)
{
    const char level = priceLevel.empty() ? '\0' : priceLevel[0];
    // "3" gives 2, while "7" or an empty level gives 0.
    return level >= '1' && level <= '5' ? level - '1' : 0;
}

}  // namespace

FileStatus ShowEstimateHeader(const EstimateRecord& estimate, CustomerFileState& customers,
                              const ProgramSettings& settings, EstimateHeader& header)
{
    header = {};
    header.txtcustnum = std::to_string(estimate.CustomerNumber);
    header.txtPlanNbr = shownText(estimate.PlanNumber);
    header.txtdate = shownText(estimate.PlanDate);
    header.optprice = priceOption(estimate.Specs.PriceLevel);

    // FindCustomer searches by number only while SearchText is empty. The empty callback passed to
    // it keeps the lookup silent.
    std::string searchText = std::exchange(customers.SearchText, std::string{});
    const CustomerResult found = FindCustomer(customers, estimate.CustomerNumber, settings, {});
    customers.SearchText = std::move(searchText);
    header.customerShown = found.shown && customers.CustFound == -1;
    header.txtCustName = header.customerShown ? shownText(customers.CurrentCustomer.CustName) : "NOT ON FILE! ";

    using namespace PlanTypeFlags;
    const std::int16_t flags = estimate.CheckFlags;
    header.chkSlab10 = hasPlanFlag(flags, Slab1Story);
    header.chkSlab15_20 = hasPlanFlag(flags, Slab2Story);
    header.chkCrawl10 = hasPlanFlag(flags, Crawl1Story);
    header.chkCrawl15_20 = hasPlanFlag(flags, Crawl2Story);
    header.chkGarage_Attatch = hasPlanFlag(flags, AttachedGarage);
    header.chkGarage_Detatch = hasPlanFlag(flags, DetachedGarage);
    header.chkCarport = hasPlanFlag(flags, AttachedCarport);
    header.chkPorch = hasPlanFlag(flags, AttachedPorch);
    header.chkectvinyl = hasPlanFlag(flags, BrickVeneer);
    header.chk12field = hasPlanFlag(flags, HalfStoryFieldFramed);
    header.chk12truss = hasPlanFlag(flags, HalfStoryAtticTrusses);
    // A failed lookup still leaves the other header values filled in, with the name reading as not
    // on file.
    return found.status;
}

}  // namespace qv

// ShowEstimateHeader as values: what the plan checklist shows of an estimate's header, with its
// customer looked up by number. The checklist form puts the values into its controls.
#pragma once

#include "records/customer_file.h"
#include "records/estimate_record.h"

#include <string>

namespace qv {

struct EstimateHeader {
    std::string txtcustnum;  // the customer number as decimal text, no blanks
    std::string txtPlanNbr;
    std::string txtdate;
    int optprice = 0;        // index of the price-level option set on: PriceLevel "3" gives 2
    std::string txtCustName;  // "NOT ON FILE! " when the customer is not on file
    bool chkSlab10 = false;
    bool chkSlab15_20 = false;
    bool chkCrawl10 = false;
    bool chkCrawl15_20 = false;
    bool chkGarage_Attatch = false;
    bool chkGarage_Detatch = false;
    bool chkCarport = false;
    bool chkPorch = false;
    bool chkectvinyl = false;  // BrickVeneer; WholeHouseVinyl is shown nowhere
    bool chk12field = false;
    bool chk12truss = false;
    bool customerShown = false;  // the customer was found, so the customer form shows it too

    bool operator==(const EstimateHeader&) const = default;
};

// Looks the customer up with FindCustomer by number (SearchText is set aside for the call and
// put back); the customer pair must be open.
FileStatus ShowEstimateHeader(const EstimateRecord& estimate, CustomerFileState& customers,
                              const ProgramSettings& settings, EstimateHeader& header);

}  // namespace qv

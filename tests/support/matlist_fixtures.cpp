/*
 * Builds the records a materials-list test starts from and ties them into a context that a report
 * can run on. The three sample plans start from commonEstimate() and overwrite what differs, so a
 * change there can reach all of them. ReportFixture keeps the records, printer and state together:
 * context() puts the mask into the state and hands out a context over these members, sections
 * print into the printer, and lines() reads its pages back. The estimate has to be in place before
 * context() is called, as the price level is worked out there.
 */
#include "support/matlist_fixtures.h"

#include <algorithm>

namespace qv::test {

// Cuts first, then pads, so the result is exactly width characters long: "2X10" at 20 gets 16
// blanks, "ROGERS" at 2 becomes "RO", and an empty text becomes all blanks. A stored field equals
// the bare text only when that text already fills the width.
std::string stored(std::string_view text, std::size_t width)
{
    std::string result(text.substr(0, std::min(text.size(), width)));
    result.resize(width, ' ');
    return result;
}

EstimateRecord planEstimate(std::string_view planNumber, std::int16_t checkFlags)
{
    EstimateRecord e;
    e.CustomerNumber = 7;
    e.PlanNumber = stored(planNumber, 15);
    e.PlanDate = stored("12-01-2026", 10);
    e.CheckFlags = checkFlags;
    return e;
}

// Number and text are written together so that they stay a pair. Neither is checked against a list
// here; chooseFrom() takes the text from one.
void choose(std::int16_t& number, std::string& text, int choice, std::string_view pickText)
{
    number = static_cast<std::int16_t>(choice);
    text = stored(pickText);
}

namespace {

// The texts of a customer record as typed, each stored at its field's width.
struct CustomerTexts {
    std::string_view name, address1, address2, city, state, zip, phone, fax;
};

CustomerRecord customerRecord(const CustomerTexts& texts, std::int16_t number)
{
    CustomerRecord customer;
    customer.CustName = stored(texts.name, 35);
    customer.CustAddress1 = stored(texts.address1, 35);
    customer.CustAddress2 = stored(texts.address2, 35);
    customer.CustCity = stored(texts.city, 22);
    customer.CustState = stored(texts.state, 2);
    customer.CustZip = stored(texts.zip, 9);
    customer.CustPhone = stored(texts.phone, 14);
    customer.CustFax = stored(texts.fax, 14);
    customer.CustNumber = number;
    return customer;
}

}  // namespace

CustomerRecord sampleCompany()
{
    return customerRecord({.name = "QUORVANT TEST LUMBER CO.",
                           .address1 = "100 MILL ROAD",
                           .address2 = "",
                           .city = "SPRINGDALE",
                           .state = "AR",
                           .zip = "72764",
                           .phone = "(479) 555-0100",
                           .fax = "(479) 555-0101"},
                          0);
}

CustomerRecord sampleCustomer()
{
    return customerRecord({.name = "JOHN SAMPLE",
                           .address1 = "12 OAK STREET",
                           .address2 = "APT 4",
                           .city = "ROGERS",
                           .state = "AR",
                           .zip = "72756",
                           .phone = "(479) 555-0199",
                           .fax = ""},
                          7);
}

namespace {

// What every sample plan shares: the choices of the specification screens.
EstimateRecord commonEstimate()
{
    // The flags start at 0 and each sample plan sets its own. The slab and I-joist plans also
    // replace the plan number, while the crawl space plan keeps A-1001.
    EstimateRecord e = planEstimate("A-1001", 0);
    EstimateSpecs& s = e.Specs;
    choose(s.FramingGradeNo, s.FramingGrade, 1, "#2 SYP");
    choose(s.PlateGradeNo, s.PlateGrade, 1, "#2 SYP");
    choose(s.StudTypeNo, s.StudType, 1, "92 5/8 STUDS");
    choose(s.WallSheathingNo, s.WallSheathing, 1, "7/16 OSB");
    choose(s.RoofSheathingNo, s.RoofSheathing, 1, "7/16 OSB");
    choose(s.RoofingNo, s.Roofing, 1, "25 YR SHINGLES");
    s.FinishOption = stored("UNFINISHED");
    s.Stories = 1;
    s.HeaderFeet = 60;
    s.FasciaFeet = 200;
    s.RoofArea = 2100;
    s.GableArea = 150;
    s.WallCoverNo = 3;
    s.SidingArea = 1200;
    s.PriceLevel = "2";
    // Both start at 2. The crawl space plan sets GarageNo to 1 along with its garage sizes, the
    // slab plan sets CarportPorchNo to 1 along with its carport sizes, and the I-joist plan leaves
    // both.
    s.GarageNo = 2;
    s.CarportPorchNo = 2;
    return e;
}

}  // namespace

EstimateRecord crawlSpaceEstimate()
{
    EstimateRecord e = commonEstimate();
    // The garage flag goes with the garage fields at the end of this function, where the area of
    // 480 is 24 times 20.
    e.CheckFlags = PlanTypeFlags::Crawl1Story | PlanTypeFlags::AttachedGarage;
    EstimateSpecs& s = e.Specs;
    choose(s.FloorSheathingNo, s.FloorSheathing, 3, "3/4 T&G OSB");
    s.ExtWallFeet = 180;
    s.CornerCount = 8;
    s.BearingRunFeet = 40;
    s.FoundationWallNo = 2;
    s.MajorGirderNo = 3;
    choose(s.GirderSizeNo, s.GirderSize, 2, "2X10");
    s.GirderFeet = {0, 0, 24, 0, 16};
    s.GirderFeetExtraPly = {0, 0, 4, 0, 0};
    s.DropGirderNo = 2;
    choose(s.DropGirderSizeNo, s.DropGirderSize, 2, "2X12");
    s.DropGirderFeet = {0, 20, 0, 0, 0};
    s.SillPlies = 2;
    choose(s.SillSizeNo, s.SillSize, 1, "2X8");
    s.SillFeet = {30, 0, 60, 0, 0};
    choose(s.MudSillSizeNo, s.MudSillSize, 2, "2X6");
    choose(s.JoistSizeNo, s.JoistSize, 3, "2X10");
    // Bay feet and joist length are paired by place: 100 goes with 14 and 60 with 16, and a place
    // without footage has length 0. Move an entry in both arrays or in neither.
    s.JoistBayFeet = {0, 0, 0, 100, 60};
    s.JoistLength = {0, 0, 0, 14, 16};
    s.IntWallFeet = 120;
    s.HeatedArea = 1500;
    s.GarageNo = 1;
    s.GarageWallFeetA = 24;
    s.GarageWallFeetB = 20;
    s.GarageArea = 480;
    return e;
}

EstimateRecord slabEstimate()
{
    EstimateRecord e = commonEstimate();
    e.PlanNumber = stored("S-200", 15);
    e.CheckFlags = PlanTypeFlags::Slab1Story | PlanTypeFlags::AttachedCarport;
    EstimateSpecs& s = e.Specs;
    s.ExtWallFeet = 150;
    s.CornerCount = 6;
    s.IntWallFeet = 90;
    s.HeatedArea = 1200;
    s.CarportPorchNo = 1;
    s.CarportPorchBeamFeet = 30;
    s.CarportPorchArea = 240;
    s.WallCoverNo = 1;
    // Stored but never printed on a slab: the floor system and its specification lines.
    choose(s.FloorSheathingNo, s.FloorSheathing, 3, "3/4 T&G OSB");
    // Only the text is set, so JoistSizeNo keeps the value of a new record.
    s.JoistSize = stored("2X10");
    s.FoundationWallNo = 2;
    s.MajorGirderNo = 3;
    return e;
}

EstimateRecord iJoistEstimate()
{
    EstimateRecord e = commonEstimate();
    e.PlanNumber = stored("I-300", 15);
    e.CheckFlags = PlanTypeFlags::Crawl1Story;
    EstimateSpecs& s = e.Specs;
    choose(s.FloorSheathingNo, s.FloorSheathing, 2, "23/32 OSB");
    s.ExtWallFeet = 180;
    s.CornerCount = 8;
    s.BearingRunFeet = 40;
    s.FoundationWallNo = 1;
    choose(s.MudSillSizeNo, s.MudSillSize, 1, "2X4");
    s.MajorGirderNo = 1;
    s.DropGirderNo = 3;
    choose(s.DropGirderSizeNo, s.DropGirderSize, 3, "1 3/4X11 7/8 LVL");
    s.DropGirderFeet = {0, 0, 20, 0, 8};
    // This text is exactly 20 characters long, so stored() neither cuts nor pads it.
    choose(s.JoistSizeNo, s.JoistSize, 6, "9 1/2\" PRI-400 19.2\"");
    s.JoistBayFeet = {0, 0, 50, 100, 0};
    s.JoistLength = {0, 0, 12, 14, 0};
    s.IntWallFeet = 110;
    s.HeatedArea = 1500;
    return e;
}

FormulaAdjustments ReportFixture::loadedZeroAdjustments()
{
    FormulaAdjustments adjustments;
    for (auto& text : adjustments.txtWF)
        text = "0";
    adjustments.Loaded = true;
    return adjustments;
}

// The fixture must outlive the returned context, which works on the fixture's own state:
// runSections() sets the line and page counters after this call and the sections still see them.
ReportContext ReportFixture::context(std::uint16_t mask)
{
    // Only these two state fields are set here; the others keep what an earlier run left. A mask
    // of 1025 includes bit 1024 and turns PrintPrices on, 1023 does not.
    state.PrintSelectMask = mask;
    state.PrintPrices = (mask & PricesBit) != 0;
    return ReportContext{
        .estimate = estimate,
        .customer = customer,
        .company = company,
        .prices = prices,
        .adjustments = adjustments,
        .framingGrades = grades,
        .printer = printer,
        .state = state,
        .folder = nullptr,
        .printDate = "12-19-2026",
        .priceLevel = PriceLevelColumn(estimate.Specs.PriceLevel),
        .adjustmentsUnreadable = false,
    };
}

// The slot is used directly as an index and must lie within txtWF. The percent is kept as decimal
// text, so -5 becomes "-5".
void ReportFixture::setAdjustment(int slot, int percent)
{
    adjustments.txtWF[static_cast<std::size_t>(slot)] = std::to_string(percent);
}

// If a slot is given twice, the later percent wins; slots not given keep their text.
void ReportFixture::setAdjustments(const std::vector<std::pair<int, int>>& slotsAndPercents)
{
    for (const auto& [slot, percent] : slotsAndPercents)
        setAdjustment(slot, percent);
}

std::vector<std::string> ReportFixture::lines() const
{
    std::vector<std::string> all;
    const auto& pages = printer.pages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The marker goes before each page except the first, so three pages give two markers and
        // nothing follows the last page.
        if (p > 0)
            all.push_back("<FF>");
        all.insert(all.end(), pages[p].begin(), pages[p].end());
    }
    return all;
}

PriceItemSpec samePriceItem(std::string desc, std::string sku, const std::string& price, std::string printDesc)
{
    return {std::move(desc), std::move(sku), {price, price, price, price, price}, std::move(printDesc)};
}

std::vector<PriceItemSpec> samplePriceItems()
{
    return {
        {"2X6- 14 #2C SYP TREATED", "MS26T14", {"10.10", "9.85", "9.60", "9.40", "9.20"}, "2X6 14' TREATED"},
        {"6\" X 50' SILL SEALER", "SS650", {"7.50", "7.25", "7.00", "6.90", "6.80"}, "SILL SEALER 6IN"},
        {"2X8- 8 #2 SYP", "2808SYP", {"4.75", "4.50", "4.40", "4.30", "4.20"}, ""},
        {"Lft. 2X2 #2 SYP", "22SYP", {".40", ".35", ".33", ".31", ".30"}, "2X2 LEDGER PER FT"},
        {"2X10- 12 #2 SYP", "21012", {"12.90", "12.40", "12.10", "11.90", "11.70"}, "2X10 12'"},
        {"2X12- 10 #2 SYP", "21210", {"13.25", "12.95", "12.50", "12.25", "12.00"}, "2X12 10'"},
        {"2X10- 14 #2 SYP", "21014", {"15.10", "14.75", "14.40", "14.10", "13.90"}, "2X10 14'"},
        {"3/4 T&G OSB", "OSB34TG", {"25.20", "24.60", "24.00", "23.50", "23.00"}, "3/4 T&G OSB 4X8"},
        {"29 OZ. CONSTRUCTION ADHESIVE", "ADH29", {"4.25", "3.99", "3.90", "3.80", "3.70"}, ""},
        {"16d COMMON NAILS", "N16C", {".95", ".89", ".85", ".80", ".75"}, "16D COMMON PER LB"},
        {"8d COMMON NAILS", "N08C", {".99", ".92", ".88", ".84", ".80"}, "8D COMMON PER LB"},
    };
}

}  // namespace qv::test

#include "support/matlist_fixtures.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::test {

std::string stored(std::string_view text, std::size_t width)
{
    std::string result(text.substr(0, std::min(text.size(), width)));
    result.resize(width, ' ');
    return result;
}

CustomerRecord sampleCompany()
{
    CustomerRecord company;
    company.CustName = stored("QUORVANT TEST LUMBER CO.", 35);
    company.CustAddress1 = stored("100 MILL ROAD", 35);
    company.CustAddress2 = stored("", 35);
    company.CustCity = stored("SPRINGDALE", 22);
    company.CustState = stored("AR", 2);
    company.CustZip = stored("72764", 9);
    company.CustPhone = stored("(479) 555-0100", 14);
    company.CustFax = stored("(479) 555-0101", 14);
    company.CustNumber = 0;
    return company;
}

CustomerRecord sampleCustomer()
{
    CustomerRecord customer;
    customer.CustName = stored("JOHN SAMPLE", 35);
    customer.CustAddress1 = stored("12 OAK STREET", 35);
    customer.CustAddress2 = stored("APT 4", 35);
    customer.CustCity = stored("ROGERS", 22);
    customer.CustState = stored("AR", 2);
    customer.CustZip = stored("72756", 9);
    customer.CustPhone = stored("(479) 555-0199", 14);
    customer.CustFax = stored("", 14);
    customer.CustNumber = 7;
    return customer;
}

namespace {

// What every sample plan shares: the choices of the specification screens.
EstimateRecord commonEstimate()
{
    EstimateRecord e;
    e.CustomerNumber = 7;
    e.PlanNumber = stored("A-1001", 15);
    e.PlanDate = stored("12-01-2026", 10);
    EstimateSpecs& s = e.Specs;
    s.FramingGradeNo = 1;
    s.FramingGrade = stored("#2 SYP");
    s.PlateGradeNo = 1;
    s.PlateGrade = stored("#2 SYP");
    s.StudTypeNo = 1;
    s.StudType = stored("92 5/8 STUDS");
    s.WallSheathingNo = 1;
    s.WallSheathing = stored("7/16 OSB");
    s.RoofSheathingNo = 1;
    s.RoofSheathing = stored("7/16 OSB");
    s.RoofingNo = 1;
    s.Roofing = stored("25 YR SHINGLES");
    s.FinishOption = stored("UNFINISHED");
    s.Stories = 1;
    s.HeaderFeet = 60;
    s.FasciaFeet = 200;
    s.RoofArea = 2100;
    s.GableArea = 150;
    s.WallCoverNo = 3;
    s.SidingArea = 1200;
    s.PriceLevel = "2";
    s.GarageNo = 2;
    s.CarportPorchNo = 2;
    return e;
}

}  // namespace

EstimateRecord crawlSpaceEstimate()
{
    EstimateRecord e = commonEstimate();
    e.CheckFlags = PlanTypeFlags::Crawl1Story | PlanTypeFlags::AttachedGarage;
    EstimateSpecs& s = e.Specs;
    s.FloorSheathingNo = 3;
    s.FloorSheathing = stored("3/4 T&G OSB");
    s.ExtWallFeet = 180;
    s.CornerCount = 8;
    s.BearingRunFeet = 40;
    s.FoundationWallNo = 2;
    s.MajorGirderNo = 3;
    s.GirderSizeNo = 2;
    s.GirderSize = stored("2X10");
    s.GirderFeet = {0, 0, 24, 0, 16};
    s.GirderFeetExtraPly = {0, 0, 4, 0, 0};
    s.DropGirderNo = 2;
    s.DropGirderSizeNo = 2;
    s.DropGirderSize = stored("2X12");
    s.DropGirderFeet = {0, 20, 0, 0, 0};
    s.SillPlies = 2;
    s.SillSizeNo = 1;
    s.SillSize = stored("2X8");
    s.SillFeet = {30, 0, 60, 0, 0};
    s.MudSillSizeNo = 2;
    s.MudSillSize = stored("2X6");
    s.JoistSizeNo = 3;
    s.JoistSize = stored("2X10");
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
    s.FloorSheathingNo = 3;
    s.FloorSheathing = stored("3/4 T&G OSB");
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
    s.FloorSheathingNo = 2;
    s.FloorSheathing = stored("23/32 OSB");
    s.ExtWallFeet = 180;
    s.CornerCount = 8;
    s.BearingRunFeet = 40;
    s.FoundationWallNo = 1;
    s.MudSillSizeNo = 1;
    s.MudSillSize = stored("2X4");
    s.MajorGirderNo = 1;
    s.DropGirderNo = 3;
    s.DropGirderSizeNo = 3;
    s.DropGirderSize = stored("1 3/4X11 7/8 LVL");
    s.DropGirderFeet = {0, 0, 20, 0, 8};
    s.JoistSizeNo = 6;
    s.JoistSize = stored("9 1/2\" PRI-400 19.2\"");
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

ReportContext ReportFixture::context(std::uint16_t mask)
{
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
        .printerStatus = {},
        .adjustmentsUnreadable = false,
    };
}

void ReportFixture::setAdjustment(int slot, int percent)
{
    adjustments.txtWF[static_cast<std::size_t>(slot)] = std::to_string(percent);
}

std::vector<std::string> ReportFixture::lines() const
{
    std::vector<std::string> all;
    const auto& pages = printer.pages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            all.push_back("<FF>");
        all.insert(all.end(), pages[p].begin(), pages[p].end());
    }
    return all;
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

std::string at(int column, std::string_view text, std::string line)
{
    if (static_cast<int>(line.size()) < column - 1)
        line.resize(static_cast<std::size_t>(column - 1), ' ');
    return line + std::string(text);
}

std::vector<std::string> goldenLines(const std::string& name)
{
    const auto folder = std::filesystem::path(__FILE__).parent_path().parent_path() / "matlist" / "golden";
    std::ifstream file(folder / name);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

::testing::AssertionResult sameLines(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    const std::size_t count = std::max(expected.size(), actual.size());
    std::ostringstream differences;
    int shown = 0;
    for (std::size_t i = 0; i < count && shown < 5; ++i) {
        const std::string* want = i < expected.size() ? &expected[i] : nullptr;
        const std::string* got = i < actual.size() ? &actual[i] : nullptr;
        if (want && got && *want == *got)
            continue;
        ++shown;
        differences << "line " << i + 1 << ":\n  expected: " << (want ? "[" + *want + "]" : "(none)")
                    << "\n  actual:   " << (got ? "[" + *got + "]" : "(none)") << "\n";
    }
    if (shown == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expected.size() << " lines expected, " << actual.size()
                                         << " printed; first differences:\n"
                                         << differences.str();
}

}  // namespace qv::test

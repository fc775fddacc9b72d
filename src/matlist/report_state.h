// The report state of one materials-list copy and the context every section reads from.
// It prints nothing itself: the page frame (page_frame.h) and the takeoff line use it.
#pragma once

#include "printing/paged_report.h"
#include "printing/text_printer.h"

#include <array>
#include <cstdint>
#include <string>

namespace qv {

struct EstimateRecord;
struct CustomerRecord;
struct PriceTables;
struct FormulaAdjustments;
class DataFolder;

// Bits of PrintSelectMask: one per section, 512 the specifications block, 1024 prices.
enum MaskBit : std::uint16_t {
    FirstFloorFloorBit = 1,
    FirstFloorWallBit = 2,
    SecondFloorFloorBit = 4,
    SecondFloorWallBit = 8,
    RoofSystemBit = 16,
    FlooringBit = 32,
    SheetrockBit = 64,
    InteriorTrimBit = 128,
    ExteriorTrimBit = 256,
    SpecificationsBit = 512,
    PricesBit = 1024,
    AnySectionBits = 511,
};

// The counters the page frame advances. The driver resets PageNumber, HeaderDone and the totals
// for every copy; LineCount is set by each page header, AdjustedOnPage cleared at each copy's end.
struct ReportState {
    int LineCount = 0;          // lines counted on the current page
    int PageNumber = 0;         // the page being printed
    int HeaderDone = 0;         // 1 once the first page header of the copy printed its full block
    bool AdjustedOnPage = false;  // a "*" line stands on this page: the footnote is due
    double SectionTotal = 0;    // extended prices of the current section
    double GrandTotal = 0;      // extended prices of the whole copy
    std::uint16_t PrintSelectMask = 0;
    bool PrintPrices = false;   // bit 1024 of the mask
};

// Entries 0 to 3 of pick list 0: the names of framing-grade codes 0 to 3 (roof section).
using FramingGradeNames = std::array<std::string, 4>;

// Everything a section reads, handed to each section as its one argument.
// customer is the customer the header prints (the company for customer 0).
struct ReportContext {
    const EstimateRecord& estimate;
    const CustomerRecord& customer;
    const CustomerRecord& company;
    const PriceTables& prices;
    FormulaAdjustments& adjustments;
    const FramingGradeNames& framingGrades;
    TextPrinter& printer;
    ReportState& state;
    // Where the adjustments are read from when not yet loaded; null: use them as they stand.
    const DataFolder* folder = nullptr;
    // The date of the page headers, mm-dd-yyyy.
    std::string printDate;
    // The price column of the estimate's PriceLevel: 1 to 5, or 0 (prices 0.00) for anything else.
    int priceLevel = 0;
    // The printer through its latch: after the first failure every later print does nothing
    // and the copy is dropped.
    PrintLatch output{printer};
    // Set when the adjustments could not be read; the list then prints with no adjustment.
    bool adjustmentsUnreadable = false;

    bool printerFailed() const { return output.failed(); }
    bool maskHas(std::uint16_t bits) const { return (state.PrintSelectMask & bits) != 0; }
};

}  // namespace qv

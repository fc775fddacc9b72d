/*
 * Prints a blank worksheet to be filled in by hand. PrintWorksheet puts the chosen plan type into
 * the estimate and the screens, then WorksheetPrinter walks the enabled specification lines and
 * prints each as a measurement or a pick list, as the mode allows. PagedReport calls back for the
 * header and foot of a page; the printing methods report their lines through count(), which must
 * match what they print for breakIfFull to work. The walk itself changes which lines of the
 * screens are enabled.
 */
#include "printing/worksheet.h"

#include "entry/enable_rules.h"
#include "entry/screen_paging.h"
#include "matlist/page_frame.h"
#include "printing/list_layout.h"
#include "printing/paged_report.h"

namespace qv {

namespace {

namespace PT = PlanTypeFlags;

constexpr std::string_view Title = "ESTIMATE WORKSHEET";
constexpr std::string_view FillIn = " __________";
constexpr std::string_view TickBox = "            (  ) ";

// Serves one print. The callbacks given to report_ hold this object's address, so it must not be
// copied or moved, and the input must outlive it.
class WorksheetPrinter {
public:
    // The description is worked out here from CheckFlags, so the flags must hold the wanted plan
    // type before the object is made.
    WorksheetPrinter(TextPrinter& printer, const WorksheetInput& input)
        : input_(input), mode_(WorksheetModeOf(input.worksheetChoice)),
          description_("DESCRIPTION: " + PlanDescription(input.currentEstimate.CheckFlags)),
          report_(printer, ListBreakAbove, [this](PagedReport& page) { printHeader(page); },
                  [this](PagedReport& page) { printFoot(page); })
    {
    }

    bool run();

private:
    void printHeader(PagedReport& page) const;
    void printFoot(PagedReport& page);
    void printMeasurements();
    void printRow(int column, std::string_view text, bool fillIn = true);
    void printLine(const SpecLineRecord& line);

    bool measurements() const { return mode_ != WorksheetMode::SpecificationsOnly; }
    bool specifications() const { return mode_ != WorksheetMode::MeasurementsOnly; }

    const WorksheetInput& input_;
    WorksheetMode mode_;
    std::string description_;
    PagedReport report_;
    // Set by printLine when a marked line comes up and cleared once the notes are printed, so a
    // later page repeats them only for marks of its own.
    bool footnoteDue_ = false;
};

void WorksheetPrinter::printHeader(PagedReport& page) const
{
    const std::string& company = input_.companyInfo.CustName;
    page.rule();
    page.at(CentredColumn(company), company).endLine();
    page.at(3, input_.printDate).at(CentredColumn(Title), Title).at(72, "Page " + TwoDigitPage(page.pageNumber()));
    page.endLine();
    // The longest description runs to 81 characters: the rest is centred on a line of its own.
    const std::vector<std::string> pieces = BreakAtCommas(description_, ListPageWidth);
    for (const std::string& piece : pieces)
        page.at(CentredColumn(piece), piece).endLine();
    page.rule();
    page.endLine();
    // Rule, company, title, closing rule and blank line make 5, plus one for each piece of the
    // description: 6 for one piece, 7 for two.
    page.count(6 + static_cast<int>(pieces.size()) - 1);
    if (page.pageNumber() != 1)
        return;
    page.at(6, " DATE OF PLAN: " + std::string(20, '-')).endLine();
    page.at(6, "  PLAN NUMBER: " + std::string(35, '-')).endLine();
    page.at(6, "CUSTOMER NAME: " + std::string(50, '-')).endLine();
    page.at(6, "      ADDRESS: " + std::string(50, '-')).endLine();
    page.at(6, "CITY, ST  ZIP: " + std::string(50, '-')).endLine();
    page.endLine();
    page.rule();
    page.endLine();
    // Five rows to fill in, a blank line, the rule and another blank line.
    page.count(8);
}

// The footnotes are not counted.
void WorksheetPrinter::printFoot(PagedReport& page)
{
    page.endLine();
    // The flag can be set in a print without measurements, where no mark appears, so the mode is
    // tested as well.
    if (!footnoteDue_ || !measurements())
        return;
    page.at(4, "  * = Not required if preliminary measurements are completed.").endLine();
    page.at(4, " ** = Calculated value if preliminary measurements are completed.").endLine();
    footnoteDue_ = false;
}

// Takes two lines, the text and a blank one, but does not count them: the caller must. FillIn
// starts with a blank, so from column 59 its underscores begin at 60, level with the gable row.
void WorksheetPrinter::printRow(int column, std::string_view text, bool fillIn)
{
    report_.at(column, text);
    if (fillIn)
        report_.at(59, FillIn);
    report_.endLine();
    report_.endLine();
}

void WorksheetPrinter::printMeasurements()
{
    const std::int16_t flags = input_.currentEstimate.CheckFlags;
    printRow(19, " Preliminary Roof and Gable Measurements", false);
    printRow(10, hasPlanFlag(flags, PT::DetachedGarage) ? "Square footage of detached garage:"
                                                        : "Square footage of heated area first floor:");
    // Two rows of two lines each.
    report_.count(4);
    // Porch, carport, garage: each counts only when it prints.
    const std::pair<std::int16_t, std::string_view> areas[] = {
        {PT::AttachedPorch, "Square footage of all porches:"},
        {PT::AttachedCarport, "Square footage of carport:"},
        {PT::AttachedGarage, "Square footage of garage:"},
    };
    for (const auto& [bit, text] : areas) {
        if (!hasPlanFlag(flags, bit))
            continue;
        printRow(10, text);
        report_.count(2);
    }
    printRow(10, "Pitch of roof in inches per foot:");
    printRow(10, "Total linear footage of eaves:");
    printRow(10, "Total lineal footage of rakes with fascia:");
    printRow(10, "Roof overhang in inches:");
    report_.at(9, " Total number of gables from all elevations:").at(60, "__________").endLine();
    report_.endLine();
    report_.at(9, "    Widths:  ______ ______ ______ ______ ______ ______ ______").endLine();
    report_.endLine();
    report_.endLine();
    // Four rows of two lines make 8; the gable line, a blank, the widths line and two blanks add
    // 5.
    report_.count(13);
}

void WorksheetPrinter::printLine(const SpecLineRecord& line)
{
    // The first character tells how the line prints: T for a measurement, C for a pick list. Any
    // other, or an empty LineControl, prints nothing.
    const char code = line.LineControl.empty() ? ' ' : line.LineControl[0];
    const int control = lineControlNumber(line);
    const std::string caption = WorksheetCaption(line.LineCaption);
    if (code == 'T') {
        // Worked out for every numeric line visited, also where the mode prints none.
        const std::string mark = WorksheetMark(control);
        if (!mark.empty())
            footnoteDue_ = true;
        if (!measurements())
            return;
        // A mark is at most two characters, so from column 60 it ends just before the underscores
        // at 62.
        report_.at(10, caption).at(60, mark).at(62, "__________").endLine();
        report_.endLine();
        report_.count(2);
        return;
    }
    // For a C line the number is the index of its pick list, so the range is checked before list()
    // is called below. A line that fails a test here leaves no caption behind.
    if (code != 'C' || !specifications() || control < 0 || control >= PickListCount)
        return;
    report_.at(10, caption).endLine();
    report_.count(1);
    // A list of 4 entries takes 6 lines in all: caption, entries and a closing blank. No page
    // break is tried in between, so a long list runs on past the break limit.
    for (const std::string& entry : input_.screens.list(control).entries) {
        report_.print(std::string(TickBox) + entry).endLine();
        report_.count(1);
    }
    report_.endLine();
    report_.count(1);
}

bool WorksheetPrinter::run()
{
    SpecScreens& screens = input_.screens;
    const std::int16_t flags = input_.currentEstimate.CheckFlags;
    // If the job cannot begin, the whole body is skipped and finish() below still supplies the
    // status to report.
    if (report_.begin("Estimate Worksheet")) {
        report_.startPage();
        if (measurements())
            printMeasurements();
        const std::string type = WorksheetTypeText(mode_);
        report_.at(CentredColumn(type), type).endLine();
        report_.endLine();
        report_.count(2);
        // The call with -1 starts the walk and the calls with 0 carry it on from where the screens
        // stand; a negative result ends it.
        int line = NextEnabledLine(screens, -1);
        while (line >= 0 && !report_.failed()) {
            printLine(screens.specLines().at(static_cast<std::size_t>(line)));
            line = NextEnabledLine(screens, 0);
            // Called before the new line is printed, and also with the negative value that ends
            // the walk.
            EnableWorksheetLines(screens, line, flags);
            // Only between two lines: a pick list and its choices stay together.
            if (line >= 0)
                report_.breakIfFull();
        }
    }
    // Reached on every path, so a failure anywhere in the job gives one message here and a false
    // result.
    const PrintStatus status = report_.finish();
    if (!status) {
        std::string message = notice(printerStoppedText("worksheet", status), input_.messageTitle);
        if (input_.showMessage)
            input_.showMessage(message);
    }
    return static_cast<bool>(status);
}

}  // namespace

WorksheetMode WorksheetModeOf(int worksheetChoice)
{
    const bool specifications = (worksheetChoice & WorksheetSpecificationsBit) != 0;
    const bool measurements = (worksheetChoice & WorksheetMeasurementsBit) != 0;
    if (specifications && measurements)
        return WorksheetMode::Both;
    if (measurements)
        return WorksheetMode::MeasurementsOnly;
    if (specifications)
        return WorksheetMode::SpecificationsOnly;
    return WorksheetMode::Both;  // no type bit: the mode's first value
}

std::string WorksheetTypeText(WorksheetMode mode)
{
    switch (mode) {
    case WorksheetMode::Both: return "Specifications and Measurements";
    case WorksheetMode::MeasurementsOnly: return "Measurements Only";
    case WorksheetMode::SpecificationsOnly: break;
    }
    return "Specifications Only";
}

std::string WorksheetCaption(const std::string& caption)
{
    std::string shown = caption;
    // Only the first pair is reduced: "Doors && Windows" prints as "Doors & Windows". A single
    // ampersand stays as it is.
    if (const std::size_t pair = shown.find("&&"); pair != std::string::npos)
        shown.erase(pair, 1);
    return shown;
}

std::string WorksheetMark(int box)
{
    // These are the control numbers of T lines, and the marks match the two notes in printFoot.
    // Number 25 gives one star and 46 gives two; an unlisted number gives no mark and calls for no
    // note.
    switch (box) {
    case 25:
    case 34:
    case 36: return "*";
    case 46:
    case 47:
    case 48:
    case 51: return "**";
    default: return {};
    }
}

bool PrintWorksheet(TextPrinter& printer, const WorksheetInput& input)
{
    // The plan-type bits alone, without the type bits.
    input.currentEstimate.CheckFlags =
        static_cast<std::int16_t>(input.worksheetChoice & ~(WorksheetSpecificationsBit | WorksheetMeasurementsBit));
    // Follows the change of CheckFlags because the rules are applied for the plan type now in the
    // estimate. A choice of 12297, both types with boxes 0 and 3, leaves 9 there. The estimate
    // keeps this value after the print.
    ApplyPlanTypeRules(input.screens, input.currentEstimate, false);
    return PrintWorksheetPages(printer, input);
}

// Takes the flags and the screens as they stand, so a direct caller must have set the plan type
// and applied its rules already.
bool PrintWorksheetPages(TextPrinter& printer, const WorksheetInput& input)
{
    WorksheetPrinter worksheet(printer, input);
    return worksheet.run();
}

}  // namespace qv

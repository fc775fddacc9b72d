// What every printed list shares: the printer-failure latch, and over it the counted lines of
// a page, the page break and the call of the page header.
#pragma once

#include "printing/text_printer.h"

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// The printer door of one document, keeping its first failure: after it every step does
// nothing, so a document is written as a plain list of lines and stops where it failed.
class PrintLatch {
public:
    explicit PrintLatch(TextPrinter& printer) : printer_(printer) {}

    PrintLatch& begin(std::string_view documentName);
    // Text at the current position.
    PrintLatch& print(std::string_view text);
    // Column n (1-based) of this line, or of the next line when the position is past n.
    PrintLatch& tab(int column);
    // tab, then print.
    PrintLatch& at(int column, std::string_view text);
    PrintLatch& nextZone();
    PrintLatch& endLine();
    // A line of 80 "-".
    PrintLatch& rule();
    PrintLatch& newPage();
    PrintLatch& endDocument();
    // Takes a status got from the printer some other way; a failure is kept if it is the first.
    void keep(PrintStatus status);

    // The column at which the next item starts.
    int column() const { return printer_.column(); }
    bool failed() const { return !status_; }
    // None, or the first failure.
    const PrintStatus& status() const { return status_; }
    TextPrinter& printer() const { return printer_; }

private:
    TextPrinter& printer_;
    PrintStatus status_;
};

// A list on pages of counted lines. The list counts its lines (count) and asks for the break
// where its rules test for one (breakIfFull: above breakAbove counted lines); the header,
// called at the top of every page with the count at 0 and pageNumber() already that page's,
// prints and counts its own lines. The foot, when given, ends a page at a break and the last
// page at finish (a list's footnotes).
//
//   PagedReport report(printer, 55, [&](PagedReport& r) { r.rule(); ...; r.count(6); });
//   if (report.begin("Customer List")) {
//       report.startPage();
//       for (...) { report.at(1, ...).endLine(); report.count(1); report.breakIfFull(); }
//   }
//   const PrintStatus status = report.finish();  // ended, or the job dropped on a failure
class PagedReport : public PrintLatch {
public:
    using PagePart = std::function<void(PagedReport&)>;

    PagedReport(TextPrinter& printer, int breakAbove, PagePart header, PagePart foot = {});

    // Begins the document; false when the printer failed at once.
    bool begin(std::string_view documentName);
    // The first page's header (no new page before it).
    void startPage();
    // The foot, a new page and its header, whatever the count.
    void breakPage();
    // breakPage when more than breakAbove lines are counted; says whether it broke.
    bool breakIfFull();
    bool full() const { return lineCount_ > breakAbove_; }

    void count(int lines = 1) { lineCount_ += lines; }
    int lineCount() const { return lineCount_; }
    // 0 before the first header, then 1, 2, ...
    int pageNumber() const { return pageNumber_; }

    // The foot, a new page (which prints nothing at the end), the end of the document. After
    // a printer failure the job is dropped instead (abortDocument). Returns the first failure
    // or none; the caller tells the user, once.
    PrintStatus finish();

private:
    int breakAbove_;
    PagePart header_;
    PagePart foot_;
    int lineCount_ = 0;
    int pageNumber_ = 0;
};

// The one message for a list stopped by the printer: "The printer failed: the <document> was
// stopped." with the printer's detail in brackets when it gave one.
std::string printerStoppedText(std::string_view document, const PrintStatus& status);

}  // namespace qv

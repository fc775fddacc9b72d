// The printer backend of the program: finished lines of text printed with QPrinter in a
// fixed-pitch font sized so 80 columns and at least 64 lines fit a Letter or A4 page.
// Without a system printer the document goes to a PDF in the working directory.
#pragma once

#include "printing/text_printer.h"

#include <QFont>
#include <QString>

#include <filesystem>
#include <memory>

class QDateTime;
class QPainter;
class QPrinter;

namespace qv::ui {

enum class PrinterTarget {
    SystemDefault,  // the default printer, or a PDF where the system has none
    PdfFile,        // always a PDF (tests, and a system without printers)
};

// The printer chosen in the printer-setup dialog; empty: the system's default printer.
void setChosenPrinterName(const QString& name);
QString chosenPrinterName();

class QtTextPrinter : public TextPrinter {
public:
    // pdfFolder: where a PDF goes, normally the working directory.
    explicit QtTextPrinter(std::filesystem::path pdfFolder, PrinterTarget target = PrinterTarget::SystemDefault);
    ~QtTextPrinter() override;

    // The PDF of the current or last document; empty when it went to a printer.
    const std::filesystem::path& pdfPath() const { return pdfPath_; }
    // Measured on the current page once a document has begun.
    int linesPerPage() const { return linesPerPage_; }
    int columnsPerLine() const { return columnsPerLine_; }

    // "materials list" at 2026-12-19 14:03:07 -> "materials list 20261219-140307.pdf".
    static std::string pdfFileName(std::string_view documentName, const QDateTime& when);
    // A line as printed: zero bytes (fields never filled) show as blanks, Latin-1 text.
    static QString printableLine(const std::string& line);

protected:
    PrintStatus deliverBegin(std::string_view documentName) override;
    PrintStatus deliverLine(const std::string& line) override;
    PrintStatus deliverPageEnd() override;
    PrintStatus deliverEnd() override;
    void deliverAbort() override;

private:
    PrintStatus startPage();
    void release();

    std::filesystem::path pdfFolder_;
    PrinterTarget target_;
    std::filesystem::path pdfPath_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double lineHeight_ = 0;
    double ascent_ = 0;
    int linesPerPage_ = 0;
    int columnsPerLine_ = 0;
    int lineOnPage_ = 0;
};

// Fits the fixed-pitch font so that columns by lines fill (at most) the page's area,
// measured on the printer's own resolution.
QFont fitPrinterFont(QPrinter& printer, int columns, int lines);

}  // namespace qv::ui

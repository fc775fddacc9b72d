/*
 * Prints lines of text through a QPainter, either to a system printer or to a PDF file in a given
 * folder. deliverBegin opens the device and measures how many lines fit a page, deliverLine draws
 * at a running line position, and deliverEnd or deliverAbort closes the job. A non-null painter_
 * marks an open document: the line, page and end calls report a failure without it.
 */
#include "ui/qt_text_printer.h"

#include "ui/fonts.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace qv::ui {

namespace {

constexpr int Columns = 80;
constexpr int MinimumLines = 64;

std::filesystem::path freePdfPath(const std::filesystem::path& folder, std::string_view documentName)
{
    std::string name = QtTextPrinter::pdfFileName(documentName, QDateTime::currentDateTime());
    std::filesystem::path path = folder / name;
    // Two documents in one second: the second gets a number.
    const std::string stem = name.substr(0, name.size() - 4);
    // The numbers start at 2 and go before the extension: name.pdf, name-2.pdf, name-3.pdf.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / (stem + "-" + std::to_string(n) + ".pdf");
    return path;
}

}  // namespace

// Measures the font at a trial size and scales it by the tighter of the two ratios, as text grows
// in step with its point size. If the width allows a factor of 1.2 and the height 1.055, the
// height decides: 10 * 1.055 * 0.98 = 10.339, cut to 10.33 points.
QFont fitPrinterFont(QPrinter& printer, int columns, int lines)
{
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont font = printerFont();
    constexpr double TrialPoints = 10.0;
    font.setPointSizeF(TrialPoints);
    // Measured against the printer, so the widths and heights are in the same device pixels as the
    // page rectangle.
    const QFontMetricsF metrics(font, &printer);
    const double byWidth = page.width() / (columns * metrics.horizontalAdvance(QLatin1Char('M')));
    const double byHeight = page.height() / (lines * metrics.lineSpacing());
    // A little under the exact fit: rounding inside the font engine must not push past it.
    font.setPointSizeF(std::floor(TrialPoints * std::min(byWidth, byHeight) * 0.98 * 100) / 100);
    return font;
}

QtTextPrinter::QtTextPrinter(std::filesystem::path pdfFolder, PrinterTarget target)
    : pdfFolder_(std::move(pdfFolder)), target_(target)
{
}

QtTextPrinter::~QtTextPrinter()
{
    // A document still open at this point is abandoned, not finished.
    if (inDocument())
        abortDocument();
}

std::string QtTextPrinter::pdfFileName(std::string_view documentName, const QDateTime& when)
{
    std::string name(documentName.empty() ? std::string_view("Quorvant") : documentName);
    // Characters that Windows does not allow in file names become underscores, so "Job 4/7" begins
    // its file name as "Job 4_7".
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|' || static_cast<unsigned char>(c) < 32)
            c = '_';
    }
    return name + " " + when.toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString() + ".pdf";
}

QString QtTextPrinter::printableLine(const std::string& line)
{
    std::string shown = line;
    // Each null character becomes one blank, so the columns after it keep their places.
    std::replace(shown.begin(), shown.end(), '\0', ' ');
    return QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size()));
}

namespace {
QString& chosenPrinter()
{
    // Shared by the whole program; a new choice takes effect at the next deliverBegin, not in a
    // document already open.
    static QString name;
    return name;
}
}  // namespace

void setChosenPrinterName(const QString& name) { chosenPrinter() = name; }
QString chosenPrinterName() { return chosenPrinter(); }

PrintStatus QtTextPrinter::deliverBegin(std::string_view documentName)
{
    release();
    // Forgets the last document's file, so that aborting this one cannot delete a PDF already
    // finished.
    pdfPath_.clear();
    QPrinterInfo system = QPrinterInfo::printerInfo(chosenPrinter());
    // A name that matches no installed printer falls back to the default one; if there is none
    // either, the job becomes a PDF.
    if (system.isNull())
        system = QPrinterInfo::defaultPrinter();
    if (target_ == PrinterTarget::SystemDefault && !system.isNull()) {
        printer_ = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        pdfPath_ = freePdfPath(pdfFolder_, documentName);
        printer_->setOutputFileName(QString::fromStdString(pdfPath_.string()));
    }
    printer_->setDocName(QString::fromLatin1(documentName.data(), static_cast<qsizetype>(documentName.size())));
    // Puts the origin at the corner of the printable area, which the line positions and the page
    // measures both count from.
    printer_->setFullPage(false);

    font_ = fitPrinterFont(*printer_, Columns, MinimumLines);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        release();
        return PrintStatus::printerFailure("The printer could not start the document");
    }
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, printer_.get());
    const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();
    // The cast drops the fraction, so only whole lines count: room for 66.8 lines gives 66.
    linesPerPage_ = static_cast<int>(page.height() / lineHeight_);
    columnsPerLine_ = static_cast<int>(page.width() / metrics.horizontalAdvance(QLatin1Char('M')));
    lineOnPage_ = 0;
    return {};
}

PrintStatus QtTextPrinter::startPage()
{
    if (!printer_->newPage())
        return PrintStatus::printerFailure("The printer could not start a new page");
    lineOnPage_ = 0;
    return {};
}

PrintStatus QtTextPrinter::deliverLine(const std::string& line)
{
    if (!painter_)
        return PrintStatus::printerFailure("No document is open on the printer");
    // A page fuller than the page: the rest goes on a fresh one rather than off the edge.
    if (lineOnPage_ >= linesPerPage_) {
        if (auto status = startPage(); !status)
            return status;
    }
    // drawText takes the baseline, hence the ascent: with a line height of 100 and an ascent of
    // 80, the third line is drawn at 280.
    painter_->drawText(QPointF(0, lineOnPage_ * lineHeight_ + ascent_), printableLine(line));
    ++lineOnPage_;
    return {};
}

PrintStatus QtTextPrinter::deliverPageEnd()
{
    if (!painter_)
        return PrintStatus::printerFailure("No document is open on the printer");
    return startPage();
}

PrintStatus QtTextPrinter::deliverEnd()
{
    if (!painter_)
        return PrintStatus::printerFailure("No document is open on the printer");
    // The result must be taken before release() destroys the painter.
    const bool ended = painter_->end();
    release();
    if (!ended)
        return PrintStatus::printerFailure("The printer could not finish the document");
    return {};
}

void QtTextPrinter::deliverAbort()
{
    // The abort comes first, while the job is still active, because ending the painter would
    // otherwise complete the document.
    if (printer_)
        printer_->abort();
    if (painter_ && painter_->isActive())
        painter_->end();
    release();
    // A PDF of an abandoned job is not left behind.
    if (!pdfPath_.empty()) {
        // With an error code, remove() reports a failed deletion here instead of throwing.
        std::error_code ignored;
        std::filesystem::remove(pdfPath_, ignored);
        pdfPath_.clear();
    }
}

void QtTextPrinter::release()
{
    // The painter goes before the printer, since it must not outlive the device it paints on.
    painter_.reset();
    printer_.reset();
}

}  // namespace qv::ui

// The Qt printer backend, printing to PDF (the offscreen platform has no printer).
#include "ui/qt_text_printer.h"

#include "support/scratch_folder.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace qv::ui {
namespace {

// Reads in binary so that the bytes of a PDF arrive unchanged. A file that cannot be opened gives
// an empty string, which pageCount then counts as 0 pages.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int pageCount(const std::filesystem::path& pdf)
{
    const std::string text = fileText(pdf);
    // The last part of the pattern wants a character other than s, so "/Type /Page" counts but the
    // page tree's "/Type /Pages" does not.
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

// Stops at the first call that fails and hands its status back, so an ASSERT around it reports the
// real cause. The empty status at the end means success.
PrintStatus printLines(TextPrinter& printer, int count)
{
    for (int i = 1; i <= count; ++i) {
        if (auto status = printer.print("Line " + std::to_string(i)); !status)
            return status;
        if (auto status = printer.endLine(); !status)
            return status;
    }
    return {};
}

TEST(QtTextPrinter, SmallDocumentBecomesAPdfNamedAfterIt)
{
    test::ScratchFolder scratch;
    QtTextPrinter printer(scratch.path(), PrinterTarget::PdfFile);
    ASSERT_TRUE(printer.beginDocument("Customer List"));
    ASSERT_TRUE(printLines(printer, 3));
    ASSERT_TRUE(printer.newPage());
    ASSERT_TRUE(printLines(printer, 2));
    // A final new page adds no blank page.
    ASSERT_TRUE(printer.newPage());
    ASSERT_TRUE(printer.endDocument());

    const std::filesystem::path pdf = printer.pdfPath();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(pdf.parent_path(), scratch.path());
    // The time comes from the clock, so only its shape is checked: eight digits for the date, six
    // for the time.
    EXPECT_TRUE(std::regex_match(pdf.filename().string(), std::regex(R"(Customer List \d{8}-\d{6}\.pdf)")));
    EXPECT_EQ(fileText(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(pageCount(pdf), 2);
}

TEST(QtTextPrinter, EightyColumnsAndSixtyFourLinesFitLetterAndA4)
{
    for (QPageSize::PageSizeId size : {QPageSize::Letter, QPageSize::A4}) {
        SCOPED_TRACE(QPageSize::name(size).toStdString());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(size));
        const QFont font = fitPrinterFont(printer, 80, 64);
        // Measuring against the printer gives widths in its own pixels, the unit of the paint
        // rectangle below. Screen metrics could not be compared with it.
        const QFontMetricsF metrics(font, &printer);
        const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
        EXPECT_LE(metrics.horizontalAdvance(QString(80, QLatin1Char('M'))), page.width());
        EXPECT_LE(64 * metrics.lineSpacing(), page.height());
        // Not needlessly small: the wider limit is used to at least nine tenths.
        EXPECT_GT(std::max(80 * metrics.horizontalAdvance(QLatin1Char('M')) / page.width(),
                           64 * metrics.lineSpacing() / page.height()),
                  0.9);
    }
}

TEST(QtTextPrinter, PageHoldsEightyColumnsAndSixtyFourLines)
{
    test::ScratchFolder scratch;
    QtTextPrinter printer(scratch.path(), PrinterTarget::PdfFile);
    ASSERT_TRUE(printer.beginDocument("Sizes"));
    // Both sizes are asked for while a document is open, and the job is then dropped because
    // nothing was printed.
    EXPECT_GE(printer.columnsPerLine(), 80);
    EXPECT_GE(printer.linesPerPage(), 64);
    printer.abortDocument();
}

TEST(QtTextPrinter, ZeroBytesPrintAsBlanks)
{
    // The length is passed because a bare literal would end at its first zero byte and lose the C.
    // Each zero becomes one blank, so the columns after it keep their place.
    EXPECT_EQ(QtTextPrinter::printableLine(std::string("AB\0\0C", 5)), QStringLiteral("AB  C"));
    EXPECT_EQ(QtTextPrinter::printableLine("Caf\xE9"), QStringLiteral("Caf\u00E9"));
}

TEST(QtTextPrinter, AbortDiscardsTheJob)
{
    test::ScratchFolder scratch;
    QtTextPrinter printer(scratch.path(), PrinterTarget::PdfFile);
    ASSERT_TRUE(printer.beginDocument("Dropped"));
    ASSERT_TRUE(printLines(printer, 5));
    printer.abortDocument();
    // Five lines were already printed, so this also rules out a partly written PDF left in the
    // folder.
    EXPECT_TRUE(scratch.fileNames().empty());
}

TEST(QtTextPrinter, AnUnwritableTargetIsAPrinterFailure)
{
    // The folder does not exist, so no file can be opened, and the failure must show at
    // beginDocument, before a line is printed.
    QtTextPrinter printer("/nonexistent-folder/for/pdfs", PrinterTarget::PdfFile);
    const PrintStatus status = printer.beginDocument("Nowhere");
    EXPECT_FALSE(status);
    EXPECT_TRUE(status.isPrinterFailure());
}

TEST(QtTextPrinter, FileNameCarriesDocumentAndTime)
{
    // A fixed time makes the whole name predictable: 14:03:07 becomes 140307, with the leading
    // zeros kept.
    const QDateTime when(QDate(2026, 12, 19), QTime(14, 3, 7));
    EXPECT_EQ(QtTextPrinter::pdfFileName("Estimate List", when), "Estimate List 20261219-140307.pdf");
    // A slash would split the name into a folder and a file, so it is replaced by an underscore.
    EXPECT_EQ(QtTextPrinter::pdfFileName("A/B", when), "A_B 20261219-140307.pdf");
}

}  // namespace
}  // namespace qv::ui

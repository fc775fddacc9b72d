#include "printing/paged_report.h"

#include <utility>

namespace qv {

PrintLatch& PrintLatch::begin(std::string_view documentName)
{
    if (status_)
        status_ = printer_.beginDocument(documentName);
    return *this;
}

PrintLatch& PrintLatch::print(std::string_view text)
{
    if (status_)
        status_ = printer_.print(text);
    return *this;
}

PrintLatch& PrintLatch::tab(int column)
{
    if (status_)
        status_ = printer_.tab(column);
    return *this;
}

PrintLatch& PrintLatch::at(int column, std::string_view text) { return tab(column).print(text); }

PrintLatch& PrintLatch::nextZone()
{
    if (status_)
        status_ = printer_.nextZone();
    return *this;
}

PrintLatch& PrintLatch::endLine()
{
    if (status_)
        status_ = printer_.endLine();
    return *this;
}

PrintLatch& PrintLatch::rule() { return print(std::string(80, '-')).endLine(); }

PrintLatch& PrintLatch::newPage()
{
    if (status_)
        status_ = printer_.newPage();
    return *this;
}

PrintLatch& PrintLatch::endDocument()
{
    if (status_)
        status_ = printer_.endDocument();
    return *this;
}

void PrintLatch::keep(PrintStatus status)
{
    if (status_ && !status)
        status_ = std::move(status);
}

PagedReport::PagedReport(TextPrinter& printer, int breakAbove, PagePart header, PagePart foot)
    : PrintLatch(printer), breakAbove_(breakAbove), header_(std::move(header)), foot_(std::move(foot))
{
}

bool PagedReport::begin(std::string_view documentName)
{
    PrintLatch::begin(documentName);
    return !failed();
}

void PagedReport::startPage()
{
    ++pageNumber_;
    lineCount_ = 0;
    if (header_)
        header_(*this);
}

void PagedReport::breakPage()
{
    if (foot_)
        foot_(*this);
    newPage();
    startPage();
}

bool PagedReport::breakIfFull()
{
    if (!full())
        return false;
    breakPage();
    return true;
}

PrintStatus PagedReport::finish()
{
    if (foot_)
        foot_(*this);
    newPage();
    endDocument();
    if (failed())
        printer().abortDocument();
    return status();
}

std::string printerStoppedText(std::string_view document, const PrintStatus& status)
{
    std::string text = "The printer failed: the " + std::string(document) + " was stopped.";
    if (!status.detail.empty())
        text += " (" + status.detail + ")";
    return text;
}

}  // namespace qv

/*
 * Assembles lines from pieces and hands them finished to the backend's deliver functions. Printing
 * first starts a document if none is open, then sends a page end still owed, then touches the
 * line; the first failing step returns its status.
 */
#include "printing/text_printer.h"

namespace qv {

PrintStatus TextPrinter::beginDocument(std::string_view documentName)
{
    documentName_ = std::string(documentName);
    line_.clear();
    lineOpen_ = false;
    pageHasLines_ = false;
    pageEndPending_ = false;
    // Set before deliverBegin, so abortDocument still reaches the backend when the start fails.
    inDocument_ = true;
    return deliverBegin(documentName_);
}

PrintStatus TextPrinter::ensureStarted()
{
    if (!inDocument_)
        return beginDocument(documentName_);
    return {};
}

// A new page is sent only when something follows it, so a document ending on a new page has no blank last page.
PrintStatus TextPrinter::flushPendingPage()
{
    if (!pageEndPending_)
        return {};
    pageEndPending_ = false;
    pageHasLines_ = false;
    return deliverPageEnd();
}

PrintStatus TextPrinter::print(std::string_view text)
{
    if (auto status = ensureStarted(); !status)
        return status;
    if (auto status = flushPendingPage(); !status)
        return status;
    line_.append(text);
    // Kept apart from the text: print("") also opens a line, which endDocument then delivers as
    // blank.
    lineOpen_ = true;
    return {};
}

PrintStatus TextPrinter::tab(int column)
{
    if (column < 1)
        column = 1;
    // From column 20, tab(10) ends the line and adds 9 blanks to the next.
    if (this->column() > column) {
        if (auto status = endLine(); !status)
            return status;
    }
    return print(std::string(static_cast<std::size_t>(column - this->column()), ' '));
}

PrintStatus TextPrinter::nextZone()
{
    constexpr int LastZoneStart = 71;
    // Columns 1 to 14 lead to 15, column 15 to 29, and column 71 to 85, which ends the line.
    int next = ((column() - 1) / ZoneWidth + 1) * ZoneWidth + 1;
    if (next > LastZoneStart)
        return endLine();
    return tab(next);
}

PrintStatus TextPrinter::endLine()
{
    if (auto status = ensureStarted(); !status)
        return status;
    if (auto status = flushPendingPage(); !status)
        return status;
    std::string finished;
    finished.swap(line_);
    lineOpen_ = false;
    pageHasLines_ = true;
    return deliverLine(finished);
}

PrintStatus TextPrinter::newPage()
{
    if (auto status = ensureStarted(); !status)
        return status;
    if (lineOpen_) {
        if (auto status = endLine(); !status)
            return status;
    }
    // A second newPage in a row sends the first page end here and so yields a blank page.
    if (auto status = flushPendingPage(); !status)
        return status;
    pageEndPending_ = true;
    return {};
}

PrintStatus TextPrinter::endDocument()
{
    if (!inDocument_)
        return {};
    if (lineOpen_) {
        if (auto status = endLine(); !status)
            return status;
    }
    pageEndPending_ = false;
    inDocument_ = false;
    return deliverEnd();
}

void TextPrinter::abortDocument()
{
    line_.clear();
    lineOpen_ = false;
    pageEndPending_ = false;
    if (inDocument_)
        deliverAbort();
    inDocument_ = false;
}

}  // namespace qv

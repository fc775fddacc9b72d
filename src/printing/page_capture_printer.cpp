#include "printing/page_capture_printer.h"

namespace qv {

std::string PageCapturePrinter::text() const
{
    std::string all;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (p > 0)
            all += "\f\n";
        for (const auto& line : pages_[p])
            all += line + "\n";
    }
    return all;
}

PrintStatus PageCapturePrinter::deliverLine(const std::string& line)
{
    ++linesDelivered_;
    if (failOnLine_ && linesDelivered_ >= *failOnLine_)
        return PrintStatus::printerFailure("injected printer failure");
    std::string shown = line;
    for (auto& c : shown) {
        if (c == '\0')
            c = ' ';
    }
    shown.erase(shown.find_last_not_of(' ') + 1);
    if (pages_.empty())
        pages_.emplace_back();
    pages_.back().push_back(std::move(shown));
    return {};
}

PrintStatus PageCapturePrinter::deliverPageEnd()
{
    if (pages_.empty())
        pages_.emplace_back();
    pages_.emplace_back();
    return {};
}

PrintStatus PageCapturePrinter::deliverBegin(std::string_view)
{
    pages_.clear();
    linesDelivered_ = 0;
    aborted_ = false;
    return {};
}

PrintStatus PageCapturePrinter::deliverEnd()
{
    ++documentsEnded_;
    return {};
}

void PageCapturePrinter::deliverAbort()
{
    aborted_ = true;
    pages_.clear();
}

}  // namespace qv

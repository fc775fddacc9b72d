// A text printer that keeps the pages in memory, for tests and the headless runner.
// Zero bytes are kept as blanks and trailing blanks are removed, as a reader sees the page.
#pragma once

#include "printing/text_printer.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

class PageCapturePrinter : public TextPrinter {
public:
    using Page = std::vector<std::string>;

    // Pages of the current or last document.
    const std::vector<Page>& pages() const { return pages_; }
    int documentsEnded() const { return documentsEnded_; }
    bool aborted() const { return aborted_; }
    // All pages as one text, pages separated by a form feed line.
    std::string text() const;

    // Makes the printer fail on the n-th delivered line (1-based) of the current document.
    void failOnLine(int lineNumber) { failOnLine_ = lineNumber; }

protected:
    PrintStatus deliverLine(const std::string& line) override;
    PrintStatus deliverPageEnd() override;
    PrintStatus deliverBegin(std::string_view documentName) override;
    PrintStatus deliverEnd() override;
    void deliverAbort() override;

private:
    std::vector<Page> pages_;
    int documentsEnded_ = 0;
    int linesDelivered_ = 0;
    bool aborted_ = false;
    std::optional<int> failOnLine_;
};

}  // namespace qv

// The printed documents of a test: a printer factory whose every job is kept as a page
// capture (so a test sees each copy apart), the lines of a capture, and the golden files of
// the printed lists under tests/printing/golden/.
#pragma once

#include "printing/page_capture_printer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// Every captured line; a page end shows as the line "<FF>".
std::vector<std::string> captureLines(const PageCapturePrinter& printer);

class CapturedJobs {
public:
    // A fresh printer a call, its pages kept here after the caller has dropped it.
    std::function<std::unique_ptr<TextPrinter>()> factory();
    // Makes job n (1-based, in the order asked for) fail on its line-th line.
    void failJobOnLine(int job, int line) { failures_[job] = line; }

    int asked() const { return static_cast<int>(jobs_.size()); }
    const PageCapturePrinter& job(int n) const { return *jobs_.at(static_cast<std::size_t>(n - 1)); }
    std::vector<std::string> lines(int n) const { return captureLines(job(n)); }

private:
    std::vector<std::unique_ptr<PageCapturePrinter>> jobs_;
    std::map<int, int> failures_;
};

// Lines of a golden file under tests/printing/golden/.
std::vector<std::string> printingGoldenLines(const std::string& name);

}  // namespace qv::test

/*
 * Keeps a capture for each printing job and reads captures and golden files back as plain lines
 * that a test can compare. Each call of the factory stores a new capture in jobs_, arms its
 * failure if one was set, and returns a printer that passes finished lines on to it. That printer
 * holds a reference and the factory holds this, so the CapturedJobs object must outlive both.
 */
#include "support/print_jobs.h"

#include <filesystem>
#include <fstream>

namespace qv::test {

namespace {

// Hands the finished lines on to a kept capture, so the capture outlives the job's printer.
class JobPrinter : public TextPrinter {
public:
    explicit JobPrinter(PageCapturePrinter& kept) : kept_(kept) {}

protected:
    PrintStatus deliverLine(const std::string& line) override
    {
        // A refused print is returned before endLine, so the capture is not told to end that line.
        if (PrintStatus status = kept_.print(line); !status)
            return status;
        return kept_.endLine();
    }
    PrintStatus deliverPageEnd() override { return kept_.newPage(); }
    PrintStatus deliverBegin(std::string_view documentName) override { return kept_.beginDocument(documentName); }
    PrintStatus deliverEnd() override { return kept_.endDocument(); }
    void deliverAbort() override { kept_.abortDocument(); }

private:
    PageCapturePrinter& kept_;
};

}  // namespace

std::vector<std::string> captureLines(const PageCapturePrinter& printer)
{
    std::vector<std::string> all;
    const auto& pages = printer.pages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The mark goes in front of each page but the first: pages holding A and B give A, <FF>,
        // B.
        if (p > 0)
            all.push_back("<FF>");
        all.insert(all.end(), pages[p].begin(), pages[p].end());
    }
    return all;
}

std::function<std::unique_ptr<TextPrinter>()> CapturedJobs::factory()
{
    return [this]() -> std::unique_ptr<TextPrinter> {
        jobs_.push_back(std::make_unique<PageCapturePrinter>());
        // The push above already counts in asked(), so the first job looks up key 1. Looking up
        // before the push would move each failure one job later.
        if (auto failure = failures_.find(asked()); failure != failures_.end())
            jobs_.back()->failOnLine(failure->second);
        return std::make_unique<JobPrinter>(*jobs_.back());
    };
}

std::vector<std::string> printingGoldenLines(const std::string& name)
{
    // Two parents up from tests/support is tests, taken from this source's own path as compiled.
    const auto folder = std::filesystem::path(__FILE__).parent_path().parent_path() / "printing" / "golden";
    std::ifstream file(folder / name);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
        lines.push_back(line);
    return lines;
}

}  // namespace qv::test

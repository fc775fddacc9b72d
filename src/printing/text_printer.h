// The one door to the printer: lines of 80-column text built from items, columns and zones.
// It keeps the print position; a backend only receives finished lines and page ends.
#pragma once

#include <string>
#include <string_view>

namespace qv {

enum class PrintError { None, PrinterFailure, Other };

struct [[nodiscard]] PrintStatus {
    PrintError error = PrintError::None;
    std::string detail;

    static PrintStatus printerFailure(std::string detail) { return {PrintError::PrinterFailure, std::move(detail)}; }
    explicit operator bool() const { return error == PrintError::None; }
    bool isPrinterFailure() const { return error == PrintError::PrinterFailure; }
};

class TextPrinter {
public:
    static constexpr int ZoneWidth = 14;

    virtual ~TextPrinter() = default;

    // Starts a document; name is the job's title (and the PDF's name where there is no printer).
    PrintStatus beginDocument(std::string_view documentName);
    // Text at the current position; the position moves right behind it.
    PrintStatus print(std::string_view text);
    // Column n (1-based) of this line, or of the next line when the position is already past n.
    PrintStatus tab(int column);
    // The next start of a 14-column zone (1, 15, 29, 43, 57, 71); past the last, the next line.
    PrintStatus nextZone();
    PrintStatus endLine();
    PrintStatus newPage();
    PrintStatus endDocument();
    // Drops the job: nothing more of it is printed.
    void abortDocument();

    // The column at which the next item starts.
    int column() const { return static_cast<int>(line_.size()) + 1; }
    bool inDocument() const { return inDocument_; }

protected:
    // A finished line, its bytes as printed (zero bytes included).
    virtual PrintStatus deliverLine(const std::string& line) = 0;
    // The page ends; the next line starts a new page. Never sent for an empty page at the end.
    virtual PrintStatus deliverPageEnd() = 0;
    virtual PrintStatus deliverBegin(std::string_view documentName) = 0;
    virtual PrintStatus deliverEnd() = 0;
    virtual void deliverAbort() = 0;

private:
    PrintStatus ensureStarted();
    PrintStatus flushPendingPage();

    std::string line_;
    bool lineOpen_ = false;
    bool pageHasLines_ = false;
    bool pageEndPending_ = false;
    bool inDocument_ = false;
    std::string documentName_ = "Quorvant";
};

}  // namespace qv

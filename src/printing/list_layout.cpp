#include "printing/list_layout.h"

#include "records/byte_codec.h"

#include <algorithm>
#include <cstdio>

namespace qv {

int CentredColumn(std::string_view text)
{
    const int length = static_cast<int>(trimBlanks(text).size());
    return std::max(1, (ListPageWidth - length) / 2);
}

std::vector<std::string> BreakAtCommas(std::string_view text, int width)
{
    std::vector<std::string> pieces;
    const auto limit = static_cast<std::size_t>(std::max(width, 1));
    while (text.size() > limit) {
        // The last ", " whose comma still fits.
        std::size_t cut = std::string_view::npos;
        for (std::size_t at = text.find(", "); at != std::string_view::npos && at + 1 <= limit; at = text.find(", ", at + 1))
            cut = at;
        if (cut == std::string_view::npos) {
            pieces.emplace_back(text.substr(0, limit));
            text.remove_prefix(limit);
            continue;
        }
        pieces.emplace_back(text.substr(0, cut + 1));
        text.remove_prefix(cut + 2);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string TwoDigitPage(int page)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", page);
    return text;
}

}  // namespace qv

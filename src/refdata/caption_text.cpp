#include "refdata/caption_text.h"

namespace qv {

std::string captionShownText(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;  // "&&" keeps the second, "&x" keeps x
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace qv

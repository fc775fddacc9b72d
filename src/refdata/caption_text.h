// What a caption with access-key marks shows on screen: "&&" shows one "&", a single "&"
// marks the next character as the access key and is not shown.
// Used where a label's text is set at run time; the control table handles design captions.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// "Exterior && Trim" shows "Exterior & Trim"; "Materia&l" shows "Material".
std::string captionShownText(std::string_view caption);

}  // namespace qv

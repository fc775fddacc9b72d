// The key rules of the customer form's twelve boxes, as one function of field, text and
// typed character, so the form applies them to keys and pastes alike. No widget here.
#pragma once

#include "base/key_filter.h"

#include <string_view>

namespace qv {

// Box 0 the number, 6 the zip, 8 and 9 telephone and fax; every other box raises a to z.
// Enter as Tab belongs to the form; 0, Backspace (8) and 127 always pass.
KeyVerdict customerBoxKey(int field, std::string_view text, char typed);
KeyRule customerBoxRule(int field);

}  // namespace qv

// Numbers written to the texts that the reference-data editors hold (they are read back with
// leadingNumber). Only the few formats those editors use; no locale, no thousands separators.
#pragma once

#include "base/text_rules.h"

#include <string>

namespace qv {

// "######0.00": at least one digit before the point, exactly two after, no separators.
std::string formatPrice(double value);

}  // namespace qv

// Placeholder until the section is built: prints nothing.
#include "matlist/sections.h"

namespace qv {

void PrintFlooring(ReportContext&) {}

}  // namespace qv

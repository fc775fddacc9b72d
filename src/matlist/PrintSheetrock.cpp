// Placeholder until the section is built: prints nothing.
#include "matlist/sections.h"

namespace qv {

void PrintSheetrock(ReportContext&) {}

}  // namespace qv

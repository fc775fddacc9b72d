/*
 * Closes the estimate files first, then the customer files.
 */
#include "shell/program.h"

namespace qv {

void closeRecordFiles(Program& program)
{
    CloseEstimateFiles(program.estimates);
    CloseCustomerFiles(program.customers);
}

}  // namespace qv

#include "shell/program.h"

namespace qv {

Program& theProgram()
{
    static Program program;
    return program;
}

}  // namespace qv

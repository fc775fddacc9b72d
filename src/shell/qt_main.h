// Main: the start-up steps around the modal start form and main menu.
#pragma once

namespace qv {

int runProgram(int argc, char** argv);

}  // namespace qv

// Main: the start-up steps around the modal start form, the company record and the main menu.
#pragma once

#include "records/record_file.h"

#include <functional>
#include <memory>

namespace qv {

struct Program;

// The program's entry point: a QApplication and Main in the current directory.
int runProgram(int argc, char** argv);

// The last step of Main: the modal main menu, inside which all further work runs.
using MainMenuStep = std::function<void(Program& program)>;
void showMainMenu(Program& program);

// Main's steps on program with folder as the working folder (a QApplication must exist).
// Returns the process's exit code: 0 after the main menu, 1 when the record files of the
// folder could not be opened or created (the user has been told).
int Main(Program& program, std::unique_ptr<DataFolder> folder, const MainMenuStep& mainMenu = showMainMenu);

}  // namespace qv

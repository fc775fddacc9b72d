// The program's entry point: Main runs the start form, the company record and the main menu.
#include "shell/qt_main.h"

int main(int argc, char** argv) { return qv::runProgram(argc, argv); }

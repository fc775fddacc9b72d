#include "shell/qt_main.h"

#include <QApplication>

namespace qv {

int runProgram(int argc, char** argv)
{
    QApplication application(argc, argv);
    return 0;
}

}  // namespace qv

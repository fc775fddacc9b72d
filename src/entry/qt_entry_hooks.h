// The seams the estimate entry leaves to the forms built beside it: the preliminary
// measurements, the roof takeoff and the two prints. Each is called at its place in the
// flow with the program's state; an empty one does nothing.
#pragma once

#include <functional>

class QWidget;

namespace qv {

struct FormServices;
struct Program;

struct EntryHooks {
    // OK's step 7.3 for a new estimate: Frmnewest, modal, writing into Program::specScreens
    // and CurrentEstimate; its Cancel sets Program::shell.SkipEstimateSave to -1.
    std::function<void(Program& program)> preliminaryMeasurements;
    // The screens' roof button and box 47's double click: frmROOF, modal, over the loaded
    // screens and CurrentEstimate.
    std::function<void(Program& program)> roofTakeoff;
    // The print picker's OK ("&PRINT"): the estimate on show, the picker (checklist) given.
    std::function<void(Program& program, QWidget& checklist)> printShownEstimate;
    // The screens' Print once every screen is complete and every box storable: the screens
    // given (they shrink while printing).
    std::function<void(Program& program, QWidget& screens)> printScreens;
};

// The program's own hooks, as the forms behind them are built; their forms take services.
EntryHooks entryHooks(const FormServices& services);

}  // namespace qv

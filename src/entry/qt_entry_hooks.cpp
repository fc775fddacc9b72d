/*
 * Builds the estimate entry's hooks that open the preliminary measurements and the roof takeoff as
 * modal forms over the program's current estimate and screens.
 */
#include "entry/qt_entry_hooks.h"

#include "entry/Frmnewest.h"
#include "entry/frmROOF.h"
#include "shell/program.h"

#include <QApplication>

namespace qv {

EntryHooks entryHooks(const FormServices& services)
{
    EntryHooks hooks;
    // The services are captured by copy, so the hook does not depend on the caller's object after
    // this returns.
    hooks.preliminaryMeasurements = [services](Program& program) {
        Frmnewest form(program.estimates.CurrentEstimate, program.specScreens, program.shell.SkipEstimateSave, services,
                       QApplication::activeWindow());
        form.showModal();
    };
    hooks.roofTakeoff = [services](Program& program) {
        frmROOF form(program.estimates.CurrentEstimate, program.specScreens, services, QApplication::activeWindow());
        form.showModal();
    };
    // The prints plug in here.
    return hooks;
}

}  // namespace qv

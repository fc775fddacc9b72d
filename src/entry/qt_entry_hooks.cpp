#include "entry/qt_entry_hooks.h"

namespace qv {

EntryHooks entryHooks()
{
    // The preliminary measurements, the roof takeoff and the prints plug in here.
    return {};
}

}  // namespace qv

// The few specification-screen controls that the preliminary measurements and the roof
// takeoff write, as one small door: each write goes through the screens' program path, so
// it raises the screens' own Change and Click handlers. It holds no screen state itself.
#pragma once

#include <string>

namespace qv {

class ScreenEntries {
public:
    virtual ~ScreenEntries() = default;
    // combo1(list).ListIndex; -1 selects nothing.
    virtual void selectListEntry(int list, int index) = 0;
    virtual std::string boxText(int box) const = 0;
    // TxtDisp(box).Text, written whole (no typing limit applies to the program's texts).
    virtual void setBoxText(int box, const std::string& text) = 0;
    virtual void setBoxTag(int box, const std::string& tag) = 0;
    // The screens' change marker, the Tag of Label1.
    virtual void setChangeMarker(const std::string& marker) = 0;
};

}  // namespace qv

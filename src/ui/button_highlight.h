// The frame label behind each command button, coloured by the button's state:
// the focus colour while it has the focus, the pressed colour while the mouse is down,
// the idle colour otherwise; moving the mouse over the button gives it the focus.
// It places no frame by itself beyond placeFrameAround; each form names its pairs.
#pragma once

#include "base/program_settings.h"

#include <optional>

class QAbstractButton;
class QLabel;

namespace qv::ui {

struct HighlightColours {
    Colour focus = 0xE0FFFF;             // light yellow
    Colour idle = 0x40;                  // dark red
    std::optional<Colour> pressed = 0xFFFF; // yellow; none on the message form
};

// The default colours serve the main menu, the checklist, the customer form, the
// preliminary measurements, the specification screens, the material-defaults and
// price-list editors and the print dialog.
inline constexpr HighlightColours MenuHighlight{};
// The message form's frames: dark blue when idle, no pressed colour.
inline constexpr HighlightColours MessageFormHighlight{0xE0FFFF, 0x400000, std::nullopt};
// The roof takeoff's frames are black when idle.
inline constexpr HighlightColours RoofTakeoffHighlight{0xE0FFFF, 0x0, 0xFFFF};

// Every framed button takes the focus when the mouse moves over it, except where a form
// says otherwise (the roof takeoff's Add).
enum class MouseOverButton { TakesFocus, LeavesFocus };

// Colours frame by button's focus and mouse button, starting idle, and keeps it behind
// the button. The frame keeps its own place (about 30 twips outside the button). Two
// buttons may share one frame (the customer form's Delete and Add New).
void highlightButton(QAbstractButton* button, QLabel* frame, const HighlightColours& colours,
                     MouseOverButton mouseOver = MouseOverButton::TakesFocus);

// Places frame 30 twips outside button on every side (60 twips wider and higher).
void placeFrameAround(QLabel* frame, const QAbstractButton* button);

}  // namespace qv::ui

// A control's KeyPress, KeyDown, KeyUp and DblClick handlers, with the codes the forms'
// handlers test: KeyPress gets the typed character (8 Backspace, 13 Enter, 27 Esc, 127
// Ctrl+Backspace, letters as typed), KeyDown and KeyUp a key code (65 to 90 the letters,
// 45 Insert, 112 to 123 F1 to F12) and shift bits (1 Shift, 2 Ctrl, 4 Alt).
// Forms attach handlers here instead of overriding Qt's key events; on one control KeyDown
// runs before KeyPress, whatever order they were attached in.
#pragma once

#include <Qt>

#include <functional>

class QKeyEvent;
class QWidget;

namespace qv::ui {

inline constexpr int ShiftBit = 1;
inline constexpr int CtrlBit = 2;
inline constexpr int AltBit = 4;

inline constexpr int KeyCodeInsert = 45;
inline constexpr int KeyCodeF1 = 112;
inline constexpr int KeyCodeF2 = 113;

// Returns true to swallow the character (the control never sees it).
using KeyPressHandler = std::function<bool(int character)>;
// May change the character: 0 swallows it, another code types that one in its place
// ('a' to 'A' raises a letter). Runs with the handlers above in the order attached, each
// seeing the character the one before left; none runs once it is 0.
using KeyPressChanger = std::function<void(int& character)>;
using KeyCodeHandler = std::function<void(int keyCode, int shift)>;

// Keys that type nothing (arrows, F keys, Alt with a letter, which is an access key)
// raise no KeyPress.
void onKeyPress(QWidget* control, KeyPressHandler handler);
void onKeyPressChanging(QWidget* control, KeyPressChanger handler);
// The key is never swallowed: the control and the form still act on it.
void onKeyDown(QWidget* control, KeyCodeHandler handler);
void onKeyUp(QWidget* control, KeyCodeHandler handler);
void onDoubleClick(QWidget* control, std::function<void()> handler);
// A form's or picture box's DblClick: handler runs on a double click on widget's own
// background; a double click on one of its controls (a label too) is that control's.
void onBackgroundDoubleClick(QWidget* widget, std::function<void()> handler);

// 0 where the key types no character.
int typedCharacter(const QKeyEvent* event);
// 0 for keys the forms never test.
int keyCodeOf(const QKeyEvent* event);
int shiftBitsOf(Qt::KeyboardModifiers modifiers);

}  // namespace qv::ui

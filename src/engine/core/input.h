// Raw input as a backend reports it: the mouse (or a test) acts as the finger.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

enum class InputKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TextInput, Quit };

// Positions are screen pixels of the logical screen (origin lower left, y up).
struct InputEvent {
    InputKind kind = InputKind::PointerMove;
    Vec2 position{};
    int pointerId = 0;
    int key = 0;  // one of the Key values below, or a printable character code
    std::string text;

    static InputEvent Down(Vec2 p, int id = 0) { return {InputKind::PointerDown, p, id, 0, {}}; }
    static InputEvent Move(Vec2 p, int id = 0) { return {InputKind::PointerMove, p, id, 0, {}}; }
    static InputEvent Up(Vec2 p, int id = 0) { return {InputKind::PointerUp, p, id, 0, {}}; }
    static InputEvent Key(int k, bool down = true) {
        return {down ? InputKind::KeyDown : InputKind::KeyUp, {}, 0, k, {}};
    }
    static InputEvent Text(std::string t) { return {InputKind::TextInput, {}, 0, 0, std::move(t)}; }
};

namespace Key {
inline constexpr int Escape = 27;
inline constexpr int Backspace = 8;
inline constexpr int Return = 13;
inline constexpr int Space = 32;
inline constexpr int Left = 1001;
inline constexpr int Right = 1002;
inline constexpr int Up = 1003;
inline constexpr int Down = 1004;
inline constexpr int F1 = 1101;
// The paste shortcut (Ctrl+V, Shift+Insert): a focused text field inserts the clipboard's text.
inline constexpr int Paste = 1201;
}  // namespace Key

}  // namespace engine

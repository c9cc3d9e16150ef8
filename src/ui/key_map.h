// The keyboard turns: which key turns which layer, as one table, and how a key press finds its key.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <string_view>

class QKeyEvent;

namespace vx {

// A place on the keyboard, named after the key that a US keyboard has there. Where the
// platform tells the physical key (X11, Wayland, Windows, macOS), a key press is read by its
// place, so a French (AZERTY) or Dvorak keyboard turns with the keys at the same places.
enum class KeyPlace : std::uint8_t {
    None,
    D1, D2, D3, D4, D5, D6, D7, D8, D9, D0,
    Q, W, E, R, T, Y, U, I, O, P,
    A, S, D, F, G, H, J, K, L, Semicolon,
    Z, X, C, V, B, N, M, Comma, Period, Slash,
};

// One key of the map: a place, with Shift or without, and the turn token it runs.
struct KeyTurn {
    KeyPlace key;
    bool shift;
    std::string_view token;
};

// The map. The twelve outer turns sit where the common web simulators and timers put them
// (I/K R, J/F U, H/G F, D/E L, S/L D, W/O B); Shift with the same key turns the second layer
// from that face (Shift+I is r+). Double layers, the middle pairs and the rotations X, Y, Z
// (which turn like U, F and R) take the nearby keys those programs give to wide turns, slices
// and rotations; what they lack is on the digits, each pair mirrored (4/7, 3/8, 2/9, 1/0).
inline constexpr std::array<KeyTurn, 52> kKeyTurns{{
    // outer layers
    {KeyPlace::I, false, "R+"}, {KeyPlace::K, false, "R-"},
    {KeyPlace::J, false, "U+"}, {KeyPlace::F, false, "U-"},
    {KeyPlace::H, false, "F+"}, {KeyPlace::G, false, "F-"},
    {KeyPlace::D, false, "L+"}, {KeyPlace::E, false, "L-"},
    {KeyPlace::S, false, "D+"}, {KeyPlace::L, false, "D-"},
    {KeyPlace::W, false, "B+"}, {KeyPlace::O, false, "B-"},
    // second layers: Shift and the key of the face
    {KeyPlace::I, true, "r+"}, {KeyPlace::K, true, "r-"},
    {KeyPlace::J, true, "u+"}, {KeyPlace::F, true, "u-"},
    {KeyPlace::H, true, "f+"}, {KeyPlace::G, true, "f-"},
    {KeyPlace::D, true, "l+"}, {KeyPlace::E, true, "l-"},
    {KeyPlace::S, true, "d+"}, {KeyPlace::L, true, "d-"},
    {KeyPlace::W, true, "b+"}, {KeyPlace::O, true, "b-"},
    // double layers
    {KeyPlace::U, false, "Rw+"}, {KeyPlace::M, false, "Rw-"},
    {KeyPlace::V, false, "Lw+"}, {KeyPlace::R, false, "Lw-"},
    {KeyPlace::Comma, false, "Uw+"}, {KeyPlace::C, false, "Uw-"},
    {KeyPlace::Z, false, "Dw+"}, {KeyPlace::Slash, false, "Dw-"},
    {KeyPlace::D8, false, "Fw+"}, {KeyPlace::D3, false, "Fw-"},
    {KeyPlace::D2, false, "Bw+"}, {KeyPlace::D9, false, "Bw-"},
    // middle pairs
    {KeyPlace::X, false, "rw+"}, {KeyPlace::Period, false, "rw+"},
    {KeyPlace::D5, false, "rw-"}, {KeyPlace::D6, false, "rw-"},
    {KeyPlace::D7, false, "uw+"}, {KeyPlace::D4, false, "uw-"},
    {KeyPlace::D0, false, "fw+"}, {KeyPlace::D1, false, "fw-"},
    // whole cube: X like U, Y like F, Z like R
    {KeyPlace::Semicolon, false, "X+"}, {KeyPlace::A, false, "X-"},
    {KeyPlace::P, false, "Y+"}, {KeyPlace::Q, false, "Y-"},
    {KeyPlace::T, false, "Z+"}, {KeyPlace::Y, false, "Z+"},
    {KeyPlace::B, false, "Z-"}, {KeyPlace::N, false, "Z-"},
}};

// The token of a key, or empty when the key turns nothing.
std::string_view TokenOfKey(KeyPlace key, bool shift);

// The place of a pressed key. `platform` is the application's platform name ("xcb",
// "wayland", "windows", "cocoa"); on those the physical key decides (the native scan code,
// on macOS the virtual key code) and a key outside the map's places is None. Elsewhere (the
// offscreen platform, synthetic events) the key's own letter or character decides.
KeyPlace KeyPlaceOf(const QKeyEvent& e, QStringView platform);

// What a key is called on a US keyboard: "I", ";", "5".
QString KeyName(KeyPlace key);

// The map as text, one line per layer ("  R     R       [I]             [K]": the program's name, the
// name in standard notation, the keys), in the order of the notation: outer layers, second layers,
// double layers, middle pairs, rotations. The help
// text carries the same lines, and the window キー操作 shows them.
QString KeyMapText();

}  // namespace vx

#include "ui/key_map.h"

#include <QKeyEvent>

#include "notation/printer.h"
#include "ui/qt_text.h"

namespace vx {

namespace {

// Every place of the map: its name on a US keyboard, the PC scan code of the key there
// (set 1, as Windows reports it; X11 and Wayland report it plus 8), the macOS virtual key
// code, and the Qt key its US character gives where no position is known.
struct PlaceCodes {
    KeyPlace place;
    const char* name;
    std::uint32_t scan;
    std::uint32_t mac;
    int qtKey;
};

constexpr PlaceCodes kPlaces[] = {
    {KeyPlace::D1, "1", 0x02, 0x12, Qt::Key_1},
    {KeyPlace::D2, "2", 0x03, 0x13, Qt::Key_2},
    {KeyPlace::D3, "3", 0x04, 0x14, Qt::Key_3},
    {KeyPlace::D4, "4", 0x05, 0x15, Qt::Key_4},
    {KeyPlace::D5, "5", 0x06, 0x17, Qt::Key_5},
    {KeyPlace::D6, "6", 0x07, 0x16, Qt::Key_6},
    {KeyPlace::D7, "7", 0x08, 0x1A, Qt::Key_7},
    {KeyPlace::D8, "8", 0x09, 0x1C, Qt::Key_8},
    {KeyPlace::D9, "9", 0x0A, 0x19, Qt::Key_9},
    {KeyPlace::D0, "0", 0x0B, 0x1D, Qt::Key_0},
    {KeyPlace::Q, "Q", 0x10, 0x0C, Qt::Key_Q},
    {KeyPlace::W, "W", 0x11, 0x0D, Qt::Key_W},
    {KeyPlace::E, "E", 0x12, 0x0E, Qt::Key_E},
    {KeyPlace::R, "R", 0x13, 0x0F, Qt::Key_R},
    {KeyPlace::T, "T", 0x14, 0x11, Qt::Key_T},
    {KeyPlace::Y, "Y", 0x15, 0x10, Qt::Key_Y},
    {KeyPlace::U, "U", 0x16, 0x20, Qt::Key_U},
    {KeyPlace::I, "I", 0x17, 0x22, Qt::Key_I},
    {KeyPlace::O, "O", 0x18, 0x1F, Qt::Key_O},
    {KeyPlace::P, "P", 0x19, 0x23, Qt::Key_P},
    {KeyPlace::A, "A", 0x1E, 0x00, Qt::Key_A},
    {KeyPlace::S, "S", 0x1F, 0x01, Qt::Key_S},
    {KeyPlace::D, "D", 0x20, 0x02, Qt::Key_D},
    {KeyPlace::F, "F", 0x21, 0x03, Qt::Key_F},
    {KeyPlace::G, "G", 0x22, 0x05, Qt::Key_G},
    {KeyPlace::H, "H", 0x23, 0x04, Qt::Key_H},
    {KeyPlace::J, "J", 0x24, 0x26, Qt::Key_J},
    {KeyPlace::K, "K", 0x25, 0x28, Qt::Key_K},
    {KeyPlace::L, "L", 0x26, 0x25, Qt::Key_L},
    {KeyPlace::Semicolon, ";", 0x27, 0x29, Qt::Key_Semicolon},
    {KeyPlace::Z, "Z", 0x2C, 0x06, Qt::Key_Z},
    {KeyPlace::X, "X", 0x2D, 0x07, Qt::Key_X},
    {KeyPlace::C, "C", 0x2E, 0x08, Qt::Key_C},
    {KeyPlace::V, "V", 0x2F, 0x09, Qt::Key_V},
    {KeyPlace::B, "B", 0x30, 0x0B, Qt::Key_B},
    {KeyPlace::N, "N", 0x31, 0x2D, Qt::Key_N},
    {KeyPlace::M, "M", 0x32, 0x2E, Qt::Key_M},
    {KeyPlace::Comma, ",", 0x33, 0x2B, Qt::Key_Comma},
    {KeyPlace::Period, ".", 0x34, 0x2F, Qt::Key_Period},
    {KeyPlace::Slash, "/", 0x35, 0x2C, Qt::Key_Slash},
};

// X11 and Wayland key codes are the PC scan codes moved up by 8.
constexpr std::uint32_t kXkbOffset = 8;

template <class Pred>
KeyPlace FindPlace(Pred pred) {
    for (const PlaceCodes& p : kPlaces)
        if (pred(p)) return p.place;
    return KeyPlace::None;
}

// The layers in the order of the notation, each line listing its "+" keys, then its "-" keys.
constexpr std::string_view kLayerOrder[] = {"U",  "D",  "F",  "B",  "R",  "L",  "u",  "d",  "f",  "b",  "r", "l",
                                            "Uw", "Dw", "Fw", "Bw", "Rw", "Lw", "uw", "rw", "fw", "X",  "Y", "Z"};

QString KeysOf(std::string_view token) {
    QString keys;
    for (const KeyTurn& k : kKeyTurns) {
        if (k.token != token) continue;
        if (!keys.isEmpty()) keys += ' ';
        keys += (k.shift ? QStringLiteral("[Shift]+[") : QStringLiteral("[")) + KeyName(k.key) + ']';
    }
    return keys;
}

}  // namespace

std::string_view TokenOfKey(KeyPlace key, bool shift) {
    for (const KeyTurn& k : kKeyTurns)
        if (k.key == key && k.shift == shift) return k.token;
    return {};
}

KeyPlace KeyPlaceOf(const QKeyEvent& e, QStringView platform) {
    const std::uint32_t scan = e.nativeScanCode();
    if (platform == u"xcb" || platform.startsWith(u"wayland")) {
        if (scan >= kXkbOffset) return FindPlace([&](const PlaceCodes& p) { return p.scan == scan - kXkbOffset; });
    } else if (platform == u"windows") {
        if (scan != 0) return FindPlace([&](const PlaceCodes& p) { return p.scan == scan; });
    } else if (platform == u"cocoa") {
        // The virtual key code of the letter A is 0, so only a real key press is read by it.
        if (e.spontaneous()) return FindPlace([&](const PlaceCodes& p) { return p.mac == e.nativeVirtualKey(); });
    }
    return FindPlace([&](const PlaceCodes& p) { return p.qtKey == e.key(); });
}

QString KeyName(KeyPlace key) {
    for (const PlaceCodes& p : kPlaces)
        if (p.place == key) return QString::fromLatin1(p.name);
    return {};
}

QString KeyMapText() {
    QString text;
    for (std::string_view layer : kLayerOrder) {
        const QString plus = KeysOf(std::string(layer) + "+");
        const QString minus = KeysOf(std::string(layer) + "-");
        // The layer's name in standard notation beside the program's ("u" is "2U").
        const QString standard = Utf8(PrintFormula(std::string(layer) + "+", Notation::Wca));
        text += QStringLiteral("  %1%2%3%4\n").arg(Utf8(layer), -6).arg(standard, -8).arg(plus, -16).arg(minus);
    }
    return text;
}

}  // namespace vx

#include "platform/HotkeyKeyMap.h"

#include <X11/keysym.h>
#include <algorithm>
#include <utility>

namespace lumadex::HotkeyKeyMap {

namespace {

constexpr KeyEntry keyTable[] = {
    // Letters
    {0, XK_a},
    {1, XK_s},
    {2, XK_d},
    {3, XK_f},
    {4, XK_h},
    {5, XK_g},
    {6, XK_z},
    {7, XK_x},
    {8, XK_c},
    {9, XK_v},
    {11, XK_b},
    {12, XK_q},
    {13, XK_w},
    {14, XK_e},
    {15, XK_r},
    {16, XK_y},
    {17, XK_t},
    {31, XK_o},
    {32, XK_u},
    {34, XK_i},
    {35, XK_p},
    {37, XK_l},
    {38, XK_j},
    {40, XK_k},
    {45, XK_n},
    {46, XK_m},
    // Digits and punctuation
    {18, XK_1},
    {19, XK_2},
    {20, XK_3},
    {21, XK_4},
    {22, XK_6},
    {23, XK_5},
    {24, XK_equal},
    {25, XK_9},
    {26, XK_7},
    {27, XK_minus},
    {28, XK_8},
    {29, XK_0},
    {30, XK_bracketright},
    {33, XK_bracketleft},
    {39, XK_apostrophe},
    {41, XK_semicolon},
    {42, XK_backslash},
    {43, XK_comma},
    {44, XK_slash},
    {47, XK_period},
    {50, XK_grave},
    // Special keys
    {36, XK_Return},
    {48, XK_Tab},
    {49, XK_space},
    {51, XK_BackSpace},
    {53, XK_Escape},
    {114, XK_Insert},
    {115, XK_Home},
    {116, XK_Prior},
    {117, XK_Delete},
    {119, XK_End},
    {121, XK_Next},
    {123, XK_Left},
    {124, XK_Right},
    {125, XK_Down},
    {126, XK_Up},
    // Function keys
    {122, XK_F1},
    {120, XK_F2},
    {99, XK_F3},
    {118, XK_F4},
    {96, XK_F5},
    {97, XK_F6},
    {98, XK_F7},
    {100, XK_F8},
    {101, XK_F9},
    {109, XK_F10},
    {103, XK_F11},
    {111, XK_F12},
};

// What Shift turns a key's keysym into on a US layout, for the keys whose shifted keysym is not
// simply the upper-case letter.
constexpr std::pair<std::uint32_t, std::uint32_t> shiftedKeysyms[] = {
    {XK_exclam, XK_1},
    {XK_at, XK_2},
    {XK_numbersign, XK_3},
    {XK_dollar, XK_4},
    {XK_percent, XK_5},
    {XK_asciicircum, XK_6},
    {XK_ampersand, XK_7},
    {XK_asterisk, XK_8},
    {XK_parenleft, XK_9},
    {XK_parenright, XK_0},
    {XK_underscore, XK_minus},
    {XK_plus, XK_equal},
    {XK_braceleft, XK_bracketleft},
    {XK_braceright, XK_bracketright},
    {XK_quotedbl, XK_apostrophe},
    {XK_colon, XK_semicolon},
    {XK_bar, XK_backslash},
    {XK_less, XK_comma},
    {XK_question, XK_slash},
    {XK_greater, XK_period},
    {XK_asciitilde, XK_grave},
    {XK_ISO_Left_Tab, XK_Tab},
};

std::uint32_t unshiftedKeysym(std::uint32_t keysym) {
    if (keysym >= XK_A && keysym <= XK_Z) {
        return keysym - XK_A + XK_a;
    }
    const auto* found =
        std::ranges::find(shiftedKeysyms, keysym, &std::pair<std::uint32_t, std::uint32_t>::first);
    return found == std::end(shiftedKeysyms) ? keysym : found->second;
}

} // namespace

std::span<const KeyEntry> entries() {
    return keyTable;
}

std::optional<std::uint32_t> keysymForKeyCode(std::uint32_t keyCode) {
    const auto found = std::ranges::find(keyTable, keyCode, &KeyEntry::keyCode);
    if (found == std::end(keyTable)) {
        return std::nullopt;
    }
    return found->keysym;
}

std::optional<std::uint32_t> keyCodeForKeysym(std::uint32_t keysym) {
    const auto found = std::ranges::find(keyTable, unshiftedKeysym(keysym), &KeyEntry::keysym);
    if (found == std::end(keyTable)) {
        return std::nullopt;
    }
    return found->keyCode;
}

std::uint16_t x11ModifiersFor(std::uint32_t modifiers) {
    std::uint16_t mask = 0;
    if (modifiers & controlMask) {
        mask |= x11Control;
    }
    if (modifiers & optionMask) {
        mask |= x11Mod1;
    }
    if (modifiers & shiftMask) {
        mask |= x11Shift;
    }
    if (modifiers & commandMask) {
        mask |= x11Mod4;
    }
    return mask;
}

} // namespace lumadex::HotkeyKeyMap

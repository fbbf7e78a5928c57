#include "model/HotkeyConfig.h"

#include <QStringList>

namespace lumadex {

namespace {

struct KeyEntry {
    std::int64_t code;
    const char* name;    // UTF-8 display name
    char16_t equivalent; // menu key equivalent; 0 means the lower-cased name
};

// The 61 keys, grouped as letters, digits and punctuation, special keys and function keys.
constexpr KeyEntry keyTable[] = {
    {0, "A", 0},
    {1, "S", 0},
    {2, "D", 0},
    {3, "F", 0},
    {4, "H", 0},
    {5, "G", 0},
    {6, "Z", 0},
    {7, "X", 0},
    {8, "C", 0},
    {9, "V", 0},
    {11, "B", 0},
    {12, "Q", 0},
    {13, "W", 0},
    {14, "E", 0},
    {15, "R", 0},
    {16, "Y", 0},
    {17, "T", 0},
    {31, "O", 0},
    {32, "U", 0},
    {34, "I", 0},
    {35, "P", 0},
    {37, "L", 0},
    {38, "J", 0},
    {40, "K", 0},
    {45, "N", 0},
    {46, "M", 0},

    {18, "1", 0},
    {19, "2", 0},
    {20, "3", 0},
    {21, "4", 0},
    {22, "6", 0},
    {23, "5", 0},
    {24, "=", 0},
    {25, "9", 0},
    {26, "7", 0},
    {27, "-", 0},
    {28, "8", 0},
    {29, "0", 0},
    {30, "]", 0},
    {33, "[", 0},

    {36, "↩", u'\r'},
    {48, "⇥", u'\t'},
    {49, "Space", u' '},
    {51, "⌫", u'\b'},
    {53, "⎋", u'\x1b'},
    {123, "←", u'\uF702'},
    {124, "→", u'\uF703'},
    {125, "↓", u'\uF701'},
    {126, "↑", u'\uF700'},

    {122, "F1", u'\uF704'},
    {120, "F2", u'\uF705'},
    {99, "F3", u'\uF706'},
    {118, "F4", u'\uF707'},
    {96, "F5", u'\uF708'},
    {97, "F6", u'\uF709'},
    {98, "F7", u'\uF70A'},
    {100, "F8", u'\uF70B'},
    {101, "F9", u'\uF70C'},
    {109, "F10", u'\uF70D'},
    {103, "F11", u'\uF70E'},
    {111, "F12", u'\uF70F'},
};

struct ModifierPair {
    std::int64_t carbon;
    Qt::KeyboardModifier qt;
};

constexpr ModifierPair modifierPairs[] = {
    {CarbonModifier::command, Qt::MetaModifier},
    {CarbonModifier::shift, Qt::ShiftModifier},
    {CarbonModifier::option, Qt::AltModifier},
    {CarbonModifier::control, Qt::ControlModifier},
};

} // namespace

const std::map<std::int64_t, QString>& HotkeyConfig::keyNames() {
    static const std::map<std::int64_t, QString> names = [] {
        std::map<std::int64_t, QString> map;
        for (const KeyEntry& entry : keyTable) {
            map.emplace(entry.code, QString::fromUtf8(entry.name));
        }
        return map;
    }();
    return names;
}

const std::map<std::int64_t, QString>& HotkeyConfig::keyEquivalents() {
    static const std::map<std::int64_t, QString> equivalents = [] {
        std::map<std::int64_t, QString> map;
        for (const KeyEntry& entry : keyTable) {
            map.emplace(entry.code, entry.equivalent == 0 ? QString::fromUtf8(entry.name).toLower()
                                                          : QString(QChar(entry.equivalent)));
        }
        return map;
    }();
    return equivalents;
}

QString HotkeyConfig::displayString() const {
    QString text;
    if (carbonModifiers & CarbonModifier::control) {
        text += QStringLiteral("⌃");
    }
    if (carbonModifiers & CarbonModifier::option) {
        text += QStringLiteral("⌥");
    }
    if (carbonModifiers & CarbonModifier::shift) {
        text += QStringLiteral("⇧");
    }
    if (carbonModifiers & CarbonModifier::command) {
        text += QStringLiteral("⌘");
    }
    const auto& names = keyNames();
    const auto found = names.find(keyCode);
    text += found == names.end() ? QStringLiteral("?") : found->second;
    return text;
}

std::int64_t HotkeyConfig::carbonModifiersFromFlags(Qt::KeyboardModifiers flags) {
    std::int64_t mask = 0;
    for (const ModifierPair& pair : modifierPairs) {
        if (flags.testFlag(pair.qt)) {
            mask |= pair.carbon;
        }
    }
    return mask;
}

Qt::KeyboardModifiers HotkeyConfig::modifierFlags() const {
    Qt::KeyboardModifiers flags;
    for (const ModifierPair& pair : modifierPairs) {
        if (carbonModifiers & pair.carbon) {
            flags |= pair.qt;
        }
    }
    return flags;
}

} // namespace lumadex

#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace lumadex::test {

// A key as X names it: the keysym a US keyboard produces and the name xdotool takes.
struct XKey {
    std::uint32_t keysym;
    QString name;
};

// The X key behind one of the 61 hot-key display names ("A", "=", "↩", "F5", ...).
inline std::optional<XKey> xKeyForDisplayName(const QString& display) {
    struct Special {
        const char* display;
        std::uint32_t keysym;
        const char* name;
    };
    static const Special specials[] = {
        {"=", 0x3d, "equal"},       {"-", 0x2d, "minus"},       {"]", 0x5d, "bracketright"},
        {"[", 0x5b, "bracketleft"}, {"↩", 0xff0d, "Return"},    {"⇥", 0xff09, "Tab"},
        {"Space", 0x20, "space"},   {"⌫", 0xff08, "BackSpace"}, {"⎋", 0xff1b, "Escape"},
        {"←", 0xff51, "Left"},      {"↑", 0xff52, "Up"},        {"→", 0xff53, "Right"},
        {"↓", 0xff54, "Down"},
    };
    for (const Special& s : specials) {
        if (display == QString::fromUtf8(s.display)) {
            return XKey{s.keysym, QString::fromLatin1(s.name)};
        }
    }
    if (display.size() == 1 && display.at(0).isLetter()) {
        const QString lower = display.toLower();
        return XKey{lower.at(0).unicode(), lower};
    }
    if (display.size() == 1 && display.at(0).isDigit()) {
        return XKey{display.at(0).unicode(), display};
    }
    if (display.startsWith(u'F')) {
        bool ok = false;
        const int n = display.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12) {
            return XKey{0xffbeu + std::uint32_t(n - 1), display};
        }
    }
    return std::nullopt;
}

} // namespace lumadex::test

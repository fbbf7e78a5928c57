#include "platform/KeyNames.h"

#include <QStringList>
#include <array>

namespace lumadex {

namespace {

constexpr QChar commandGlyph(0x2318); // ⌘
constexpr QChar controlGlyph(0x2303); // ⌃
constexpr QChar optionGlyph(0x2325);  // ⌥
constexpr QChar shiftGlyph(0x21E7);   // ⇧
constexpr QChar deleteGlyph(0x232B);  // ⌫

// The order Linux desktops write modifiers in.
constexpr std::array<const char*, 4> modifierOrder{"Ctrl", "Alt", "Shift", "Super"};

} // namespace

QString linuxModifierName(QChar glyph, KeyGlyphScope scope) {
    if (glyph == commandGlyph) {
        return scope == KeyGlyphScope::window ? QStringLiteral("Ctrl") : QStringLiteral("Super");
    }
    if (glyph == controlGlyph) {
        // Inside a window Control is a modifier of its own, which Qt calls Meta.
        return scope == KeyGlyphScope::window ? QStringLiteral("Meta") : QStringLiteral("Ctrl");
    }
    if (glyph == optionGlyph) {
        return QStringLiteral("Alt");
    }
    if (glyph == shiftGlyph) {
        return QStringLiteral("Shift");
    }
    return {};
}

QString linuxShortcutText(const QString& designText, KeyGlyphScope scope) {
    QStringList modifiers;
    QString key;
    for (const QChar character : designText) {
        const QString modifier = linuxModifierName(character, scope);
        if (modifier.isEmpty()) {
            key += character == deleteGlyph ? QStringLiteral("Delete") : QString(character);
        } else if (!modifiers.contains(modifier)) {
            modifiers << modifier;
        }
    }
    QStringList parts;
    for (const char* name : modifierOrder) {
        if (modifiers.removeOne(QLatin1String(name))) {
            parts << QLatin1String(name);
        }
    }
    parts << modifiers; // Meta, after the names Linux orders
    parts << key;
    return parts.join(u'+');
}

} // namespace lumadex

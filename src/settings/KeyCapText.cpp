#include "settings/KeyCapText.h"

#include "platform/KeyNames.h"

namespace lumadex {

namespace {

// The keys whose stored name is a symbol, by the names Linux desktops give them.
QString linuxKeyName(std::int64_t keyCode) {
    switch (keyCode) {
    case 36:
        return QStringLiteral("Return");
    case 48:
        return QStringLiteral("Tab");
    case 51:
        return QStringLiteral("Backspace");
    case 53:
        return QStringLiteral("Esc");
    case 123:
        return QStringLiteral("Left");
    case 124:
        return QStringLiteral("Right");
    case 125:
        return QStringLiteral("Down");
    case 126:
        return QStringLiteral("Up");
    default:
        break;
    }
    const auto& names = HotkeyConfig::keyNames();
    const auto found = names.find(keyCode);
    return found == names.end() ? QStringLiteral("?") : found->second;
}

} // namespace

QString keyCapText(const HotkeyConfig& config) {
    QString glyphs;
    // The stored modifier bits by the design glyph each stands for; the platform's key-name helper
    // names them, so the recorder and the editor write keys alike.
    const struct {
        std::int64_t bit;
        char16_t glyph;
    } modifiers[] = {{CarbonModifier::control, u'\u2303'},
                     {CarbonModifier::option, u'\u2325'},
                     {CarbonModifier::shift, u'\u21E7'},
                     {CarbonModifier::command, u'\u2318'}};
    for (const auto& modifier : modifiers) {
        if (config.carbonModifiers & modifier.bit) {
            glyphs += QChar(modifier.glyph);
        }
    }
    const QString modifierText = linuxShortcutText(glyphs, KeyGlyphScope::globalHotKey);
    return modifierText.isEmpty() ? linuxKeyName(config.keyCode)
                                  : modifierText + linuxKeyName(config.keyCode);
}

} // namespace lumadex

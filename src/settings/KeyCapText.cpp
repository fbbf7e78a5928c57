#include "settings/KeyCapText.h"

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
    QStringList parts;
    const struct {
        std::int64_t bit;
        const char* name;
    } modifiers[] = {{CarbonModifier::control, "Ctrl"},
                     {CarbonModifier::option, "Alt"},
                     {CarbonModifier::shift, "Shift"},
                     {CarbonModifier::command, "Super"}};
    for (const auto& modifier : modifiers) {
        if (config.carbonModifiers & modifier.bit) {
            parts << QString::fromLatin1(modifier.name);
        }
    }
    parts << linuxKeyName(config.keyCode);
    return parts.join(u'+');
}

} // namespace lumadex

#include "platform/GlobalHotkeyService.h"

namespace lumadex {

QString message(HotkeyRegistrationError error) {
    switch (error) {
    case HotkeyRegistrationError::noConnection:
        return QStringLiteral("No connection to the X server.");
    case HotkeyRegistrationError::unknownKeyCode:
        return QStringLiteral("The key code names no known key.");
    case HotkeyRegistrationError::keyNotOnKeyboard:
        return QStringLiteral("The keyboard has no such key.");
    case HotkeyRegistrationError::alreadyTaken:
        return QStringLiteral("Another program already uses this key combination.");
    }
    return {};
}

} // namespace lumadex

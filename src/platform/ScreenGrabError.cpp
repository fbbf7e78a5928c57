#include "platform/ScreenGrabError.h"

namespace lumadex {

QString message(ScreenGrabError error) {
    switch (error) {
    case ScreenGrabError::outsideScreen:
        return QStringLiteral("The rectangle lies outside the screen");
    case ScreenGrabError::windowNotFound:
        return QStringLiteral("The window is not on screen");
    case ScreenGrabError::unsupportedFormat:
        return QStringLiteral("The display's pixel format is not supported");
    case ScreenGrabError::serverRefused:
        return QStringLiteral("The display refused the grab");
    }
    return {};
}

} // namespace lumadex

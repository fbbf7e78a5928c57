#pragma once

#include <QString>

namespace lumadex {

// Ways a grab of screen pixels fails.
enum class ScreenGrabError {
    outsideScreen,     // the rectangle does not touch the screen
    windowNotFound,    // the window is gone or not mapped
    unsupportedFormat, // the server's pixel format is not 32-bit true colour
    serverRefused,     // the server answered with an error
};

QString message(ScreenGrabError error);

} // namespace lumadex

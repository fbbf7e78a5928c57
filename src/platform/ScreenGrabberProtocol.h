#pragma once

#include "platform/ScreenGrabError.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <expected>

namespace lumadex {

// Reads pixels off the screen. Images come in Format_ARGB32_Premultiplied, one image pixel per
// screen pixel, with a device pixel ratio of 1.
class ScreenGrabberProtocol {
public:
    virtual ~ScreenGrabberProtocol() = default;

    // The pixels of a rectangle of the desktop (root window coordinates). Parts of the rectangle
    // beyond the screen come back transparent.
    virtual std::expected<QImage, ScreenGrabError> grabArea(const QRect& pixels) = 0;

    // The contents of one top-level window (with its frame), even where other windows cover it
    // when the server can redirect it.
    virtual std::expected<QImage, ScreenGrabError> grabWindow(uint64_t windowID) = 0;

    // Whether the display answers a grab at all: the test for the right to capture the screen.
    virtual bool answersGrab() = 0;
};

} // namespace lumadex

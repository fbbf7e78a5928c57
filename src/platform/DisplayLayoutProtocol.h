#pragma once

#include "platform/ScreenDisplay.h"

#include <vector>

namespace lumadex {

// The displays of the desktop, in the server's order.
class DisplayLayoutProtocol {
public:
    virtual ~DisplayLayoutProtocol() = default;
    virtual std::vector<ScreenDisplay> displays() const = 0;
};

// The display the desktop treats as its main one: the primary display, else the first one.
// Null when there are no displays.
const ScreenDisplay* mainDisplay(const std::vector<ScreenDisplay>& displays);

} // namespace lumadex

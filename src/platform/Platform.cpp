#include "platform/Platform.h"

#include "platform/NullPlatform.h"
#include "platform/X11Platform.h"

#include <cstdio>

namespace lumadex {

std::unique_ptr<Platform> openPlatform() {
    if (std::unique_ptr<X11Platform> x11 = X11Platform::open()) {
        return x11;
    }
    std::fprintf(stderr, "[Platform] The X display cannot be read: captures and global hot keys "
                         "will not work\n");
    return std::make_unique<NullPlatform>();
}

} // namespace lumadex

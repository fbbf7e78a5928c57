#pragma once

#include <cstdlib>
#include <memory>

namespace lumadex {

// An XCB reply, freed with free() as XCB asks.
struct XcbFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using XcbReply = std::unique_ptr<T, XcbFree>;

} // namespace lumadex

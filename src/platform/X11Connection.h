#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct xcb_connection_t;

namespace lumadex {

// One connection to an X server, shared by the X11 services. Keeps the facts every service
// needs (root window, its size and pixel format, which extensions answer) and interns atoms once.
class X11Connection {
public:
    // Connects to the named display, or to $DISPLAY when the name is empty. Returns null (and
    // says why on stderr) when the server cannot be reached.
    static std::shared_ptr<X11Connection> open(const QByteArray& displayName = {});
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    xcb_connection_t* get() const { return connection_; }
    uint32_t root() const { return root_; }
    int rootWidth() const { return rootWidth_; }
    int rootHeight() const { return rootHeight_; }
    uint8_t rootDepth() const { return rootDepth_; }
    // Bits per pixel of ZPixmap images at the given depth; 0 when the server has no such format.
    int bitsPerPixel(uint8_t depth) const;
    bool imagesAreLittleEndian() const { return lsbFirst_; }

    bool hasSharedMemory() const { return hasShm_; }
    // Asked on the first call, which opens the extension's library (XcbExtensionLibraries.h):
    // only window captures use it.
    bool hasComposite() const;
    bool hasRandr() const { return hasRandr_; }

    uint32_t atom(const std::string& name) const;
    QString atomName(uint32_t atom) const;

private:
    X11Connection(xcb_connection_t* connection, int screenNumber);

    xcb_connection_t* connection_ = nullptr;
    uint32_t root_ = 0;
    int rootWidth_ = 0;
    int rootHeight_ = 0;
    uint8_t rootDepth_ = 0;
    bool lsbFirst_ = true;
    bool hasShm_ = false;
    mutable std::once_flag compositeAsked_;
    mutable bool hasComposite_ = false;
    bool hasRandr_ = false;
    mutable std::mutex atomsMutex_;
    mutable std::map<std::string, uint32_t> atoms_;
};

} // namespace lumadex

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
    // Connects when a service first asks anything of it: the program's captures need the
    // connection, its start does not. Only for a display known to answer (the toolkit's own);
    // should it not, the failure is said on stderr and every request on it fails.
    static std::shared_ptr<X11Connection> openOnFirstUse(const QByteArray& displayName = {});
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    xcb_connection_t* get() const { return connected().connection; }
    uint32_t root() const { return connected().root; }
    int rootWidth() const { return connected().rootWidth; }
    int rootHeight() const { return connected().rootHeight; }
    uint8_t rootDepth() const { return connected().rootDepth; }
    // Bits per pixel of ZPixmap images at the given depth; 0 when the server has no such format.
    int bitsPerPixel(uint8_t depth) const;
    bool imagesAreLittleEndian() const { return connected().lsbFirst; }

    bool hasSharedMemory() const { return connected().hasShm; }
    // Asked on the first call, which opens the extension's library (XcbExtensionLibraries.h):
    // only window captures use it.
    bool hasComposite() const;
    bool hasRandr() const { return connected().hasRandr; }

    uint32_t atom(const std::string& name) const;
    QString atomName(uint32_t atom) const;

private:
    // What the connection's setup and its first requests told.
    struct State {
        xcb_connection_t* connection = nullptr;
        uint32_t root = 0;
        int rootWidth = 0;
        int rootHeight = 0;
        uint8_t rootDepth = 0;
        bool lsbFirst = true;
        bool hasShm = false;
        bool hasRandr = false;
    };

    explicit X11Connection(QByteArray displayName);
    const State& connected() const;
    void connect() const;
    void readSetup(int screenNumber) const;

    QByteArray displayName_;
    mutable std::once_flag connectOnce_;
    mutable State state_;
    mutable std::once_flag compositeAsked_;
    mutable bool hasComposite_ = false;
    mutable std::mutex atomsMutex_;
    mutable std::map<std::string, uint32_t> atoms_;
};

} // namespace lumadex

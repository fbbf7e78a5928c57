#pragma once

#include "capture/WindowInfo.h"
#include "platform/ScreenDisplay.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QScreen;

namespace lumadex {

class ScreenSnapshotProvider;

// The frozen screen a full-screen overlay shows: the display, its still (none when the grab
// failed) and the windows on it, taken in that order so that no overlay is ever part of them.
struct FrozenScreen {
    ScreenDisplay display;
    std::optional<QImage> still;
    std::vector<WindowInfo> windows;
};

// The borderless window every full-screen capture overlay lives in: over one display, above
// every other window (panels included) without the window manager, with the keyboard and the
// pointer grabbed and a cursor pushed while open. One content view fills it and gets the keys.
// Opaque while it shows a still, so the window system clears nothing; see-through without one.
// closing it releases the grabs and pops the cursor, exactly once; a closed window may be opened
// again, keeping its native window and backing store.
class FrozenScreenWindow : public QWidget {
    Q_OBJECT

public:
    using WindowListProvider = std::function<std::vector<WindowInfo>()>;

    ~FrozenScreenWindow() override;

    // Grabs the screen's still, then takes the window list. Without a screen, the still is
    // missing and fallbackBounds stands for the display.
    static FrozenScreen freeze(ScreenSnapshotProvider* provider, QScreen* screen,
                               const WindowListProvider& windowList,
                               const QRectF& fallbackBounds = {});

    bool isCursorPushed() const { return cursorPushed_; }
    bool isClosed() const { return closed_; }

protected:
    explicit FrozenScreenWindow(const QString& name);

    // The view that fills the window and takes the keyboard; set before open.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    // Covers the screen (kept where it is without one), shows the window above all others,
    // grabs keyboard and pointer and pushes the cursor, once per opening.
    void open(QScreen* screen, bool showsStill, Qt::CursorShape cursor);
    // Changes the pushed cursor; nothing when none is pushed.
    void changeCursor(Qt::CursorShape cursor);
    // Makes a closed window ready to open again.
    void reopen() { closed_ = false; }
    // Escape while open: the overlay reports its cancellation.
    virtual void escapePressed() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setSeeThrough(bool seeThrough);
    void finish();

    QWidget* content_ = nullptr;
    bool cursorPushed_ = false;
    bool closed_ = false;
};

} // namespace lumadex

#pragma once

// The real program started for an end-to-end test: its own X server with a tray host, a fresh
// home, and helpers that read the screen's windows through xwininfo and xdotool.
#include "TempDir.h"
#include "XvfbServer.h"
#include "platform/UserDefaults.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex::test {

QString run(const QProcessEnvironment& env, const QString& program, const QStringList& args);
bool waitFor(const std::function<bool()>& condition, int milliseconds = 20000);
QString windowTree(const QProcessEnvironment& env);
// True when a window of class "lumadex" sits inside the tray host's "panel" window.
bool trayIconEmbedded(const QString& tree);
// The id of the lumadex window embedded in the tray host, or empty.
QString trayIconWindow(const QString& tree);
// The geometries of lumadex's visible windows (tray icon, menus, overlays, editor).
std::vector<QRect> visibleWindows(const XvfbServer& x);
// Grabs a rectangle of the private display with ffmpeg's X11 grabber (kept at `path`).
QImage grab(const XvfbServer& x, const QRect& rect, const QString& path);
// The window geometry xdotool reports for the first window with the given name.
std::optional<QRect> windowGeometry(const XvfbServer& x, const QString& name);
// The text on the display's clipboard (xclip), empty when none.
QString clipboardText(const XvfbServer& x);

struct ProgramOptions {
    // Stored as "com.lumadex.appSettings" before the start, when not empty.
    QString settingsJson;
    // Further documents stored before the start.
    std::function<void(UserDefaults&)> storeDefaults;
    // The program to start; the real lumadex by default.
    QString program;
    // Added to the program's environment.
    QProcessEnvironment extraEnvironment;
    // A window manager started before the program (empty: none).
    QString windowManager;
    // Keeps the program's stdout for `ask` instead of forwarding it (the editor probe's answers).
    bool readsAnswers = false;
    // The folder the program starts in (empty: the test's own).
    QString workingDirectory;
};

class RunningProgram {
public:
    explicit RunningProgram(const ProgramOptions& options = {});
    ~RunningProgram();

    UserDefaults defaults() const {
        return UserDefaults(home.filePath("config/lumadex/defaults.ini"));
    }
    QString iconWindow() const { return trayIconWindow(windowTree(x.environment())); }
    void xdotool(const QStringList& args) const { run(x.environment(), "xdotool", args); }
    // Whether a visible window has this title.
    bool windowNamed(const QString& title) const;
    // Clicks the tray icon and waits for the status menu (a tall lumadex popup).
    bool openStatusMenu() const;
    bool fullScreenOverlayShown() const;
    // Writes one line to the program's stdin and returns the rest of the answer line that
    // starts with it (empty after 10 s without one).
    QString ask(const QString& question);
    // The editor probe's rectangle of the visible widget named `name` on screen, waiting for it.
    std::optional<QRect> widget(const QString& name, int milliseconds = 15000);
    // Whether the program is up: it has a window (its tray icon, embedded by whichever tray host
    // won the race: trayer's panel or a window manager's own dock).
    bool waitForAWindow(int milliseconds = 60000) const;
    // A drag with the left button in twelve pointer steps, as a hand moves.
    void drag(QPoint from, QPoint to) const;
    // Presses the region hot key until the frozen screen's overlay shows.
    bool showRegionOverlay() const;

    XvfbServer x;
    TempDir home;
    QProcess app;
};

} // namespace lumadex::test

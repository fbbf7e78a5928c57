#pragma once

#include <QProcess>
#include <QString>
#include <memory>

namespace lumadex::test {

// A private X server for tests that change global X state (a tray host, a window manager,
// monitors), so that tests running in parallel never see each other. Stops with the object.
class XvfbServer {
public:
    explicit XvfbServer(const QString& screen = QStringLiteral("1280x800x24"));
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool isRunning() const { return !display_.isEmpty(); }
    // ":NN", for DISPLAY.
    QString display() const { return display_; }
    // The environment of this process with DISPLAY pointing at this server.
    QProcessEnvironment environment() const;
    // Starts a helper program on this display (a tray host, a window manager); it is
    // stopped with the server.
    bool startClient(const QString& program, const QStringList& arguments);

private:
    QProcess server_;
    std::vector<std::unique_ptr<QProcess>> clients_;
    QString display_;
};

} // namespace lumadex::test

#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace lumadex::test {

// An Xvfb of the test's own, so that tests may change monitors or run a window manager while
// others run in parallel. The private-display test main starts one before the application.
class PrivateXvfb {
public:
    // screen like "1280x800x24"; returns false (and says why) when Xvfb does not start.
    bool start(const QString& screen);
    ~PrivateXvfb();
    QString display() const { return display_; }

private:
    qint64 pid_ = 0;
    QString display_;
};

// The coloured windows of the helper client, mapped on $DISPLAY and kept until destruction.
class TestWindows {
public:
    explicit TestWindows(const QStringList& specs);
    ~TestWindows();
    bool ready() const { return ready_; }
    uint32_t id(const QString& name) const { return ids_.value(name); }

private:
    QProcess process_;
    QMap<QString, uint32_t> ids_;
    bool ready_ = false;
};

// A window manager (openbox) on $DISPLAY for the test's lifetime.
class TestWindowManager {
public:
    TestWindowManager();
    ~TestWindowManager();
    bool started() const { return started_; }

private:
    QProcess process_;
    bool started_ = false;
};

// Runs a program to its end; true when it exits with 0.
bool runProgram(const QString& program, const QStringList& arguments);

} // namespace lumadex::test

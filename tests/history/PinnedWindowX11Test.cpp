// A pinned window under a real window manager: above the others, on every desktop, and gone
// with Escape.
#include "QtPrinters.h"
#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString run(const QProcessEnvironment& env, const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool waitFor(const std::function<bool()>& condition, int ms = 10000) {
    for (QDeadlineTimer deadline(ms); !deadline.hasExpired(); QThread::msleep(100)) {
        if (condition()) {
            return true;
        }
    }
    return condition();
}

QString readLine(QProcess& process, int ms = 10000) {
    for (QDeadlineTimer deadline(ms); !deadline.hasExpired() && !process.canReadLine();) {
        process.waitForReadyRead(100);
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

TEST(PinnedWindowUnderWindowManager, FloatsOnEveryDesktopAndClosesWithEscape) {
    lumadex::test::XvfbServer x;
    ASSERT_TRUE(x.isRunning());
    const QProcessEnvironment env = x.environment();
    ASSERT_TRUE(x.startClient(QStringLiteral("jwm"), {}));
    ASSERT_TRUE(waitFor([&] {
        return run(env, "xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
    })) << "the window manager did not start";

    QProcess probe;
    QProcessEnvironment probeEnv = env;
    probeEnv.insert("QT_QPA_PLATFORM", "xcb");
    probe.setProcessEnvironment(probeEnv);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(LUMADEX_PIN_PROBE), {"800", "400"});
    ASSERT_TRUE(probe.waitForStarted(10000));
    const QStringList shown = readLine(probe).split(u' ');
    ASSERT_EQ(shown.size(), 6) << shown.join(u' ');
    const QString windowId = shown[1];
    EXPECT_EQ(shown[4], "800");
    EXPECT_EQ(shown[5], "400");

    QString state;
    const bool floats = waitFor([&] {
        state = run(env, "xprop", {"-id", windowId, "_NET_WM_STATE", "_NET_WM_DESKTOP"});
        return state.contains("_NET_WM_STATE_ABOVE") && state.contains("_NET_WM_STATE_STICKY");
    });
    EXPECT_TRUE(floats) << state;
    EXPECT_TRUE(state.contains("_NET_WM_DESKTOP(CARDINAL) = 4294967295")) << state;
    // Borderless: the window manager draws no decorations around it.
    const QString extents = run(env, "xprop", {"-id", windowId, "_NET_FRAME_EXTENTS"});
    EXPECT_TRUE(extents.contains("= 0, 0, 0, 0") || extents.contains("not found")) << extents;

    run(env, "xdotool", {"windowactivate", "--sync", windowId});
    run(env, "xdotool", {"key", "Escape"});
    EXPECT_EQ(readLine(probe), "closed");
    EXPECT_EQ(readLine(probe), "released");
    EXPECT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitCode(), 0);
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished(5000);
    }
}

} // namespace

#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <functional>

namespace lumadex::test {

// Types keys on an X display with xdotool (through XTEST, as a real keyboard would), e.g.
// pressKeys(env, {"ctrl+alt+a"}). Returns whether xdotool succeeded.
inline bool pressKeys(const QProcessEnvironment& env, const QStringList& keys) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(env);
    xdotool.setProcessChannelMode(QProcess::ForwardedChannels);
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
    return xdotool.waitForFinished(20000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

// Runs the event loop until the condition holds or the time is up; returns the condition.
inline bool processEventsUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired();) {
        if (condition()) {
            return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

// Runs the event loop for a while, to let late (or unwanted) events arrive.
inline void processEventsFor(int ms) {
    processEventsUntil([] { return false; }, ms);
}

} // namespace lumadex::test

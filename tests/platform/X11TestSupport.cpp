#include "X11TestSupport.h"

#include "platform/X11Connection.h"
#include "platform/X11WindowListSource.h"

#include <QCoreApplication>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumadex::test {

bool PrivateXvfb::start(const QString& screen) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        const QByteArray screenArg = screen.toLatin1();
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screenArg.constData(),
               "-nolisten", "tcp", "+extension", "MIT-SHM", "+extension", "Composite",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return false;
    }
    pid_ = child;
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        std::fprintf(stderr, "[PrivateXvfb] Xvfb did not start\n");
        return false;
    }
    display_ = QStringLiteral(":") + QString::fromStdString(number);
    qputenv("DISPLAY", display_.toLatin1());
    return true;
}

PrivateXvfb::~PrivateXvfb() {
    if (pid_ > 0) {
        kill(static_cast<pid_t>(pid_), SIGTERM);
        waitpid(static_cast<pid_t>(pid_), nullptr, 0);
    }
}

TestWindows::TestWindows(const QStringList& specs) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(LUMADEX_TEST_WINDOWS_HELPER), specs);
    if (!process_.waitForStarted(5000)) {
        return;
    }
    while (process_.waitForReadyRead(10000) || process_.canReadLine()) {
        while (process_.canReadLine()) {
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            if (line == QStringLiteral("ready")) {
                ready_ = true;
                return;
            }
            const QStringList parts = line.split(' ');
            if (parts.size() == 2) {
                ids_.insert(parts[0], parts[1].toUInt());
            }
        }
    }
}

TestWindows::~TestWindows() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

TestWindowManager::TestWindowManager() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!process_.waitForStarted(5000)) {
        return;
    }
    std::shared_ptr<X11Connection> connection = X11Connection::open();
    if (!connection) {
        return;
    }
    X11WindowListSource source(connection);
    for (int i = 0; i < 100 && !started_; ++i) {
        started_ = source.hasWindowManagerList();
        if (!started_) {
            QThread::msleep(50);
        }
    }
}

TestWindowManager::~TestWindowManager() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace lumadex::test

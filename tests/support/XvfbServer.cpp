#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QThread>
#include <fcntl.h>
#include <unistd.h>

namespace lumadex::test {

XvfbServer::XvfbServer(const QString& screen) {
    // Xvfb writes the display number it picked to the descriptor given by -displayfd.
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    const int writeEnd = fds[1];
    server_.setChildProcessModifier([writeEnd] { dup2(writeEnd, 3); });
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                   QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                   QStringLiteral("-noreset")});
    close(writeEnd);
    if (!server_.waitForStarted(10000)) {
        close(fds[0]);
        return;
    }
    QByteArray number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (!number.isEmpty()) {
        display_ = QStringLiteral(":") + QString::fromLatin1(number);
    }
}

XvfbServer::~XvfbServer() {
    for (auto& client : clients_) {
        client->kill();
        client->waitForFinished(5000);
    }
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

QProcessEnvironment XvfbServer::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

bool XvfbServer::startClient(const QString& program, const QStringList& arguments) {
    auto client = std::make_unique<QProcess>();
    client->setProcessEnvironment(environment());
    client->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client->setStandardOutputFile(QProcess::nullDevice());
    client->start(program, arguments);
    const bool started = client->waitForStarted(10000);
    clients_.push_back(std::move(client));
    return started;
}

} // namespace lumadex::test

#include "LoopbackHttpServer.h"

#include <QTcpSocket>
#include <algorithm>
#include <memory>

namespace lumadex::test {

LoopbackHttpServer::LoopbackHttpServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] { accept(server_); });
}

bool LoopbackHttpServer::listenOnIPv6LoopbackToo() {
    connect(&server6_, &QTcpServer::newConnection, this, [this] { accept(server6_); });
    // The port is chosen for 127.0.0.1; another program may hold it on ::1, so try a few.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (server6_.listen(QHostAddress::LocalHostIPv6, server_.serverPort())) {
            return true;
        }
        server_.close();
        server_.listen(QHostAddress::LocalHost);
    }
    return false;
}

void LoopbackHttpServer::accept(QTcpServer& server) {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        ++connections_;
        mostOpen_ = std::max(mostOpen_, ++open_);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, this, [this] { --open_; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            answer(socket, *buffer);
        });
    }
}

void LoopbackHttpServer::serve(const QByteArray& path, const QByteArray& contentType,
                               const QByteArray& body) {
    resources_.insert(path, {"200 OK", "Content-Type: " + contentType + "\r\n", body});
}

void LoopbackHttpServer::redirect(const QByteArray& path, int status, const QByteArray& location) {
    resources_.insert(path,
                      {QByteArray::number(status) + " Moved",
                       "Content-Type: text/plain\r\nLocation: " + location + "\r\n", "moved"});
}

void LoopbackHttpServer::answer(QTcpSocket* socket, QByteArray& buffer) {
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request{requestLine.value(1), {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
    }
    requests_.append(request);
    if (hanging_.contains(request.path)) {
        return;
    }
    const auto it = resources_.constFind(request.path);
    const Resource resource =
        it == resources_.cend()
            ? Resource{"404 Not Found", "Content-Type: text/plain\r\n", "missing"}
            : *it;
    socket->write("HTTP/1.0 " + resource.status + "\r\n" + resource.headers +
                  "Content-Length: " + QByteArray::number(resource.body.size()) +
                  "\r\nConnection: close\r\n\r\n" + resource.body);
    socket->disconnectFromHost();
}

} // namespace lumadex::test

#include "LoopbackHttpServer.h"

#include <QTcpSocket>
#include <memory>

namespace lumadex::test {

LoopbackHttpServer::LoopbackHttpServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections_;
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                answer(socket, *buffer);
            });
        }
    });
}

void LoopbackHttpServer::serve(const QByteArray& path, const QByteArray& contentType,
                               const QByteArray& body) {
    resources_.insert(path, {contentType, body});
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
    const QByteArray status = it == resources_.cend() ? "404 Not Found" : "200 OK";
    const Resource resource = it == resources_.cend() ? Resource{"text/plain", "missing"} : *it;
    socket->write("HTTP/1.0 " + status + "\r\nContent-Type: " + resource.contentType +
                  "\r\nContent-Length: " + QByteArray::number(resource.body.size()) +
                  "\r\nConnection: close\r\n\r\n" + resource.body);
    socket->disconnectFromHost();
}

} // namespace lumadex::test

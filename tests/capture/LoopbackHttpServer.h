#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

namespace lumadex::test {

// A tiny HTTP/1.0 server on 127.0.0.1 for pages under test. Serves fixed bodies by path,
// leaves the paths marked as hanging unanswered, and remembers every request it saw.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names lowercased
    };

    LoopbackHttpServer();
    quint16 port() const { return server_.serverPort(); }
    void serve(const QByteArray& path, const QByteArray& contentType, const QByteArray& body);
    void hang(const QByteArray& path) { hanging_.append(path); }
    const QList<Request>& requests() const { return requests_; }
    int connectionCount() const { return connections_; }

private:
    void answer(QTcpSocket* socket, QByteArray& buffer);

    struct Resource {
        QByteArray contentType;
        QByteArray body;
    };
    QTcpServer server_;
    QHash<QByteArray, Resource> resources_;
    QList<QByteArray> hanging_;
    QList<Request> requests_;
    int connections_ = 0;
};

} // namespace lumadex::test

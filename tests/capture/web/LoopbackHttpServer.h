#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

namespace lumadex::test {

// A tiny HTTP/1.0 server on 127.0.0.1 for pages under test. Serves fixed bodies and redirects
// by path, leaves the paths marked as hanging unanswered, and remembers every request and
// connection it saw.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names lowercased
    };

    LoopbackHttpServer();
    // Also listens on ::1 under the same port; false where that cannot be had.
    bool listenOnIPv6LoopbackToo();
    quint16 port() const { return server_.serverPort(); }
    void serve(const QByteArray& path, const QByteArray& contentType, const QByteArray& body);
    void redirect(const QByteArray& path, int status, const QByteArray& location);
    void hang(const QByteArray& path) { hanging_.append(path); }
    const QList<Request>& requests() const { return requests_; }
    int connectionCount() const { return connections_; }
    // The most connections that were open at the same time.
    int mostOpenConnections() const { return mostOpen_; }

private:
    void accept(QTcpServer& server);
    void answer(QTcpSocket* socket, QByteArray& buffer);

    struct Resource {
        QByteArray status;
        QByteArray headers;
        QByteArray body;
    };
    QTcpServer server_;
    QTcpServer server6_;
    QHash<QByteArray, Resource> resources_;
    QList<QByteArray> hanging_;
    QList<Request> requests_;
    int connections_ = 0;
    int open_ = 0;
    int mostOpen_ = 0;
};

} // namespace lumadex::test

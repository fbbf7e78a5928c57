#pragma once

#include "capture/web/ForwardProxyOptions.h"
#include "capture/web/HttpProxyHeads.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <optional>
#include <vector>

class QTcpSocket;
class QThreadPool;

namespace lumadex {

// One connection from the web engine to the forward proxy, carrying one request: reads its
// head, judges the destination off the event loop (one resolution), connects to an address that
// passed, and relays bytes both ways. Anything refused is answered with 403 and reaches nothing.
// Deletes itself when done.
class ProxyConnection : public QObject {
    Q_OBJECT
public:
    ProxyConnection(QTcpSocket* client, const ForwardProxyOptions& options, QThreadPool& resolvers,
                    QObject* parent);

signals:
    void refused(const QString& destination, lumadex::PublicURLValidationError error);
    void finished();

private:
    enum class Stage { readingHead, judging, connecting, relaying };

    void clientReadable();
    void readHead();
    void judge();
    void judged(const UpstreamAddresses& addresses);
    void connectNext();
    void upstreamConnected();
    void pump(QTcpSocket* from, QTcpSocket* to);
    std::optional<QByteArray> passResponseHead(const QByteArray& chunk);
    void closeWhenDrained();
    void end(const QByteArray& answer);
    void finish();

    const ForwardProxyOptions& options_;
    QThreadPool& resolvers_;
    QTcpSocket* client_;
    QTcpSocket* upstream_ = nullptr;
    Stage stage_ = Stage::readingHead;
    bool ending_ = false;
    bool finished_ = false;
    bool upstreamDone_ = false;
    // The request head as it arrives, then whatever the client sent after it.
    QByteArray pending_;
    std::optional<httpProxy::ProxyRequest> request_;
    std::vector<QHostAddress> addresses_;
    std::size_t nextAddress_ = 0;
    bool responseHeadPassed_ = false;
    QByteArray responseHead_;
    QTimer idle_;
    QTimer total_;
};

} // namespace lumadex

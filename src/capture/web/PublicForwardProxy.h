#pragma once

#include "capture/web/ForwardProxyOptions.h"

#include <QObject>
#include <QTcpServer>
#include <memory>

class QThreadPool;

namespace lumadex {

// The web page helper's only way out to the network: an HTTP forward proxy on 127.0.0.1 that
// takes absolute-form requests (http) and CONNECT (https). For each request it resolves the
// host once, judges every address with the public URL rules, and connects to an address it
// judged, so a redirect, a frame or a name that changes its answer cannot reach the user's
// machine or local network. Anything else gets 403 and no connection. At most
// maxConnections requests run at a time; the rest wait to be accepted.
class PublicForwardProxy : public QObject {
    Q_OBJECT
public:
    explicit PublicForwardProxy(ForwardProxyOptions options, QObject* parent = nullptr);
    ~PublicForwardProxy() override;

    // Listens on 127.0.0.1 on a port the system picks; false (see errorString) when it cannot.
    bool listen();
    quint16 port() const { return server_.serverPort(); }
    QString errorString() const { return server_.errorString(); }
    int activeConnections() const { return active_; }

signals:
    void refused(const QString& destination, lumadex::PublicURLValidationError error);

private:
    void acceptPending();

    ForwardProxyOptions options_;
    // Name resolution blocks, so it runs here, one thread per running request at most.
    std::unique_ptr<QThreadPool> resolvers_;
    QTcpServer server_;
    int active_ = 0;
};

} // namespace lumadex

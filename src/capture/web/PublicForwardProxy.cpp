#include "capture/web/PublicForwardProxy.h"

#include "capture/web/ProxyConnection.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QThreadPool>

namespace lumadex {

PublicForwardProxy::PublicForwardProxy(ForwardProxyOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), resolvers_(std::make_unique<QThreadPool>()) {
    resolvers_->setMaxThreadCount(options_.maxConnections);
    server_.setProxy(QNetworkProxy::NoProxy);
    server_.setMaxPendingConnections(options_.maxConnections);
    connect(&server_, &QTcpServer::newConnection, this, &PublicForwardProxy::acceptPending);
}

PublicForwardProxy::~PublicForwardProxy() {
    server_.close();
    // The connections go first: each refers to the options and the resolver threads.
    qDeleteAll(findChildren<ProxyConnection*>(Qt::FindDirectChildrenOnly));
    resolvers_->clear();
    if (!resolvers_->waitForDone(0)) {
        // A lookup still waits for the system resolver. The process is ending with this proxy,
        // so its thread is left to end with it rather than holding up the exit.
        (void)resolvers_.release();
    }
}

bool PublicForwardProxy::listen() {
    return server_.listen(QHostAddress::LocalHost, 0);
}

void PublicForwardProxy::acceptPending() {
    while (active_ < options_.maxConnections && server_.hasPendingConnections()) {
        QTcpSocket* client = server_.nextPendingConnection();
        ++active_;
        auto* connection = new ProxyConnection(client, options_, *resolvers_, this);
        connect(connection, &ProxyConnection::refused, this, &PublicForwardProxy::refused);
        connect(connection, &ProxyConnection::finished, this, [this] {
            --active_;
            server_.resumeAccepting();
            acceptPending();
        });
    }
    if (active_ >= options_.maxConnections) {
        // Further connections wait in the system's queue until one of these ends.
        server_.pauseAccepting();
    }
}

} // namespace lumadex

#include "capture/web/ProxyConnection.h"

#include <QFutureWatcher>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>

namespace lumadex {

namespace {

// The most either side may have waiting to be written before the other side is read again.
constexpr qint64 bufferLimit = 256 * 1024;

// The destination for diagnostics: scheme, host and port, never the path or credentials.
QString describe(const QUrl& destination, quint16 port) {
    QString host = destination.host(QUrl::FullyEncoded);
    if (host.contains(QLatin1Char(':'))) {
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    return QStringLiteral("%1://%2:%3").arg(destination.scheme(), host).arg(port);
}

// Where a head ends: after its blank line, with or without carriage returns; -1 while open.
std::pair<qsizetype, qsizetype> headEnd(const QByteArray& data) {
    const qsizetype crlf = data.indexOf("\r\n\r\n");
    const qsizetype lf = data.indexOf("\n\n");
    if (lf >= 0 && (crlf < 0 || lf < crlf)) {
        return {lf, 2};
    }
    return {crlf, 4};
}

} // namespace

ProxyConnection::ProxyConnection(QTcpSocket* client, const ForwardProxyOptions& options,
                                 QThreadPool& resolvers, QObject* parent)
    : QObject(parent), options_(options), resolvers_(resolvers), client_(client) {
    client_->setParent(this);
    client_->setReadBufferSize(bufferLimit);
    connect(client_, &QTcpSocket::readyRead, this, &ProxyConnection::clientReadable);
    connect(client_, &QTcpSocket::disconnected, this, &ProxyConnection::finish);
    connect(client_, &QTcpSocket::bytesWritten, this, [this] {
        if (upstream_) {
            pump(upstream_, client_);
        }
    });
    idle_.setSingleShot(true);
    total_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &ProxyConnection::finish);
    connect(&total_, &QTimer::timeout, this, &ProxyConnection::finish);
    idle_.start(options_.idleTimeout);
    total_.start(options_.totalTimeout);
}

void ProxyConnection::clientReadable() {
    if (stage_ == Stage::readingHead) {
        readHead();
    } else if (stage_ == Stage::relaying) {
        pump(client_, upstream_);
    }
}

void ProxyConnection::readHead() {
    idle_.start();
    pending_ += client_->read(httpProxy::maxHeadSize + 4 - pending_.size());
    const auto [headSize, separator] = headEnd(pending_);
    if (headSize < 0) {
        if (pending_.size() > httpProxy::maxHeadSize) {
            end(httpProxy::answer(400, "Bad Request"));
        }
        return;
    }
    request_ = httpProxy::parseRequest(pending_.left(headSize));
    pending_.remove(0, headSize + separator);
    if (!request_) {
        end(httpProxy::answer(400, "Bad Request"));
        return;
    }
    responseHeadPassed_ = request_->kind == httpProxy::ProxyRequest::Kind::tunnel;
    judge();
}

void ProxyConnection::judge() {
    stage_ = Stage::judging;
    auto* watcher = new QFutureWatcher<UpstreamAddresses>(this);
    connect(watcher, &QFutureWatcher<UpstreamAddresses>::finished, this,
            [this, watcher] { judged(watcher->result()); });
    // Resolution blocks, so it runs on the proxy's resolver threads; the copies keep the task
    // independent of this connection, which may be gone when it ends.
    watcher->setFuture(QtConcurrent::run(&resolvers_, [validator = options_.validator,
                                                       testHosts = options_.testHosts,
                                                       destination = request_->destination] {
        return upstreamAddresses(validator, testHosts, destination);
    }));
}

void ProxyConnection::judged(const UpstreamAddresses& addresses) {
    if (ending_) {
        return;
    }
    if (!addresses) {
        const QString destination = describe(request_->destination, request_->port);
        std::fprintf(stderr, "[PublicForwardProxy] refused a request to %s\n",
                     qPrintable(destination));
        emit refused(destination, addresses.error());
        end(httpProxy::answer(403, "Forbidden"));
        return;
    }
    addresses_ = *addresses;
    stage_ = Stage::connecting;
    connectNext();
}

void ProxyConnection::connectNext() {
    if (ending_) {
        return; // a queued retry that arrived after the connection ended
    }
    if (upstream_) {
        upstream_->disconnect(this);
        upstream_->abort();
        upstream_->deleteLater();
        upstream_ = nullptr;
    }
    if (nextAddress_ >= addresses_.size()) {
        end(httpProxy::answer(502, "Bad Gateway"));
        return;
    }
    upstream_ = new QTcpSocket(this);
    upstream_->setProxy(QNetworkProxy::NoProxy);
    upstream_->setReadBufferSize(bufferLimit);
    connect(upstream_, &QTcpSocket::connected, this, &ProxyConnection::upstreamConnected);
    connect(upstream_, &QTcpSocket::errorOccurred, this, [this] {
        if (stage_ == Stage::connecting) {
            // Queued: the socket may report from inside its own connect call.
            QMetaObject::invokeMethod(this, &ProxyConnection::connectNext, Qt::QueuedConnection);
        }
    });
    connect(upstream_, &QTcpSocket::readyRead, this, [this] { pump(upstream_, client_); });
    connect(upstream_, &QTcpSocket::bytesWritten, this, [this] { pump(client_, upstream_); });
    connect(upstream_, &QTcpSocket::disconnected, this, [this] {
        upstreamDone_ = true;
        pump(upstream_, client_);
    });
    const QHostAddress address = addresses_[nextAddress_++];
    options_.connectUpstream(*upstream_, address, request_->port);
}

void ProxyConnection::upstreamConnected() {
    if (ending_ || stage_ != Stage::connecting) {
        return;
    }
    stage_ = Stage::relaying;
    idle_.start();
    if (request_->kind == httpProxy::ProxyRequest::Kind::tunnel) {
        client_->write("HTTP/1.1 200 Connection established\r\n\r\n");
    } else {
        upstream_->write(request_->upstreamHead);
    }
    upstream_->write(std::exchange(pending_, {}));
    pump(client_, upstream_);
}

void ProxyConnection::pump(QTcpSocket* from, QTcpSocket* to) {
    if (stage_ != Stage::relaying || ending_) {
        return;
    }
    while (from->bytesAvailable() > 0 && to->bytesToWrite() < bufferLimit) {
        QByteArray chunk = from->read(bufferLimit - to->bytesToWrite());
        idle_.start();
        if (from == upstream_ && !responseHeadPassed_) {
            const auto passed = passResponseHead(chunk);
            if (!passed) {
                end(httpProxy::answer(502, "Bad Gateway"));
                return;
            }
            chunk = *passed;
        }
        to->write(chunk);
    }
    closeWhenDrained();
}

// Holds the server's response back until its head is complete, then passes it on rewritten.
std::optional<QByteArray> ProxyConnection::passResponseHead(const QByteArray& chunk) {
    responseHead_ += chunk;
    const auto [headSize, separator] = headEnd(responseHead_);
    if (headSize < 0) {
        if (responseHead_.size() > httpProxy::maxHeadSize) {
            return std::nullopt;
        }
        return QByteArray();
    }
    const auto head = httpProxy::closingResponseHead(responseHead_.left(headSize));
    if (!head) {
        return std::nullopt;
    }
    responseHeadPassed_ = true;
    return *head + std::exchange(responseHead_, {}).mid(headSize + separator);
}

void ProxyConnection::closeWhenDrained() {
    if (!upstreamDone_ || upstream_->bytesAvailable() > 0) {
        return;
    }
    if (!responseHeadPassed_) {
        end(httpProxy::answer(502, "Bad Gateway"));
        return;
    }
    // The client's disconnection, once everything is written, finishes the connection.
    client_->disconnectFromHost();
}

void ProxyConnection::end(const QByteArray& answer) {
    if (ending_) {
        return;
    }
    ending_ = true;
    if (upstream_) {
        upstream_->disconnect(this);
        upstream_->abort();
    }
    client_->write(answer);
    client_->disconnectFromHost();
    if (client_->state() == QAbstractSocket::UnconnectedState) {
        finish();
    }
}

void ProxyConnection::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    ending_ = true;
    idle_.stop();
    total_.stop();
    client_->disconnect(this);
    client_->abort();
    if (upstream_) {
        upstream_->disconnect(this);
        upstream_->abort();
    }
    emit finished();
    deleteLater();
}

} // namespace lumadex

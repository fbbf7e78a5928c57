#include "capture/web/PublicForwardProxy.h"

#include "LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lumadex;
using test::LoopbackHttpServer;
using Error = PublicURLValidationError;

namespace {

bool waitUntil(const std::function<bool()>& done, int milliseconds = 10'000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// A client of the proxy: sends bytes and collects everything that comes back.
class ProxyClient {
public:
    explicit ProxyClient(quint16 port) {
        socket_.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&socket_, &QTcpSocket::readyRead,
                         [this] { received_ += socket_.readAll(); });
        QObject::connect(&socket_, &QTcpSocket::disconnected, [this] { closed_ = true; });
        socket_.connectToHost(QHostAddress::LocalHost, port);
    }
    void send(const QByteArray& bytes) { socket_.write(bytes); }
    bool waitClosed() {
        return waitUntil([this] { return closed_; });
    }
    bool waitFor(const QByteArray& text) {
        return waitUntil([this, text] { return received_.contains(text) || closed_; }) &&
               received_.contains(text);
    }
    const QByteArray& received() const { return received_; }
    bool closed() const { return closed_; }

private:
    QTcpSocket socket_;
    QByteArray received_;
    bool closed_ = false;
};

class PublicForwardProxyTest : public testing::Test {
protected:
    struct Dialed {
        QHostAddress address;
        quint16 port;
        bool operator==(const Dialed&) const = default;
    };

    void SetUp() override { pages.serve("/hello", "text/plain", "hi there"); }

    // The names the resolver double knows. "rebind.example" answers a public address the first
    // time and a loopback one after that, as a name under an attacker's control can.
    std::expected<std::vector<ResolvedIPAddress>, Error> resolve(const QString& host) {
        const QMutexLocker lock(&mutex);
        resolved.append(host);
        const auto address = [](const char* text) {
            return *PublicURLValidator::parseIPAddress(QString::fromLatin1(text));
        };
        if (host == QLatin1String("public.example")) {
            return std::vector{address("11.0.0.1")};
        }
        if (host == QLatin1String("private.example")) {
            return std::vector{address("10.0.0.5")};
        }
        if (host == QLatin1String("mixed.example")) {
            return std::vector{address("11.0.0.1"), address("192.168.1.1")};
        }
        if (host == QLatin1String("rebind.example")) {
            return std::vector{address(resolved.count(host) == 1 ? "11.0.0.1" : "127.0.0.1")};
        }
        return std::unexpected(Error::resolutionFailed);
    }

    // Every connection the proxy opens is recorded. Loopback ones (test hosts) go through; any
    // other address, which no test may reach, is led to the page server as its stand-in.
    ForwardProxyOptions options() {
        ForwardProxyOptions options;
        options.validator =
            PublicURLValidator([this](const QString& host) { return resolve(host); });
        options.testHosts.insert(QStringLiteral("pages.example"), QHostAddress::LocalHost);
        options.connectUpstream = [this](QTcpSocket& socket, const QHostAddress& address,
                                         quint16 port) {
            dialed.push_back({address, port});
            if (address.isLoopback()) {
                socket.connectToHost(address, port);
            } else {
                socket.connectToHost(QHostAddress::LocalHost, pages.port());
            }
        };
        return options;
    }

    std::unique_ptr<PublicForwardProxy> startProxy(ForwardProxyOptions options) {
        auto proxy = std::make_unique<PublicForwardProxy>(std::move(options));
        EXPECT_TRUE(proxy->listen());
        QObject::connect(proxy.get(), &PublicForwardProxy::refused,
                         [this](const QString&, Error error) { refusals.push_back(error); });
        return proxy;
    }

    QByteArray port(const LoopbackHttpServer& server) const {
        return QByteArray::number(server.port());
    }

    LoopbackHttpServer pages;
    // Stands where a refused request would have gone: it must never see a connection.
    LoopbackHttpServer recorder;
    QMutex mutex;
    QStringList resolved;
    std::vector<Dialed> dialed;
    std::vector<Error> refusals;
};

TEST_F(PublicForwardProxyTest, ForwardsAbsoluteFormRequestsToTheJudgedAddress) {
    const auto proxy = startProxy(options());
    ProxyClient client(proxy->port());
    client.send("GET http://public.example/hello HTTP/1.1\r\nHost: public.example\r\n"
                "Proxy-Connection: keep-alive\r\n\r\n");

    ASSERT_TRUE(client.waitClosed());
    EXPECT_TRUE(client.received().startsWith("HTTP/1.0 200 OK\r\n")) << client.received().data();
    EXPECT_TRUE(client.received().contains("\r\nConnection: close\r\n"));
    EXPECT_TRUE(client.received().endsWith("\r\n\r\nhi there"));
    EXPECT_EQ(dialed, (std::vector<Dialed>{{QHostAddress("11.0.0.1"), 80}}));
    ASSERT_EQ(pages.requests().size(), 1);
    const auto& request = pages.requests().first();
    EXPECT_EQ(request.path, "/hello");
    EXPECT_EQ(request.headers.value("host"), "public.example");
    EXPECT_EQ(request.headers.value("connection"), "close");
    EXPECT_FALSE(request.headers.contains("proxy-connection"));
}

TEST_F(PublicForwardProxyTest, TunnelsConnectRequestsToTheJudgedAddress) {
    const auto proxy = startProxy(options());
    ProxyClient client(proxy->port());
    client.send("CONNECT public.example:443 HTTP/1.1\r\nHost: public.example:443\r\n\r\n");
    ASSERT_TRUE(client.waitFor("HTTP/1.1 200 Connection established\r\n\r\n"));

    // Whatever passes through the tunnel is the client's own business (TLS, in the engine).
    client.send("GET /hello HTTP/1.0\r\n\r\n");
    ASSERT_TRUE(client.waitClosed());
    EXPECT_TRUE(client.received().endsWith("\r\n\r\nhi there"));
    EXPECT_EQ(dialed, (std::vector<Dialed>{{QHostAddress("11.0.0.1"), 443}}));
}

TEST_F(PublicForwardProxyTest, RefusesEveryOtherDestinationWith403AndNoConnection) {
    const auto proxy = startProxy(options());
    const QByteArray r = port(recorder);
    struct Case {
        QByteArray requestLine;
        Error error;
    };
    const Case cases[] = {
        {"GET http://127.0.0.1:" + r + "/ HTTP/1.1", Error::nonPublicAddress},
        {"GET http://[::1]:" + r + "/ HTTP/1.1", Error::nonPublicAddress},
        {"GET http://0x7f.1:" + r + "/ HTTP/1.1", Error::nonPublicAddress},
        {"GET http://2130706433:" + r + "/ HTTP/1.1", Error::nonPublicAddress},
        {"GET http://127.1:" + r + "/ HTTP/1.1", Error::nonPublicAddress},
        {"GET http://localhost:" + r + "/ HTTP/1.1", Error::localHostname},
        {"GET http://LOCALHOST.:" + r + "/ HTTP/1.1", Error::localHostname},
        {"GET http://private.example:" + r + "/ HTTP/1.1", Error::nonPublicAddress},
        {"GET http://mixed.example:" + r + "/ HTTP/1.1", Error::nonPublicAddress},
        {"GET http://nowhere.example:" + r + "/ HTTP/1.1", Error::resolutionFailed},
        {"GET http://user:secret@public.example:" + r + "/ HTTP/1.1", Error::credentialsNotAllowed},
        {"CONNECT 127.0.0.1:" + r + " HTTP/1.1", Error::nonPublicAddress},
        {"CONNECT [::ffff:127.0.0.1]:" + r + " HTTP/1.1", Error::nonPublicAddress},
        {"CONNECT localhost:" + r + " HTTP/1.1", Error::localHostname},
        {"CONNECT 192.168.1.1:443 HTTP/1.1", Error::nonPublicAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requestLine.toStdString());
        refusals.clear();
        ProxyClient client(proxy->port());
        client.send(c.requestLine + "\r\nHost: x\r\n\r\n");
        ASSERT_TRUE(client.waitClosed());
        EXPECT_TRUE(client.received().startsWith("HTTP/1.1 403 Forbidden\r\n"));
        EXPECT_EQ(refusals, std::vector<Error>{c.error});
    }
    EXPECT_EQ(dialed, std::vector<Dialed>());
    EXPECT_EQ(recorder.connectionCount(), 0);
    EXPECT_TRUE(waitUntil([&] { return proxy->activeConnections() == 0; }));
}

TEST_F(PublicForwardProxyTest, ResolvesOnceAndConnectsOnlyToTheAddressItJudged) {
    const auto proxy = startProxy(options());
    ProxyClient client(proxy->port());
    // Were the name resolved again to connect, its second answer would lead to the recorder.
    client.send("GET http://rebind.example:" + port(recorder) + "/hello HTTP/1.1\r\n\r\n");

    ASSERT_TRUE(client.waitClosed());
    EXPECT_TRUE(client.received().endsWith("hi there"));
    EXPECT_EQ(resolved, QStringList{QStringLiteral("rebind.example")});
    EXPECT_EQ(dialed, (std::vector<Dialed>{{QHostAddress("11.0.0.1"), recorder.port()}}));
    EXPECT_EQ(recorder.connectionCount(), 0);
}

TEST_F(PublicForwardProxyTest, ClosesMalformedRequestsAndKeepsServing) {
    auto settings = options();
    settings.idleTimeout = std::chrono::milliseconds(500);
    const auto proxy = startProxy(std::move(settings));
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray answer; // empty: closed without one, once idle
    };
    const Case cases[] = {
        {"garbage", "\x01\x02 hello\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {"origin form", "GET /hello HTTP/1.1\r\nHost: pages.example\r\n\r\n",
         "HTTP/1.1 400 Bad Request\r\n"},
        {"no version", "GET http://pages.example/hello\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
        {"oversized head", "GET http://pages.example/ HTTP/1.1\r\nX: " + QByteArray(70'000, 'a'),
         "HTTP/1.1 400 Bad Request\r\n"},
        {"a TLS hello", "\x16\x03\x01\x02\x00", {}},
        {"half a head", "GET http://pages.example/hello HTTP/1.1\r\nHost: pa", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProxyClient client(proxy->port());
        client.send(c.bytes);
        ASSERT_TRUE(client.waitClosed());
        EXPECT_EQ(client.received(), c.answer.isEmpty() ? QByteArray()
                                                        : c.answer + "Content-Length: 0\r\n"
                                                                     "Connection: close\r\n\r\n");
    }
    {
        // A client that gives up halfway leaves nothing behind.
        ProxyClient client(proxy->port());
        client.send("GET http://pages.example/hello HTTP/1.1\r\n");
    }
    EXPECT_TRUE(waitUntil([&] { return proxy->activeConnections() == 0; }));
    EXPECT_EQ(pages.connectionCount(), 0);

    ProxyClient client(proxy->port());
    client.send("GET http://pages.example:" + port(pages) + "/hello HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(client.waitClosed());
    EXPECT_TRUE(client.received().endsWith("hi there"));
}

TEST_F(PublicForwardProxyTest, TimeOutsEndConnectionsAndOnlySoManyRunAtOnce) {
    // A server that sends a byte every 50 ms for as long as it is let.
    QTcpServer trickler;
    ASSERT_TRUE(trickler.listen(QHostAddress::LocalHost));
    QObject::connect(&trickler, &QTcpServer::newConnection, [&trickler] {
        QTcpSocket* socket = trickler.nextPendingConnection();
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        QObject::connect(socket, &QTcpSocket::disconnected, timer, &QTimer::stop);
        timer->start(50);
    });
    auto settings = options();
    settings.testHosts.insert(QStringLiteral("slow.example"), QHostAddress::LocalHost);
    settings.maxConnections = 2;
    settings.idleTimeout = std::chrono::milliseconds(300);
    settings.totalTimeout = std::chrono::milliseconds(1500);
    const auto proxy = startProxy(std::move(settings));

    // Never idle, still ended by the total time-out.
    ProxyClient busy(proxy->port());
    busy.send("CONNECT slow.example:" + QByteArray::number(trickler.serverPort()) +
              " HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(busy.waitClosed());
    EXPECT_GE(busy.received().count('x'), 10) << "closed before its total time-out";

    // Silent clients, each ended by the idle time-out; no more than two are served at once.
    std::vector<std::unique_ptr<ProxyClient>> silent;
    for (int i = 0; i < 5; ++i) {
        silent.push_back(std::make_unique<ProxyClient>(proxy->port()));
    }
    int mostActive = 0;
    EXPECT_TRUE(waitUntil([&] {
        mostActive = std::max(mostActive, proxy->activeConnections());
        return std::ranges::all_of(silent, [](const auto& client) { return client->closed(); });
    }));
    EXPECT_EQ(mostActive, 2);
}

} // namespace

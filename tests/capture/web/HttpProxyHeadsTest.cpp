#include "capture/web/HttpProxyHeads.h"
#include "capture/web/WebEngineFlags.h"

#include <gtest/gtest.h>

using namespace lumadex;
using httpProxy::ProxyRequest;

namespace {

TEST(HttpProxyHeads, ForwardsAbsoluteFormRequestsInOriginFormClosingAfterOneExchange) {
    const auto request =
        httpProxy::parseRequest("GET http://Pages.Example:8080/a/b?c=d#frag HTTP/1.1\r\n"
                                "Host: pages.example:8080\r\n"
                                "Proxy-Connection: keep-alive\r\n"
                                "Proxy-Authorization: Basic eDp5\r\n"
                                "Connection: keep-alive\r\n"
                                "Accept: */*");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->kind, ProxyRequest::Kind::forward);
    EXPECT_EQ(request->destination.host(), QStringLiteral("pages.example"));
    EXPECT_EQ(request->port, 8080);
    EXPECT_EQ(request->upstreamHead, QByteArray("GET /a/b?c=d HTTP/1.1\r\n"
                                                "Host: pages.example:8080\r\n"
                                                "Accept: */*\r\n"
                                                "Connection: close\r\n\r\n"));
}

TEST(HttpProxyHeads, ReadsDestinationsAsTheAddressChecksDo) {
    struct Case {
        QByteArray head;
        ProxyRequest::Kind kind;
        QString host; // as the validator reads it from the destination
        quint16 port;
        QByteArray requestLine; // forwarded requests: what the server gets
    };
    const Case cases[] = {
        {"GET http://example.com HTTP/1.0", ProxyRequest::Kind::forward, "example.com", 80,
         "GET / HTTP/1.0"},
        {"POST http://example.com?q=1 HTTP/1.1", ProxyRequest::Kind::forward, "example.com", 80,
         "POST /?q=1 HTTP/1.1"},
        {"GET http://0x7f.1:81/x HTTP/1.1", ProxyRequest::Kind::forward, "127.0.0.1", 81,
         "GET /x HTTP/1.1"},
        {"GET http://2130706433/ HTTP/1.1", ProxyRequest::Kind::forward, "127.0.0.1", 80,
         "GET / HTTP/1.1"},
        {"GET http://[::1]:82/ HTTP/1.1", ProxyRequest::Kind::forward, "::1", 82, "GET / HTTP/1.1"},
        {"CONNECT example.com:443 HTTP/1.1", ProxyRequest::Kind::tunnel, "example.com", 443, {}},
        {"CONNECT [::1]:8443 HTTP/1.1", ProxyRequest::Kind::tunnel, "::1", 8443, {}},
        {"CONNECT 127.1:443 HTTP/1.1", ProxyRequest::Kind::tunnel, "127.0.0.1", 443, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head.toStdString());
        const auto request = httpProxy::parseRequest(c.head + "\r\nHost: x");
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->kind, c.kind);
        EXPECT_EQ(request->destination.host(), c.host);
        EXPECT_EQ(request->port, c.port);
        if (c.kind == ProxyRequest::Kind::forward) {
            EXPECT_TRUE(request->upstreamHead.startsWith(c.requestLine + "\r\n"));
        }
    }
}

TEST(HttpProxyHeads, RefusesMalformedRequests) {
    const QByteArray cases[] = {
        "",
        "GET",
        "GET /relative HTTP/1.1",
        "GET http://example.com/ HTTP/2",
        "GET http://example.com/  HTTP/1.1",
        "GET https://example.com/ HTTP/1.1",
        "GET ftp://example.com/ HTTP/1.1",
        "GET http:///nohost HTTP/1.1",
        "GET http://exa mple.com/ HTTP/1.1",
        "GET http://example.com:99999/ HTTP/1.1",
        "G(T http://example.com/ HTTP/1.1",
        "CONNECT example.com HTTP/1.1",
        "CONNECT example.com:443/path HTTP/1.1",
        "CONNECT :443 HTTP/1.1",
        "GET http://example.com/ HTTP/1.1\r\nno colon here",
        "GET http://example.com/ HTTP/1.1\r\n folded: header",
        "GET http://example.com/ HTTP/1.1\nHost: bare-line-feed",
        QByteArray("GET http://example.com/ HTTP/1.1\r\nHost: a") + '\0' + "b",
        "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03",
        "GET http://example.com/ HTTP/1.1\r\nX: " + QByteArray(httpProxy::maxHeadSize, 'a'),
    };
    for (const QByteArray& head : cases) {
        SCOPED_TRACE(head.left(60).toStdString());
        EXPECT_FALSE(httpProxy::parseRequest(head).has_value());
    }
}

TEST(HttpProxyHeads, ResponsesCloseTheConnectionAfterThemselves) {
    EXPECT_EQ(httpProxy::closingResponseHead("HTTP/1.1 200 OK\r\n"
                                             "Content-Length: 5\r\n"
                                             "Connection: keep-alive\r\n"
                                             "Keep-Alive: timeout=5\r\n"
                                             "Proxy-Connection: keep-alive"),
              QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n"));
    EXPECT_FALSE(httpProxy::closingResponseHead("SSH-2.0-OpenSSH").has_value());
    EXPECT_FALSE(httpProxy::closingResponseHead("HTTP/1.1 200 OK\r\nbroken").has_value());
}

TEST(WebEngineFlags, KeepTheEnvironmentsSwitchesButNoOtherWayOut) {
    const QByteArray flags = webEngineFlags(
        "  --disable-gpu --no-proxy-server --proxy-server=socks5://10.0.0.1:1080 "
        "--proxy-pac-url=http://10.0.0.1/p.pac \"--proxy-bypass-list=*\" --proxy-auto-detect "
        "--lang=de",
        4321);
    EXPECT_EQ(flags, QByteArray("--disable-gpu --lang=de --proxy-server=http://127.0.0.1:4321 "
                                "--proxy-bypass-list=<-loopback> --disable-quic "
                                "--dns-prefetch-disable"));
    // The forms the engine reads as the same switches, and a bare "--" that would end them.
    EXPECT_EQ(webEngineFlags("\"--no-proxy-server\" -no-proxy-server -proxy-auto-detect "
                             "--proxy-pac-url=\"http://10.0.0.1/p.pac\" -- --lang=de",
                             80),
              QByteArray("--lang=de --proxy-server=http://127.0.0.1:80 "
                         "--proxy-bypass-list=<-loopback> --disable-quic --dns-prefetch-disable"));
    EXPECT_EQ(webEngineFlags({}, 80), QByteArray("--proxy-server=http://127.0.0.1:80 "
                                                 "--proxy-bypass-list=<-loopback> "
                                                 "--disable-quic --dns-prefetch-disable"));
}

} // namespace

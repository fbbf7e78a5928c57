#include "capture/web/PublicRequestInterceptor.h"

#include <cstdio>

namespace lumadex {

PublicRequestInterceptor::PublicRequestInterceptor(PublicURLValidator validator, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), validator_(std::move(validator)) {}

void PublicRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    // Inline data never touches the network; everything else must be a public http(s) URL.
    if (url.scheme() == QLatin1String("data")) {
        return;
    }
    // The engine needs the answer before this returns, so the check (name resolution included)
    // runs here. This process has no user interface to keep responsive, and the capture
    // service's time-out bounds the wait.
    const auto verdict = validator_.validateBlocking(url);
    if (verdict) {
        return;
    }
    info.block(true);
    std::fprintf(stderr, "[PublicRequestInterceptor] blocked a request to %s://%s\n",
                 qPrintable(url.scheme()), qPrintable(url.host(QUrl::FullyEncoded)));
    const auto type = info.resourceType();
    if (type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame ||
        type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame ||
        type == QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadMainFrame ||
        type == QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadSubFrame) {
        emit navigationRefused(verdict.error());
    }
}

} // namespace lumadex

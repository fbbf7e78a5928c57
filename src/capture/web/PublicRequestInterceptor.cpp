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
    // The engine needs the answer before this returns, so the check runs here. The helper's
    // resolver remembers each host's answer, so only the first request to a host waits for a
    // lookup, and the proxy then judges the same addresses without a second one.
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

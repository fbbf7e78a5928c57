#pragma once

#include "capture/web/PublicURLValidator.h"

#include <QWebEngineUrlRequestInterceptor>

namespace lumadex {

// Checks every request a captured page makes (navigations, redirects, frames, images, styles,
// fonts) with the public URL validator and blocks the ones that are not public, so a page can
// reach nothing on the user's machine or local network. A refused navigation is reported.
class PublicRequestInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit PublicRequestInterceptor(PublicURLValidator validator, QObject* parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

signals:
    void navigationRefused(lumadex::PublicURLValidationError error);

private:
    PublicURLValidator validator_;
};

} // namespace lumadex

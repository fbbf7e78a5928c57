#pragma once

#include "TempDir.h"

#include <QMap>
#include <QProcess>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

namespace lumadex::test {

// A loopback HTTPS server (Python's http.server behind ssl) whose certificate is signed by a
// certificate authority made for this test alone with openssl. Only a client given
// trustingConfiguration() accepts it; the system's trust store does not know that authority.
class ReleaseServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
    };

    explicit ReleaseServer(const QMap<QString, Answer>& answers);
    ~ReleaseServer();

    bool isRunning() const { return port_ != 0; }
    quint16 port() const { return port_; }
    // "https://127.0.0.1:<port>" followed by `path`.
    QString site(const QString& path = {}) const;
    // The test authority's certificate (PEM), for a program that must trust it.
    QString certificateAuthorityFile() const { return dir_.filePath("ca.pem"); }
    // The default TLS settings with the test authority added.
    QSslConfiguration trustingConfiguration() const;
    // "GET <path>" for every request answered so far.
    QStringList requests();

private:
    bool makeCertificates();

    TempDir dir_;
    QProcess process_;
    QByteArray output_;
    quint16 port_ = 0;
};

} // namespace lumadex::test

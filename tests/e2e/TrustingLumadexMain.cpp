// lumadex for end-to-end tests of the release check: the real program, which also trusts the
// certificate authority named by LUMADEX_TEST_TRUSTED_CA, so that a loopback HTTPS server made
// by the test can answer. Never installed.
#include "app/LumadexMain.h"

#include <QSslCertificate>
#include <QSslConfiguration>

int main(int argc, char** argv) {
    const QString authority = QString::fromLocal8Bit(qgetenv("LUMADEX_TEST_TRUSTED_CA"));
    if (!authority.isEmpty()) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromPath(authority));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    return lumadex::runLumadex(argc, argv, QStringLiteral("1.0.0"));
}

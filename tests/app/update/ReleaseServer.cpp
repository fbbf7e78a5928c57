#include "ReleaseServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QTest>
#include <cstdio>

namespace lumadex::test {

namespace {

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool ok = process.waitForFinished(30000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok) {
        std::fprintf(stderr, "[ReleaseServer] %s failed\n", qUtf8Printable(program));
    }
    return ok;
}

} // namespace

ReleaseServer::ReleaseServer(const QMap<QString, Answer>& answers) {
    if (!makeCertificates()) {
        return;
    }
    QJsonObject table;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        table.insert(it.key(), QJsonObject{{QStringLiteral("status"), it->status},
                                           {QStringLiteral("body"), QString::fromUtf8(it->body)}});
    }
    QFile file(dir_.filePath(QStringLiteral("answers.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(table).toJson()) < 0) {
        return;
    }
    file.close();

    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(LUMADEX_PYTHON3),
                   {QStringLiteral(LUMADEX_RELEASE_SERVER_SCRIPT), dir_.filePath("server.pem"),
                    dir_.filePath("server.key"), file.fileName()});
    if (!process_.waitForStarted(10000)) {
        return;
    }
    (void)QTest::qWaitFor(
        [this] {
            process_.waitForReadyRead(50);
            output_ += process_.readAllStandardOutput();
            const qsizetype end = output_.indexOf('\n');
            if (end < 0 || !output_.startsWith("port ")) {
                return false;
            }
            port_ = static_cast<quint16>(output_.mid(5, end - 5).toUInt());
            output_.remove(0, end + 1);
            return true;
        },
        10000);
}

ReleaseServer::~ReleaseServer() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool ReleaseServer::makeCertificates() {
    const QString ec = QStringLiteral("ec");
    const QString curve = QStringLiteral("ec_paramgen_curve:prime256v1");
    QFile extensions(dir_.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                         "extendedKeyUsage=serverAuth\n") < 0) {
        return false;
    }
    extensions.close();
    return run("openssl",
               {"req", "-x509", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-keyout",
                dir_.filePath("ca.key"), "-out", dir_.filePath("ca.pem"), "-days", "2", "-subj",
                "/CN=Lumadex Release Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
           run("openssl", {"req", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-keyout",
                           dir_.filePath("server.key"), "-out", dir_.filePath("server.csr"),
                           "-subj", "/CN=127.0.0.1"}) &&
           run("openssl",
               {"x509", "-req", "-in", dir_.filePath("server.csr"), "-CA", dir_.filePath("ca.pem"),
                "-CAkey", dir_.filePath("ca.key"), "-CAcreateserial", "-out",
                dir_.filePath("server.pem"), "-days", "2", "-extfile", extensions.fileName()});
}

QString ReleaseServer::site(const QString& path) const {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port_).arg(path);
}

QSslConfiguration ReleaseServer::trustingConfiguration() const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(dir_.filePath("ca.pem")));
    return configuration;
}

QStringList ReleaseServer::requests() {
    output_ += process_.readAllStandardOutput();
    QStringList lines;
    for (const QByteArray& line : output_.split('\n')) {
        if (!line.isEmpty()) {
            lines.append(QString::fromUtf8(line));
        }
    }
    return lines;
}

} // namespace lumadex::test

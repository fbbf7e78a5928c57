#include "editor/watermark/WatermarkImageIntake.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>
#include <sys/stat.h>

namespace lumadex::watermarkImageIntake {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("WatermarkImageIntake", text);
}

bool looksLikeSvg(const QByteArray& bytes) {
    const QByteArray head = bytes.left(4096);
    return head.contains("<svg") || head.contains("<!DOCTYPE svg");
}

// Every link of the document (href, xlink:href and url(...) in attributes) stays inside it:
// fragment links and data: URIs only.
bool svgRefersOnlyToItself(const QByteArray& bytes) {
    const auto internal = [](QStringView target) {
        const QStringView t = target.trimmed();
        return t.isEmpty() || t.startsWith(u'#') || t.startsWith(u"data:", Qt::CaseInsensitive);
    };
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD && !xml.entityDeclarations().isEmpty()) {
            return false; // entities can pull in outside files
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (attribute.name() == u"href" && !internal(attribute.value())) {
                return false;
            }
            const QStringView value = attribute.value();
            for (qsizetype at = value.indexOf(u"url("); at >= 0;
                 at = value.indexOf(u"url(", at + 4)) {
                QStringView target = value.mid(at + 4);
                target = target.left(target.indexOf(u')')).trimmed();
                if (target.startsWith(u'\'') || target.startsWith(u'"')) {
                    target = target.mid(1, target.size() - 2);
                }
                if (!internal(target)) {
                    return false;
                }
            }
        }
    }
    return !xml.hasError();
}

} // namespace

std::expected<QByteArray, QString> verifyBytes(const QByteArray& bytes) {
    if (bytes.size() > maxBytes) {
        return std::unexpected(tr("The picture is larger than 10 MB."));
    }
    const bool svg = looksLikeSvg(bytes);
    if (svg && !svgRefersOnlyToItself(bytes)) {
        return std::unexpected(tr("The SVG picture refers to other files."));
    }
    QBuffer buffer;
    buffer.setData(bytes);
    // An SVG goes to Qt's SVG image plugin by name (it is not found by content sniffing alone);
    // the program itself does not link the SVG module.
    QImageReader reader(&buffer, svg ? QByteArrayLiteral("svg") : QByteArray());
    const QSize size = reader.size();
    if (!reader.canRead() || (size.isValid() && size.isEmpty()) || reader.read().isNull()) {
        return std::unexpected(tr("The file is not a picture."));
    }
    return bytes;
}

std::expected<QByteArray, QString> readFile(const QString& path) {
    struct stat status {};
    const QByteArray local = QFile::encodeName(path);
    if (::stat(local.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::unexpected(tr("Only picture files can be used."));
    }
    if (status.st_size > maxBytes) {
        return std::unexpected(tr("The picture is larger than 10 MB."));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::unexpected(tr("The picture cannot be read."));
    }
    // Read one byte past the limit, so a file that grew since the check is still refused.
    return verifyBytes(file.read(maxBytes + 1));
}

QFuture<std::expected<QByteArray, QString>> readFileAsync(const QString& path) {
    return QtConcurrent::run([path] { return readFile(path); });
}

QFuture<std::expected<QByteArray, QString>> verifyBytesAsync(const QByteArray& bytes) {
    return QtConcurrent::run([bytes] { return verifyBytes(bytes); });
}

} // namespace lumadex::watermarkImageIntake

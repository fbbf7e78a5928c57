#include "capture/web/WebSnapshotProtocol.h"

#include <QBuffer>
#include <nlohmann/json.hpp>

namespace lumadex::webSnapshot {

namespace {

using Json = nlohmann::ordered_json;

std::string kindName(CaptureError::Kind kind) {
    switch (kind) {
    case CaptureError::Kind::systemError:
        return "systemError";
    case CaptureError::Kind::permissionDenied:
        return "permissionDenied";
    case CaptureError::Kind::captureTimeout:
        return "captureTimeout";
    case CaptureError::Kind::invalidRegion:
        return "invalidRegion";
    case CaptureError::Kind::windowNotFound:
        return "windowNotFound";
    case CaptureError::Kind::cancelled:
        return "cancelled";
    }
    return {};
}

CaptureError malformedReply() {
    return CaptureError::systemError(
        {QString::fromLatin1(errorDomain), snapshotMissingCode,
         QStringLiteral("The web page renderer gave no usable result")});
}

} // namespace

QByteArray encodeSnapshot(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Json reply{{"status", "ok"}, {"png", png.toBase64().toStdString()}};
    return QByteArray::fromStdString(reply.dump()) + '\n';
}

QByteArray encodeFailure(const CaptureError& error) {
    Json reply{{"status", "error"}, {"kind", kindName(error.kind())}};
    if (const UnderlyingError* underlying = error.underlying()) {
        reply["domain"] = underlying->domain().toStdString();
        reply["code"] = underlying->code();
        reply["description"] = underlying->localizedDescription().toStdString();
    }
    return QByteArray::fromStdString(reply.dump()) + '\n';
}

std::expected<QImage, CaptureError> decodeReply(const QByteArray& reply) {
    const Json json = Json::parse(reply.constData(), reply.constData() + reply.size(), nullptr,
                                  /*allow_exceptions=*/false);
    if (!json.is_object() || !json.contains("status") || !json["status"].is_string()) {
        return std::unexpected(malformedReply());
    }
    if (json["status"] == "ok") {
        if (!json.contains("png") || !json["png"].is_string()) {
            return std::unexpected(malformedReply());
        }
        const QByteArray png =
            QByteArray::fromBase64(QByteArray::fromStdString(json["png"].get<std::string>()));
        QImage image;
        if (!image.loadFromData(png, "PNG")) {
            return std::unexpected(malformedReply());
        }
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const std::string kind = json.value("kind", std::string());
    for (auto candidate : {CaptureError::Kind::permissionDenied, CaptureError::Kind::captureTimeout,
                           CaptureError::Kind::invalidRegion, CaptureError::Kind::windowNotFound,
                           CaptureError::Kind::cancelled}) {
        if (kind == kindName(candidate)) {
            return std::unexpected(CaptureError(candidate));
        }
    }
    if (kind == "systemError" && json.contains("domain") && json["domain"].is_string() &&
        json.contains("code") && json["code"].is_number_integer() && json.contains("description") &&
        json["description"].is_string()) {
        return std::unexpected(CaptureError::systemError(
            {QString::fromStdString(json["domain"].get<std::string>()), json["code"].get<int>(),
             QString::fromStdString(json["description"].get<std::string>())}));
    }
    return std::unexpected(malformedReply());
}

} // namespace lumadex::webSnapshot

#include "app/update/ReleaseInfo.h"

namespace lumadex {

Decoded<ReleaseInfo> decodeReleaseInfo(const Json& value) {
    json::KeyedReader reader(value);
    ReleaseInfo info;
    info.version = reader.required("version", json::decodeString);
    info.minimumVersion = reader.optional("minimumVersion", json::decodeString);
    info.minimumSystemVersion = reader.optional("minimumSystemVersion", json::decodeString);
    info.date = reader.required("date", json::decodeString);
    return reader.finish(std::move(info));
}

Decoded<ReleaseInfo> decodeReleaseInfo(const QByteArray& document) {
    auto parsed = parseJsonDocument(document);
    if (!parsed) {
        return std::unexpected(std::move(parsed.error()));
    }
    return decodeReleaseInfo(*parsed);
}

Json encodeReleaseInfo(const ReleaseInfo& info) {
    Json object = Json::object();
    object["version"] = json::toStd(info.version);
    if (info.minimumVersion) {
        object["minimumVersion"] = json::toStd(*info.minimumVersion);
    }
    if (info.minimumSystemVersion) {
        object["minimumSystemVersion"] = json::toStd(*info.minimumSystemVersion);
    }
    object["date"] = json::toStd(info.date);
    return object;
}

} // namespace lumadex

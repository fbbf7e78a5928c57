#include "history/HistoryManifest.h"

#include "history/WholeFileWrite.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <sys/stat.h>

namespace lumadex::historymanifest {

FileSignature signatureOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return {};
    }
    return {true, std::int64_t(info.st_size),
            std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            std::uint64_t(info.st_ino)};
}

std::expected<std::vector<ScreenshotHistoryRecord>, QString> read(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return std::vector<ScreenshotHistoryRecord>{};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::unexpected(file.errorString());
    }
    const Decoded<Json> document = parseJsonDocument(file.readAll());
    if (!document) {
        return std::unexpected(document.error().message());
    }
    auto records = json::decodeArray(*document, ScreenshotHistoryRecord::fromJson);
    if (!records) {
        return std::unexpected(records.error().message());
    }
    std::ranges::stable_sort(*records, [](const auto& a, const auto& b) {
        return a.captureDate.secondsSinceReferenceDate > b.captureDate.secondsSinceReferenceDate;
    });
    return std::move(*records);
}

std::expected<QByteArray, QString> encode(const std::vector<ScreenshotHistoryRecord>& records) {
    const Json ordered =
        json::encodeArray(records, [](const auto& record) { return record.toJson(); });
    // Refuses NaN and infinite numbers, which JSON cannot hold.
    if (auto checked = encodeJsonDocument(ordered); !checked) {
        return std::unexpected(message(checked.error()));
    }
    // nlohmann::json keeps object keys in a sorted map.
    const nlohmann::json sorted = ordered;
    const std::string text = sorted.dump(2);
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::expected<void, QString> write(const QString& path,
                                   const std::vector<ScreenshotHistoryRecord>& records) {
    const auto bytes = encode(records);
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    return writeWholeFile(path, *bytes);
}

std::optional<QString> setAside(const QString& path) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz'Z'"));
    const QString aside = path + QStringLiteral(".unreadable-") + stamp;
    if (!QFile::rename(path, aside)) {
        return std::nullopt;
    }
    return aside;
}

} // namespace lumadex::historymanifest

#include "history/ScreenshotHistoryService.h"

#include "history/WholeFileWrite.h"
#include "model/AppSettingsServiceProtocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace lumadex {

namespace {

const QString manifestName = QStringLiteral("manifest.json");
const QString lockName = QStringLiteral("manifest.lock");
// How long a write waits for another process's write to finish.
constexpr int lockTimeoutMilliseconds = 10'000;
constexpr int staleLockMilliseconds = 5'000;

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::expected<void, ScreenshotHistoryError> makeDirectory(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(toPath(path), error);
    if (error) {
        return std::unexpected(ScreenshotHistoryError{QString::fromStdString(error.message())});
    }
    return {};
}

ScreenshotHistoryError storeError(QString reason) {
    return ScreenshotHistoryError{std::move(reason)};
}

ScreenshotHistoryError lockedError() {
    return storeError(QCoreApplication::translate("ScreenshotHistoryService",
                                                  "The history is locked by another process"));
}

void report(const char* what, const QString& reason) {
    std::fprintf(stderr, "[ScreenshotHistoryService] %s: %s\n", what, qPrintable(reason));
}

} // namespace

// Holds the history folder's lock file for one read-modify-write.
class ScreenshotHistoryService::WriteLock {
public:
    explicit WriteLock(const QString& directory) : file_(directory + u'/' + lockName) {
        // A writer killed while creating the lock leaves an empty lock file that names no
        // process; it counts as stale after this time. It must be shorter than the wait in
        // acquire(), or every write would fail until then; a live writer holds the lock only
        // for one manifest write, far less.
        file_.setStaleLockTime(staleLockMilliseconds);
    }
    bool acquire() { return file_.tryLock(lockTimeoutMilliseconds); }

private:
    QLockFile file_;
};

ScreenshotHistoryService::ScreenshotHistoryService(AppSettingsServiceProtocol& settings,
                                                   QString historyDirectory)
    : settings_(settings), historyDirectory_(std::move(historyDirectory)) {
    if (historyDirectory_.isEmpty()) {
        historyDirectory_ = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Lumadex/History");
    }
}

QString ScreenshotHistoryService::manifestPath() const {
    return historyDirectory_ + u'/' + manifestName;
}

std::expected<void, ScreenshotHistoryError> ScreenshotHistoryService::writeImages(
    const QString& folder, const std::vector<std::pair<HistoryImageFile, QImage>>& images) {
    // A large screenshot takes most of the time in PNG encoding: the images are encoded side
    // by side on pool threads, then written one after the other in the given order. (Waiting
    // for a task no thread has taken yet runs it on this thread.)
    std::vector<QFuture<std::expected<QByteArray, QString>>> encoding;
    encoding.reserve(images.size());
    for (const auto& entry : images) {
        encoding.push_back(
            QtConcurrent::run([image = entry.second] { return historyimages::encodePNG(image); }));
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::expected<QByteArray, QString> bytes = encoding[i].result();
        if (!bytes) {
            return std::unexpected(storeError(bytes.error()));
        }
        if (auto written = writeWholeFile(folder + u'/' + fileName(images[i].first), *bytes);
            !written) {
            return std::unexpected(storeError(written.error()));
        }
    }
    return {};
}

QString ScreenshotHistoryService::recordDirectory(const QUuid& id) const {
    return historyimages::recordDirectory(historyDirectory_, id);
}

std::vector<ScreenshotHistoryRecord> ScreenshotHistoryService::loadItems() {
    const std::lock_guard guard(mutex_);
    const historymanifest::FileSignature signature = historymanifest::signatureOf(manifestPath());
    if (cachedItems_ && signature == cachedSignature_) {
        return *cachedItems_;
    }
    auto records = historymanifest::read(manifestPath());
    if (!records) {
        report("Failed to load manifest", records.error());
        return {};
    }
    if (signature.exists) {
        cachedItems_ = *records;
        cachedSignature_ = signature;
    }
    return std::move(*records);
}

std::expected<std::vector<ScreenshotHistoryRecord>, ScreenshotHistoryError>
ScreenshotHistoryService::lockAndList(WriteLock& lock) {
    if (!lock.acquire()) {
        return std::unexpected(lockedError());
    }
    const historymanifest::FileSignature signature = historymanifest::signatureOf(manifestPath());
    if (cachedItems_ && signature == cachedSignature_) {
        return *cachedItems_;
    }
    auto records = historymanifest::read(manifestPath());
    if (records) {
        return std::move(*records);
    }
    const std::optional<QString> aside = historymanifest::setAside(manifestPath());
    if (!aside) {
        return std::unexpected(storeError(QCoreApplication::translate(
            "ScreenshotHistoryService", "The unreadable history manifest could not be kept")));
    }
    report("Kept the unreadable manifest as", *aside);
    return std::vector<ScreenshotHistoryRecord>{};
}

std::expected<void, ScreenshotHistoryError>
ScreenshotHistoryService::saveManifest(const std::vector<ScreenshotHistoryRecord>& records) {
    if (auto written = historymanifest::write(manifestPath(), records); !written) {
        return std::unexpected(storeError(written.error()));
    }
    cachedItems_ = records;
    cachedSignature_ = historymanifest::signatureOf(manifestPath());
    return {};
}

void ScreenshotHistoryService::removeRecordDirectory(const QUuid& id) const {
    std::error_code ignored;
    std::filesystem::remove_all(toPath(recordDirectory(id)), ignored);
}

std::expected<ScreenshotHistoryRecord, ScreenshotHistoryError>
ScreenshotHistoryService::addItem(const QRectF& captureRect, const QImage& original,
                                  const QImage& rendered, const HistoryEditState& editState) {
    const ScreenshotHistoryRecord record = ScreenshotHistoryRecord::make(captureRect, editState);
    const QString folder = recordDirectory(record.id);
    if (auto made = makeDirectory(folder); !made) {
        return std::unexpected(made.error());
    }
    // The images first: a folder the manifest does not list yet is harmless if we stop here.
    const std::vector<std::pair<HistoryImageFile, QImage>> images = {
        {HistoryImageFile::original, original},
        {HistoryImageFile::rendered, rendered},
        {HistoryImageFile::thumbnail, historyimages::makeThumbnail(rendered)},
    };
    if (auto written = writeImages(folder, images); !written) {
        removeRecordDirectory(record.id);
        return std::unexpected(written.error());
    }

    const std::lock_guard guard(mutex_);
    WriteLock lock(historyDirectory_);
    auto list = lockAndList(lock);
    if (!list) {
        removeRecordDirectory(record.id);
        return std::unexpected(list.error());
    }
    list->insert(list->begin(), record);
    const auto limit =
        std::size_t(std::max<std::int64_t>(1, settings_.loadSettings().historyRetentionLimit));
    std::vector<ScreenshotHistoryRecord> surplus;
    if (list->size() > limit) {
        surplus.assign(list->begin() + std::ptrdiff_t(limit), list->end());
        list->resize(limit);
    }
    if (auto saved = saveManifest(*list); !saved) {
        removeRecordDirectory(record.id);
        return std::unexpected(saved.error());
    }
    // Only once the manifest no longer lists them.
    for (const ScreenshotHistoryRecord& old : surplus) {
        removeRecordDirectory(old.id);
    }
    return record;
}

std::expected<void, ScreenshotHistoryError>
ScreenshotHistoryService::updateItem(const QUuid& id, const QImage& rendered,
                                     const HistoryEditState& editState) {
    if (!QDir(historyDirectory_).exists()) {
        return {};
    }
    const std::lock_guard guard(mutex_);
    WriteLock lock(historyDirectory_);
    auto list = lockAndList(lock);
    if (!list) {
        return std::unexpected(list.error());
    }
    const auto found = std::ranges::find(*list, id, &ScreenshotHistoryRecord::id);
    if (found == list->end()) {
        return {};
    }
    found->update(editState);
    const QString folder = recordDirectory(id);
    if (QDir(folder).exists()) {
        // Each file is replaced whole, so a failure leaves the previous image readable.
        if (auto written = writeImages(
                folder, {{HistoryImageFile::rendered, rendered},
                         {HistoryImageFile::thumbnail, historyimages::makeThumbnail(rendered)}});
            !written) {
            return std::unexpected(written.error());
        }
    }
    return saveManifest(*list);
}

std::expected<void, ScreenshotHistoryError> ScreenshotHistoryService::deleteItem(const QUuid& id) {
    if (auto made = makeDirectory(historyDirectory_); !made) {
        return std::unexpected(made.error());
    }
    const std::lock_guard guard(mutex_);
    WriteLock lock(historyDirectory_);
    auto list = lockAndList(lock);
    if (!list) {
        return std::unexpected(list.error());
    }
    std::erase_if(*list, [&id](const auto& record) { return record.id == id; });
    std::error_code error;
    std::filesystem::remove_all(toPath(recordDirectory(id)), error);
    if (error) {
        return std::unexpected(storeError(QString::fromStdString(error.message())));
    }
    return saveManifest(*list);
}

std::expected<void, ScreenshotHistoryError> ScreenshotHistoryService::clearHistory() {
    const std::lock_guard guard(mutex_);
    QDir directory(historyDirectory_);
    if (directory.exists()) {
        {
            WriteLock lock(historyDirectory_);
            if (!lock.acquire()) {
                return std::unexpected(lockedError());
            }
            // Everything but the lock file, which goes once it is released.
            const QStringList entries =
                directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry == lockName) {
                    continue;
                }
                std::error_code error;
                std::filesystem::remove_all(toPath(directory.filePath(entry)), error);
                if (error) {
                    return std::unexpected(storeError(QString::fromStdString(error.message())));
                }
            }
        }
        std::error_code ignored;
        std::filesystem::remove(toPath(directory.filePath(lockName)), ignored);
        std::filesystem::remove(toPath(historyDirectory_), ignored);
    }
    cachedItems_ = std::vector<ScreenshotHistoryRecord>{};
    cachedSignature_ = {};
    return {};
}

std::optional<QImage> ScreenshotHistoryService::loadImage(const QUuid& id,
                                                          HistoryImageFile file) const {
    QImage image(recordDirectory(id) + u'/' + fileName(file));
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

} // namespace lumadex

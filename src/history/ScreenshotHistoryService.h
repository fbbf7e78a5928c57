#pragma once

#include "editor/core/ScreenshotHistoryServiceProtocol.h"
#include "history/HistoryImageFiles.h"
#include "history/HistoryManifest.h"
#include "model/ScreenshotHistoryRecord.h"

#include <QImage>
#include <QString>
#include <expected>
#include <mutex>
#include <optional>
#include <vector>

namespace lumadex {

class AppSettingsServiceProtocol;

// The file store of the screenshot history: one folder per record with its three images, and
// a JSON manifest listing the records newest first, trimmed to the retention limit when a
// record is added. Every change writes its files before the manifest, and the manifest whole
// or not at all, so a crash or a full disk never leaves a listed record without its images.
// Each read-modify-write holds a lock file in the history folder and re-reads a manifest that
// another process changed, so two processes never drop each other's records. A manifest that
// cannot be read is kept aside, never overwritten. Safe to use from several threads: the
// editor saves on a worker while the history window reads on the GUI thread.
class ScreenshotHistoryService final : public ScreenshotHistoryServiceProtocol {
public:
    // `historyDirectory` empty: the data folder's "Lumadex/History".
    explicit ScreenshotHistoryService(AppSettingsServiceProtocol& settings,
                                      QString historyDirectory = {});

    const QString& historyDirectory() const override { return historyDirectory_; }
    QString recordDirectory(const QUuid& id) const;

    std::vector<ScreenshotHistoryRecord> loadItems() override;
    std::expected<ScreenshotHistoryRecord, ScreenshotHistoryError>
    addItem(const QRectF& captureRect, const QImage& original, const QImage& rendered,
            const HistoryEditState& editState) override;
    std::expected<void, ScreenshotHistoryError>
    updateItem(const QUuid& id, const QImage& rendered, const HistoryEditState& editState) override;
    std::expected<void, ScreenshotHistoryError> deleteItem(const QUuid& id) override;
    // Removes every record, listed or not, and the manifest.
    std::expected<void, ScreenshotHistoryError> clearHistory() override;
    std::optional<QImage> loadImage(const QUuid& id, HistoryImageFile file) const override;

private:
    class WriteLock;
    QString manifestPath() const;
    // Takes the lock, then the list on disk: the cache when the manifest did not change since it
    // was read or written, else the manifest again; an unreadable one is set aside first.
    std::expected<std::vector<ScreenshotHistoryRecord>, ScreenshotHistoryError>
    lockAndList(WriteLock& lock);
    std::expected<void, ScreenshotHistoryError>
    saveManifest(const std::vector<ScreenshotHistoryRecord>& records);
    void removeRecordDirectory(const QUuid& id) const;
    // Encodes the images as PNG and writes each into the folder under its file name, in order;
    // stops at the first failure.
    static std::expected<void, ScreenshotHistoryError>
    writeImages(const QString& folder,
                const std::vector<std::pair<HistoryImageFile, QImage>>& images);

    AppSettingsServiceProtocol& settings_;
    QString historyDirectory_;
    std::mutex mutex_; // the cached list and each read-modify-write of the manifest
    std::optional<std::vector<ScreenshotHistoryRecord>> cachedItems_;
    historymanifest::FileSignature cachedSignature_;
};

} // namespace lumadex

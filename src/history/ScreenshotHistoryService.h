#pragma once

#include "editor/core/ScreenshotHistoryServiceProtocol.h"
#include "history/HistoryImageFiles.h"
#include "history/HistoryManifest.h"
#include "model/ScreenshotHistoryRecord.h"

#include <QImage>
#include <QString>
#include <expected>
#include <optional>
#include <vector>

namespace lumadex {

class AppSettingsServiceProtocol;

// Why a history operation failed, with the system's reason ("No space left on device").
struct HistoryStoreError {
    QString reason;
};

// The file store of the screenshot history: one folder per record with its three images, and
// a JSON manifest listing the records newest first, trimmed to the retention limit when a
// record is added. Every change writes its files before the manifest, and the manifest whole
// or not at all, so a crash or a full disk never leaves a listed record without its images.
// Each read-modify-write holds a lock file in the history folder and re-reads a manifest that
// another process changed, so two processes never drop each other's records. A manifest that
// cannot be read is kept aside, never overwritten. Used on the GUI thread.
class ScreenshotHistoryService final : public ScreenshotHistoryServiceProtocol {
public:
    // `historyDirectory` empty: the data folder's "Lumadex/History".
    explicit ScreenshotHistoryService(AppSettingsServiceProtocol& settings,
                                      QString historyDirectory = {});

    const QString& historyDirectory() const { return historyDirectory_; }
    QString recordDirectory(const QUuid& id) const;

    // The records, newest first; empty when the manifest is missing or cannot be read.
    std::vector<ScreenshotHistoryRecord> loadRecords();
    std::expected<ScreenshotHistoryRecord, HistoryStoreError>
    addRecord(const QRectF& captureRect, const QImage& original, const QImage& rendered,
              const HistoryEditState& editState);
    // Rewrites the rendered image and thumbnail and the record's edit; an id that is not listed
    // changes nothing.
    std::expected<void, HistoryStoreError> updateRecord(const QUuid& id, const QImage& rendered,
                                                        const HistoryEditState& editState);
    std::expected<void, HistoryStoreError> deleteItem(const QUuid& id);
    // Removes every record, listed or not, and the manifest.
    std::expected<void, HistoryStoreError> clearHistory();
    // One of the record's three images; nothing when absent or unreadable.
    std::optional<QImage> loadImage(const QUuid& id, HistoryImageFile file) const;

    // ScreenshotHistoryServiceProtocol: the editor's view of the same operations. Its error
    // carries no text, so the reason goes to stderr.
    std::vector<ScreenshotHistoryItem> loadItems() override;
    std::expected<ScreenshotHistoryItem, ScreenshotHistoryError>
    addItem(const QRectF& captureRect, const QImage& original, const QImage& rendered,
            const HistoryEditState& editState) override;
    std::expected<void, ScreenshotHistoryError>
    updateItem(const QUuid& id, const QImage& rendered, const HistoryEditState& editState) override;

private:
    class WriteLock;
    QString manifestPath() const;
    // Takes the lock, then the list on disk: the cache when the manifest did not change since it
    // was read or written, else the manifest again; an unreadable one is set aside first.
    std::expected<std::vector<ScreenshotHistoryRecord>, HistoryStoreError>
    lockAndList(WriteLock& lock);
    std::expected<void, HistoryStoreError>
    saveManifest(const std::vector<ScreenshotHistoryRecord>& records);
    void removeRecordDirectory(const QUuid& id) const;

    AppSettingsServiceProtocol& settings_;
    QString historyDirectory_;
    std::optional<std::vector<ScreenshotHistoryRecord>> cachedItems_;
    historymanifest::FileSignature cachedSignature_;
};

} // namespace lumadex

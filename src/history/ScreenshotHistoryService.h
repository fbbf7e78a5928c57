#pragma once

#include <QImage>
#include <QString>
#include <QUuid>
#include <expected>
#include <vector>

namespace lumadex {

// One saved screenshot of the history.
struct ScreenshotHistoryItem {
    QUuid id;
};

enum class ScreenshotHistoryError { storeUnavailable };
QString message(ScreenshotHistoryError error);

// The screenshot history store: what the editor records when it closes and what the history
// window lists.
class ScreenshotHistoryServiceProtocol {
public:
    virtual ~ScreenshotHistoryServiceProtocol() = default;
    // The items, newest first.
    virtual std::vector<ScreenshotHistoryItem> loadItems() = 0;
    // Records a new item for the image and returns its identifier.
    virtual std::expected<QUuid, ScreenshotHistoryError> addItem(const QImage& image) = 0;
    // Replaces the image of an item recorded before.
    virtual std::expected<void, ScreenshotHistoryError> updateItem(const QUuid& id,
                                                                   const QImage& image) = 0;
};

// The process-wide history store. The history subsystem (manifest, thumbnails, retention) is
// not built yet: until it is, nothing is recorded, the list is always empty and every save
// succeeds without effect.
class ScreenshotHistoryService final : public ScreenshotHistoryServiceProtocol {
public:
    static ScreenshotHistoryService& shared();

    std::vector<ScreenshotHistoryItem> loadItems() override { return {}; }
    std::expected<QUuid, ScreenshotHistoryError> addItem(const QImage&) override {
        return QUuid::createUuid();
    }
    std::expected<void, ScreenshotHistoryError> updateItem(const QUuid&, const QImage&) override {
        return {};
    }
};

} // namespace lumadex

#include "history/HistoryViewModel.h"

#include "editor/core/ScreenshotHistoryServiceProtocol.h"
#include "history/HistoryImageFiles.h"

namespace lumadex {

HistoryViewModel::HistoryViewModel(ScreenshotHistoryServiceProtocol& store, ReopenInEditor reopen,
                                   ChooseExportPath chooseExportPath, QObject* parent)
    : QObject(parent), store_(store), reopen_(std::move(reopen)),
      chooseExportPath_(std::move(chooseExportPath)) {
    loadHistory();
}

void HistoryViewModel::setSelectedItemId(std::optional<QUuid> id) {
    if (id != selectedItemId_) {
        selectedItemId_ = std::move(id);
        emit selectedItemIdChanged();
    }
}

void HistoryViewModel::fail(const QString& message) {
    errorMessage_ = message;
    emit errorMessageChanged();
}

void HistoryViewModel::loadHistory() {
    items_ = store_.loadItems();
    emit itemsChanged();
}

void HistoryViewModel::reopenInEditor(const ScreenshotHistoryRecord& item) {
    const std::optional<QImage> original = store_.loadImage(item.id, HistoryImageFile::original);
    if (original && reopen_) {
        reopen_(*original, item);
    }
}

void HistoryViewModel::exportItem(const ScreenshotHistoryRecord& item) {
    const std::optional<QImage> rendered = store_.loadImage(item.id, HistoryImageFile::rendered);
    if (!rendered || !chooseExportPath_) {
        return;
    }
    const QString path = chooseExportPath_(QStringLiteral("Lumadex_export.png"));
    if (path.isEmpty()) {
        return;
    }
    if (auto written = historyimages::writePNG(*rendered, path); !written) {
        fail(tr("Export failed: %1").arg(written.error()));
    }
}

void HistoryViewModel::deleteItem(const ScreenshotHistoryRecord& item) {
    if (auto deleted = store_.deleteItem(item.id); !deleted) {
        fail(tr("Delete failed: %1").arg(deleted.error().reason));
    }
    if (selectedItemId_ == item.id) {
        setSelectedItemId(std::nullopt);
    }
    loadHistory();
}

void HistoryViewModel::clearAll() {
    if (auto cleared = store_.clearHistory(); !cleared) {
        fail(tr("Clear failed: %1").arg(cleared.error().reason));
    }
    setSelectedItemId(std::nullopt);
    loadHistory();
}

} // namespace lumadex

#pragma once

#include "model/ScreenshotHistoryRecord.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace lumadex {

class ScreenshotHistoryServiceProtocol;

// The state of the history window and its actions: the list, the selection, reopening an entry
// in the editor, exporting, deleting and clearing. Failures land in errorMessage, with the
// store's reason. Used on the GUI thread.
class HistoryViewModel : public QObject {
    Q_OBJECT

public:
    // Opens an editor on the record's unstyled image with its edit state; the app supplies it.
    using ReopenInEditor =
        std::function<void(const QImage& original, const ScreenshotHistoryRecord& record)>;
    // Asks where to export, suggesting "Lumadex_export.png"; empty when cancelled.
    using ChooseExportPath = std::function<QString(const QString& suggestedName)>;

    HistoryViewModel(ScreenshotHistoryServiceProtocol& store, ReopenInEditor reopen,
                     ChooseExportPath chooseExportPath, QObject* parent = nullptr);

    ScreenshotHistoryServiceProtocol& store() const { return store_; }
    const std::vector<ScreenshotHistoryRecord>& items() const { return items_; }
    const std::optional<QUuid>& selectedItemId() const { return selectedItemId_; }
    void setSelectedItemId(std::optional<QUuid> id);
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    void loadHistory();
    // Nothing happens when "original.png" is missing.
    void reopenInEditor(const ScreenshotHistoryRecord& item);
    // Writes "rendered.png" as PNG where the user chooses; nothing when it is missing or the
    // user cancels.
    void exportItem(const ScreenshotHistoryRecord& item);
    void deleteItem(const ScreenshotHistoryRecord& item);
    void clearAll();

signals:
    void itemsChanged();
    void selectedItemIdChanged();
    void errorMessageChanged();

private:
    void fail(const QString& message);

    ScreenshotHistoryServiceProtocol& store_;
    ReopenInEditor reopen_;
    ChooseExportPath chooseExportPath_;
    std::vector<ScreenshotHistoryRecord> items_;
    std::optional<QUuid> selectedItemId_;
    std::optional<QString> errorMessage_;
};

} // namespace lumadex

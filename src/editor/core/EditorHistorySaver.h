#pragma once

#include <QImage>
#include <QUuid>
#include <optional>

namespace lumadex {

class EditorHistoryRecorder;

// Keeps the edit in the screenshot history: the first save adds an item, later saves update
// that item. Failures are reported on stderr and leave the edit unsaved; without a recorder
// nothing is recorded.
class EditorHistorySaver {
public:
    explicit EditorHistorySaver(EditorHistoryRecorder* history) : history_(history) {}

    std::optional<QUuid> historyItemID() const { return historyItemID_; }

    // Saves `renderedImage`, or with none the plain screenshot on close: that save runs at most
    // once, and only while a screenshot is loaded.
    void save(const std::optional<QImage>& renderedImage, const QImage& screenshot);

private:
    EditorHistoryRecorder* history_;
    std::optional<QUuid> historyItemID_;
    bool savedOnClose_ = false;
};

} // namespace lumadex

#pragma once

#include <QImage>
#include <QString>
#include <QUuid>
#include <expected>

namespace lumadex {

// Where the editor records its edit: the screenshot history. The program's start-up wires the
// history store in; a view model without one records nothing.
class EditorHistoryRecorder {
public:
    virtual ~EditorHistoryRecorder() = default;
    // Records a new item for the image; its identifier, or why it failed.
    virtual std::expected<QUuid, QString> addItem(const QImage& image) = 0;
    // Replaces the image of an item recorded before; nothing, or why it failed.
    virtual std::expected<void, QString> updateItem(const QUuid& id, const QImage& image) = 0;
};

} // namespace lumadex

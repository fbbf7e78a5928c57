#pragma once

#include <QUuid>
#include <optional>

class QMimeData;

namespace lumadex {

class BatchProcessorViewModel;

// Reordering the queue by dragging one of its own cells: the drag carries the item's UUID as
// text, and each time it enters another cell the item moves in front of that cell's item. Only
// a drag that started in this queue, carries the dragged item's UUID and finds it in the queue
// moves anything, and nothing moves while an export runs. The dragged item is forgotten
// whenever a drag ends, dropped or not, so a later foreign drag can never move it.
class BatchQueueDrag {
public:
    explicit BatchQueueDrag(BatchProcessorViewModel& viewModel) : viewModel_(viewModel) {}

    // The drag's text for the item.
    static QString payload(const QUuid& id);

    void begin(const QUuid& item) { dragged_ = item; }
    void end() { dragged_.reset(); }
    const std::optional<QUuid>& dragged() const { return dragged_; }

    // Whether a drag with this data may land on the queue at all.
    bool accepts(const QMimeData& data, bool fromThisQueue) const;
    // The drag entered the cell at `cellIndex`: moves the dragged item in front of it. True
    // when the queue changed.
    bool enter(const QMimeData& data, bool fromThisQueue, int cellIndex);

private:
    int indexOf(const QUuid& id) const;

    BatchProcessorViewModel& viewModel_;
    std::optional<QUuid> dragged_;
};

} // namespace lumadex

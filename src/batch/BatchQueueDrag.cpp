#include "batch/BatchQueueDrag.h"

#include "batch/BatchProcessorViewModel.h"

#include <QMimeData>

namespace lumadex {

QString BatchQueueDrag::payload(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

bool BatchQueueDrag::accepts(const QMimeData& data, bool fromThisQueue) const {
    return fromThisQueue && dragged_ && !viewModel_.isExporting() && data.hasText() &&
           QUuid::fromString(data.text().trimmed()) == *dragged_ && indexOf(*dragged_) >= 0;
}

bool BatchQueueDrag::enter(const QMimeData& data, bool fromThisQueue, int cellIndex) {
    if (!accepts(data, fromThisQueue)) {
        return false;
    }
    const auto& items = viewModel_.items();
    if (cellIndex < 0 || cellIndex >= static_cast<int>(items.size())) {
        return false;
    }
    const int source = indexOf(*dragged_);
    if (items[static_cast<std::size_t>(cellIndex)].id == *dragged_) {
        return false;
    }
    viewModel_.moveItem(source, cellIndex);
    return true;
}

int BatchQueueDrag::indexOf(const QUuid& id) const {
    const auto& items = viewModel_.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace lumadex

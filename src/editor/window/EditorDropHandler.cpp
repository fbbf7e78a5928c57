#include "editor/window/EditorDropHandler.h"

#include "editor/core/EditorViewModel.h"
#include "editor/window/EditorDropRules.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace lumadex {

EditorDropHandler::EditorDropHandler(EditorViewModel& viewModel, QWidget& window)
    : QObject(&window), viewModel_(viewModel) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool EditorDropHandler::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() != nullptr && drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData() == nullptr || !drop->mimeData()->hasUrls()) {
            return false;
        }
        drop->acceptProposedAction();
        const QStringList paths = acceptedDropPaths(drop->mimeData()->urls());
        if (!paths.isEmpty()) {
            viewModel_.batchProcessorVM().addImages(paths);
        }
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void loadSelectedBatchItems(EditorViewModel& viewModel, QObject& context) {
    BatchProcessorViewModel& batch = viewModel.batchProcessorVM();
    QObject::connect(&batch, &BatchProcessorViewModel::selectedIndexChanged, &context,
                     [&viewModel, &batch] {
                         if (std::optional<BatchItem> item = batch.selectedItem()) {
                             viewModel.loadBatchItem(*item);
                         }
                     });
}

} // namespace lumadex

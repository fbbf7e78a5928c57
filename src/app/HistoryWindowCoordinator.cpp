#include "app/HistoryWindowCoordinator.h"

#include "app/EditorWindowCoordinator.h"
#include "app/SharedScreenshotHistory.h"
#include "history/HistoryViewModel.h"
#include "history/HistoryWindowView.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace lumadex {

HistoryWindowCoordinator::HistoryWindowCoordinator(PolicySwitch policySwitch,
                                                   EditorOpenQuery isEditorOpen, QObject* parent)
    : SingleWindowCoordinator(
          {QStringLiteral("historyWindow"), windowSize, minimumSize, std::nullopt, true},
          std::move(policySwitch), std::move(isEditorOpen), parent) {}

HistoryWindowCoordinator& HistoryWindowCoordinator::shared() {
    static auto* coordinator = new HistoryWindowCoordinator({}, {}, QCoreApplication::instance());
    return *coordinator;
}

QString HistoryWindowCoordinator::windowTitle() const {
    return tr("Screenshot History");
}

QWidget* HistoryWindowCoordinator::makeRootView() {
    auto* viewModel = new HistoryViewModel(
        sharedScreenshotHistory(),
        [](const QImage& original, const ScreenshotHistoryRecord& record) {
            EditorWindowCoordinator::shared().reopenHistoryItem(original, record);
        },
        [](const QString& suggestedName) {
            return QFileDialog::getSaveFileName(nullptr, tr("Export"), suggestedName,
                                                tr("PNG image (*.png)"));
        });
    auto* root = new HistoryWindowView(*viewModel);
    viewModel->setParent(root);
    viewModel_ = viewModel;
    return root;
}

void HistoryWindowCoordinator::refreshOpenWindow() {
    if (viewModel_) {
        viewModel_->loadHistory();
    }
}

} // namespace lumadex

#include "app/HistoryWindowCoordinator.h"

#include <QCoreApplication>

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
    auto* root = new QWidget();
    root->setObjectName(QStringLiteral("history.root"));
    return root;
}

} // namespace lumadex

#include "app/SettingsWindowCoordinator.h"

#include <QCoreApplication>

namespace lumadex {

SettingsWindowCoordinator::SettingsWindowCoordinator(PolicySwitch policySwitch,
                                                     EditorOpenQuery isEditorOpen, QObject* parent)
    : SingleWindowCoordinator(
          {QStringLiteral("settingsWindow"), windowSize, windowSize, maximumSize, false},
          std::move(policySwitch), std::move(isEditorOpen), parent) {}

SettingsWindowCoordinator& SettingsWindowCoordinator::shared() {
    static auto* coordinator = new SettingsWindowCoordinator({}, {}, QCoreApplication::instance());
    return *coordinator;
}

QString SettingsWindowCoordinator::windowTitle() const {
    return tr("Lumadex Settings");
}

QWidget* SettingsWindowCoordinator::makeRootView() {
    auto* root = new QWidget();
    root->setObjectName(QStringLiteral("settings.root"));
    return root;
}

} // namespace lumadex

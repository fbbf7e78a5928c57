#include "settings/AboutSettingsView.h"

#include "platform/SymbolIcon.h"

#include "settings/SettingsHostServices.h"
#include "settings/SettingsViewModel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace lumadex {

AboutSettingsView::AboutSettingsView(SettingsViewModel& viewModel, UpdaterControlProtocol& updater,
                                     QWidget* parent)
    : SettingsPage(24, QMargins(24, 24, 24, 24), parent), viewModel_(viewModel), updater_(updater) {
    setObjectName(QStringLiteral("settings.about"));

    auto* info = new SettingsSection(tr("App Info"), this);
    auto* identity = new QHBoxLayout();
    identity->setSpacing(16);
    auto* icon = new QLabel(info);
    icon->setFixedSize(64, 64);
    // Without an application icon, the program's tray symbol stands in.
    const QIcon appIcon = QApplication::windowIcon().isNull()
                              ? symbolIcon(QStringLiteral("viewfinder"))
                              : QApplication::windowIcon();
    icon->setPixmap(appIcon.pixmap(64, 64));
    identity->addWidget(icon);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(4);
    auto* name = new QLabel(tr("Lumadex"), info);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    name->setFont(bold);
    texts->addWidget(name);
    QLabel* version = SettingsPage::caption(
        tr("Version %1 (%2)")
            .arg(SettingsViewModel::appVersion(), SettingsViewModel::buildNumber()),
        info);
    version->setObjectName(QStringLiteral("settings.about.version"));
    texts->addWidget(version);
    texts->addWidget(
        SettingsPage::caption(tr("Screenshots and screen recordings for the Linux desktop"), info));
    identity->addLayout(texts, 1);
    info->content()->addLayout(identity);

    auto* updates = new SettingsSection(tr("Updates"), this);
    autoCheck_ =
        new SettingsToggleRow(tr("Auto Check for Updates"),
                              tr("Automatically check for new versions at launch"), updates);
    autoCheck_->setObjectName(QStringLiteral("settings.about.autoCheck"));
    updates->content()->addWidget(autoCheck_);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->addStretch(1);
    checkNow_ = new QPushButton(tr("Check for Updates…"), updates);
    checkNow_->setObjectName(QStringLiteral("settings.about.checkForUpdates"));
    buttonRow->addWidget(checkNow_);
    updates->content()->addLayout(buttonRow);

    stack()->addWidget(info);
    stack()->addWidget(updates);
    stack()->addStretch(1);

    connect(autoCheck_, &SettingsToggleRow::toggled, this, [this](bool on) {
        viewModel_.editSettings([on](AppSettings& s) { s.autoCheckForUpdates = on; });
        updater_.setAutomaticallyChecksForUpdates(on);
    });
    connect(checkNow_, &QPushButton::clicked, this, [this] {
        updater_.checkForUpdates();
        showState();
    });
    connect(&viewModel_, &SettingsViewModel::settingsChanged, this, &AboutSettingsView::showState);
    showState();
}

void AboutSettingsView::showEvent(QShowEvent* event) {
    SettingsPage::showEvent(event);
    showState();
}

void AboutSettingsView::showState() {
    autoCheck_->setOn(viewModel_.settings().autoCheckForUpdates);
    // The updater's flag is read, not observed: a change shows at the next refresh.
    checkNow_->setEnabled(updater_.canCheckForUpdates());
}

} // namespace lumadex

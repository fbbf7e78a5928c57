#include "settings/SettingsWindowView.h"

#include "platform/SymbolIcon.h"

#include "settings/AboutSettingsView.h"
#include "settings/GeneralSettingsView.h"
#include "settings/ScreenshotSettingsView.h"
#include "settings/SettingsViewModel.h"
#include "settings/ShortcutsSettingsView.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMessageBox>
#include <QVBoxLayout>

namespace lumadex {

SettingsTabBar::SettingsTabBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settings.tabBar"));
    auto* row = new QHBoxLayout(this);
    row->setSpacing(2);
    row->setContentsMargins(12, 8, 12, 8);
    for (const SettingsTab tab : allSettingsTabs) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("settings.tab.") + QString::fromLatin1(rawValue(tab)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(symbolIcon(symbolName(tab)));
        button->setIconSize(QSize(20, 20));
        button->setText(title(tab));
        button->setFixedSize(72, 52);
        // The caption size, so that the longest title fits the 72-wide button.
        QFont caption = button->font();
        caption.setPointSizeF(caption.pointSizeF() * 0.85);
        button->setFont(caption);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral(
            "QToolButton { border: none; border-radius: 8px; color: palette(placeholder-text); }"
            "QToolButton:checked { color: palette(highlight); background: rgba(0, 122, 255, 31); "
            "}"));
        connect(button, &QToolButton::clicked, this, [this, tab] { emit tabChosen(tab); });
        buttons_[std::size_t(tab)] = button;
        row->addWidget(button);
    }
}

void SettingsTabBar::setSelectedTab(SettingsTab tab) {
    for (const SettingsTab each : allSettingsTabs) {
        buttons_[std::size_t(each)]->setChecked(each == tab);
    }
}

SettingsWindowView::SettingsWindowView(SettingsViewModel& viewModel,
                                       SettingsWindowServices services, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), services_(std::move(services)) {
    setObjectName(QStringLiteral("settings.root"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    tabBar_ = new SettingsTabBar(this);
    layout_->addWidget(tabBar_, 0, Qt::AlignHCenter);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    layout_->addWidget(divider);
    connect(tabBar_, &SettingsTabBar::tabChosen, &viewModel_, &SettingsViewModel::setSelectedTab);
    connect(&viewModel_, &SettingsViewModel::selectedTabChanged, this,
            &SettingsWindowView::showPane);
    connect(&viewModel_, &SettingsViewModel::errorMessageChanged, this,
            &SettingsWindowView::showError);
    showPane(viewModel_.selectedTab());
}

void SettingsWindowView::showPane(SettingsTab tab) {
    tabBar_->setSelectedTab(tab);
    // Only the selected pane lives: leaving a tab discards its state (a recording stops and
    // gives the hot keys back; the pattern editor reloads next time).
    delete pane_.data();
    switch (tab) {
    case SettingsTab::general:
        pane_ = new GeneralSettingsView(viewModel_, services_.relauncher, this);
        break;
    case SettingsTab::screenshots:
        pane_ = new ScreenshotSettingsView(viewModel_, {}, this);
        break;
    case SettingsTab::shortcuts:
        pane_ = new ShortcutsSettingsView(viewModel_, services_.hotkeys, this);
        break;
    case SettingsTab::privacy:
        pane_ = new PrivacySettingsView(services_.makePatternEditor, this);
        break;
    case SettingsTab::about:
        pane_ = new AboutSettingsView(viewModel_, services_.updater, this);
        break;
    }
    layout_->addWidget(pane_, 1);
}

void SettingsWindowView::showError() {
    if (!viewModel_.errorMessage()) {
        return;
    }
    auto* alert = new QMessageBox(QMessageBox::Warning, tr("Settings"), *viewModel_.errorMessage(),
                                  QMessageBox::Ok, this);
    alert->setObjectName(QStringLiteral("settings.errorAlert"));
    alert->setTextFormat(Qt::PlainText);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}

} // namespace lumadex

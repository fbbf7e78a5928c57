#include "settings/GeneralSettingsView.h"

#include "settings/SettingsHostServices.h"
#include "settings/SettingsViewModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace lumadex {

namespace {

constexpr int savePathWidth = 360;

// A label over a caption on the left, a control on the right.
QHBoxLayout* labelledRow(const QString& label, QLabel* caption, QWidget* control, QWidget* parent) {
    auto* row = new QHBoxLayout();
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* title = new QLabel(label, parent);
    title->setTextFormat(Qt::PlainText);
    texts->addWidget(title);
    if (caption != nullptr) {
        texts->addWidget(caption);
    }
    row->addLayout(texts, 1);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

GeneralSettingsView::GeneralSettingsView(SettingsViewModel& viewModel,
                                         ApplicationRelaunchProtocol& relauncher, QWidget* parent)
    : SettingsPage(24, QMargins(24, 24, 24, 24), parent), viewModel_(viewModel),
      relauncher_(relauncher) {
    setObjectName(QStringLiteral("settings.general"));

    auto* startup = new SettingsSection(tr("Startup"), this);
    launchAtLogin_ = new SettingsToggleRow(tr("Launch at Login"),
                                           tr("Automatically launch Lumadex at login"), startup);
    launchAtLogin_->setObjectName(QStringLiteral("settings.general.launchAtLogin"));
    startup->content()->addWidget(launchAtLogin_);
    connect(launchAtLogin_, &SettingsToggleRow::toggled, this,
            [this](bool on) { viewModel_.setLaunchAtLogin(on); });

    auto* language = new SettingsSection(tr("Language"), this);
    language_ = new QComboBox(language);
    language_->setObjectName(QStringLiteral("settings.general.language"));
    for (const AppLanguage lang : allAppLanguages) {
        language_->addItem(displayName(lang), QString::fromLatin1(rawValue(lang)));
    }
    language->content()->addLayout(labelledRow(
        tr("App Language"),
        SettingsPage::caption(tr("Select the display language for the interface"), language),
        language_, language));
    // Every choice counts, also the language already set: it asks for a restart again.
    connect(language_, &QComboBox::activated, this,
            [this](int index) { viewModel_.updateLanguage(allAppLanguages.at(index)); });

    auto* behavior = new SettingsSection(tr("Capture Behavior"), this);
    autoCopy_ =
        new SettingsToggleRow(tr("Auto Copy to Clipboard"),
                              tr("Automatically copy image to clipboard after capture"), behavior);
    autoCopy_->setObjectName(QStringLiteral("settings.general.autoCopy"));
    behavior->content()->addWidget(autoCopy_);
    connect(autoCopy_, &SettingsToggleRow::toggled, this, [this](bool on) {
        viewModel_.editSettings([on](AppSettings& s) { s.autoCopyToClipboard = on; });
    });

    auto* storage = new SettingsSection(tr("Storage"), this);
    savePath_ = SettingsPage::caption(QString(), storage);
    savePath_->setWordWrap(false);
    savePath_->setObjectName(QStringLiteral("settings.general.savePath"));
    savePath_->setMinimumWidth(1);
    auto* choose = new QPushButton(tr("Choose..."), storage);
    choose->setObjectName(QStringLiteral("settings.general.chooseSavePath"));
    storage->content()->addLayout(labelledRow(tr("Default Save Path"), savePath_, choose, storage));
    connect(choose, &QPushButton::clicked, this, [this] { viewModel_.chooseDefaultSavePath(); });

    auto* history = new SettingsSection(tr("History"), this);
    retention_ = new QComboBox(history);
    retention_->setObjectName(QStringLiteral("settings.general.retentionLimit"));
    for (const int limit : retentionLimits) {
        retention_->addItem(QString::number(limit), limit);
    }
    history->content()->addLayout(labelledRow(tr("Retention Limit"), nullptr, retention_, history));
    history->content()->addWidget(SettingsPage::caption(
        tr("Oldest records will be automatically cleaned when limit is exceeded"), history));
    connect(retention_, &QComboBox::activated, this, [this](int index) {
        viewModel_.editSettings(
            [index](AppSettings& s) { s.historyRetentionLimit = retentionLimits.at(index); });
    });

    for (QWidget* section : {static_cast<QWidget*>(startup), static_cast<QWidget*>(language),
                             static_cast<QWidget*>(behavior), static_cast<QWidget*>(storage),
                             static_cast<QWidget*>(history)}) {
        stack()->addWidget(section);
    }
    stack()->addStretch(1);

    connect(&viewModel_, &SettingsViewModel::settingsChanged, this,
            &GeneralSettingsView::showSettings);
    connect(&viewModel_, &SettingsViewModel::needsRestartChanged, this,
            &GeneralSettingsView::showRestartPrompt);
    showSettings();
    showRestartPrompt(viewModel_.needsRestart());
}

void GeneralSettingsView::showSettings() {
    const AppSettings& s = viewModel_.settings();
    launchAtLogin_->setOn(s.launchAtLogin);
    autoCopy_->setOn(s.autoCopyToClipboard);
    {
        const QSignalBlocker quiet(language_);
        language_->setCurrentIndex(int(s.appLanguage));
    }
    // The whole path, shortened in its middle when it does not fit.
    savePath_->setToolTip(s.defaultSavePath);
    savePath_->setText(
        savePath_->fontMetrics().elidedText(s.defaultSavePath, Qt::ElideMiddle, savePathWidth));
    const auto limit = std::ranges::find(retentionLimits, s.historyRetentionLimit);
    const QSignalBlocker quiet(retention_);
    // A stored limit off the menu selects no entry.
    retention_->setCurrentIndex(
        limit == retentionLimits.end() ? -1 : int(std::distance(retentionLimits.begin(), limit)));
}

void GeneralSettingsView::showRestartPrompt(bool needsRestart) {
    if (!needsRestart || restartPrompt_ != nullptr) {
        return;
    }
    restartPrompt_ = new QMessageBox(QMessageBox::Information, tr("Restart Required"),
                                     tr("Language change will take effect after restarting the "
                                        "app."),
                                     QMessageBox::NoButton, this);
    restartPrompt_->setObjectName(QStringLiteral("settings.general.restartPrompt"));
    restartPrompt_->setTextFormat(Qt::PlainText);
    QPushButton* restart = restartPrompt_->addButton(tr("Restart Now"), QMessageBox::AcceptRole);
    restart->setObjectName(QStringLiteral("settings.general.restartNow"));
    restartPrompt_->addButton(tr("Later"), QMessageBox::RejectRole)
        ->setObjectName(QStringLiteral("settings.general.restartLater"));
    connect(restartPrompt_, &QMessageBox::finished, this, [this, restart] {
        const bool restartNow = restartPrompt_->clickedButton() == restart;
        restartPrompt_->deleteLater();
        restartPrompt_ = nullptr;
        viewModel_.setNeedsRestart(false);
        if (restartNow) {
            relaunchApplication();
        }
    });
    restartPrompt_->open();
}

void GeneralSettingsView::relaunchApplication() {
    if (const auto relaunched = relauncher_.relaunch(); !relaunched) {
        auto* failure = new QMessageBox(QMessageBox::Warning, tr("Restart Failed"),
                                        relaunched.error(), QMessageBox::Ok, this);
        failure->setTextFormat(Qt::PlainText);
        failure->setAttribute(Qt::WA_DeleteOnClose);
        failure->open();
    }
}

} // namespace lumadex

#include "settings/ShortcutsSettingsView.h"

#include "settings/HotkeyTable.h"
#include "settings/KeyCapText.h"
#include "settings/SettingsViewModel.h"
#include "settings/ShortcutRecorder.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace lumadex {

namespace {

const char* const rowNames[] = {"region", "window", "scrolling", "history", "recording"};

} // namespace

ShortcutsSettingsView::ShortcutsSettingsView(SettingsViewModel& viewModel,
                                             HotkeyControlProtocol& hotkeys, QWidget* parent)
    : SettingsPage(24, QMargins(24, 24, 24, 24), parent), viewModel_(viewModel),
      recorder_(new ShortcutRecorder(viewModel, hotkeys, this)) {
    setObjectName(QStringLiteral("settings.shortcuts"));
    auto* section = new SettingsSection(tr("Global Shortcuts"), this);
    for (std::size_t i = 0; i < hotkeyActionCount; ++i) {
        if (i > 0) {
            section->content()->addWidget(settingsDivider(section));
        }
        const QString name =
            QStringLiteral("settings.shortcuts.") + QString::fromLatin1(rowNames[i]);
        auto* row = new QHBoxLayout();
        auto* label = new QLabel(hotkeyActionName(i), section);
        label->setTextFormat(Qt::PlainText);
        row->addWidget(label);
        row->addStretch(1);
        auto* recorder = new QVBoxLayout();
        recorder->setSpacing(4);
        keyCaps_[i] = new QPushButton(section);
        keyCaps_[i]->setObjectName(name + QStringLiteral(".keyCap"));
        keyCaps_[i]->setMinimumWidth(120);
        recorder->addWidget(keyCaps_[i], 0, Qt::AlignRight);
        conflicts_[i] = new QLabel(section);
        conflicts_[i]->setObjectName(name + QStringLiteral(".conflict"));
        conflicts_[i]->setTextFormat(Qt::PlainText);
        QPalette red = conflicts_[i]->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        conflicts_[i]->setPalette(red);
        recorder->addWidget(conflicts_[i], 0, Qt::AlignRight);
        row->addLayout(recorder);
        section->content()->addLayout(row);
        connect(keyCaps_[i], &QPushButton::clicked, this,
                [this, i] { recorder_->toggleRecording(i); });
    }
    stack()->addWidget(section);
    stack()->addWidget(SettingsPage::caption(
        tr("Click a shortcut, then press a new key combination to change it. Must include at "
           "least Super, Ctrl or Alt."),
        this));
    auto* restoreRow = new QHBoxLayout();
    restoreRow->addStretch(1);
    auto* restore = new QPushButton(tr("Restore Defaults"), this);
    restore->setObjectName(QStringLiteral("settings.shortcuts.restoreDefaults"));
    restoreRow->addWidget(restore);
    stack()->addLayout(restoreRow);
    stack()->addStretch(1);
    connect(restore, &QPushButton::clicked, this, [this] { viewModel_.restoreDefaultShortcuts(); });

    connect(&viewModel_, &SettingsViewModel::settingsChanged, this,
            &ShortcutsSettingsView::showBindings);
    connect(recorder_, &ShortcutRecorder::stateChanged, this, &ShortcutsSettingsView::showBindings);
    showBindings();
    // Key presses reach the focused control first; the recorder needs them before it.
    qApp->installEventFilter(this);
}

ShortcutsSettingsView::~ShortcutsSettingsView() {
    qApp->removeEventFilter(this);
}

void ShortcutsSettingsView::showBindings() {
    for (std::size_t i = 0; i < hotkeyActionCount; ++i) {
        const HotkeyConfig& config = viewModel_.settings().*hotkeyActions[i].field;
        const bool recording = recorder_->recordingRow() == i;
        // The stored form stays the key cap's value; the text names the keys as Linux does.
        keyCaps_[i]->setProperty("displayString", config.displayString());
        keyCaps_[i]->setText(recording ? tr("Press shortcut...") : keyCapText(config));
        keyCaps_[i]->setAccessibleDescription(config.displayString());
        const std::optional<QString> conflict = recorder_->conflictMessage(i);
        conflicts_[i]->setText(conflict.value_or(QString()));
        conflicts_[i]->setVisible(conflict.has_value());
    }
}

bool ShortcutsSettingsView::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent =
        event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!keyEvent || !recorder_->recordingRow()) {
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || target->window() != window()) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key from window shortcuts; the press that follows comes here.
        key->accept();
        return true;
    }
    return recorder_->handleKeyPress(key->nativeVirtualKey(), key->modifiers()) ==
           ShortcutRecorder::KeyDisposition::swallowed;
}

} // namespace lumadex

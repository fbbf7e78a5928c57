#include "app/StatusMenus.h"

#include "app/MenuKeyEquivalent.h"
#include "platform/SymbolIcon.h"
#include "recording/RecordingIndicatorState.h"

#include <QCoreApplication>
#include <QMenu>
#include <cstdio>

namespace lumadex {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("StatusMenu", text);
}

// One item: titled, named "statusItem.<name>", enabled only when it has a command.
QAction* addItem(QMenu& menu, const QString& title, const char* name,
                 const std::function<void()>& command) {
    QAction* action = menu.addAction(title);
    action->setObjectName(QStringLiteral("statusItem.%1").arg(QLatin1String(name)));
    if (command) {
        QObject::connect(action, &QAction::triggered, action, [command] { command(); });
    } else {
        action->setEnabled(false);
    }
    return action;
}

void setHotkey(QAction* action, const HotkeyConfig& hotkey) {
    action->setShortcut(hotkeyKeySequence(hotkey));
}

// Shortcuts of the menu's own items: shown, and active while the menu is open.
void setShortcut(QAction* action, QKeyCombination combination) {
    action->setShortcut(QKeySequence(combination));
}

void addQuit(QMenu& menu, const StatusMenuCommands& commands) {
    QAction* quit = addItem(menu, tr("Quit Lumadex"), "quit", commands.quit);
    setShortcut(quit, Qt::ControlModifier | Qt::Key_Q);
}

} // namespace

QString elapsedTimeText(double seconds) {
    return formattedDuration(seconds);
}

QString recordingMenuTitle(double seconds) {
    return QCoreApplication::translate("StatusMenu", "● Recording  %1")
        .arg(elapsedTimeText(seconds));
}

void buildIdleMenu(QMenu& menu, const AppSettings& settings, const StatusMenuCommands& commands) {
    setHotkey(addItem(menu, tr("Region Capture"), "regionCapture", commands.regionCapture),
              settings.regionCaptureHotkey);
    setHotkey(addItem(menu, tr("Window Capture"), "windowCapture", commands.windowCapture),
              settings.windowCaptureHotkey);
    setHotkey(addItem(menu, tr("Scrolling Capture"), "scrollingCapture", commands.scrollingCapture),
              settings.scrollingCaptureHotkey);
    addItem(menu, tr("Automatic Scrolling Capture"), "automaticScrollingCapture",
            commands.automaticScrollingCapture);

    // The submenu is filled first, then attached to its item.
    auto* delayed = new QMenu(&menu);
    delayed->setObjectName(QStringLiteral("statusItem.delayedCapture.menu"));
    addItem(*delayed, tr("Region Capture in 3s"), "delayedRegion3s", commands.delayedRegion3s);
    addItem(*delayed, tr("Region Capture in 5s"), "delayedRegion5s", commands.delayedRegion5s);
    addItem(*delayed, tr("Region Capture in 10s"), "delayedRegion10s", commands.delayedRegion10s);
    delayed->addSeparator();
    addItem(*delayed, tr("Window Capture in 3s"), "delayedWindow3s", commands.delayedWindow3s);
    addItem(*delayed, tr("Window Capture in 5s"), "delayedWindow5s", commands.delayedWindow5s);
    QAction* delayedItem = delayed->menuAction();
    delayedItem->setText(tr("Delayed Capture"));
    delayedItem->setObjectName(QStringLiteral("statusItem.delayedCapture"));
    menu.addAction(delayedItem);

    addItem(menu, tr("Web Page Capture..."), "webPageCapture", commands.webPageCapture);
    menu.addSeparator();
    QAction* record =
        addItem(menu, tr("Start Recording"), "startRecording", commands.startRecording);
    record->setIcon(symbolIcon(QStringLiteral("record.circle")));
    setHotkey(record, settings.recordingHotkey);
    menu.addSeparator();
    setShortcut(addItem(menu, tr("Paste from Clipboard"), "pasteFromClipboard",
                        commands.pasteFromClipboard),
                Qt::ShiftModifier | Qt::ControlModifier | Qt::Key_V);
    setShortcut(addItem(menu, tr("Import Image..."), "importImage", commands.importImage),
                Qt::ControlModifier | Qt::Key_O);
    menu.addSeparator();
    setHotkey(addItem(menu, tr("History"), "history", commands.openHistory),
              settings.historyHotkey);
    menu.addSeparator();
    setShortcut(addItem(menu, tr("Preferences..."), "preferences", commands.openSettings),
                Qt::ControlModifier | Qt::Key_Comma);
    menu.addSeparator();
    addQuit(menu, commands);
}

void buildRecordingMenu(QMenu& menu, const AppSettings& settings, const RecordingMenuState& state,
                        const StatusMenuCommands& commands) {
    // The elapsed time is fixed when the menu opens; it has no command, so it is disabled.
    QAction* elapsed = addItem(menu, recordingMenuTitle(state.duration), "recordingTime", {});
    elapsed->setIcon(symbolIcon(QStringLiteral("circle.fill"), {QColor(0xff, 0x3b, 0x30)}));
    menu.addSeparator();
    QAction* pause =
        state.isPaused
            ? addItem(menu, tr("Resume Recording"), "togglePause", commands.togglePauseRecording)
            : addItem(menu, tr("Pause Recording"), "togglePause", commands.togglePauseRecording);
    pause->setIcon(
        symbolIcon(state.isPaused ? QStringLiteral("play.fill") : QStringLiteral("pause.fill")));
    setHotkey(pause, settings.recordingHotkey);
    addItem(menu, tr("Stop and Save"), "stopRecording", commands.stopRecording)
        ->setIcon(symbolIcon(QStringLiteral("stop.fill")));
    addItem(menu, tr("Cancel Recording"), "cancelRecording", commands.cancelRecording)
        ->setIcon(symbolIcon(QStringLiteral("xmark.circle")));
    menu.addSeparator();
    addQuit(menu, commands);
}

} // namespace lumadex

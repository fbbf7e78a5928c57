#include "settings/HotkeyTable.h"

#include <QCoreApplication>

namespace lumadex {

const std::array<HotkeyAction, hotkeyActionCount> hotkeyActions{{
    {&AppSettings::regionCaptureHotkey, QT_TRANSLATE_NOOP("SettingsViewModel", "Region Capture")},
    {&AppSettings::windowCaptureHotkey, QT_TRANSLATE_NOOP("SettingsViewModel", "Window Capture")},
    {&AppSettings::scrollingCaptureHotkey,
     QT_TRANSLATE_NOOP("SettingsViewModel", "Scrolling Capture")},
    {&AppSettings::historyHotkey, QT_TRANSLATE_NOOP("SettingsViewModel", "History")},
    {&AppSettings::recordingHotkey, QT_TRANSLATE_NOOP("SettingsViewModel", "Recording")},
}};

QString hotkeyActionName(std::size_t index) {
    return QCoreApplication::translate("SettingsViewModel", hotkeyActions.at(index).name);
}

} // namespace lumadex

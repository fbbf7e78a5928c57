#include "settings/SettingsTab.h"

#include <QCoreApplication>

namespace lumadex {

namespace {

struct TabRow {
    SettingsTab tab;
    std::string_view raw;
    const char* title;
    const char* symbol;
};

constexpr TabRow tabRows[] = {
    {SettingsTab::general, "general", QT_TRANSLATE_NOOP("SettingsTab", "General"), "gear"},
    {SettingsTab::screenshots, "screenshots", QT_TRANSLATE_NOOP("SettingsTab", "Screenshots"),
     "camera"},
    {SettingsTab::shortcuts, "shortcuts", QT_TRANSLATE_NOOP("SettingsTab", "Shortcuts"),
     "keyboard"},
    {SettingsTab::privacy, "privacy", QT_TRANSLATE_NOOP("SettingsTab", "Privacy"), "eye.slash"},
    {SettingsTab::about, "about", QT_TRANSLATE_NOOP("SettingsTab", "About"), "info.circle"},
};

const TabRow& row(SettingsTab tab) {
    return tabRows[std::size_t(tab)];
}

} // namespace

std::string_view rawValue(SettingsTab tab) {
    return row(tab).raw;
}

std::optional<SettingsTab> settingsTabFromRawValue(std::string_view raw) {
    for (const TabRow& r : tabRows) {
        if (r.raw == raw) {
            return r.tab;
        }
    }
    return std::nullopt;
}

QString title(SettingsTab tab) {
    return QCoreApplication::translate("SettingsTab", row(tab).title);
}

QString symbolName(SettingsTab tab) {
    return QString::fromLatin1(row(tab).symbol);
}

} // namespace lumadex

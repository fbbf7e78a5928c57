#pragma once

#include <QString>
#include <expected>

namespace lumadex {

// Starting the program when the user logs in, through the freedesktop autostart folder: the
// entry "lumadex.desktop" there starts the program by its absolute path. Failures come back
// with the system's reason, in words a user can read.
class LaunchAtLogin {
public:
    static constexpr const char* entryFileName = "lumadex.desktop";

    LaunchAtLogin(QString autostartFolder, QString programPath);

    // "$XDG_CONFIG_HOME/autostart" (~/.config/autostart by default).
    static QString standardAutostartFolder();

    QString entryPath() const;
    bool isEnabled() const;
    // Writes the entry (all or nothing) or removes it; removing an absent entry succeeds.
    std::expected<void, QString> setEnabled(bool enabled);

    // The desktop entry that starts `programPath`; refused for a path that an Exec line cannot
    // carry (a line break or another control character).
    static std::expected<QByteArray, QString> desktopEntry(const QString& programPath);
    // The path as one argument of an Exec line: in double quotes, with the characters the
    // desktop-entry rules reserve escaped for the quoting and again for the string value.
    static QString execArgument(const QString& programPath);

private:
    QString autostartFolder_;
    QString programPath_;
};

} // namespace lumadex

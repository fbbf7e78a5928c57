#include "platform/LaunchAtLogin.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace lumadex {

LaunchAtLogin::LaunchAtLogin(QString autostartFolder, QString programPath)
    : autostartFolder_(std::move(autostartFolder)), programPath_(std::move(programPath)) {}

QString LaunchAtLogin::standardAutostartFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString LaunchAtLogin::entryPath() const {
    return QDir(autostartFolder_).filePath(QString::fromLatin1(entryFileName));
}

bool LaunchAtLogin::isEnabled() const {
    return QFile::exists(entryPath());
}

QString LaunchAtLogin::execArgument(const QString& programPath) {
    QString quoted;
    for (const QChar c : programPath) {
        // Inside double quotes " ` $ and \ take a backslash; the string value then doubles
        // every backslash. A lone % would start a field code.
        if (c == u'"' || c == u'`' || c == u'$') {
            quoted += QStringLiteral("\\\\");
        } else if (c == u'\\') {
            quoted += QStringLiteral("\\\\\\");
        } else if (c == u'%') {
            quoted += u'%';
        }
        quoted += c;
    }
    return u'"' + quoted + u'"';
}

std::expected<QByteArray, QString> LaunchAtLogin::desktopEntry(const QString& programPath) {
    for (const QChar c : programPath) {
        if (c.category() == QChar::Other_Control) {
            return std::unexpected(QStringLiteral("the program's path holds a control character"));
        }
    }
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Lumadex\n"
                                         "Exec=%1\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execArgument(programPath));
    return entry.toUtf8();
}

std::expected<void, QString> LaunchAtLogin::setEnabled(bool enabled) {
    if (!enabled) {
        QFile entry(entryPath());
        if (entry.exists() && !entry.remove()) {
            return std::unexpected(entry.errorString());
        }
        return {};
    }
    const auto text = desktopEntry(programPath_);
    if (!text) {
        return std::unexpected(text.error());
    }
    if (!QDir().mkpath(autostartFolder_)) {
        return std::unexpected(QStringLiteral("cannot create the folder %1").arg(autostartFolder_));
    }
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(*text) != text->size() || !file.commit()) {
        return std::unexpected(file.errorString());
    }
    return {};
}

} // namespace lumadex

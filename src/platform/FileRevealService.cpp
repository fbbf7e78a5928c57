#include "platform/FileRevealService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace lumadex {

namespace {

constexpr int kCallTimeoutMs = 5000;

} // namespace

FileRevealService::FileRevealService(QObject* parent) : QObject(parent) {}

void FileRevealService::reveal(const QString& filePath) {
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder(absolute);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The item as a file URI (spaces and other characters percent-encoded), no startup id.
    call << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, absolute] {
        watcher->deleteLater();
        if (watcher->isError()) {
            openFolder(absolute);
            return;
        }
        emit revealed(absolute, Route::fileManager);
    });
}

void FileRevealService::openFolder(const QString& filePath) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
    emit revealed(filePath, Route::folderOpened);
}

} // namespace lumadex

#include "editor/window/SystemShare.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <unistd.h>

namespace lumadex {

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// The folder, made when missing; refused unless it is a real directory of ours that only we can
// enter, so that nobody else can read the picture or plant a file under its name.
bool preparePrivateFolder(const QString& path) {
    QDir().mkpath(path);
    const QFileInfo found(path);
    // Checked before the mode is set, which would otherwise follow a planted link.
    if (!found.isDir() || found.isSymLink() || found.ownerId() != ::getuid()) {
        return false;
    }
    QFile::setPermissions(path, ownerOnly);
    return (QFileInfo(path).permissions() & ~ownerOnly) == 0;
}

} // namespace

SystemShare::SystemShare(QString folder, UrlOpener open, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), open_(std::move(open)) {}

QString SystemShare::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/lumadex/share");
}

void SystemShare::share(const std::function<QFuture<RenderResult>()>& render,
                        std::function<void(const ToastData&)> onFailure) {
    if (isPreparing_) {
        return;
    }
    setPreparing(true);
    const auto fail = [onFailure](const QString& reason) {
        onFailure(ToastData{ToastType::error, tr("Share failed: %1").arg(reason), 4.0});
    };
    render().then(this, [this, fail](const RenderResult& rendered) {
        if (!rendered) {
            fail(rendered.error().message());
        } else if (const auto written = write(rendered->pixels); !written) {
            fail(written.error());
        } else if (!open_ || !open_(QUrl::fromLocalFile(*written))) {
            fail(tr("No application opened the image"));
        }
        setPreparing(false);
    });
}

std::expected<QString, QString> SystemShare::write(const QImage& image) const {
    if (!preparePrivateFolder(folder_)) {
        return std::unexpected(tr("The folder %1 is not private").arg(folder_));
    }
    QDir folder(folder_);
    for (const QString& previous : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        folder.remove(previous);
    }
    const QString path = folder.filePath(
        QStringLiteral("Lumadex %1.png")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"))));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        return std::unexpected(tr("The image could not be written"));
    }
    return path;
}

void SystemShare::setPreparing(bool preparing) {
    isPreparing_ = preparing;
    emit isPreparingChanged(preparing);
}

} // namespace lumadex

#pragma once

#include "model/ToastData.h"
#include "render/ImageRendererServiceProtocol.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>
#include <expected>
#include <functional>

namespace lumadex {

// "System Share…" as Linux offers it: the edit rendered for sharing is written as a PNG into a
// private folder (mode 0700; the previous share's file goes at the next share) and handed to the
// desktop's default image application. One share is prepared at a time.
class SystemShare : public QObject {
    Q_OBJECT

public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    // `folder`: where shared files are written; `open`: hands a file to the desktop.
    SystemShare(QString folder, UrlOpener open, QObject* parent = nullptr);

    // $XDG_RUNTIME_DIR/lumadex/share.
    static QString defaultFolder();

    bool isPreparing() const { return isPreparing_; }
    // Starts a share of what `render` makes (the editor's picture for sharing); ignored while
    // one is prepared. A failure reaches `onFailure` as the toast "Share failed: …" (4 s).
    void share(const std::function<QFuture<RenderResult>()>& render,
               std::function<void(const ToastData&)> onFailure);

signals:
    void isPreparingChanged(bool preparing);

private:
    // The written file, or the reason it could not be written.
    std::expected<QString, QString> write(const QImage& image) const;
    void setPreparing(bool preparing);

    QString folder_;
    UrlOpener open_;
    bool isPreparing_ = false;
};

} // namespace lumadex

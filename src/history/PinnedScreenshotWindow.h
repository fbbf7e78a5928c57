#pragma once

#include "history/PinnedScreenshotWindowDelegate.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>

namespace lumadex {

// The window of one pinned screenshot: borderless, always on top, shown on every desktop,
// moved by dragging the image and resized from its edges with the image's aspect ratio kept.
// Its close may be requested any number of times and tears down once.
class PinnedScreenshotWindow : public QWidget {
    Q_OBJECT

public:
    explicit PinnedScreenshotWindow(const QRect& contentRect);
    ~PinnedScreenshotWindow() override;

    // width / height of the pinned image, set right after creation.
    double imageAspectRatio = 1.0;
    // The resizing delegate, held here because the window holds its delegate only weakly.
    std::shared_ptr<PinnedScreenshotWindowDelegate> resizeDelegate;
    bool isClosing() const { return isClosing_; }

    WindowCloseDelegate* delegate() const { return delegate_.lock().get(); }
    void setDelegate(std::weak_ptr<WindowCloseDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    QWidget* contentView() const { return contentView_; }
    // Replaces the content (nullptr removes it); the old content is hidden and deleted later, so
    // that it may be the caller of this.
    void setContentView(QWidget* view);

    // Closes the window without reporting to its delegate, which is silenced and detached first.
    // Safe to call any number of times.
    void close();
    // Marks the window as closing and silences its resizing delegate, without closing it.
    void prepareForClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::Edges edgesAt(QPoint position) const;
    void resizeTo(QPoint globalPosition);

    bool isClosing_ = false;
    std::weak_ptr<WindowCloseDelegate> delegate_;
    QPointer<QWidget> contentView_;
    // An edge drag in progress.
    Qt::Edges resizeEdges_;
    QPoint pressPosition_;
    QRect pressGeometry_;
    bool isMoving_ = false;
};

} // namespace lumadex

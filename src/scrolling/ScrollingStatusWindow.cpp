#include "scrolling/ScrollingStatusWindow.h"

#include "scrolling/CaptureSession.h"
#include "scrolling/ScrollingCaptureKeys.h"
#include "scrolling/ScrollingStatusPanel.h"
#include "scrolling/ScrollingStatusView.h"

namespace lumadex {

namespace {

// A copy is called: the action may end the capture and with it the window holding it.
void run(std::function<void()> action) {
    if (action) {
        action();
    }
}

} // namespace

ScrollingStatusWindow::ScrollingStatusWindow(std::shared_ptr<CaptureSession> session,
                                             GlobalHotkeyService* hotkeys)
    : session_(std::move(session)), panel_(new ScrollingStatusPanel) {
    ScrollingStatusView* view = panel_->view();
    view->onStart = [this] { run(onStart); };
    view->onComplete = [this] { run(onComplete); };
    view->onCancel = [this] { run(onCancel); };
    panel_->onReturn = [this] { pressReturn(); };
    panel_->onEscape = [this] { pressEscape(); };
    // The panel follows the session's published changes.
    for (auto signal : {&CaptureSession::stateChanged, &CaptureSession::framesChanged}) {
        QObject::connect(session_.get(), signal, panel_, [this] { refreshContent(); });
    }
    keys_ = std::make_unique<ScrollingCaptureKeys>(
        hotkeys, [this] { pressReturn(); }, [this] { pressEscape(); });
    refreshContent();
}

ScrollingStatusWindow::~ScrollingStatusWindow() {
    keys_.reset();
    if (panel_) {
        QObject::disconnect(session_.get(), nullptr, panel_, nullptr);
        ScrollingStatusView* view = panel_->view();
        view->onStart = view->onComplete = view->onCancel = nullptr;
        panel_->onReturn = panel_->onEscape = nullptr;
        panel_->hide();
        panel_->deleteLater();
    }
}

bool ScrollingStatusWindow::hasKeyGrab() const {
    return keys_ && keys_->isGrabbed();
}

void ScrollingStatusWindow::refreshContent() {
    if (!panel_) {
        return;
    }
    panel_->view()->setContent({session_ ? session_->nextSequenceNumber() : 0, latestThumbnail,
                                isManual, isCaptureStarted});
}

void ScrollingStatusWindow::show(const QRectF& beside) {
    if (panel_) {
        panel_->showBeside(beside);
    }
}

void ScrollingStatusWindow::close() {
    keys_.reset();
    if (panel_) {
        panel_->hide();
    }
}

QImage ScrollingStatusWindow::thumbnail(const QImage& image) const {
    const QSize size = ScrollingStatusPlacement::thumbnailSize(image.size());
    if (size.isEmpty()) {
        return {};
    }
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ScrollingStatusWindow::pressReturn() {
    const bool waiting = scrollingStatusDisplay(isManual, isCaptureStarted) ==
                         ScrollingStatusDisplay::automaticWaiting;
    run(waiting ? onStart : onComplete);
}

void ScrollingStatusWindow::pressEscape() {
    run(onCancel);
}

} // namespace lumadex

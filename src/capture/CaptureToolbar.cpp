#include "capture/CaptureToolbar.h"

#include "capture/CaptureToolbarView.h"
#include "capture/overlay/RegionCaptureOverlayView.h"
#include "editor/annotation-editing/AnnotationViewModel.h"

#include <algorithm>

namespace lumadex {

CaptureToolbar::~CaptureToolbar() {
    if (following_) {
        *following_ = false;
    }
    QObject::disconnect(toolConnection_);
    delete host_.data();
}

void CaptureToolbar::install(RegionCaptureOverlayView& overlay) {
    QPointer<RegionCaptureOverlayView> weak(&overlay);
    if (host_) {
        host_->hide();
        host_->deleteLater();
    }
    host_ = new CaptureToolbarView(
        overlay.annotationViewModel(),
        [weak](CaptureAction action) {
            if (weak) {
                weak->finishCapture(action, std::nullopt);
            }
        },
        [weak] {
            if (weak) {
                weak->cancelCapture();
            }
        },
        [weak] {
            if (weak) {
                weak->finishCapture(CaptureAction::edit, std::nullopt);
            }
        },
        CaptureToolbarView::selectionTools(), CaptureToolbarView::selectionSwatches(), &overlay);
    host_->show();
    host_->raise();
    position(overlay);
    observeToolSelection(overlay);
}

void CaptureToolbar::observeToolSelection(RegionCaptureOverlayView& overlay) {
    if (following_) {
        *following_ = false;
    }
    QObject::disconnect(toolConnection_);
    following_ = std::make_shared<bool>(true);
    QPointer<RegionCaptureOverlayView> weak(&overlay);
    // Each value is read when published and delivered in a later turn, on the overlay: a
    // delivery after the overlay or the bar is gone does nothing.
    const auto deliver = [weak, following = following_](AnnotationTool tool) {
        if (!weak) {
            return;
        }
        QMetaObject::invokeMethod(
            weak.data(),
            [weak, following, tool] {
                if (weak && *following) {
                    handleToolChange(*weak, tool);
                }
            },
            Qt::QueuedConnection);
    };
    AnnotationViewModel& model = overlay.annotationViewModel();
    toolConnection_ = QObject::connect(&model, &AnnotationViewModel::currentToolChanged, &overlay,
                                       [deliver, &model] { deliver(model.currentTool()); });
    deliver(model.currentTool());
}

void CaptureToolbar::handleToolChange(RegionCaptureOverlayView& overlay, AnnotationTool tool) {
    if (tool != AnnotationTool::select &&
        overlay.phase() == RegionCaptureOverlayView::Phase::adjusting) {
        overlay.finishCapture(CaptureAction::edit, tool);
    }
}

QRectF CaptureToolbar::placement(const QRectF& selection, const QSizeF& size,
                                 const QSizeF& viewSize) {
    const qreal w = size.width();
    const qreal h = size.height();
    qreal x = selection.center().x() - w / 2;
    qreal y = selection.bottom() + 10; // below the selection
    if (y + h > viewSize.height() - 4) {
        y = selection.top() - h - 10; // no room below: above it
    }
    x = std::max<qreal>(4, std::min(x, viewSize.width() - w - 4));
    y = std::max<qreal>(4, std::min(y, viewSize.height() - h - 4));
    return QRectF(x, y, w, h);
}

void CaptureToolbar::position(RegionCaptureOverlayView& overlay) {
    if (!host_) {
        return;
    }
    host_->adjustSize();
    const QRectF frame = placement(overlay.selectionRect(), host_->sizeHint(), overlay.size());
    host_->setGeometry(frame.toRect());
}

void CaptureToolbar::teardown(RegionCaptureOverlayView&) {
    if (following_) {
        *following_ = false;
        following_.reset();
    }
    QObject::disconnect(toolConnection_);
    if (host_) {
        // Possibly inside one of its own button clicks: removed now, deleted later.
        host_->hide();
        host_->deleteLater();
        host_.clear();
    }
}

QWidget* CaptureToolbar::toolbarHost() const {
    return host_.data();
}

} // namespace lumadex

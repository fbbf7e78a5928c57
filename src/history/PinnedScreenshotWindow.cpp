#include "history/PinnedScreenshotWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>

namespace lumadex {

namespace {
// How close to the border a press starts a resize instead of a move.
constexpr int edgeGrip = 6;
} // namespace

PinnedScreenshotWindow::PinnedScreenshotWindow(const QRect& contentRect)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("pinnedScreenshot.window"));
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(contentRect);
}

PinnedScreenshotWindow::~PinnedScreenshotWindow() = default;

void PinnedScreenshotWindow::setContentView(QWidget* view) {
    if (contentView_ != nullptr) {
        QWidget* old = contentView_;
        old->removeEventFilter(this);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
        setFocusProxy(nullptr);
    }
    contentView_ = view;
    if (view != nullptr) {
        view->setParent(this);
        view->setGeometry(rect());
        view->installEventFilter(this);
        view->setMouseTracking(true);
        setFocusProxy(view);
        view->show();
        view->setFocus();
    }
}

void PinnedScreenshotWindow::prepareForClose() {
    if (isClosing_) {
        return;
    }
    isClosing_ = true;
    if (resizeDelegate) {
        resizeDelegate->isInvalidated = true;
        resizeDelegate->onClose = nullptr;
    }
}

void PinnedScreenshotWindow::close() {
    prepareForClose();
    delegate_.reset();
    resizeDelegate.reset();
    QWidget::close();
}

void PinnedScreenshotWindow::closeEvent(QCloseEvent* event) {
    // A close from outside (the window manager, QWidget::close) reaches the delegate here; a
    // close through close() has detached the delegate before.
    if (const std::shared_ptr<WindowCloseDelegate> d = delegate_.lock()) {
        if (!d->windowShouldClose()) {
            event->ignore();
            return;
        }
        d->windowWillClose();
    }
    event->accept();
}

void PinnedScreenshotWindow::resizeEvent(QResizeEvent* event) {
    if (contentView_ != nullptr) {
        contentView_->setGeometry(rect());
    }
    QWidget::resizeEvent(event);
}

Qt::Edges PinnedScreenshotWindow::edgesAt(QPoint position) const {
    Qt::Edges edges;
    if (position.x() < edgeGrip) {
        edges |= Qt::LeftEdge;
    } else if (position.x() >= width() - edgeGrip) {
        edges |= Qt::RightEdge;
    }
    if (position.y() < edgeGrip) {
        edges |= Qt::TopEdge;
    } else if (position.y() >= height() - edgeGrip) {
        edges |= Qt::BottomEdge;
    }
    return edges;
}

void PinnedScreenshotWindow::resizeTo(QPoint globalPosition) {
    const QPoint delta = globalPosition - pressPosition_;
    QSizeF proposed = pressGeometry_.size();
    if (resizeEdges_ & Qt::LeftEdge) {
        proposed.rwidth() -= delta.x();
    } else if (resizeEdges_ & Qt::RightEdge) {
        proposed.rwidth() += delta.x();
    }
    if (resizeEdges_ & Qt::TopEdge) {
        proposed.rheight() -= delta.y();
    } else if (resizeEdges_ & Qt::BottomEdge) {
        proposed.rheight() += delta.y();
    }
    const QSizeF result =
        resizeDelegate ? resizeDelegate->windowWillResize(size(), proposed) : proposed;
    const QSize newSize = result.toSize().expandedTo(minimumSize()).boundedTo(maximumSize());
    // The edges opposite the dragged ones stay where they are.
    QRect geometry(pressGeometry_.topLeft(), newSize);
    if (resizeEdges_ & Qt::LeftEdge) {
        geometry.moveRight(pressGeometry_.right());
    }
    if (resizeEdges_ & Qt::TopEdge) {
        geometry.moveBottom(pressGeometry_.bottom());
    }
    setGeometry(geometry);
}

bool PinnedScreenshotWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != contentView_) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        resizeEdges_ = edgesAt(mouse->position().toPoint());
        pressPosition_ = mouse->globalPosition().toPoint();
        pressGeometry_ = geometry();
        if (resizeEdges_ == Qt::Edges()) {
            // Dragging the image moves the window: through the window manager when it can.
            isMoving_ = windowHandle() == nullptr || !windowHandle()->startSystemMove();
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            if (resizeEdges_ != Qt::Edges()) {
                resizeTo(mouse->globalPosition().toPoint());
            } else if (isMoving_) {
                move(pressGeometry_.topLeft() + mouse->globalPosition().toPoint() - pressPosition_);
            }
            return true;
        }
        const Qt::Edges edges = edgesAt(mouse->position().toPoint());
        const bool diagonal =
            (edges & (Qt::LeftEdge | Qt::RightEdge)) && (edges & (Qt::TopEdge | Qt::BottomEdge));
        Qt::CursorShape shape = Qt::ArrowCursor;
        if (diagonal) {
            const bool mainDiagonal =
                edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
            shape = mainDiagonal ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
        } else if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
            shape = Qt::SizeHorCursor;
        } else if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
            shape = Qt::SizeVerCursor;
        }
        contentView_->setCursor(shape);
        break;
    }
    case QEvent::MouseButtonRelease:
        resizeEdges_ = Qt::Edges();
        isMoving_ = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumadex

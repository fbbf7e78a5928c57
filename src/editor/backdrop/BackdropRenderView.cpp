#include "editor/backdrop/BackdropRenderView.h"

#include "editor/backdrop/ScreenChangeWatcher.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace lumadex {

QThreadPool& BackdropRenderView::sharedQueue() {
    static QThreadPool* queue = [] {
        auto* pool = new QThreadPool; // lives until the process ends, like its users' pictures
        pool->setMaxThreadCount(1);
        return pool;
    }();
    return *queue;
}

BackdropRenderView::BackdropRenderView(QWidget* parent, Renderer renderer)
    : QWidget(parent), renderer_(std::move(renderer)) {
    setObjectName(QStringLiteral("backdrop.renderView"));
    if (!renderer_) {
        renderer_ = [](const BackdropRenderKey& key) {
            return backdroprender::render(key, sharedQueue());
        };
    }
    new ScreenChangeWatcher(this, [this] { invalidate(); });
}

void BackdropRenderView::configure(std::optional<BackdropRenderLayer> layer,
                                   QSizeF logicalCanvasSize) {
    BackdropRenderContent content{std::move(layer), logicalCanvasSize};
    if (content == content_) {
        return;
    }
    content_ = std::move(content);
    invalidate();
}

void BackdropRenderView::invalidate() {
    cachedKey_.reset();
    cachedImage_ = QImage();
    update();
}

void BackdropRenderView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size() != event->oldSize()) {
        invalidate();
    }
}

const QImage* BackdropRenderView::currentPicture() {
    const QSizeF logical = content_.logicalCanvasSize;
    if (!content_.layer || width() <= 0 || height() <= 0 || !(logical.width() > 0) ||
        !(logical.height() > 0)) {
        return nullptr; // nothing to draw; the kept picture stays
    }
    const double ratio = backdroprender::backingScale(devicePixelRatioF());
    const BackdropRenderKey key{content_, backdroprender::pixelSize(QSizeF(size()), ratio), ratio};
    if (!cachedKey_ || !(*cachedKey_ == key)) {
        cachedImage_ = renderer_(key).value_or(QImage());
        cachedKey_ = key;
    }
    return cachedImage_.isNull() ? nullptr : &cachedImage_;
}

void BackdropRenderView::paintEvent(QPaintEvent*) {
    const QImage* picture = currentPicture();
    if (picture == nullptr) {
        return;
    }
    // The whole widget, whatever the dirty region, upright: row 0 of the picture at the top.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), *picture);
}

} // namespace lumadex

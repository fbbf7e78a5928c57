#include "editor/backdrop/BackdropRenderView.h"

#include "editor/backdrop/ScreenChangeWatcher.h"

#include <QPainter>

namespace lumadex {

QThreadPool& BackdropRenderView::sharedQueue() {
    static QThreadPool* queue = [] {
        auto* pool = new QThreadPool; // lives until the process ends
        pool->setMaxThreadCount(1);
        return pool;
    }();
    return *queue;
}

BackdropRenderView::BackdropRenderView(QWidget* parent, Renderer renderer)
    : QWidget(parent), render_(std::move(renderer)), renderer_(this, [this] { update(); }) {
    setObjectName(QStringLiteral("backdrop.renderView"));
    if (!render_) {
        render_ = [](const BackdropRenderKey& key) {
            return backdroprender::render(key, sharedQueue());
        };
    }
    new ScreenChangeWatcher(this, [this] {
        ++screenChanges_;
        update();
    });
}

void BackdropRenderView::configure(std::optional<BackdropRenderLayer> layer,
                                   QSizeF logicalCanvasSize) {
    BackdropRenderContent content{std::move(layer), logicalCanvasSize};
    if (content == content_) {
        return;
    }
    content_ = std::move(content);
    update();
}

bool BackdropRenderView::requestPicture() {
    const QSizeF logical = content_.logicalCanvasSize;
    if (!content_.layer || width() <= 0 || height() <= 0 || !(logical.width() > 0) ||
        !(logical.height() > 0)) {
        return false; // the last picture is kept for later
    }
    const double ratio = backdroprender::backingScale(devicePixelRatioF());
    const Request request{{content_, backdroprender::pixelSize(QSizeF(size()), ratio), ratio},
                          screenChanges_};
    renderer_.request(request, [render = render_, key = request.key] { return render(key); });
    return true;
}

void BackdropRenderView::paintEvent(QPaintEvent*) {
    // A request equal to the one under way or on screen renders nothing: one rendering per
    // change, however often the widget repaints.
    const QImage& picture = renderer_.picture();
    if (!requestPicture() || picture.isNull()) {
        return;
    }
    // The whole widget, whatever the dirty region, upright: row 0 of the picture at the top.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), picture);
}

} // namespace lumadex

#include "editor/annotation-views/GaussianBlurEffectView.h"

#include "editor/annotation-toolbar/Faded.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace lumadex {
namespace {

const QColor systemGrey(142, 142, 147);
const QColor systemPurple(175, 82, 222);
// The frosted material is a translucent layer of the window colour here.
constexpr double materialOpacity = 0.35;

void paintGaussian(QPainter& painter, const QRectF& rect, double i) {
    painter.fillRect(rect,
                     faded(QGuiApplication::palette().color(QPalette::Window), materialOpacity));
    QLinearGradient sheen(rect.topLeft(), rect.bottomRight());
    sheen.setColorAt(0, faded(Qt::white, 0.1 * i));
    sheen.setColorAt(0.5, faded(Qt::white, 0.2 * i));
    sheen.setColorAt(1, faded(Qt::white, 0.1 * i));
    painter.fillRect(rect, sheen);
    painter.fillRect(rect, faded(systemGrey, std::min(0.4 * i, 0.4)));
}

void paintPixelate(QPainter& painter, const QRectF& rect, double i) {
    painter.fillRect(rect, faded(systemGrey, 0.3));
    const double side = placeholderCellSide(i);
    // One more row and column than fit, so the grid always covers the view.
    const int columns = static_cast<int>(std::floor(rect.width() / side)) + 1;
    const int rows = static_cast<int>(std::floor(rect.height() / side)) + 1;
    const QColor even = faded(systemGrey, 0.2);
    const QColor odd = faded(systemGrey, 0.4);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            painter.fillRect(QRectF(rect.left() + c * side, rect.top() + r * side, side, side),
                             (r + c) % 2 == 0 ? even : odd);
        }
    }
    painter.fillRect(rect, faded(systemPurple, 0.1 * i));
}

} // namespace

double placeholderCellSide(double intensity) {
    return std::max(4.0, 4 + 28 * intensity);
}

void paintBlurPlaceholder(QPainter& painter, const QRectF& rect, BlurType type, double intensity) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    switch (type) {
    case BlurType::gaussian:
        paintGaussian(painter, rect, intensity);
        break;
    case BlurType::pixelate:
        paintPixelate(painter, rect, intensity);
        break;
    case BlurType::solid:
        painter.fillRect(rect, faded(Qt::black, 0.7 + 0.3 * intensity));
        break;
    }
    painter.restore();
}

GaussianBlurEffectView::GaussianBlurEffectView(QRectF rect, double blurRadius, BlurType blurType,
                                               double intensity, std::optional<QRectF> visibleArea,
                                               QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), rect_(rect), blurRadius_(blurRadius), blurType_(blurType),
      intensity_(intensity), visibleArea_(visibleArea) {}

void GaussianBlurEffectView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    if (visibleArea_) {
        painter->setClipRect(*visibleArea_, Qt::IntersectClip);
    }
    paintBlurPlaceholder(*painter, rect_, blurType_, intensity_);
    painter->restore();
}

} // namespace lumadex

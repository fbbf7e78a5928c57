#include "editor/annotation-views/BlurAnnotationView.h"

#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-views/GaussianBlurEffectView.h"
#include "editor/annotation-views/ShapePainting.h"
#include "platform/SymbolIcon.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <array>

namespace lumadex {
namespace {

constexpr double blurFrameOpacity = 0.7;

struct IntensityItem {
    const char* title;
    double intensity;
};
constexpr std::array<IntensityItem, 4> intensityItems{
    {{"Low (25%)", 0.25}, {"Medium (50%)", 0.5}, {"High (75%)", 0.75}, {"Maximum (100%)", 1.0}}};

const char* symbolOf(BlurType type) {
    switch (type) {
    case BlurType::gaussian:
        return "drop.halffull";
    case BlurType::pixelate:
        return "square.grid.3x3";
    case BlurType::solid:
        return "rectangle.fill";
    }
    return "drop.halffull";
}

QString blurMenuText(const char* text) {
    return QCoreApplication::translate("BlurAnnotationView", text);
}

} // namespace

BlurAnnotationView::BlurAnnotationView(BlurAnnotation annotation, bool isSelected,
                                       std::optional<QRectF> clipRect, bool showsPlaceholderEffect,
                                       Closures closures, double controlPointSize,
                                       double snapThreshold,
                                       const DrawingConstraintServiceProtocol& constraintService,
                                       QGraphicsItem* parent)
    : ShapeAnnotationView(std::move(annotation), isSelected, std::move(closures), controlPointSize,
                          snapThreshold, constraintService, parent),
      clipRect_(clipRect), showsPlaceholderEffect_(showsPlaceholderEffect) {
    rebuilt();
}

void BlurAnnotationView::rebuild(BlurAnnotation annotation, bool isSelected,
                                 std::optional<QRectF> clipRect, bool showsPlaceholderEffect,
                                 Closures closures) {
    clipRect_ = clipRect;
    showsPlaceholderEffect_ = showsPlaceholderEffect;
    PlacedAnnotationView::rebuild(std::move(annotation), isSelected, std::move(closures));
}

BlurControlPoint* BlurAnnotationView::handle(RectangleHandle which) const {
    return handleAt(static_cast<std::size_t>(which));
}

RotatingControlPointFields BlurAnnotationView::handlePlacement(std::size_t index) {
    return rectangleHandleFields(allRectangleHandles[index]);
}

void BlurAnnotationView::rebuilt() {
    ShapeAnnotationView::rebuilt();
    syncPlaceholder();
}

void BlurAnnotationView::syncPlaceholder() {
    delete std::exchange(placeholder_, nullptr);
    if (!showsPlaceholderEffect_) {
        return;
    }
    const BlurAnnotation& region = annotation();
    placeholder_ = new GaussianBlurEffectView(region.bounds, placeholderRadius(region.intensity),
                                              region.blurType, region.intensity, clipRect_, this);
    // Beneath the handles and the size label.
    placeholder_->setZValue(-1);
}

std::pair<QString, QPointF> BlurAnnotationView::sizeLabelContent() const {
    const QRectF& bounds = annotation().bounds;
    return {DimensionLabelView::formatDimensions(bounds.width(), bounds.height()),
            {bounds.center().x(), bounds.top()}};
}

QRectF BlurAnnotationView::selectionFrame() const {
    return annotation().bounds.adjusted(-shapeSelectionGap, -shapeSelectionGap, shapeSelectionGap,
                                        shapeSelectionGap);
}

QPainterPath BlurAnnotationView::hitArea() const {
    QPainterPath path;
    path.addRect(annotation().bounds);
    return path;
}

void BlurAnnotationView::populateContextMenu(QMenu& menu) const {
    addAnnotationMenuItems(menu, menuActions());
    menu.addSeparator();
    // The items edit a copy of the region as shown now, through the closure given now.
    const auto onUpdate = closures().onUpdate;
    const BlurAnnotation region = annotation();
    const auto deliver = [onUpdate](const BlurAnnotation& changed) {
        if (onUpdate) {
            onUpdate(changed);
        }
    };
    QMenu* types = menu.addMenu(blurMenuText("Blur Type"));
    for (const BlurType type : allBlurTypes) {
        QAction* item = types->addAction(symbolIcon(QString::fromLatin1(symbolOf(type))),
                                         displayName(type), [deliver, region, type] {
                                             BlurAnnotation changed = region;
                                             changed.blurType = type;
                                             deliver(changed);
                                         });
        if (type == region.blurType) {
            item->setCheckable(true);
            item->setChecked(true);
        }
    }
    QMenu* intensities = menu.addMenu(blurMenuText("Blur Intensity"));
    for (const IntensityItem& choice : intensityItems) {
        intensities->addAction(blurMenuText(choice.title),
                               [deliver, region, value = choice.intensity] {
                                   BlurAnnotation changed = region;
                                   changed.intensity = value;
                                   deliver(changed);
                               });
    }
}

QRectF BlurAnnotationView::boundingRect() const {
    // The frame's line reaches 3 outside the region; a pixel more for its antialiasing.
    const double reach = shapeSelectionGap + selectionOutlineWidth / 2 + 1;
    return annotation().bounds.adjusted(-reach, -reach, reach, reach);
}

void BlurAnnotationView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // The fill is transparent or the placeholder child; only the frame is painted here.
    if (!isSelected()) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(outlinePen(faded(accentColor(), blurFrameOpacity), selectionOutlineWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(selectionFrame());
}

} // namespace lumadex

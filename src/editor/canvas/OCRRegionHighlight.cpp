#include "editor/canvas/OCRRegionHighlight.h"

#include "editor/canvas/OCRContextMenu.h"
#include "editor/canvas/OCROverlayGeometry.h"
#include "ocr/OCRFonts.h"
#include "platform/SymbolIcon.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace lumadex {

namespace {

// A tooltip guesses rich text from the text itself; recognised text is always shown as written.
QString plainToolTip(const QString& text) {
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

} // namespace

OCRRegionHighlight::OCRRegionHighlight(OCRRegion region, int index, QSizeF scale, QSizeF imageSize,
                                       bool isAnnotationMode, OCRRegionHighlightActions actions,
                                       QGraphicsItem* parent)
    : QGraphicsObject(parent), region_(std::move(region)), index_(index), scale_(scale),
      imageSize_(imageSize), isAnnotationMode_(isAnnotationMode), actions_(std::move(actions)) {
    box_ = ocroverlay::highlightRect(region_.bounds, scale_);
    setToolTip(plainToolTip(ocroverlay::highlightToolTip(region_.text)));
    setTakesInput(true);
}

void OCRRegionHighlight::setState(OCRRegion region, int index, OCRRegionHighlightActions actions) {
    prepareGeometryChange();
    region_ = std::move(region);
    index_ = index;
    actions_ = std::move(actions);
    box_ = ocroverlay::highlightRect(region_.bounds, scale_);
    setToolTip(plainToolTip(ocroverlay::highlightToolTip(region_.text)));
    QGraphicsObject::update();
}

void OCRRegionHighlight::setTakesInput(bool takesInput) {
    takesInput_ = takesInput;
    setAcceptHoverEvents(takesInput);
    setAcceptedMouseButtons(takesInput ? Qt::LeftButton | Qt::RightButton : Qt::NoButton);
    if (!takesInput && isHovered_) {
        isHovered_ = false;
        QGraphicsObject::update();
    }
}

QRectF OCRRegionHighlight::boundingRect() const {
    // The number badge may reach past a small box.
    return box_.adjusted(-2, -2, 2, 2)
        .united(QRectF(ocroverlay::numberBadgeCentre(box_) - QPointF(20, 12), QSizeF(40, 24)));
}

QPainterPath OCRRegionHighlight::shape() const {
    // Pointer input hits the box itself, not the badge's margin.
    QPainterPath path;
    path.addRect(box_);
    return path;
}

void OCRRegionHighlight::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    const ocroverlay::HighlightLook look =
        ocroverlay::highlightLook(region_.isSelected, isHovered_);
    painter->setRenderHint(QPainter::Antialiasing);
    QPen border(withOpacity(accent, look.borderOpacity), look.borderWidth);
    border.setCapStyle(Qt::FlatCap);
    border.setJoinStyle(Qt::MiterJoin);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withOpacity(accent, look.fillOpacity));
    painter->drawRect(box_);
    painter->setPen(border);
    painter->setBrush(Qt::NoBrush);
    // The outline is centred on the box's edge.
    painter->drawRect(box_);
    if (look.showsNumber) {
        paintNumberBadge(painter, accent);
    }
    if (showCopied_) {
        paintCopiedLabel(painter, painter->device() ? painter->device()->devicePixelRatioF() : 1);
    }
}

void OCRRegionHighlight::paintNumberBadge(QPainter* painter, const QColor& accent) {
    const QFont font = scaledFont(0.75, QFont::Bold);
    const QString number = QString::number(index_ + 1);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(number) + 12, metrics.height() + 4);
    QRectF badge(QPointF(), size);
    badge.moveCenter(ocroverlay::numberBadgeCentre(box_));
    painter->setPen(Qt::NoPen);
    painter->setBrush(accent);
    painter->drawRoundedRect(badge, 4, 4);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(badge, Qt::AlignCenter, number);
}

void OCRRegionHighlight::paintCopiedLabel(QPainter* painter, qreal ratio) {
    const QFont font = scaledFont(0.85, QFont::Normal);
    const QString text = tr("Copied!");
    const QFontMetricsF metrics(font);
    const double symbol = metrics.height();
    const QSizeF size(10 + symbol + 4 + metrics.horizontalAdvance(text) + 10,
                      6 + metrics.height() + 6);
    QRectF label(QPointF(), size);
    label.moveCenter(box_.center());
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(52, 199, 89));
    painter->drawRoundedRect(label, 6, 6);
    const QRectF symbolRect(label.left() + 10, label.top() + 6, symbol, symbol);
    painter->drawPixmap(
        symbolRect, symbolPixmap(QStringLiteral("checkmark.circle.fill"), symbol, Qt::white, ratio),
        QRectF());
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(label.adjusted(10 + symbol + 4, 6, -10, -6), Qt::AlignVCenter, text);
}

void OCRRegionHighlight::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    isHovered_ = true;
    QGraphicsObject::update();
}

void OCRRegionHighlight::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    isHovered_ = false;
    QGraphicsObject::update();
}

void OCRRegionHighlight::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    const bool controlClick =
        event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ControlModifier);
    if (controlClick) {
        event->accept();
        popUpMenu(event->widget(), event->screenPos());
    } else if (event->button() == Qt::LeftButton && !isAnnotationMode_) {
        event->accept(); // the release copies
    } else {
        // Annotation mode: the click belongs to the canvas beneath. Right presses wait for the
        // context-menu event.
        event->ignore();
    }
}

void OCRRegionHighlight::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton && shape().contains(event->pos())) {
        copy();
    }
}

void OCRRegionHighlight::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
    if (!takesInput_) {
        event->ignore();
        return;
    }
    event->accept();
    popUpMenu(event->widget(), event->screenPos());
}

void OCRRegionHighlight::copy() {
    if (actions_.onTap) {
        actions_.onTap();
    }
    showCopiedConfirmation();
}

void OCRRegionHighlight::showCopiedConfirmation() {
    showCopied_ = true;
    QGraphicsObject::update();
    // The box owns the timer: a box replaced in the meantime receives nothing.
    QTimer::singleShot(copiedMilliseconds, this, [this] {
        showCopied_ = false;
        QGraphicsObject::update();
    });
}

QMenu* OCRRegionHighlight::makeContextMenu(QWidget* parent) {
    // The commands call this box's actions as they stand when chosen; a box gone by then
    // (cleared meanwhile) does nothing.
    QPointer<OCRRegionHighlight> self(this);
    const auto forward = [self](std::function<void()> OCRRegionHighlightActions::*action) {
        return [self, action] {
            if (self && self->actions_.*action) {
                (self->actions_.*action)();
            }
        };
    };
    return makeOCRContextMenu({.onCopy =
                                   [self] {
                                       if (self) {
                                           self->copy();
                                       }
                                   },
                               .onCopyAll = forward(&OCRRegionHighlightActions::onCopyAll),
                               .onShowResults = forward(&OCRRegionHighlightActions::onShowResults),
                               .onClear = forward(&OCRRegionHighlightActions::onClear)},
                              parent);
}

void OCRRegionHighlight::popUpMenu(QWidget* widget, QPoint screenPos) {
    QMenu* menu = makeContextMenu(widget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPos);
}

} // namespace lumadex

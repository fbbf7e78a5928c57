#pragma once

#include "editor/annotation-views/AnnotationContextMenu.h"
#include "editor/annotation-views/AnnotationViewClosures.h"
#include "editor/annotation-views/DevicePixelCache.h"

#include <QGraphicsItem>
#include <QPainterPath>

class QMenu;

namespace lumadex {

// What every placed-annotation view does with the pointer: a click (press and release without a
// drag) inside its own hit area asks for selection, a secondary click there opens its context
// menu, and everywhere else the pointer passes through to what lies beneath. Handles are child
// items, so they take their presses first. The view lies over the whole layer and draws in its
// coordinates, which are those of the annotations.
class PlacedAnnotationItem : public QGraphicsItem {
public:
    // The area that takes clicks and opens the menu.
    QPainterPath shape() const override { return hitArea(); }
    virtual QPainterPath hitArea() const = 0;
    // The menu a secondary click opens, in order.
    virtual void populateContextMenu(QMenu& menu) const = 0;

protected:
    explicit PlacedAnnotationItem(QGraphicsItem* parent);

    virtual void selectRequested() = 0;

    // Paints what `drawing` paints, reaching no further than boundingRect(): on screen from
    // pixels kept until forgetKeptPixels(), so that a repaint passing over an annotation that
    // does not change (a drag or guide elsewhere) draws an image. A render elsewhere, or one past
    // the budget, paints directly. For looks that depend on the annotation alone.
    void paintKept(QPainter& painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                   const DevicePixelCache::Drawing& drawing);
    void forgetKeptPixels() { keptPixels_.clear(); }

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    QPointF pressScreenPoint_;
    DevicePixelCache keptPixels_;
};

// A placed-annotation view of one kind: the value it was built with, whether it is selected and
// its builder's closures. A rebuild replaces all three and keeps the view's transient state
// (handles and their drags).
template <typename Annotation> class PlacedAnnotationView : public PlacedAnnotationItem {
public:
    using Closures = AnnotationViewClosures<Annotation>;

    const Annotation& annotation() const { return annotation_; }
    bool isSelected() const { return isSelected_; }
    const Closures& closures() const { return closures_; }

    void rebuild(Annotation annotation, bool isSelected, Closures closures) {
        prepareGeometryChange();
        annotation_ = std::move(annotation);
        isSelected_ = isSelected;
        closures_ = std::move(closures);
        forgetKeptPixels();
        rebuilt();
        update();
    }

protected:
    PlacedAnnotationView(Annotation annotation, bool isSelected, Closures closures,
                         QGraphicsItem* parent)
        : PlacedAnnotationItem(parent), annotation_(std::move(annotation)), isSelected_(isSelected),
          closures_(std::move(closures)) {}

    // Brings the children (handles, labels) in line with the current value and selection.
    virtual void rebuilt() {}

    void selectRequested() override { callIfPresent(closures_.onSelect); }

    // The shared items, with "Duplicate" unless the kind has none.
    AnnotationMenuActions menuActions(bool includeDuplicate = true) const {
        AnnotationMenuActions actions;
        actions.bringToFront = closures_.onBringToFront;
        actions.sendToBack = closures_.onSendToBack;
        actions.remove = closures_.onDelete;
        actions.duplicate = closures_.onDuplicate;
        actions.includeDuplicate = includeDuplicate;
        return actions;
    }
    // Hands an edited copy to the builder. A copy of the closure runs: the builder rebuilds the
    // view with the new value, replacing the closures, before it returns.
    void report(const Annotation& changed) const {
        if (const auto onUpdate = closures_.onUpdate) {
            onUpdate(changed);
        }
    }

private:
    Annotation annotation_;
    bool isSelected_;
    Closures closures_;
};

} // namespace lumadex

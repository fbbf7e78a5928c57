#pragma once

#include "editor/annotation-editing/AnnotationTool.h"
#include "editor/annotation-toolbar/PassiveGraphicsItem.h"
#include "editor/annotation-views/ToolCursorDrawings.h"

#include <variant>

namespace lumadex {

// The small picture of the current tool that follows the pointer over the canvas, centred on
// `position`, sized by the stroke width. Nothing for the select tool; `previewSize` is nominal
// and changes nothing. It never takes a pointer event, so clicks reach the canvas beneath.
class ToolCursorPreview final : public PassiveGraphicsItem {
public:
    ToolCursorPreview(AnnotationTool tool, QPointF position, QColor color, double strokeWidth,
                      FillMode fillMode, long long nextNumber, double previewSize,
                      QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    using Drawing = std::variant<std::monostate, ArrowCursorPreview, RulerCursorPreview,
                                 RectangleCursorPreview, CircleCursorPreview, TextCursorPreview,
                                 NumberCursorPreview, BrushCursorPreview, HighlighterCursorPreview,
                                 BlurCursorPreview, EraserCursorPreview>;

    static Drawing drawingFor(AnnotationTool tool, const QColor& color, double strokeWidth,
                              FillMode fillMode, long long nextNumber);

    QPointF position_;
    Drawing drawing_;
};

} // namespace lumadex

#include "editor/annotation-views/ToolCursorPreview.h"

#include <QPainter>

namespace lumadex {
namespace {

constexpr double arrowSize = 32;
constexpr double rectangleSize = 28;
constexpr double circleSize = 24;
constexpr double blurSize = 28;

} // namespace

ToolCursorPreview::ToolCursorPreview(AnnotationTool tool, QPointF position, QColor color,
                                     double strokeWidth, FillMode fillMode, long long nextNumber,
                                     double /*previewSize*/, QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), position_(position),
      drawing_(drawingFor(tool, color, strokeWidth, fillMode, nextNumber)) {}

ToolCursorPreview::Drawing ToolCursorPreview::drawingFor(AnnotationTool tool, const QColor& color,
                                                         double strokeWidth, FillMode fillMode,
                                                         long long nextNumber) {
    switch (tool) {
    case AnnotationTool::select:
        return std::monostate{};
    case AnnotationTool::arrow:
        return ArrowCursorPreview{color, strokeWidth, arrowSize};
    case AnnotationTool::measurement:
        return RulerCursorPreview{color};
    case AnnotationTool::rectangle:
        return RectangleCursorPreview{color, strokeWidth, fillMode, rectangleSize};
    case AnnotationTool::circle:
        return CircleCursorPreview{color, strokeWidth, fillMode, circleSize};
    case AnnotationTool::text:
        return TextCursorPreview{color};
    case AnnotationTool::number:
        return NumberCursorPreview{nextNumber, color, strokeWidth};
    case AnnotationTool::brush:
        return BrushCursorPreview{color, strokeWidth};
    case AnnotationTool::highlighter:
        return HighlighterCursorPreview{color, strokeWidth};
    case AnnotationTool::blur:
        return BlurCursorPreview{strokeWidth, blurSize};
    case AnnotationTool::eraser:
        return EraserCursorPreview{strokeWidth};
    }
    return std::monostate{};
}

QRectF ToolCursorPreview::boundingRect() const {
    return std::visit(
        [this](const auto& drawing) -> QRectF {
            if constexpr (std::is_same_v<std::decay_t<decltype(drawing)>, std::monostate>) {
                return {};
            } else {
                return drawing.bounds().translated(position_);
            }
        },
        drawing_);
}

void ToolCursorPreview::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    std::visit(
        [this, painter](const auto& drawing) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(drawing)>, std::monostate>) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                painter->translate(position_);
                drawing.paint(*painter);
                painter->restore();
            }
        },
        drawing_);
}

} // namespace lumadex

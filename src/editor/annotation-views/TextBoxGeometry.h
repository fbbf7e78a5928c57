#pragma once

#include "model/AnnotationKinds.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

namespace lumadex {

// The rules of a text box and its inline editor with no widget: the font, measuring wrapped
// text, how big the editor is, how the box grows while typing and how a corner drag resizes it.

// The system font at `size` canvas points in the annotation's weight, as the export draws it.
QFont textBoxFont(double size, FontWeight weight);

// The text laid out in `font`, lines broken at `widthLimit` (at a word boundary, inside a word
// that is wider), each line break starting a line: the widest line and the sum of the line
// heights with leading. An empty text measures nothing wide and one line high.
QSizeF measuredText(const QString& text, const QFont& font, double widthLimit);

// How far the editor's text stands in from its edges, and the gaps the measurements leave.
inline constexpr double editorTextInset = 4;
inline constexpr double editorMinWidth = 60;
inline constexpr double editorMinHeight = 28;

// The editor's size for `text` ("W" when empty): the measured width + 20 (lines wrapping at
// maxWidth − 16) capped at maxWidth, the height + 16, each at least its minimum. A minimum
// above maxWidth wins.
QSizeF inlineEditorFittingSize(const QString& text, const QFont& font, double minWidth,
                               double minHeight, double maxWidth);

// The box after typing `text`: it grows right and down to fit the text measured at
// `maxAutoExpandWidth` (+ 16 each way, at least 100 × 40, never wider than the limit through
// typing) and never shrinks; none when it already fits.
std::optional<QRectF> autoExpandedBounds(const QRectF& bounds, const QString& text,
                                         const QFont& font, double maxAutoExpandWidth);

enum class TextCorner { topLeft, topRight, bottomLeft, bottomRight };
inline constexpr std::array<TextCorner, 4> allTextCorners{
    TextCorner::topLeft, TextCorner::topRight, TextCorner::bottomLeft, TextCorner::bottomRight};

// The corner's place on the unrotated box.
QPointF textCornerPosition(const QRectF& bounds, TextCorner corner);

// The box spanned by the dragged corner `point` and the opposite corner, flipped rather than
// inverted past it; with Shift the box's ratio stays, anchored at the opposite corner. None
// unless wider than 50 and taller than 20.
std::optional<QRectF> textCornerResize(const QRectF& bounds, TextCorner corner, QPointF point,
                                       bool shiftDown);

} // namespace lumadex

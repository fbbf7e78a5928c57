#pragma once

#include "model/Annotations.h"
#include "render/AnnotationPainter.h"
#include "render/FrameView.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace lumadex {

// The annotation painters that lay out glyphs: text, numbered markers, emoji and measurements.
// Text from documents is always drawn as plain text, never interpreted as markup.
namespace annotations {

// The font weight for a text annotation's weight; regular for anything unknown.
QFont::Weight fontWeight(FontWeight weight);

// The label of a measurement: its canvas length formatted "%.0f px" in the C locale.
QString measurementLabel(double length);

// The marker label's font size for a disc of diameter `diameter`: 0.55 x D, then x 0.85 for two
// characters and x 0.7 for three or more.
double markerFontSize(const QString& label, double diameter);

// The window background colour the measurement label sits on, in the given look.
QColor labelBackground(ColorScheme scheme);

void drawText(QPainter& painter, const TextAnnotation& text, const Scales& k);
void drawNumber(QPainter& painter, const NumberAnnotation& number, const Scales& k);
void drawEmoji(QPainter& painter, const EmojiAnnotation& emoji, const Scales& k);
void drawMeasurement(QPainter& painter, const MeasurementAnnotation& measurement, const Scales& k);

} // namespace annotations
} // namespace lumadex

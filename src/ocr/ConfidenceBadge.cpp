#include "ocr/ConfidenceBadge.h"

#include "ocr/OCRFonts.h"

#include <QPainter>
#include <cmath>

namespace lumadex {

ConfidenceLevel confidenceLevel(float confidence) {
    if (confidence >= 0.9f) {
        return ConfidenceLevel::high;
    }
    return confidence >= 0.7f ? ConfidenceLevel::medium : ConfidenceLevel::low;
}

QString confidencePercentText(float confidence) {
    const float percent = confidence * 100.0f;
    return QString::number(static_cast<long long>(std::trunc(percent))) + QLatin1Char('%');
}

QColor confidenceColor(ConfidenceLevel level) {
    switch (level) {
    case ConfidenceLevel::high:
        return QColor(52, 199, 89);
    case ConfidenceLevel::medium:
        return QColor(255, 204, 0);
    case ConfidenceLevel::low:
        break;
    }
    return QColor(255, 59, 48);
}

ConfidenceBadge::ConfidenceBadge(float confidence, QWidget* parent)
    : QWidget(parent), confidence_(confidence) {
    setToolTip(tr("Recognition confidence: %1").arg(confidencePercentText(confidence)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont ConfidenceBadge::captionFont() const {
    return scaledFont(font(), 0.75);
}

QSize ConfidenceBadge::sizeHint() const {
    const QFontMetrics metrics(captionFont());
    const int textWidth = metrics.horizontalAdvance(confidencePercentText(confidence_));
    return {dotSize + spacing + textWidth, std::max(dotSize, metrics.height())};
}

void ConfidenceBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(confidenceColor(confidenceLevel(confidence_)));
    painter.drawEllipse(QRectF(0, (height() - dotSize) / 2.0, dotSize, dotSize));
    painter.setFont(captionFont());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(QRect(dotSize + spacing, 0, width() - dotSize - spacing, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, confidencePercentText(confidence_));
}

} // namespace lumadex

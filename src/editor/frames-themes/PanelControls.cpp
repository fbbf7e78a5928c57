#include "editor/frames-themes/PanelControls.h"

#include "editor/frames-themes/FrameChrome.h"
#include "render/FramedScreenshot.h"

#include <QFontDatabase>
#include <QPainter>

namespace lumadex {

const chrome::SystemColors& panelColors() {
    return chrome::systemColors(framing::currentColorScheme());
}

QLabel* makeCaption(const QString& text, QWidget* parent, bool monospaced) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : label->font();
    font.setPointSizeF(10);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, panelColors().secondaryLabel);
    label->setPalette(palette);
    return label;
}

QSlider* makeContinuousSlider(int positions, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, positions);
    slider->setSingleStep(1);
    slider->setPageStep(positions / 20);
    slider->setTracking(true);
    return slider;
}

QuickValueButton::QuickValueButton(const QString& text, int minimumWidth, int maximumWidth,
                                   QWidget* parent)
    : QAbstractButton(parent), minimumWidth_(minimumWidth) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(minimumWidth, 20);
    setMaximumWidth(maximumWidth);
    QFont small = font();
    small.setPointSizeF(9);
    setFont(small);
}

void QuickValueButton::setCurrent(bool current) {
    if (current_ != current) {
        current_ = current;
        update();
    }
}

QSize QuickValueButton::sizeHint() const {
    return {std::max(minimumWidth_, fontMetrics().horizontalAdvance(text()) + 8), 20};
}

void QuickValueButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const chrome::SystemColors& colors = panelColors();
    painter.setPen(Qt::NoPen);
    painter.setBrush(current_ ? colors.accent : frames::withOpacity(colors.secondaryLabel, 0.2));
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
    painter.setPen(current_ ? QColor(Qt::white) : colors.primaryLabel);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace lumadex

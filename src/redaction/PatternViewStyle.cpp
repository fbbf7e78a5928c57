#include "redaction/PatternViewStyle.h"

#include "platform/SymbolIcon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

namespace lumadex::pattern_view {

QFont font(TextStyle style, QFont::Weight weight) {
    QFont result;
    switch (style) {
    case TextStyle::headline:
        result.setPointSizeF(12);
        result.setWeight(QFont::DemiBold);
        return result;
    case TextStyle::subheadline:
        result.setPointSizeF(10.5);
        break;
    case TextStyle::caption:
        result.setPointSizeF(9);
        break;
    case TextStyle::caption2:
        result.setPointSizeF(8.5);
        break;
    case TextStyle::largeTitle:
        result.setPointSizeF(22);
        break;
    }
    result.setWeight(weight);
    return result;
}

QColor orange() {
    return {255, 149, 0};
}

QColor yellow() {
    return {230, 180, 0};
}

QColor red() {
    return {230, 50, 40};
}

QColor green() {
    return {40, 170, 70};
}

QColor accent() {
    return QPalette().color(QPalette::Highlight);
}

QLabel* textLabel(const QString& text, TextStyle style, QWidget* parent, bool secondary,
                  QFont::Weight weight) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font(style, weight));
    if (secondary) {
        label->setForegroundRole(QPalette::PlaceholderText);
    }
    return label;
}

QLabel* symbolLabel(const QString& symbol, double points, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setPixmap(symbolPixmap(symbol, points, color, label->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void makeCard(QFrame& frame, double opacity) {
    // Selected by a property: object names carry dotted identifiers, which selectors cannot.
    frame.setProperty("patternCard", true);
    QColor background = frame.palette().color(QPalette::Base);
    background.setAlphaF(float(opacity));
    frame.setStyleSheet(
        QStringLiteral("QFrame[patternCard=\"true\"] { background: %1; border-radius: 8px; }")
            .arg(background.name(QColor::HexArgb)));
}

QFrame* horizontalDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

TitleRow titleRow(const QString& title, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Button);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(16, 16, 16, 16);
    QLabel* label = textLabel(title, TextStyle::headline, frame);
    row->addWidget(label);
    row->addStretch(1);
    auto* close = new QToolButton(frame);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoRaise(true);
    close->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill"),
                              {frame->palette().color(QPalette::PlaceholderText)}));
    row->addWidget(close);
    return {frame, label, close};
}

} // namespace lumadex::pattern_view

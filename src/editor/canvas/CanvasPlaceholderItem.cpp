#include "editor/canvas/CanvasPlaceholderItem.h"

#include "platform/SymbolIcon.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace lumadex {
namespace {

constexpr double kSpacing = 16;
constexpr double kSymbolSize = 48;
constexpr double kRingSize = 32;

QFont scaledFont(double factor, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

} // namespace

CanvasPlaceholderItem::CanvasPlaceholderItem(QGraphicsItem* parent) : QGraphicsObject(parent) {
    spin_.setStartValue(0.0);
    spin_.setEndValue(360.0);
    spin_.setDuration(1000);
    spin_.setLoopCount(-1);
    connect(&spin_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void CanvasPlaceholderItem::setKind(Kind kind) {
    kind_ = kind;
    if (kind == Kind::stitching) {
        spin_.start();
    } else {
        spin_.stop();
    }
    update();
}

QString CanvasPlaceholderItem::headline() const {
    return kind_ == Kind::stitching ? tr("Stitching screenshot…") : tr("No screenshot loaded");
}

QString CanvasPlaceholderItem::subheadline() const {
    return kind_ == Kind::stitching ? tr("Please wait")
                                    : tr("Capture a screenshot to start editing");
}

void CanvasPlaceholderItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QPalette palette = QGuiApplication::palette();
    painter->fillRect(boundingRect(), palette.color(QPalette::Base));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);

    const QFont headlineFont = scaledFont(1.1, true);
    const QFont subheadlineFont = scaledFont(0.95, false);
    const double top = kind_ == Kind::stitching ? kRingSize : kSymbolSize;
    const double headlineHeight = QFontMetricsF(headlineFont).height();
    const double subheadlineHeight = QFontMetricsF(subheadlineFont).height();
    const double column = top + kSpacing + headlineHeight + kSpacing + subheadlineHeight;
    double y = (kHeight - column) / 2;

    QColor secondary = palette.color(QPalette::PlaceholderText);
    const QRectF topRect((kWidth - top) / 2, y, top, top);
    if (kind_ == Kind::stitching) {
        QPen pen(secondary, 3, Qt::SolidLine, Qt::RoundCap);
        painter->setPen(pen);
        const int start = static_cast<int>(-spin_.currentValue().toDouble() * 16);
        painter->drawArc(topRect.adjusted(2, 2, -2, -2), start, 270 * 16);
    } else {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        painter->drawPixmap(topRect.topLeft(),
                            symbolPixmap(QStringLiteral("photo"), top, secondary, ratio));
    }
    y += top + kSpacing;
    painter->setPen(secondary);
    painter->setFont(headlineFont);
    painter->drawText(QRectF(0, y, kWidth, headlineHeight), Qt::AlignCenter, headline());
    y += headlineHeight + kSpacing;
    secondary.setAlphaF(secondary.alphaF() * 0.8F);
    painter->setPen(secondary);
    painter->setFont(subheadlineFont);
    painter->drawText(QRectF(0, y, kWidth, subheadlineHeight), Qt::AlignCenter, subheadline());
}

} // namespace lumadex

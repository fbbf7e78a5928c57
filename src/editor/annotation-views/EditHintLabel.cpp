#include "editor/annotation-views/EditHintLabel.h"

#include "editor/annotation-toolbar/Faded.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace lumadex {
namespace {

constexpr double fontPoints = 11;
constexpr double paddingX = 8;
constexpr double paddingY = 4;
constexpr double cornerRadius = 4;
constexpr double backgroundOpacity = 0.9;
constexpr double shadowOpacity = 0.1;
constexpr double shadowDrop = 1;
constexpr double shadowRadius = 2;

QFont hintFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(fontPoints);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

EditHintLabel::EditHintLabel(QPointF center, QGraphicsItem* parent)
    : PassiveGraphicsItem(parent), center_(center) {}

QString EditHintLabel::text() {
    return QCoreApplication::translate("EditHintLabel", "Double-click to edit");
}

void EditHintLabel::setCenter(QPointF center) {
    if (center == center_) {
        return;
    }
    prepareGeometryChange();
    center_ = center;
}

QRectF EditHintLabel::pill() const {
    const QSizeF textSize = QFontMetricsF(hintFont()).size(Qt::TextSingleLine, text());
    const QSizeF size(textSize.width() + 2 * paddingX, textSize.height() + 2 * paddingY);
    return {center_.x() - size.width() / 2, center_.y() - size.height() / 2, size.width(),
            size.height()};
}

QRectF EditHintLabel::boundingRect() const {
    const double reach = shadowRadius + shadowDrop;
    return pill().adjusted(-reach, -reach, reach, reach);
}

void EditHintLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QPalette palette = QGuiApplication::palette();
    const QRectF rect = pill();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // A soft shadow: the pill one point lower, faint, widened by the blur's reach.
    painter->setBrush(QColor(0, 0, 0, qRound(255 * shadowOpacity / 2)));
    painter->drawRoundedRect(rect.translated(0, shadowDrop).adjusted(-1, -1, 1, 1),
                             cornerRadius + 1, cornerRadius + 1);
    painter->setBrush(QColor(0, 0, 0, qRound(255 * shadowOpacity)));
    painter->drawRoundedRect(rect.translated(0, shadowDrop), cornerRadius, cornerRadius);
    painter->setBrush(faded(palette.color(QPalette::Base), backgroundOpacity));
    painter->drawRoundedRect(rect, cornerRadius, cornerRadius);
    painter->setFont(hintFont());
    painter->setPen(palette.color(QPalette::PlaceholderText));
    painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace lumadex

#include "editor/colors/EnhancedPresetColorsGrid.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace lumadex {

namespace {

constexpr double matchTolerance = 0.01;
constexpr double cornerRadius = 4;
constexpr int cellSpacing = 4;

} // namespace

EnhancedPresetColorButton::EnhancedPresetColorButton(const UIColor& color, bool isSelected,
                                                     ColorScheme scheme, QWidget* parent)
    : QAbstractButton(parent), color_(color), scheme_(scheme), selected_(isSelected) {
    setFixedSize(side, side);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

bool EnhancedPresetColorButton::isLightColor(const UIColor& color, ColorScheme scheme) {
    const std::optional<CodableColor> c = color.deviceRGB(scheme);
    if (!c) {
        return false;
    }
    return (c->red * 299 + c->green * 587 + c->blue * 114) / 1000 > 0.5;
}

void EnhancedPresetColorButton::setSelected(bool selected) {
    if (selected_ != selected) {
        selected_ = selected;
        update();
    }
}

QColor EnhancedPresetColorButton::checkmarkColor() const {
    return isLightColor(color_, scheme_) ? Qt::black : Qt::white;
}

void EnhancedPresetColorButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    hovered_ = true;
    update();
}

void EnhancedPresetColorButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovered_ = false;
    update();
}

void EnhancedPresetColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(area, cornerRadius, cornerRadius);
    painter.fillPath(shape, color_.drawn(1, scheme_));
    const auto ring = [&](const QColor& colour, double width) {
        QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.strokePath(shape, pen);
    };
    ring(UIColor::named(UIColor::Name::primary).drawn(0.2, scheme_), 1);
    const UIColor accent = UIColor::named(UIColor::Name::accent);
    if (selected_) {
        ring(accent.drawn(1, scheme_), 2);
        // The checkmark with a soft shadow of the opposite colour.
        const QColor mark = checkmarkColor();
        QColor shadow = mark == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
        shadow.setAlphaF(0.5f);
        QPainterPath tick;
        const QPointF c = area.center();
        tick.moveTo(c + QPointF(-4.5, 0));
        tick.lineTo(c + QPointF(-1.5, 3.5));
        tick.lineTo(c + QPointF(4.5, -3.5));
        painter.strokePath(tick.translated(0, 0.5),
                           QPen(shadow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.strokePath(tick, QPen(mark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else if (hovered_) {
        ring(accent.drawn(0.5, scheme_), 1);
    }
}

EnhancedPresetColorsGrid::EnhancedPresetColorsGrid(
    std::vector<UIColor> colors, const UIColor& selectedColor,
    std::function<void(const UIColor&)> onColorSelected, int columns, ColorScheme scheme,
    QWidget* parent)
    : QWidget(parent), scheme_(scheme) {
    columns = std::max(columns, 1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(cellSpacing);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const UIColor color = colors[i];
        auto* button = new EnhancedPresetColorButton(
            color, colorsMatch(color, selectedColor, scheme), scheme, this);
        connect(button, &QAbstractButton::clicked, this, [onColorSelected, color] {
            if (onColorSelected) {
                onColorSelected(color);
            }
        });
        const int index = static_cast<int>(i);
        grid->addWidget(button, index / columns, index % columns, Qt::AlignCenter);
        buttons_.push_back(button);
    }
}

bool EnhancedPresetColorsGrid::colorsMatch(const UIColor& a, const UIColor& b, ColorScheme scheme) {
    const std::optional<CodableColor> x = a.deviceRGB(scheme);
    const std::optional<CodableColor> y = b.deviceRGB(scheme);
    if (!x || !y) {
        return false;
    }
    return std::abs(x->red - y->red) < matchTolerance &&
           std::abs(x->green - y->green) < matchTolerance &&
           std::abs(x->blue - y->blue) < matchTolerance &&
           std::abs(x->alpha - y->alpha) < matchTolerance;
}

void EnhancedPresetColorsGrid::setSelectedColor(const UIColor& color) {
    for (EnhancedPresetColorButton* button : buttons_) {
        button->setSelected(colorsMatch(button->color(), color, scheme_));
    }
}

} // namespace lumadex

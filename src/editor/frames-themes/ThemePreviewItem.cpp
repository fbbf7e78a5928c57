#include "editor/frames-themes/ThemePreviewItem.h"

#include "editor/frames-themes/FrameChrome.h"
#include "editor/frames-themes/FramePainter.h"
#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/PanelValues.h"
#include "model/GradientPreset.h"
#include "render/FramedScreenshot.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

constexpr double kThumbnailRadius = 6;
constexpr int kLabelHeight = 14;

void paintBackdrop(QPainter& painter, const BackdropSettings& backdrop, const QRectF& area) {
    switch (backdrop.type) {
    case BackdropType::none:
        return;
    case BackdropType::solid:
        if (const auto& c = backdrop.solidColor) {
            painter.fillRect(
                area, QColor::fromRgbF(static_cast<float>(c->red), static_cast<float>(c->green),
                                       static_cast<float>(c->blue), static_cast<float>(c->alpha)));
        } else {
            painter.fillRect(area, frames::withOpacity(Qt::gray, 0.3));
        }
        return;
    case BackdropType::gradient:
        if (backdrop.gradientPreset) {
            if (const GradientPreset* found = GradientPreset::preset(*backdrop.gradientPreset)) {
                painter.fillRect(area, found->linearGradient(area));
                return;
            }
        }
        {
            QLinearGradient fallback(area.topLeft(), area.bottomRight());
            fallback.setColorAt(0, Qt::blue);
            fallback.setColorAt(1, QColor(128, 0, 128));
            painter.fillRect(area, fallback);
        }
        return;
    case BackdropType::image:
        painter.fillRect(area, frames::withOpacity(Qt::gray, 0.3));
        frames::paintSymbol(painter, QStringLiteral("photo"), area.center(), 13,
                            frames::withOpacity(Qt::gray, 0.5));
        return;
    }
}

} // namespace

ThemePreviewItem::ThemePreviewItem(PresetTheme theme, QWidget* parent)
    : QAbstractButton(parent), theme_(std::move(theme)) {
    setObjectName(QStringLiteral("frames.themePreview.%1").arg(theme_.id));
    setAccessibleName(theme_.name);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedSize(sizeHint());
}

double ThemePreviewItem::miniatureRadius(double cornerRadius) {
    return 0.3 * frames::clampedCornerRadius(cornerRadius);
}

void ThemePreviewItem::setSelected(bool selected) {
    if (selected_ != selected) {
        selected_ = selected;
        update();
    }
}

void ThemePreviewItem::setScreenshot(const QImage& screenshot) {
    if (screenshot.cacheKey() != screenshot_.cacheKey()) {
        screenshot_ = screenshot;
        update();
    }
}

QSize ThemePreviewItem::sizeHint() const {
    return {thumbnailSize + 8, thumbnailSize + 4 + kLabelHeight};
}

void ThemePreviewItem::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ThemePreviewItem::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ThemePreviewItem::paintThumbnail(QPainter& painter, const QRectF& square) const {
    QPainterPath shape;
    shape.addRoundedRect(square, kThumbnailRadius, kThumbnailRadius);
    painter.save();
    painter.setClipPath(shape);
    paintBackdrop(painter, theme_.backdrop, square);
    painter.restore();
    if (screenshot_.isNull()) {
        return;
    }
    // The screenshot in miniature in the preset's frame, chrome and image at one scale, the
    // whole window fitted into the middle 70 % of the square.
    const double side = 0.7 * thumbnailSize;
    const QRectF box(square.center().x() - side / 2, square.center().y() - side / 2, side, side);
    const QSizeF image = QSizeF(screenshot_.size()) / screenshot_.devicePixelRatio();
    const double bar = frames::chromeHeight(theme_.frameStyle, frames::BarFit::natural);
    const QRectF window = framing::fittedRect(QSizeF(image.width(), image.height() + bar), box);
    const double k = window.width() / std::max(1.0, image.width());
    const frames::FrameBox frame = frames::frameBox(theme_.frameStyle, k, image * k,
                                                    frames::BarFit::natural, window.topLeft());
    const double radius = miniatureRadius(theme_.mockup.cornerRadius);
    if (theme_.mockup.shadowEnabled) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(frames::blackAt(0.2));
        painter.drawRoundedRect(frame.window.translated(0, 1).adjusted(-1, -1, 1, 1), radius + 1,
                                radius + 1);
        painter.restore();
    }
    frames::paintFrame(painter, theme_.frameStyle, frame, panelColors(),
                       [&](QPainter& p, const QRectF& content) {
                           if (theme_.frameStyle == FrameStyle::none) {
                               QPainterPath card;
                               card.addRoundedRect(content, radius, radius);
                               p.setClipPath(card, Qt::IntersectClip);
                           }
                           p.drawImage(content, screenshot_);
                       });
}

void ThemePreviewItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const chrome::SystemColors& colors = panelColors();
    const QRectF square((width() - thumbnailSize) / 2.0, 2, thumbnailSize, thumbnailSize);
    paintThumbnail(painter, square);

    if (selected_) {
        const QPointF badge(square.right() - 4 - 7, square.top() + 4 + 7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.accent);
        painter.drawEllipse(badge, 7, 7);
        frames::paintSymbol(painter, QStringLiteral("checkmark"), badge, 10, Qt::white);
    }
    const QColor ring = selected_  ? colors.accent
                        : hovered_ ? frames::withOpacity(colors.accent, 0.5)
                                   : frames::withOpacity(colors.separator, 0.3);
    const double ringWidth = selected_ ? 2.5 : hovered_ ? 1.5 : 0.5;
    painter.setPen(QPen(ring, ringWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(square, kThumbnailRadius, kThumbnailRadius);

    QFont font = painter.font();
    font.setPixelSize(10);
    font.setWeight(selected_ ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(selected_ ? colors.accent : colors.secondaryLabel);
    const QRectF label(0, square.bottom() + 4, width(), kLabelHeight);
    painter.drawText(
        label, Qt::AlignCenter,
        painter.fontMetrics().elidedText(theme_.name, Qt::ElideRight, thumbnailSize + 8));
}

} // namespace lumadex

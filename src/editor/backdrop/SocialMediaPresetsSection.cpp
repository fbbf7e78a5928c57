#include "editor/backdrop/SocialMediaPresetsSection.h"

#include "editor/backdrop/AspectRatioRules.h"
#include "editor/backdrop/DisclosureHeader.h"
#include "platform/SymbolIcon.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lumadex {
namespace {

QString translatedName(const QString& name) {
    return QCoreApplication::translate("AspectRatio", name.toUtf8().constData());
}

QFont sizedFont(const QFont& base, double points) {
    QFont font = base;
    font.setPointSizeF(points);
    return font;
}

} // namespace

SocialMediaRatioRow::SocialMediaRatioRow(AspectRatio ratio, QString platform, QWidget* parent)
    : QAbstractButton(parent), ratio_(std::move(ratio)), platform_(std::move(platform)) {
    setText(translatedName(ratio_.name));
    setCursor(Qt::PointingHandCursor);
}

QString SocialMediaRatioRow::ratioText() const {
    return ratio_.ratio ? aspectratio::ratioText(*ratio_.ratio) : QString();
}

void SocialMediaRatioRow::setSelected(bool selected) {
    if (selected != selected_) {
        selected_ = selected;
        update();
    }
}

QSize SocialMediaRatioRow::sizeHint() const {
    const QFontMetrics metrics(sizedFont(font(), 10));
    return QSize(metrics.horizontalAdvance(text()) + 120, metrics.height() + 8);
}

void SocialMediaRatioRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    if (selected_) {
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), 4, 4);
        QColor tint = accent;
        tint.setAlphaF(0.1f);
        painter.fillPath(tile, tint);
    }
    QRectF inner = QRectF(rect()).adjusted(8, 4, -8, -4);
    painter.setFont(sizedFont(font(), 10));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (selected_) {
        const QPixmap check =
            symbolPixmap(QStringLiteral("checkmark"), 10, accent, devicePixelRatioF());
        const double side = check.width() / check.devicePixelRatio();
        painter.drawPixmap(QPointF(inner.right() - side, inner.center().y() - side / 2), check);
        inner.setRight(inner.right() - side - 6);
    }
    if (ratio_.ratio) {
        painter.setFont(sizedFont(font(), 9));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, ratioText());
    }
}

SocialMediaPlatformRow::SocialMediaPlatformRow(
    const QString& platform, const std::vector<AspectRatio>& ratios,
    std::function<void(const AspectRatio&)> onRatioSelected, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("aspectRatio.platform.") + platform);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    disclosure_ =
        new DisclosureHeader(aspectratio::platformIcon(platform), translatedName(platform));
    disclosure_->setObjectName(QStringLiteral("aspectRatio.platform.") + platform +
                               QStringLiteral(".disclosure"));
    column->addWidget(disclosure_);

    content_ = new QWidget;
    auto* rows = new QVBoxLayout(content_);
    rows->setContentsMargins(8, 0, 0, 0);
    rows->setSpacing(4);
    for (const AspectRatio& ratio : ratios) {
        auto* row = new SocialMediaRatioRow(ratio, platform);
        row->setObjectName(QStringLiteral("aspectRatio.social.") + platform + QLatin1Char('.') +
                           ratio.name);
        connect(row, &QAbstractButton::clicked, this,
                [onRatioSelected, ratio] { onRatioSelected(ratio); });
        rows->addWidget(row);
        rows_.push_back(row);
    }
    column->addWidget(content_);
    content_->setVisible(false);
    connect(disclosure_, &QPushButton::clicked, this, [this] { setExpanded(!expanded_); });
}

void SocialMediaPlatformRow::setExpanded(bool expanded) {
    expanded_ = expanded;
    disclosure_->setOpen(expanded);
    content_->setVisible(expanded);
}

void SocialMediaPlatformRow::setSelectedRatio(const AspectRatio& selected) {
    for (SocialMediaRatioRow* row : rows_) {
        row->setSelected(row->ratio().name == selected.name);
    }
}

SocialMediaPresetsSection::SocialMediaPresetsSection(
    std::function<void(const AspectRatio&)> onRatioSelected, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("aspectRatio.social"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* caption = new QLabel(tr("Social Media"));
    caption->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(caption);
    // The table is a map: iterating it lists the platforms sorted by name.
    for (const auto& [platform, ratios] : AspectRatio::socialMediaPresets()) {
        auto* row = new SocialMediaPlatformRow(platform, ratios, onRatioSelected);
        column->addWidget(row);
        platformRows_.push_back(row);
    }
}

void SocialMediaPresetsSection::setSelectedRatio(const AspectRatio& selected) {
    for (SocialMediaPlatformRow* row : platformRows_) {
        row->setSelectedRatio(selected);
    }
}

} // namespace lumadex

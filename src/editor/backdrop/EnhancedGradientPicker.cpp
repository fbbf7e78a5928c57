#include "editor/backdrop/EnhancedGradientPicker.h"

#include "editor/backdrop/PreviewTileButton.h"
#include "editor/backdrop/SwatchGrid.h"
#include "platform/SymbolIcon.h"
#include "render/GradientFill.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

QImage gradientSwatchImage(const GradientPreset& preset, QSize pixels) {
    if (pixels.isEmpty()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<GradientStop> stops;
    for (const CodableColor& c : preset.colors) {
        stops.push_back({0, c.red, c.green, c.blue, c.alpha});
    }
    const auto at = [&](const CodableUnitPoint& unit) {
        return QPointF(pixels.width() * unit.x, pixels.height() * unit.y);
    };
    fillLinearGradient(image, at(preset.startPoint), at(preset.endPoint),
                       evenlySpaced(std::move(stops)), true);
    return image;
}

namespace {

QString translated(const QString& key) {
    return QCoreApplication::translate("GradientPreset", key.toUtf8().constData());
}

QToolButton* textButton(const QString& symbol, const QString& text, QPalette::ColorRole role) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setText(text);
    button->setIcon(QIcon(symbolPixmap(symbol, 12, button->palette().color(role))));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

EnhancedGradientPicker::EnhancedGradientPicker(
    std::function<std::optional<QString>()> selectedPresetId,
    std::function<void(const QString&)> onSelect, std::function<void()> onShuffle, QWidget* parent)
    : QWidget(parent), selectedPresetId_(std::move(selectedPresetId)),
      onSelect_(std::move(onSelect)), onShuffle_(std::move(onShuffle)) {
    setObjectName(QStringLiteral("backdrop.gradientPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(captionLabel(tr("Gradient")));
    header->addStretch();
    shuffleButton_ = textButton(QStringLiteral("shuffle"), tr("Shuffle"), QPalette::Highlight);
    shuffleButton_->setToolTip(tr("Randomly select a gradient"));
    connect(shuffleButton_, &QAbstractButton::clicked, this, [this] { onShuffle_(); });
    header->addWidget(shuffleButton_);
    column->addLayout(header);
    rebuildGroups();
}

PreviewTileButton* EnhancedGradientPicker::swatch(const QString& presetId) const {
    const auto found = swatches_.find(presetId);
    return found == swatches_.end() ? nullptr : found->second;
}

QAbstractButton* EnhancedGradientPicker::toggleButton(const QString& groupId) const {
    const auto found = toggles_.find(groupId);
    return found == toggles_.end() ? nullptr : found->second;
}

void EnhancedGradientPicker::toggleGroup(const QString& groupId) {
    if (!expandedGroups_.remove(groupId)) {
        expandedGroups_.insert(groupId);
    }
    rebuildGroups();
}

void EnhancedGradientPicker::rebuildGroups() {
    if (groups_) {
        groups_->hide();
        groups_->deleteLater();
    }
    swatches_.clear();
    toggles_.clear();
    groups_ = new QWidget;
    auto* list = new QVBoxLayout(groups_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(16);
    for (const GradientGroup& group : GradientGroup::allGroups()) {
        const bool expanded = expandedGroups_.contains(group.id);
        auto* row = new QVBoxLayout;
        row->setSpacing(8);
        auto* header = new QHBoxLayout;
        QLabel* name = captionLabel(translated(group.name));
        name->setForegroundRole(QPalette::WindowText);
        header->addWidget(name);
        header->addStretch();
        if (std::ssize(group.presets) > collapsedPresetCount) {
            QToolButton* toggle =
                textButton(expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                           expanded ? tr("Show Less") : tr("Show More"), QPalette::PlaceholderText);
            toggle->setLayoutDirection(Qt::RightToLeft);
            const QString id = group.id;
            connect(toggle, &QAbstractButton::clicked, this, [this, id] { toggleGroup(id); });
            header->addWidget(toggle);
            toggles_[group.id] = toggle;
        }
        row->addLayout(header);
        auto* grid = new SwatchGrid(10, 4, 6);
        const std::size_t shown =
            expanded ? group.presets.size()
                     : std::min<std::size_t>(group.presets.size(), collapsedPresetCount);
        for (std::size_t i = 0; i < shown; ++i) {
            const GradientPreset& preset = group.presets[i];
            PreviewTileButton::Look look;
            look.previewHeight = 36;
            look.checkmarkWhenSelected = true;
            look.faintOutline = true;
            auto* tile = new PreviewTileButton(
                [preset](QPainter& painter, const QRectF& area) {
                    const qreal ratio = painter.device()->devicePixelRatioF();
                    QImage image = gradientSwatchImage(preset, (area.size() * ratio).toSize());
                    image.setDevicePixelRatio(ratio);
                    painter.drawImage(area.topLeft(), image);
                },
                translated(preset.name), look);
            tile->setObjectName(QStringLiteral("backdrop.gradient.") + preset.id);
            const QString id = preset.id;
            connect(tile, &QAbstractButton::clicked, this, [this, id] { onSelect_(id); });
            grid->addItem(tile);
            swatches_[preset.id] = tile;
        }
        row->addWidget(grid);
        list->addLayout(row);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(groups_);
    refresh();
}

void EnhancedGradientPicker::refresh() {
    const std::optional<QString> selected = selectedPresetId_();
    for (auto& [id, tile] : swatches_) {
        tile->setSelected(selected && *selected == id);
    }
}

} // namespace lumadex

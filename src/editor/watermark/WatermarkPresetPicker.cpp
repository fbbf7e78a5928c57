#include "editor/watermark/WatermarkPresetPicker.h"

#include "editor/watermark/SavePresetSheet.h"
#include "editor/watermark/WatermarkPanelStyle.h"
#include "editor/watermark/WatermarkViewModel.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

PresetChip::PresetChip(const WatermarkPreset& preset, bool isSelected, QWidget* parent)
    : QWidget(parent), isSelected_(isSelected), select_(new QToolButton(this)),
      delete_(new QToolButton(this)) {
    setObjectName("watermark.presetChip");
    setAttribute(Qt::WA_Hover);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(4);
    // A tool button shows its text as plain text: a name is never read as markup.
    select_->setObjectName("watermark.presetChip.select");
    select_->setAutoRaise(true);
    select_->setText((preset.settings.type == WatermarkType::image ? QStringLiteral("\U0001F5BC ")
                                                                   : QStringLiteral("T ")) +
                     preset.name);
    QFont font = select_->font();
    font.setPixelSize(11);
    font.setWeight(isSelected ? QFont::Medium : QFont::Normal);
    select_->setFont(font);
    connect(select_, &QToolButton::clicked, this, &PresetChip::selected);
    layout->addWidget(select_);
    delete_->setObjectName("watermark.presetChip.delete");
    delete_->setAutoRaise(true);
    delete_->setText(QStringLiteral("\u2715"));
    delete_->setToolTip(tr("Delete Preset"));
    delete_->hide();
    connect(delete_, &QToolButton::clicked, this, &PresetChip::deleteRequested);
    layout->addWidget(delete_);
}

void PresetChip::setHovered(bool value) {
    isHovered_ = value;
    delete_->setVisible(value);
    update();
}

void PresetChip::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QWidget::enterEvent(event);
}

void PresetChip::leaveEvent(QEvent* event) {
    setHovered(false);
    QWidget::leaveEvent(event);
}

void PresetChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QColor accent = palette().color(QPalette::Highlight);
    QColor fill = isSelected_ ? accent : palette().color(QPalette::WindowText);
    fill.setAlphaF(isSelected_ ? 0.15f : isHovered_ ? 0.05f : 0.03f);
    painter.fillPath(shape, fill);
    if (isSelected_) {
        painter.setPen(QPen(accent, 1));
        painter.drawPath(shape);
    }
}

WatermarkPresetPicker::WatermarkPresetPicker(WatermarkViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), add_(new QToolButton(this)),
      empty_(new QLabel(tr("No saved presets"), this)), scroll_(new QScrollArea(this)) {
    setObjectName("watermark.presetPicker");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(watermarkPanelStyle::caption(tr("Presets"), this));
    header->addStretch();
    add_->setObjectName("watermark.savePreset");
    add_->setAutoRaise(true);
    add_->setText(QStringLiteral("+"));
    add_->setToolTip(tr("Save current settings as preset"));
    connect(add_, &QToolButton::clicked, this, &WatermarkPresetPicker::showSaveSheet);
    header->addWidget(add_);
    layout->addLayout(header);

    empty_->setObjectName("watermark.noPresets");
    empty_->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(empty_);

    scroll_->setObjectName("watermark.presetList");
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setFixedHeight(36); // one row of chips
    auto* strip = new QWidget(scroll_);
    chipRow_ = new QHBoxLayout(strip);
    chipRow_->setContentsMargins(0, 0, 0, 0);
    chipRow_->setSpacing(8);
    scroll_->setWidget(strip);
    layout->addWidget(scroll_);

    connect(&viewModel_, &WatermarkViewModel::presetsChanged, this,
            &WatermarkPresetPicker::rebuildChips);
    connect(&viewModel_, &WatermarkViewModel::selectedPresetIdChanged, this,
            &WatermarkPresetPicker::rebuildChips);
    rebuildChips();
}

QList<PresetChip*> WatermarkPresetPicker::chips() const {
    return scroll_->widget()->findChildren<PresetChip*>(Qt::FindDirectChildrenOnly);
}

void WatermarkPresetPicker::rebuildChips() {
    for (PresetChip* chip : chips()) {
        delete chip;
    }
    while (QLayoutItem* item = chipRow_->takeAt(0)) {
        delete item;
    }
    const QList<WatermarkPreset>& presets = viewModel_.presets();
    empty_->setVisible(presets.isEmpty());
    scroll_->setVisible(!presets.isEmpty());
    for (const WatermarkPreset& preset : presets) {
        auto* chip =
            new PresetChip(preset, viewModel_.selectedPresetId() == preset.id, scroll_->widget());
        // Queued: applying or deleting rebuilds the chips, so the chip must not be running.
        connect(
            chip, &PresetChip::selected, this, [this, preset] { viewModel_.applyPreset(preset); },
            Qt::QueuedConnection);
        connect(
            chip, &PresetChip::deleteRequested, this, [this, preset] { confirmDelete(preset); },
            Qt::QueuedConnection);
        chipRow_->addWidget(chip);
    }
    chipRow_->addStretch();
}

void WatermarkPresetPicker::showSaveSheet() {
    auto* sheet = new SavePresetSheet(
        newPresetName_,
        [this](const QString& name) -> std::optional<QString> {
            const std::optional<QUuid> earlierSelection = viewModel_.selectedPresetId();
            viewModel_.savePreset(name);
            // A successful save selects the new preset; a failed one leaves its errorMessage.
            if (viewModel_.selectedPresetId() == earlierSelection) {
                return viewModel_.errorMessage().value_or(QString());
            }
            newPresetName_.clear();
            return std::nullopt;
        },
        this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(&sheet->nameField(), &QLineEdit::textChanged, this,
            [this](const QString& text) { newPresetName_ = text; });
    sheet_ = sheet;
    sheet->open();
}

void WatermarkPresetPicker::confirmDelete(const WatermarkPreset& preset) {
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Delete Preset"),
                                tr("Are you sure you want to delete '%1'?").arg(preset.name),
                                QMessageBox::NoButton, this);
    box->setObjectName("watermark.deleteConfirmation");
    box->setTextFormat(Qt::PlainText);
    box->addButton(QMessageBox::Cancel);
    QPushButton* remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(remove, &QPushButton::clicked, this,
            [this, preset] { viewModel_.deletePreset(preset); });
    confirmation_ = box;
    box->open();
}

} // namespace lumadex

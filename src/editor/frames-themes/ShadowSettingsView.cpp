#include "editor/frames-themes/ShadowSettingsView.h"

#include "editor/frames-themes/FrameChrome.h"
#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/PanelValues.h"
#include "platform/SymbolIcon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

LightSourceCell::LightSourceCell(LightSource source, QWidget* parent)
    : QAbstractButton(parent), source_(source) {
    setObjectName(QStringLiteral("frames.lightSource.%1").arg(rawValue(source)));
    setToolTip(displayName(source));
    setAccessibleName(displayName(source));
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
}

void LightSourceCell::setSelected(bool selected) {
    if (selected_ != selected) {
        selected_ = selected;
        update();
    }
}

void LightSourceCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const chrome::SystemColors& colors = panelColors();
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected_ ? colors.accent : frames::withOpacity(colors.secondaryLabel, 0.15));
    painter.drawEllipse(QRectF(rect()));
    const QPointF centre = QRectF(rect()).center();
    if (selected_) {
        frames::paintSymbol(painter, QStringLiteral("sun.max.fill"), centre, 12, Qt::white);
    } else if (source_ == LightSource::center) {
        painter.setBrush(frames::withOpacity(colors.secondaryLabel, 0.3));
        painter.drawEllipse(centre, 4, 4);
    }
}

ShadowSettingsView::ShadowSettingsView(QWidget* parent)
    : QWidget(parent), toggle_(new QCheckBox(tr("Shadow"), this)), details_(new QWidget(this)) {
    setObjectName(QStringLiteral("frames.shadow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    toggle_->setObjectName(QStringLiteral("frames.shadow.toggle"));
    toggle_->setIcon(symbolIcon(QStringLiteral("shadow"), {panelColors().secondaryLabel}));
    toggle_->setLayoutDirection(Qt::RightToLeft); // label first, switch at the trailing end
    connect(toggle_, &QCheckBox::clicked, this, &ShadowSettingsView::shadowEnabledWritten);
    column->addWidget(toggle_);

    auto* details = new QVBoxLayout(details_);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(12);
    auto* intensity = new QVBoxLayout;
    intensity->setSpacing(6);
    intensity->addWidget(makeCaption(tr("Intensity"), details_));
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < allShadowIntensities.size(); ++i) {
        const ShadowIntensity value = allShadowIntensities[i];
        auto* segment = new QToolButton(details_);
        segment->setObjectName(QStringLiteral("frames.shadow.intensity.%1")
                                   .arg(QString::fromUtf8(rawValue(value).data())));
        segment->setText(displayName(value));
        segment->setCheckable(true);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group->addButton(segment);
        connect(segment, &QToolButton::clicked, this,
                [this, value] { emit intensityWritten(value); });
        segments->addWidget(segment);
        intensity_[i] = segment;
    }
    intensity->addLayout(segments);
    details->addLayout(intensity);
    auto* divider = new QFrame(details_);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    details->addWidget(divider);
    details->addWidget(makeLightSourcePicker(details_));
    column->addWidget(details_);
}

QWidget* ShadowSettingsView::makeLightSourcePicker(QWidget* parent) {
    auto* picker = new QWidget(parent);
    auto* column = new QVBoxLayout(picker);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeCaption(tr("Shadow") + QLatin1Char(' ') + tr("Position"), picker));
    auto* plate = new QFrame(picker);
    plate->setObjectName(QStringLiteral("frames.lightSource.grid"));
    plate->setStyleSheet(
        QStringLiteral("#frames\\.lightSource\\.grid { background: %1; border-radius: 8px; "
                       "border: 1px solid %2; }")
            .arg(panelColors().textBackground.name(QColor::HexArgb),
                 frames::withOpacity(panelColors().secondaryLabel, 0.2).name(QColor::HexArgb)));
    auto* grid = new QGridLayout(plate);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(3);
    for (const LightSource source : allLightSources) {
        const int index = static_cast<int>(rawValue(source));
        auto* cell = new LightSourceCell(source, plate);
        // A cell names where the shadow falls; the light stands opposite.
        connect(cell, &QAbstractButton::clicked, this, [this, source] {
            emit lightSourceWritten(static_cast<int>(rawValue(frames::mirrored(source))));
        });
        grid->addWidget(cell, index / 3, index % 3);
        cells_[static_cast<std::size_t>(index)] = cell;
    }
    column->addWidget(plate, 0, Qt::AlignLeft);
    caption_ = makeCaption(QString(), picker);
    caption_->setObjectName(QStringLiteral("frames.lightSource.caption"));
    column->addWidget(caption_);
    return picker;
}

QToolButton* ShadowSettingsView::intensityButton(ShadowIntensity intensity) const {
    return intensity_.at(static_cast<std::size_t>(intensity));
}

void ShadowSettingsView::showSettings(const MockupSettings& mockup) {
    {
        const QSignalBlocker blocker(toggle_);
        toggle_->setChecked(mockup.shadowEnabled);
    }
    details_->setVisible(mockup.shadowEnabled);
    intensityButton(mockup.shadowIntensity)->setChecked(true);
    const LightSource shadowSide = frames::mirrored(mockup.lightSource);
    for (LightSourceCell* cell : cells_) {
        cell->setSelected(cell->source() == shadowSide);
    }
    caption_->setText(displayName(shadowSide));
}

} // namespace lumadex

#include "editor/annotation-toolbar/AnnotationColorPopover.h"

#include "editor/annotation-toolbar/AnchoredPopup.h"
#include "editor/annotation-toolbar/AnnotationCustomColorPicker.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-toolbar/PaintedButton.h"
#include "editor/annotation-toolbar/ToolbarButton.h"
#include "editor/colors/ColorHistoryView.h"
#include "editor/colors/ColorPickerViewModel.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace lumadex {

namespace {

constexpr int popoverWidth = 200;
constexpr int popoverMargin = 12;
constexpr double captionPoints = 10;

QFont captionFont(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(captionPoints);
    return font;
}

} // namespace

AnnotationColorPopover::AnnotationColorPopover(std::vector<CodableColor> quickColors,
                                               CodableColor customColor,
                                               ColorPickerViewModel* colorPickerVM,
                                               Callbacks callbacks, QWidget* parent)
    : QWidget(parent), customColor_(customColor), callbacks_(std::move(callbacks)) {
    setObjectName(QStringLiteral("annotation.colorPopover"));
    // 200 points wide, wider only where the system font cannot fit the eyedropper row.
    setMinimumWidth(popoverWidth);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(popoverMargin, popoverMargin, popoverMargin, popoverMargin);
    stack->setSpacing(12);

    // The eyedropper's recent colours on top, with their divider, while there are any; one
    // of them is a final choice like a quick colour.
    if (colorPickerVM != nullptr) {
        auto* recent = new CompactColorHistoryView(
            *colorPickerVM,
            [this](const UIColor& color) {
                if (callbacks_.onColorSelected) {
                    callbacks_.onColorSelected(color.codable(), true);
                }
            },
            10, this);
        QFrame* recentDivider = popoverDivider(this);
        const auto showDivider = [recentDivider, colorPickerVM] {
            recentDivider->setVisible(!colorPickerVM->colorHistory().empty());
        };
        connect(colorPickerVM, &ColorPickerViewModel::colorHistoryChanged, recentDivider,
                showDivider);
        showDivider();
        stack->addWidget(recent);
        stack->addWidget(recentDivider);
    }
    auto* eyedropperRow = new QHBoxLayout;
    eyedropperRow->addWidget(popoverCaption(tr("Pick from Image"), this));
    eyedropperRow->addStretch();
    const QString eyedropperText = tr("Eyedropper");
    const QFont labelFont = captionFont(font());
    const int labelWidth = static_cast<int>(
        std::ceil(12 + 4 + QFontMetricsF(labelFont).horizontalAdvance(eyedropperText) + 16));
    eyedropperButton_ = new PaintedButton(
        QSize(labelWidth, 24),
        [eyedropperText, labelFont](QPainter& painter, const QRectF& bounds) {
            const QColor accent = accentColor();
            paintFramedRect(painter, bounds,
                            {.foreground = {},
                             .fill = faded(accent, 0.1),
                             .outline = faded(accent, 0.3),
                             .cornerRadius = 4});
            const QRectF content = bounds.adjusted(8, 4, -8, -4);
            paintSymbol(painter, QStringLiteral("eyedropper"), 12, accent,
                        QRectF(content.left(), content.top(), 12, content.height()));
            painter.setFont(labelFont);
            painter.setPen(accent);
            painter.drawText(content.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             eyedropperText);
        },
        this);
    eyedropperButton_->setObjectName(QStringLiteral("annotation.eyedropper"));
    eyedropperButton_->setToolTip(tr("Pick a color from the screenshot"));
    connect(eyedropperButton_, &QAbstractButton::clicked, this, [this] {
        if (callbacks_.onActivateEyedropper) {
            callbacks_.onActivateEyedropper();
        }
    });
    eyedropperRow->addWidget(eyedropperButton_);
    stack->addLayout(eyedropperRow);
    stack->addWidget(popoverDivider(this));

    stack->addWidget(popoverCaption(tr("Colors"), this));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    constexpr int columns = 5; // as many 28-point columns as 176 points hold with spacing
    for (std::size_t i = 0; i < quickColors.size(); ++i) {
        const CodableColor color = quickColors[i];
        auto* swatch = quickColorSwatch(color.color(), this);
        swatch->setObjectName(QStringLiteral("annotation.quickColor.%1").arg(i));
        connect(swatch, &QAbstractButton::clicked, this, [this, color] {
            if (callbacks_.onColorSelected) {
                callbacks_.onColorSelected(color, true);
            }
        });
        grid->addWidget(swatch, static_cast<int>(i) / columns, static_cast<int>(i) % columns,
                        Qt::AlignCenter);
        quickColorButtons_.push_back(swatch);
    }
    stack->addLayout(grid);
    stack->addWidget(popoverDivider(this));

    auto* customRow = new QHBoxLayout;
    customRow->addWidget(popoverCaption(tr("Custom"), this));
    customRow->addStretch();
    customColorButton_ = customColorPreview([this] { return customColor_.color(); }, this);
    customColorButton_->setObjectName(QStringLiteral("annotation.customColor"));
    connect(customColorButton_, &QAbstractButton::clicked, this,
            &AnnotationColorPopover::toggleCustomPicker);
    customRow->addWidget(customColorButton_);
    stack->addLayout(customRow);
}

AnnotationCustomColorPicker* AnnotationColorPopover::customPicker() const {
    return customPopup_ ? customPopup_->findChild<AnnotationCustomColorPicker*>() : nullptr;
}

bool AnnotationColorPopover::isCustomPickerShown() const {
    return customPopup_ && customPopup_->isVisible();
}

void AnnotationColorPopover::toggleCustomPicker() {
    if (isCustomPickerShown()) {
        customPopup_->close();
        return;
    }
    customPopup_ = presentCustomPicker(
        customColorButton_, customColor_,
        {.setSelectedColor = [this](const CodableColor& color) { setCustomColor(color); },
         .setPresented = {},
         .onColorChanged =
             [this](const CodableColor& color) {
                 if (callbacks_.onColorSelected) {
                     callbacks_.onColorSelected(color, false);
                 }
             },
         .onApply =
             [this](const CodableColor& color) {
                 if (callbacks_.onColorSelected) {
                     callbacks_.onColorSelected(color, true);
                 }
             }});
}

void AnnotationColorPopover::setCustomColor(const CodableColor& color) {
    customColor_ = color;
    customColorButton_->update();
    if (callbacks_.setCustomColor) {
        callbacks_.setCustomColor(color);
    }
}

} // namespace lumadex

#include "editor/colors/ColorHistoryView.h"

#include "editor/colors/ColorHistoryService.h"
#include "editor/colors/ColorPickerViewModel.h"
#include "editor/colors/SecondaryCaption.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lumadex {

namespace {

constexpr int swatchSide = 28;
constexpr int compactSide = 24;
// As many 24-point circles as the 176-point content of the colour popover holds.
constexpr int compactColumns = 7;

// A plain circle button of the compact strip.
class CompactSwatch : public QAbstractButton {
public:
    CompactSwatch(const QColor& colour, QWidget* parent)
        : QAbstractButton(parent), colour_(colour) {
        setFixedSize(compactSide, compactSide);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colour_);
        painter.setPen(QPen(UIColor::named(UIColor::Name::primary).drawn(0.2), 1));
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QColor colour_;
};

void clearGrid(QGridLayout* grid) {
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

UIColor uiColor(const PickedColor& color) {
    return UIColor::srgb(color.red(), color.green(), color.blue(), color.alpha());
}

RecentColorSwatch::RecentColorSwatch(const PickedColor& color, std::function<void()> onSelect,
                                     QWidget* parent)
    : QAbstractButton(parent), color_(color) {
    setFixedSize(swatchSide, swatchSide);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(color.hexString());
    connect(this, &QAbstractButton::clicked, this, [onSelect = std::move(onSelect)] {
        if (onSelect) {
            onSelect();
        }
    });
}

void RecentColorSwatch::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    hovered_ = true;
    update();
}

void RecentColorSwatch::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    hovered_ = false;
    update();
}

void RecentColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    painter.fillPath(shape, color_.color());
    painter.strokePath(shape, QPen(UIColor::named(UIColor::Name::primary).drawn(0.2), 1));
    if (hovered_) {
        painter.strokePath(shape, QPen(UIColor::named(UIColor::Name::accent).drawn(), 2));
    }
}

ColorHistoryView::ColorHistoryView(ColorHistoryService& service,
                                   std::function<void(const UIColor&)> onColorSelected, int columns,
                                   QWidget* parent)
    : QWidget(parent), service_(service), onColorSelected_(std::move(onColorSelected)),
      columns_(std::max(columns, 1)), clearButton_(new QPushButton(tr("Clear"), this)),
      emptyLabel_(secondaryCaption(tr("No colors used yet"), 10, 1, this)),
      gridHolder_(new QWidget(this)), grid_(new QGridLayout(gridHolder_)) {
    setObjectName(QStringLiteral("colors.recentColors"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(secondaryCaption(tr("Recent Colors"), 10, 1, this));
    header->addStretch();
    clearButton_->setObjectName(QStringLiteral("colors.recentColors.clear"));
    clearButton_->setFlat(true);
    clearButton_->setToolTip(tr("Clear color history"));
    QFont small = clearButton_->font();
    small.setPointSizeF(9);
    clearButton_->setFont(small);
    connect(clearButton_, &QPushButton::clicked, this, [this] { service_.clearHistory(); });
    header->addWidget(clearButton_);
    stack->addLayout(header);

    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(6);
    stack->addWidget(gridHolder_);
    emptyLabel_->setAlignment(Qt::AlignCenter);
    emptyLabel_->setContentsMargins(0, 12, 0, 12);
    stack->addWidget(emptyLabel_);

    connect(&service_, &ColorHistoryService::recentColorsChanged, this, &ColorHistoryView::rebuild);
    rebuild();
}

void ColorHistoryView::rebuild() {
    clearGrid(grid_);
    swatches_.clear();
    const std::vector<PickedColor> colors = service_.getRecentColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const PickedColor color = colors[i];
        auto* swatch = new RecentColorSwatch(
            color,
            [this, color] {
                if (onColorSelected_) {
                    onColorSelected_(uiColor(color));
                }
            },
            gridHolder_);
        swatch->setObjectName(QStringLiteral("colors.recentColor.%1").arg(i));
        const int index = static_cast<int>(i);
        grid_->addWidget(swatch, index / columns_, index % columns_, Qt::AlignCenter);
        swatches_.push_back(swatch);
    }
    clearButton_->setVisible(!colors.empty());
    gridHolder_->setVisible(!colors.empty());
    emptyLabel_->setVisible(colors.empty());
}

CompactColorHistoryView::CompactColorHistoryView(
    ColorPickerViewModel& colorPickerVM, std::function<void(const UIColor&)> onColorSelected,
    int maxColors, QWidget* parent)
    : QWidget(parent), colorPickerVM_(colorPickerVM), onColorSelected_(std::move(onColorSelected)),
      maxColors_(std::max(maxColors, 0)) {
    setObjectName(QStringLiteral("colors.compactRecent"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    stack->addWidget(secondaryCaption(tr("Recent"), 10, 1, this));
    grid_ = new QGridLayout;
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(4);
    stack->addLayout(grid_);
    connect(&colorPickerVM_, &ColorPickerViewModel::colorHistoryChanged, this,
            &CompactColorHistoryView::rebuild);
    connect(&colorPickerVM_, &ColorPickerViewModel::currentFormatChanged, this,
            &CompactColorHistoryView::rebuild);
    rebuild();
}

std::vector<PickedColor>
CompactColorHistoryView::shownColors(const std::vector<PickedColor>& history, int maxColors) {
    const std::size_t count =
        std::min(history.size(), static_cast<std::size_t>(std::max(maxColors, 0)));
    return {history.rbegin(), history.rbegin() + static_cast<std::ptrdiff_t>(count)};
}

void CompactColorHistoryView::rebuild() {
    clearGrid(grid_);
    swatches_.clear();
    const std::vector<PickedColor> shown = shownColors(colorPickerVM_.colorHistory(), maxColors_);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const PickedColor color = shown[i];
        auto* swatch = new CompactSwatch(color.color(), this);
        swatch->setObjectName(QStringLiteral("colors.compactRecent.%1").arg(i));
        swatch->setToolTip(color.formattedString(colorPickerVM_.currentFormat()));
        connect(swatch, &QAbstractButton::clicked, this, [this, color] {
            if (onColorSelected_) {
                onColorSelected_(uiColor(color));
            }
        });
        const int index = static_cast<int>(i);
        grid_->addWidget(swatch, index / compactColumns, index % compactColumns, Qt::AlignCenter);
        swatches_.push_back(swatch);
    }
    // Empty, the strip takes no space; never shown as a window of its own.
    if (shown.empty()) {
        hide();
    } else if (parentWidget() != nullptr) {
        show();
    }
}

} // namespace lumadex

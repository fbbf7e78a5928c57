#include "editor/backdrop/SwatchGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace lumadex {

SwatchGrid::SwatchGrid(int minColumnWidth, int fixedColumns, int columnSpacing, QWidget* parent)
    : QWidget(parent), minColumnWidth_(minColumnWidth), fixedColumns_(fixedColumns),
      spacing_(columnSpacing), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(columnSpacing);
    grid_->setVerticalSpacing(8);
    reflow(columnsFor(fixedColumns > 0 ? 0 : 4 * minColumnWidth));
}

int SwatchGrid::columnsFor(int width) const {
    if (fixedColumns_ > 0) {
        return fixedColumns_;
    }
    return std::max(1, (width + spacing_) / (minColumnWidth_ + spacing_));
}

void SwatchGrid::addItem(QWidget* item) {
    items_.push_back(item);
    const int index = static_cast<int>(items_.size()) - 1;
    grid_->addWidget(item, index / columns_, index % columns_, Qt::AlignCenter);
}

void SwatchGrid::reflow(int columns) {
    for (QWidget* item : items_) {
        grid_->removeWidget(item);
    }
    for (int c = 0; c < std::max(columns, columns_); ++c) {
        grid_->setColumnStretch(c, c < columns ? 1 : 0);
    }
    columns_ = columns;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const int index = static_cast<int>(i);
        grid_->addWidget(items_[i], index / columns, index % columns, Qt::AlignCenter);
    }
}

void SwatchGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int columns = columnsFor(event->size().width());
    if (columns != columns_) {
        reflow(columns);
    }
}

QLabel* captionLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QFrame* horizontalDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace lumadex

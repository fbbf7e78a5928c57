#include "editor/backdrop/SegmentedPicker.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace lumadex {

SegmentedPicker::SegmentedPicker(const QStringList& labels, std::function<void(int)> onChoose,
                                 QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < labels.size(); ++i) {
        auto* segment = new QPushButton(labels[i]);
        segment->setCheckable(true);
        group->addButton(segment, i);
        row->addWidget(segment, 1);
        segments_.push_back(segment);
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this, onChoose = std::move(onChoose)](int id) { onChoose(id); });
}

void SegmentedPicker::setCurrent(int index) {
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        segments_[i]->setChecked(static_cast<int>(i) == index);
    }
}

int SegmentedPicker::current() const {
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        if (segments_[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace lumadex

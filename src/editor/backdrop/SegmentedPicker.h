#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QPushButton;

namespace lumadex {

// A row of exclusive segments; choosing another segment reports its index.
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    SegmentedPicker(const QStringList& labels, std::function<void(int)> onChoose,
                    QWidget* parent = nullptr);

    void setCurrent(int index);
    int current() const;
    QPushButton* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<QPushButton*> segments_;
};

} // namespace lumadex

#pragma once

#include <QWidget>
#include <vector>

class QFrame;
class QGridLayout;
class QLabel;

namespace lumadex {

// A grid of items in reading order: a fixed number of equal columns, or as many columns of at
// least `minColumnWidth` as the width allows (never fewer than one). Rows are 8 apart.
class SwatchGrid : public QWidget {
    Q_OBJECT

public:
    explicit SwatchGrid(int minColumnWidth, int fixedColumns = 0, int columnSpacing = 8,
                        QWidget* parent = nullptr);

    void addItem(QWidget* item);
    int columnCount() const { return columns_; }
    // Columns for a width: fixed, or floor((width + spacing) / (min + spacing)), at least 1.
    int columnsFor(int width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reflow(int columns);

    int minColumnWidth_;
    int fixedColumns_;
    int spacing_;
    int columns_ = 0;
    QGridLayout* grid_;
    std::vector<QWidget*> items_;
};

// A caption in the secondary colour, shown as plain text.
QLabel* captionLabel(const QString& text);
// A thin horizontal line between groups of controls.
QFrame* horizontalDivider();

} // namespace lumadex

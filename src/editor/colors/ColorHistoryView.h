#pragma once

#include "editor/colors/PickedColor.h"
#include "editor/colors/UIColor.h"

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace lumadex {

class ColorHistoryService;
class ColorPickerViewModel;

// The colour of a recent pick as the views hand it on: sRGB with the pick's channels.
UIColor uiColor(const PickedColor& color);

// One recent colour: a 28-point square (radius 4) with a faint border, an accent ring 2 wide
// while hovered, and the colour's hex text as its tooltip.
class RecentColorSwatch : public QAbstractButton {
    Q_OBJECT

public:
    RecentColorSwatch(const PickedColor& color, std::function<void()> onSelect,
                      QWidget* parent = nullptr);

    const PickedColor& color() const { return color_; }
    bool isHovered() const { return hovered_; }
    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PickedColor color_;
    bool hovered_ = false;
};

// "Recent Colors" over a grid of the history's swatches, newest first, `columns` to a row, and
// "Clear" (which empties the history); "No colors used yet" while the history is empty. It
// follows the service live.
class ColorHistoryView : public QWidget {
    Q_OBJECT

public:
    ColorHistoryView(ColorHistoryService& service,
                     std::function<void(const UIColor&)> onColorSelected, int columns,
                     QWidget* parent = nullptr);

    QPushButton* clearButton() const { return clearButton_; }
    QLabel* emptyLabel() const { return emptyLabel_; }
    const std::vector<RecentColorSwatch*>& swatches() const { return swatches_; }
    int columns() const { return columns_; }

private:
    void rebuild();

    ColorHistoryService& service_;
    std::function<void(const UIColor&)> onColorSelected_;
    int columns_;
    QPushButton* clearButton_;
    QLabel* emptyLabel_;
    QWidget* gridHolder_;
    QGridLayout* grid_;
    std::vector<RecentColorSwatch*> swatches_;
};

// The compact "Recent" strip: 24-point circles of the last `maxColors` entries of the
// eyedropper's history in reverse order, the oldest first, each with its text in the current
// format as tooltip. Empty (no space taken) while the history is.
class CompactColorHistoryView : public QWidget {
    Q_OBJECT

public:
    CompactColorHistoryView(ColorPickerViewModel& colorPickerVM,
                            std::function<void(const UIColor&)> onColorSelected, int maxColors,
                            QWidget* parent = nullptr);

    const std::vector<QAbstractButton*>& swatches() const { return swatches_; }
    // The entries shown, in order: the last `maxColors` of `history`, reversed.
    static std::vector<PickedColor> shownColors(const std::vector<PickedColor>& history,
                                                int maxColors);

private:
    void rebuild();

    ColorPickerViewModel& colorPickerVM_;
    std::function<void(const UIColor&)> onColorSelected_;
    int maxColors_;
    QGridLayout* grid_;
    std::vector<QAbstractButton*> swatches_;
};

} // namespace lumadex

#pragma once

#include "model/MockupSettings.h"

#include <QAbstractButton>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QToolButton;

namespace lumadex {

// One cell of the light-source grid: a disc, the sun while selected, a small dot for the
// unselected centre. Its tooltip names its own position.
class LightSourceCell : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int diameter = 26;

    LightSourceCell(LightSource source, QWidget* parent);

    LightSource source() const { return source_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override { return {diameter, diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LightSource source_;
    bool selected_ = false;
};

// "Shadow" on or off and, while on, the intensity (Low, Medium, High) and the 3 × 3 grid of
// where the shadow falls. The grid and its caption speak of the shadow's side; the stored light
// source is the mirror of the chosen cell.
class ShadowSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit ShadowSettingsView(QWidget* parent = nullptr);

    void showSettings(const MockupSettings& mockup);

    QCheckBox* toggle() const { return toggle_; }
    QToolButton* intensityButton(ShadowIntensity intensity) const;
    // The cell at row r, column c of the grid (index 3 × r + c).
    LightSourceCell* cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    QLabel* caption() const { return caption_; }
    QWidget* details() const { return details_; }

signals:
    void shadowEnabledWritten(bool enabled);
    void intensityWritten(ShadowIntensity intensity);
    // The light source's raw value (0-8): Qt's signals cannot carry its 64-bit enumeration.
    void lightSourceWritten(int source);

private:
    QWidget* makeLightSourcePicker(QWidget* parent);

    QCheckBox* toggle_;
    QWidget* details_;
    std::array<QToolButton*, 3> intensity_{};
    std::array<LightSourceCell*, 9> cells_{};
    QLabel* caption_ = nullptr;
};

} // namespace lumadex

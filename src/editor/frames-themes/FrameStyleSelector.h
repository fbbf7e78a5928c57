#pragma once

#include "model/MockupSettings.h"

#include <QAbstractButton>
#include <QWidget>
#include <vector>

namespace lumadex {

// One cell of the frame style grid: the style's miniature and its name, tinted with the accent
// colour and outlined while it is the chosen style.
class FrameStyleButton : public QAbstractButton {
    Q_OBJECT

public:
    FrameStyleButton(FrameStyle style, QWidget* parent);

    FrameStyle style() const { return style_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FrameStyle style_;
    bool selected_ = false;
};

// "Frame Style" over a grid of the seven styles in three columns. A click reports the style,
// even the one already chosen.
class FrameStyleSelector : public QWidget {
    Q_OBJECT

public:
    explicit FrameStyleSelector(QWidget* parent = nullptr);

    void setSelectedStyle(FrameStyle style);
    FrameStyleButton* button(FrameStyle style) const;

signals:
    void styleClicked(FrameStyle style);

private:
    std::vector<FrameStyleButton*> buttons_;
};

} // namespace lumadex

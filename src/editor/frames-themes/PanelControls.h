#pragma once

#include "render/WindowChromePainters.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

namespace lumadex {

// The colours of the panels: the one light/dark table of the frames, in the application's look.
const chrome::SystemColors& panelColors();

// A caption in the panels' small secondary style; `monospaced` for readouts with digits.
QLabel* makeCaption(const QString& text, QWidget* parent, bool monospaced = false);

// A horizontal slider whose integer positions stand for a continuous range.
QSlider* makeContinuousSlider(int positions, QWidget* parent);

// A quick value button ("75%", "12"): accent background with white text while current, else a
// faint grey plate with the primary colour.
class QuickValueButton : public QAbstractButton {
    Q_OBJECT

public:
    QuickValueButton(const QString& text, int minimumWidth, int maximumWidth, QWidget* parent);

    void setCurrent(bool current);
    bool isCurrent() const { return current_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool current_ = false;
    int minimumWidth_;
};

} // namespace lumadex

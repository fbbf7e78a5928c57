#pragma once

#include <QAbstractButton>
#include <QTimer>

namespace lumadex {

// The 28 × 28 plain button of the editor's analysis jobs: a 14-point symbol, or while busy a
// small indeterminate spinner in its place (the button never changes size). Subclasses decide
// when it is busy and what a click starts. Taken off the screen (hidden, not minimised) the
// button is inactive and ignores clicks until it is shown again.
class AnalysisButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int side = 28;
    static constexpr int symbolPoints = 14;

    bool isBusy() const { return isBusy_; }
    QSize sizeHint() const override { return {side, side}; }

protected:
    AnalysisButton(const QString& symbol, QWidget* parent);
    // Busy shows the spinner in place of the symbol.
    void setBusy(bool busy);
    bool isActive() const { return isActive_; }
    // Called when the button leaves the screen, after it became inactive.
    virtual void leaveScreen() {}
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString symbol_;
    bool isActive_ = true;
    bool isBusy_ = false;
    int spinnerStep_ = 0;
    QTimer spinnerTimer_;
};

} // namespace lumadex

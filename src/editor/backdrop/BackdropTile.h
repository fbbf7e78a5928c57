#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

namespace lumadex {

// The tile look the backdrop type buttons and the tab buttons share: a symbol over an optional
// caption on a rounded rectangle (radius 6); the accent colour at 0.2 behind a selected tile
// with accent-coloured content; the primary colour at 0.08 behind a hovered unselected one,
// faded in and out over 0.15 s.
class BackdropTile : public QAbstractButton {
    Q_OBJECT

public:
    BackdropTile(const QString& symbol, const QString& caption, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    bool isHovered() const { return hovered_; }
    // Without the caption the symbol grows from 14 to 16 points.
    void setCaptionShown(bool shown);
    void setVerticalInset(int inset);
    void setOutlined(bool outlined) { outlined_ = outlined; }
    // The colour behind the tile now (for the selected look, hover ignored).
    QColor backgroundColor() const;
    QColor foregroundColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void animateHover(bool hovered);

    QString symbol_;
    QString caption_;
    bool selected_ = false;
    bool hovered_ = false;
    bool captionShown_ = true;
    bool outlined_ = false;
    int verticalInset_ = 6;
    double hoverLevel_ = 0; // 0 to 1, animated
    QVariantAnimation hoverAnimation_;
};

} // namespace lumadex

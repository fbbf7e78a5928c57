#pragma once

#include <QAbstractButton>
#include <functional>

namespace lumadex {

// A preview over a one-line caption: the preview is painted by the owner into a rounded
// rectangle (radius 6) and outlined 2 wide in the accent colour while selected. Used for the
// overlay and pattern types, the effect presets and the gradient presets.
class PreviewTileButton : public QAbstractButton {
    Q_OBJECT

public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;

    struct Look {
        int previewHeight = 44;
        int previewWidth = 0; // 0: the button's width
        double captionPoints = 9;
        bool checkmarkWhenSelected = false;
        bool faintOutline = false; // a faint outline on unselected tiles
    };

    PreviewTileButton(Painter paint, const QString& caption, Look look, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QRectF previewRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter paint_;
    QString caption_;
    Look look_;
    bool selected_ = false;
};

} // namespace lumadex

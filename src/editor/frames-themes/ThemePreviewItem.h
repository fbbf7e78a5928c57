#pragma once

#include "model/Theme.h"

#include <QAbstractButton>
#include <QImage>

namespace lumadex {

// One thumbnail of the theme panel: the preset's backdrop with a miniature of the screenshot in
// the preset's window frame on it (card corners 0.3 × the radius clamped to 0-48, a soft shadow
// when the preset has one), the name below, and while selected a check badge and an accent
// ring; a fainter ring while the pointer is over it.
class ThemePreviewItem : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int thumbnailSize = 56;

    ThemePreviewItem(PresetTheme theme, QWidget* parent = nullptr);

    const PresetTheme& theme() const { return theme_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setScreenshot(const QImage& screenshot);
    bool isHovered() const { return hovered_; }

    // The miniature's corner radius for a preset corner radius.
    static double miniatureRadius(double cornerRadius);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintThumbnail(QPainter& painter, const QRectF& square) const;

    PresetTheme theme_;
    QImage screenshot_;
    bool selected_ = false;
    bool hovered_ = false;
};

} // namespace lumadex

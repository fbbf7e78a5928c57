#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QSizeF>
#include <QString>

class QFrame;
class QPainter;

namespace lumadex {

// The colours every toolbar control draws with: the palette's text colour as the primary
// colour, its placeholder text as the secondary one.
QColor primaryColor();
QColor secondaryColor();
QColor orangeColor();

// How a toolbar button draws its icon frame: a rounded rectangle filled and outlined behind
// the icon, and the icon's colour. The defaults draw no frame.
struct ToolbarButtonLook {
    QColor foreground;
    QColor fill = Qt::transparent;
    QColor outline = Qt::transparent;
    double outlineWidth = 1;
    double cornerRadius = 6;

    // The selected look of the toolbar: accent at 20 % behind, accent outline and icon.
    static ToolbarButtonLook selected(double outlineWidth, double cornerRadius);
    static ToolbarButtonLook plain();
};

// A button without a bezel: the whole rectangle, at least `minimumSide` square, takes clicks;
// the icon sits centred in a fixed frame with the look's rounded rectangle behind it. There is
// no hover look. Subclasses draw another label by overriding paintLabel.
class ToolbarButton : public QAbstractButton {
    Q_OBJECT

public:
    ToolbarButton(QString symbol, double symbolPoints, QSizeF iconFrame, int minimumSide,
                  QWidget* parent = nullptr);

    const QString& symbol() const { return symbol_; }
    void setSymbol(const QString& symbol);
    const ToolbarButtonLook& look() const { return look_; }
    void setLook(const ToolbarButtonLook& look);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The icon frame's contents, in the look's foreground colour.
    virtual void paintLabel(QPainter& painter, const QRectF& iconFrame);
    QRectF iconFrame() const;

private:
    QString symbol_;
    double symbolPoints_;
    QSizeF iconFrameSize_;
    int minimumSide_;
    ToolbarButtonLook look_;
};

// Paints a rounded rectangle filled and outlined with a look's colours; the outline is drawn
// inside the rectangle so that nothing spills over the frame.
void paintFramedRect(QPainter& painter, const QRectF& rect, const ToolbarButtonLook& look);
// A symbol in one colour, `points` high, centred on `rect`.
void paintSymbol(QPainter& painter, const QString& name, double points, const QColor& color,
                 const QRectF& rect);

// A vertical line between toolbar groups, `height` points high.
QFrame* toolbarDivider(int height, QWidget* parent = nullptr);

} // namespace lumadex

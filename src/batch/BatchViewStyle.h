#pragma once

#include <QColor>
#include <QString>

class QKeyEvent;
class QPixmap;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace lumadex::batchStyle {

// The look the batch views share: the status colours, secondary text and icon-only buttons.
inline const QColor green(52, 199, 89);
inline const QColor orange(255, 149, 0);
inline const QColor red(255, 59, 48);
inline const QColor blue(0, 122, 255);

QColor secondaryColor(const QWidget& widget);
// A bold title label.
QLabel* headline(const QString& text, QWidget* parent);
// A label in the secondary colour at `pointSize` (0: the widget's own size).
QLabel* secondaryLabel(const QString& text, QWidget* parent, int pointSize = 0);
// An icon-only button with its name as tooltip; falls back to the name as text when the symbol
// is missing.
QToolButton* symbolButton(const QString& symbol, const QString& help, QWidget* parent,
                          int iconPoints = 12);
// A symbol with its main layer in `color` and its own white marks kept (a check on a disk).
QPixmap symbolPicture(const QString& symbol, int points, const QColor& color, qreal ratio);
// Ctrl+Return or Ctrl+Enter: what the sheets take for their main button.
bool isCtrlReturn(const QKeyEvent& event);
// A closing "xmark.circle.fill" button without a frame.
QToolButton* closeButton(QWidget* parent);

} // namespace lumadex::batchStyle

#pragma once

#include "ocr/OCRDisplayMode.h"

#include <QColor>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QAbstractButton;
class QScrollArea;
class QToolButton;
class QWidget;

namespace lumadex {

// Pieces both OCR results panels are built from.
QFrame* horizontalDivider(QWidget* parent);
QFrame* verticalDivider(QWidget* parent);
QLabel* symbolLabel(const char* name, double points, const QColor& color, QWidget* parent);
// A vertical scroll area around `content`, as wide as the area.
QScrollArea* verticalScrolling(QWidget* content, QWidget* parent);
// "No text detected" with its hint under a large magnifying glass, centred.
QWidget* noTextEmptyState(QWidget* parent);
// A footer button with a title and a symbol.
QPushButton* symbolButton(const QString& title, const char* symbol, QWidget* parent);
// A small indeterminate progress indicator.
QProgressBar* smallSpinner(QWidget* parent);

// How a panel's header looks: the spacing of its row and its count badge's tint (alpha of the
// accent colour), corner radius and vertical padding.
struct PanelHeaderStyle {
    int spacing = -1; // the style's default
    int badgeAlpha = 51;
    int badgeRadius = 10;
    int badgeVerticalPadding = 2;
};

// A panel's header: symbol, title, the block count badge and a close button that calls `close`.
struct PanelHeader {
    QWidget* widget;
    QLabel* countBadge;
    QToolButton* closeButton;
};
PanelHeader panelHeader(QWidget* panel, const char* symbol, const QString& title,
                        const QString& closeObjectName, const PanelHeaderStyle& style,
                        std::function<void()> close);

// The blocks / full text switch: one checkable segment per mode, in the modes' order.
struct DisplayModeSwitch {
    QWidget* widget;
    QAbstractButton* blocks;
    QAbstractButton* fullText;
};
DisplayModeSwitch displayModeSwitch(QWidget* parent,
                                    const std::function<void(OCRDisplayMode)>& choose);

// The status colours of the panels.
inline const QColor orangeColor{255, 149, 0};
inline const QColor greenColor{52, 199, 89};

} // namespace lumadex

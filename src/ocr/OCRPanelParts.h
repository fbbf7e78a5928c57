#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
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

// The status colours of the panels.
inline const QColor orangeColor{255, 149, 0};
inline const QColor greenColor{52, 199, 89};

} // namespace lumadex

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QToolButton;
class QWidget;

// The look shared by the sensitive-pattern screen, its rows and its sheet: text styles, the
// few fixed colours and a symbol shown as an image.
namespace lumadex::pattern_view {

enum class TextStyle { headline, subheadline, caption, caption2, largeTitle };

QFont font(TextStyle style, QFont::Weight weight = QFont::Normal);

QColor orange();
QColor yellow();
QColor red();
QColor green();
// The desktop's accent (selection) colour.
QColor accent();

// A line of plain text in a style; secondary text takes the palette's dimmer colour.
QLabel* textLabel(const QString& text, TextStyle style, QWidget* parent, bool secondary = false,
                  QFont::Weight weight = QFont::Normal);

// The symbol painted in one colour, `points` square.
QLabel* symbolLabel(const QString& symbol, double points, const QColor& color, QWidget* parent);

// A rounded card (radius 8) over the control background at the given opacity.
void makeCard(QFrame& frame, double opacity = 1.0);

// A thin horizontal line between parts.
QFrame* horizontalDivider(QWidget* parent);

// A title row over the control background, padded 16: the title in the headline style at the
// leading edge and a borderless close button (named "close") at the trailing one.
struct TitleRow {
    QFrame* frame;
    QLabel* title;
    QToolButton* close;
};
TitleRow titleRow(const QString& title, QWidget* parent);

} // namespace lumadex::pattern_view

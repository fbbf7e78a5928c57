#include "ocr/OCRPanelParts.h"

#include "ocr/OCRFonts.h"
#include "platform/SymbolIcon.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumadex {

namespace {

QFrame* line(QFrame::Shape shape, QWidget* parent) {
    auto* divider = new QFrame(parent);
    divider->setFrameShape(shape);
    divider->setFrameShadow(QFrame::Sunken);
    return divider;
}

} // namespace

QFrame* horizontalDivider(QWidget* parent) {
    return line(QFrame::HLine, parent);
}

QFrame* verticalDivider(QWidget* parent) {
    return line(QFrame::VLine, parent);
}

QLabel* symbolLabel(const char* name, double points, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(
        symbolPixmap(QString::fromLatin1(name), points, color, parent->devicePixelRatioF()));
    return label;
}

QScrollArea* verticalScrolling(QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}

QWidget* noTextEmptyState(QWidget* parent) {
    auto* empty = new QWidget(parent);
    auto* column = new QVBoxLayout(empty);
    column->setSpacing(12);
    column->addStretch();
    const QColor secondary = parent->palette().color(QPalette::PlaceholderText);
    QLabel* symbol = symbolLabel("text.magnifyingglass", 40, secondary, empty);
    symbol->setAlignment(Qt::AlignCenter);
    column->addWidget(symbol);
    auto* title = new QLabel(QWidget::tr("No text detected"), empty);
    title->setFont(scaledFont(parent->font(), 1.0, QFont::DemiBold));
    auto* hint = new QLabel(QWidget::tr("Try scanning an image with visible text"), empty);
    hint->setFont(scaledFont(parent->font(), 0.85));
    for (QLabel* label : {title, hint}) {
        label->setAlignment(Qt::AlignCenter);
        label->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(label);
    }
    column->addStretch();
    return empty;
}

QPushButton* symbolButton(const QString& title, const char* symbol, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    button->setIcon(QIcon(symbolPixmap(QString::fromLatin1(symbol), 14,
                                       parent->palette().color(QPalette::ButtonText),
                                       parent->devicePixelRatioF())));
    return button;
}

QProgressBar* smallSpinner(QWidget* parent) {
    auto* spinner = new QProgressBar(parent);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(36, 8);
    return spinner;
}

} // namespace lumadex

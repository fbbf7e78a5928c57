#include "ocr/OCRPanelParts.h"

#include "ocr/OCRFonts.h"
#include "platform/SymbolIcon.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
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

PanelHeader panelHeader(QWidget* panel, const char* symbol, const QString& title,
                        const QString& closeObjectName, const PanelHeaderStyle& style,
                        std::function<void()> close) {
    auto* header = new QWidget(panel);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(style.spacing);
    const QColor accent = panel->palette().color(QPalette::Highlight);
    row->addWidget(symbolLabel(symbol, 16, accent, header));
    auto* heading = new QLabel(title, header);
    heading->setFont(scaledFont(panel->font(), 1.0, QFont::DemiBold));
    row->addWidget(heading);
    row->addStretch();
    auto* countBadge = new QLabel(header);
    countBadge->setFont(scaledFont(panel->font(), 0.85));
    countBadge->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1, %2, %3, %4); "
                                             "border-radius: %5px; padding: %6px 8px; }")
                                  .arg(accent.red())
                                  .arg(accent.green())
                                  .arg(accent.blue())
                                  .arg(style.badgeAlpha)
                                  .arg(style.badgeRadius)
                                  .arg(style.badgeVerticalPadding));
    row->addWidget(countBadge);
    auto* closeButton = new QToolButton(header);
    closeButton->setObjectName(closeObjectName);
    closeButton->setAccessibleName(QWidget::tr("Close"));
    closeButton->setAutoRaise(true);
    closeButton->setIcon(QIcon(symbolPixmap(QStringLiteral("xmark.circle.fill"), 16,
                                            panel->palette().color(QPalette::PlaceholderText),
                                            panel->devicePixelRatioF())));
    QObject::connect(closeButton, &QToolButton::clicked, panel,
                     [close = std::move(close)] { close(); });
    row->addWidget(closeButton);
    return {header, countBadge, closeButton};
}

DisplayModeSwitch displayModeSwitch(QWidget* parent,
                                    const std::function<void(OCRDisplayMode)>& choose) {
    DisplayModeSwitch made{new QWidget(parent), nullptr, nullptr};
    auto* segments = new QHBoxLayout(made.widget);
    segments->setContentsMargins(16, 8, 16, 8);
    segments->setSpacing(0);
    auto* group = new QButtonGroup(made.widget);
    for (OCRDisplayMode mode : allOCRDisplayModes) {
        auto* segment = new QPushButton(displayTitle(mode), made.widget);
        segment->setCheckable(true);
        group->addButton(segment);
        segments->addWidget(segment);
        QObject::connect(segment, &QPushButton::clicked, made.widget,
                         [choose, mode] { choose(mode); });
        (mode == OCRDisplayMode::blocks ? made.blocks : made.fullText) = segment;
    }
    return made;
}

QProgressBar* smallSpinner(QWidget* parent) {
    auto* spinner = new QProgressBar(parent);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(36, 8);
    return spinner;
}

} // namespace lumadex

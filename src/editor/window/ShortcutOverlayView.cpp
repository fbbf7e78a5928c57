#include "editor/window/ShortcutOverlayView.h"

#include "editor/annotation-editing/ShortcutHintManager.h"
#include "platform/KeyNames.h"
#include "platform/SymbolIcon.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

QFont sized(QFont font, int pixelSize, QFont::Weight weight, bool monospaced = false) {
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    if (monospaced) {
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

// A key cap: the text on a faint rounded plate; `tint` is the plate's opacity.
QLabel* keyCap(const QString& text, double tint, int minimumWidth, QWidget* parent) {
    auto* cap = new QLabel(text, parent);
    cap->setTextFormat(Qt::PlainText);
    cap->setFont(sized(cap->font(), 12, QFont::Medium, true));
    cap->setMinimumWidth(minimumWidth + 16);
    cap->setContentsMargins(8, 4, 8, 4);
    QColor plate = cap->palette().color(QPalette::PlaceholderText);
    plate.setAlphaF(tint);
    cap->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 4px; }")
                           .arg(plate.name(QColor::HexArgb)));
    return cap;
}

QLabel* secondaryText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(sized(label->font(), 12, QFont::Normal));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QWidget* bar(QWidget* parent, int vertical) {
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Base);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(24, vertical, 24, vertical);
    return widget;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    return line;
}

} // namespace

ShortcutRow::ShortcutRow(const ShortcutInfo& shortcut, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shortcutRow.") + shortcut.id);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QLabel* cap = keyCap(linuxShortcutText(shortcut.shortcut), 0.1, 60, this);
    cap->setObjectName(QStringLiteral("keyCap"));
    row->addWidget(cap);
    QLabel* description = secondaryText(shortcut.description, this);
    description->setObjectName(QStringLiteral("description"));
    row->addWidget(description);
    row->addStretch(1);
}

ShortcutCategorySection::ShortcutCategorySection(ShortcutInfo::ShortcutCategory category,
                                                 const std::vector<ShortcutInfo>& shortcuts,
                                                 QWidget* parent)
    : QWidget(parent) {
    const QString title = QString::fromUtf8(rawValue(category));
    setObjectName(QStringLiteral("shortcutSection.") + title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("title"));
    heading->setFont(sized(heading->font(), 14, QFont::DemiBold));
    column->addWidget(heading);
    auto* rows = new QVBoxLayout();
    rows->setSpacing(8);
    for (const ShortcutInfo& shortcut : shortcuts) {
        rows->addWidget(new ShortcutRow(shortcut, this));
    }
    column->addLayout(rows);
}

ShortcutOverlayView::ShortcutOverlayView(const ShortcutHintManagerProtocol& hintManager,
                                         std::function<void()> close, QWidget* parent)
    : QWidget(parent), hintManager_(hintManager), close_(std::move(close)) {
    setObjectName(QStringLiteral("editor.shortcutOverlay"));
    setGraphicsEffect(new QGraphicsOpacityEffect(this));

    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("shortcutOverlay.card"));
    card_->setAutoFillBackground(true);
    card_->setBackgroundRole(QPalette::Window);
    auto* stack = new QVBoxLayout(card_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    QWidget* header = bar(card_, 16);
    auto* title = new QLabel(tr("Keyboard Shortcuts"), header);
    title->setFont(sized(title->font(), 18, QFont::DemiBold));
    header->layout()->addWidget(title);
    static_cast<QHBoxLayout*>(header->layout())->addStretch(1);
    auto* closeButton = new QToolButton(header);
    closeButton->setObjectName(QStringLiteral("shortcutOverlay.close"));
    closeButton->setAutoRaise(true);
    closeButton->setToolTip(tr("Close (Esc)"));
    closeButton->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill"),
                                    {palette().color(QPalette::PlaceholderText)}));
    closeButton->setIconSize(QSize(20, 20));
    connect(closeButton, &QToolButton::clicked, this, &ShortcutOverlayView::closeAnimated);
    header->layout()->addWidget(closeButton);
    stack->addWidget(header);
    stack->addWidget(divider(card_));

    scrollArea_ = new QScrollArea(card_);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    stack->addWidget(scrollArea_, 1);
    stack->addWidget(divider(card_));

    QWidget* footer = bar(card_, 12);
    auto* sentence = static_cast<QHBoxLayout*>(footer->layout());
    sentence->addWidget(secondaryText(tr("Press"), footer));
    sentence->addWidget(keyCap(QStringLiteral("?"), 0.15, 0, footer));
    sentence->addWidget(secondaryText(tr("or"), footer));
    sentence->addWidget(keyCap(QStringLiteral("Esc"), 0.15, 0, footer));
    sentence->addWidget(secondaryText(tr("to close"), footer));
    sentence->addStretch(1);
    stack->addWidget(footer);
    hide();
}

void ShortcutOverlayView::rebuildSections() {
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("shortcutOverlay.sections"));
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(24);
    const std::vector<ShortcutInfo> rows = hintManager_.allShortcuts();
    int cell = 0;
    for (const ShortcutInfo::ShortcutCategory category : allShortcutCategories) {
        std::vector<ShortcutInfo> section;
        for (const ShortcutInfo& row : rows) {
            if (row.category == category) {
                section.push_back(row);
            }
        }
        if (section.empty()) {
            continue;
        }
        grid->addWidget(new ShortcutCategorySection(category, section, content), cell / 2, cell % 2,
                        Qt::AlignVCenter);
        ++cell;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    scrollArea_->setWidget(content); // deletes the previous sections
    scrollArea_->verticalScrollBar()->setValue(0);
}

void ShortcutOverlayView::present() {
    if (fadeOut_ != nullptr) {
        fadeOut_->stop();
        fadeOut_->deleteLater();
        fadeOut_ = nullptr;
    }
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(1);
    rebuildSections();
    if (parentWidget() != nullptr) {
        setGeometry(parentWidget()->rect());
    }
    show();
    raise();
}

void ShortcutOverlayView::dismiss() {
    if (fadeOut_ == nullptr) {
        hide();
    }
}

void ShortcutOverlayView::closeAnimated() {
    if (fadeOut_ != nullptr) {
        return;
    }
    fadeOut_ = new QPropertyAnimation(graphicsEffect(), "opacity", this);
    fadeOut_->setDuration(fadeMilliseconds);
    fadeOut_->setEndValue(0.0);
    fadeOut_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fadeOut_, &QPropertyAnimation::finished, this, [this] {
        hide();
        fadeOut_->deleteLater();
        fadeOut_ = nullptr;
    });
    fadeOut_->start();
    if (close_) {
        close_();
    }
}

void ShortcutOverlayView::mousePressEvent(QMouseEvent* event) {
    // Clicks inside the card stay with the card.
    if (!card_->geometry().contains(event->position().toPoint())) {
        closeAnimated();
    }
    event->accept();
}

void ShortcutOverlayView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void ShortcutOverlayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize size(std::min(width(), maximumCardWidth), std::min(height(), maximumCardHeight));
    card_->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

} // namespace lumadex

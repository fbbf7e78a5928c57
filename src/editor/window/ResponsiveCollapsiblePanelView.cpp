#include "editor/window/ResponsiveCollapsiblePanelView.h"

#include "editor/core/LayoutManagers.h"
#include "editor/window/PanelMeasurements.h"
#include "platform/SymbolIcon.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumadex {

namespace {

constexpr int symbolFrameWidth = 20;
constexpr int symbolPoints = 14;
constexpr int chevronPoints = 10;

// A button whose whole rectangle takes the click; its labels draw it.
class SectionHeader : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {}
};

QLabel* symbolLabel(const QString& symbol, int points, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(symbolPixmap(symbol, points, color, parent->devicePixelRatioF()));
    label->setProperty("symbol", symbol);
    return label;
}

QFont fontOf(double points, QFont::Weight weight) {
    QFont font;
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

} // namespace

ResponsiveCollapsiblePanelView::ResponsiveCollapsiblePanelView(
    const QString& title, const QString& icon, bool isExpanded,
    ResponsiveLayoutManager& layoutManager, const QString& previewText,
    std::function<void()> onToggle, ContentFactory content, QWidget* parent)
    : QWidget(parent), layoutManager_(layoutManager), makeContent_(std::move(content)) {
    auto* header = new SectionHeader(this);
    header->setObjectName(QStringLiteral("header"));
    header->setAccessibleName(title);
    header->setCursor(Qt::PointingHandCursor);
    header_ = header;
    connect(header, &QAbstractButton::clicked, this, [onToggle = std::move(onToggle)] {
        if (onToggle) {
            onToggle();
        }
    });

    auto* symbol = symbolLabel(icon, symbolPoints, palette().color(QPalette::Highlight), header);
    symbol->setFixedWidth(symbolFrameWidth);
    symbol->setAlignment(Qt::AlignCenter);
    title_ = new QLabel(title, header);
    title_->setObjectName(QStringLiteral("title"));
    title_->setTextFormat(Qt::PlainText);
    summary_ = new QLabel(previewText, header);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setForegroundRole(QPalette::PlaceholderText);
    chevron_ = new QLabel(header);
    chevron_->setObjectName(QStringLiteral("chevron"));

    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(symbol);
    row->addWidget(title_);
    row->addStretch();
    row->addWidget(summary_);
    row->addWidget(chevron_);

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addWidget(header);

    connect(&layoutManager, &ResponsiveLayoutManager::currentModeChanged, this,
            &ResponsiveCollapsiblePanelView::applyMode);
    setExpanded(isExpanded);
}

void ResponsiveCollapsiblePanelView::setExpanded(bool value) {
    // The panel passes every change of the editor on; only a new state redraws the header.
    if (value == isExpanded_ && chevron_->property("symbol").isValid()) {
        return;
    }
    if (value && content_ == nullptr) {
        // The body sits in a frame whose margins give the mode's space above and below it.
        content_ = new QWidget(this);
        auto* frame = new QVBoxLayout(content_);
        frame->setSpacing(0);
        frame->addWidget(makeContent_ ? makeContent_() : new QWidget);
        column_->addWidget(content_);
    } else if (!value && content_ != nullptr) {
        delete content_;
        content_ = nullptr;
    }
    isExpanded_ = value;
    const QString chevron =
        value ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right");
    chevron_->setPixmap(symbolPixmap(
        chevron, chevronPoints, palette().color(QPalette::PlaceholderText), devicePixelRatioF()));
    chevron_->setProperty("symbol", chevron);
    applyMode();
}

void ResponsiveCollapsiblePanelView::setPreviewText(const QString& text) {
    summary_->setText(text);
}

void ResponsiveCollapsiblePanelView::applyMode() {
    const LayoutMode mode = layoutManager_.currentMode();
    const PanelMeasurements measurements = panelMeasurements(mode);
    header_->layout()->setContentsMargins(0, measurements.headerPadding, 0,
                                          measurements.headerPadding);
    title_->setVisible(measurements.titlePoints.has_value());
    if (measurements.titlePoints) {
        title_->setFont(fontOf(*measurements.titlePoints, QFont::Medium));
    }
    summary_->setVisible(!isExpanded_ && measurements.summaryPoints.has_value());
    if (measurements.summaryPoints) {
        summary_->setFont(fontOf(*measurements.summaryPoints, QFont::Normal));
    }
    if (content_ != nullptr) {
        content_->layout()->setContentsMargins(0, measurements.contentSpacingAbove, 0,
                                               measurements.contentSpacingBelow);
    }
}

} // namespace lumadex

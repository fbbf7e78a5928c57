#include "editor/annotation-toolbar/FloatingAnnotationPanel.h"

#include "editor/annotation-toolbar/AnnotationColorPicker.h"
#include "editor/annotation-toolbar/AnnotationSizePicker.h"
#include "editor/annotation-toolbar/AnnotationToolbar.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/FillModePicker.h"
#include "editor/annotation-toolbar/FloatingAnnotationConditionalTools.h"
#include "editor/annotation-toolbar/ToolbarButton.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

namespace lumadex {

namespace {

constexpr int panelFadeWidth = 34;
constexpr double fadeChevronPoints = 10;
constexpr double fadeChevronInset = 6;
constexpr int panelDividerHeight = 18;

// The panel's translucent material.
QColor materialColor() {
    return faded(QGuiApplication::palette().color(QPalette::Window), 0.85);
}

// The right-edge fade: clear at its left, the panel's material at its right, with a chevron.
// It never takes the pointer, so a control under it still takes the click.
class TrailingFade : public QWidget {
public:
    explicit TrailingFade(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("annotation.panelFade"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedWidth(panelFadeWidth);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(1, materialColor());
        painter.fillRect(rect(), gradient);
        QRectF chevron(width() - fadeChevronInset - fadeChevronPoints, 0, fadeChevronPoints,
                       height());
        paintSymbol(painter, QStringLiteral("chevron.right"), fadeChevronPoints,
                    faded(secondaryColor(), 0.6), chevron);
    }
};

} // namespace

FloatingAnnotationPanel::FloatingAnnotationPanel(AnnotationViewModel& annotationVM,
                                                 ColorPickerViewModel* colorPickerVM,
                                                 std::function<void()> onExit, QWidget* parent)
    : QWidget(parent), onExit_(std::move(onExit)), scroll_(new QScrollArea(this)),
      row_(new QWidget), fade_(new TrailingFade(this)) {
    setObjectName(QStringLiteral("annotation.panel"));
    setAttribute(Qt::WA_TranslucentBackground);

    auto* items = new QHBoxLayout(row_);
    items->setContentsMargins(10, 4, 10, 4);
    items->setSpacing(8);
    items->setSizeConstraint(QLayout::SetFixedSize); // the row keeps its ideal size

    exitButton_ = new ToolbarButton(QStringLiteral("xmark"), 12, QSizeF(28, 28), 30, row_);
    exitButton_->setObjectName(QStringLiteral("annotation.exit"));
    exitButton_->setToolTip(tr("Exit annotation mode"));
    connect(exitButton_, &QAbstractButton::clicked, this, [this] {
        if (onExit_) {
            onExit_();
        }
    });
    toolbar_ = new AnnotationToolbar(annotationVM, AnnotationToolbar::panelTools(), row_);
    colorPicker_ = new AnnotationColorPicker(annotationVM, colorPickerVM, row_);
    sizePicker_ = new AnnotationSizePicker(annotationVM, row_);
    conditionalTools_ = new FloatingAnnotationConditionalTools(annotationVM, row_);
    visibilityToggle_ = new VisibilityToggleButton(annotationVM, row_);

    items->addWidget(exitButton_);
    items->addWidget(toolbarDivider(panelDividerHeight, row_));
    items->addWidget(toolbar_);
    items->addWidget(toolbarDivider(panelDividerHeight, row_));
    items->addWidget(colorPicker_);
    items->addWidget(toolbarDivider(panelDividerHeight, row_));
    items->addWidget(sizePicker_);
    items->addWidget(conditionalTools_); // it brings its own dividers
    items->addWidget(toolbarDivider(panelDividerHeight, row_));
    items->addWidget(visibilityToggle_);

    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll_->setWidget(row_);
    row_->setAutoFillBackground(false);
    row_->installEventFilter(this);
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FloatingAnnotationPanel::updateFade);
    fade_->raise();

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 2);
    setGraphicsEffect(shadow);
    relayout();
}

void FloatingAnnotationPanel::setMaxWidth(std::optional<double> maxWidth) {
    maxWidth_ = maxWidth;
    relayout();
}

double FloatingAnnotationPanel::contentMinX() const {
    return row_->x();
}

bool FloatingAnnotationPanel::isFadeShown() const {
    return !fade_->isHidden();
}

bool FloatingAnnotationPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == row_ && (event->type() == QEvent::LayoutRequest ||
                            event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        if (event->type() == QEvent::Move) {
            updateFade();
        } else {
            relayout();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FloatingAnnotationPanel::relayout() {
    row_->layout()->activate();
    const QSize content = row_->sizeHint();
    measuredContentWidth_ = content.width();
    double width = measuredContentWidth_;
    if (maxWidth_) {
        width =
            measuredContentWidth_ <= 0 ? *maxWidth_ : std::min(measuredContentWidth_, *maxWidth_);
    }
    const QSize panel(static_cast<int>(std::floor(std::max(0.0, width))), content.height());
    setFixedSize(panel);
    scroll_->setGeometry(QRect(QPoint(0, 0), panel));
    fade_->setGeometry(panel.width() - panelFadeWidth, 0, panelFadeWidth, panel.height());
    updateFade();
}

void FloatingAnnotationPanel::updateFade() {
    fade_->setVisible(measuredContentWidth_ + contentMinX() > width() + 1);
}

void FloatingAnnotationPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateFade();
}

void FloatingAnnotationPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius,
                           cornerRadius);
    painter.fillPath(outline, materialColor());
    painter.strokePath(outline, QPen(faded(primaryColor(), 0.08), 1));
}

} // namespace lumadex

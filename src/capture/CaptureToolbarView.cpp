#include "capture/CaptureToolbarView.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/NamedColors.h"
#include "platform/SymbolIcon.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

constexpr int buttonSize = 26;
constexpr int symbolSize = 16; // a 14-point symbol with its own padding

QColor primaryLabelColor(const QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

QColor accentColor(const QWidget& widget) {
    return widget.palette().color(QPalette::Highlight);
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// A borderless 26 × 26 button showing a tinted symbol, on a light accent plate when selected.
class SymbolButton : public QAbstractButton {
public:
    SymbolButton(QString symbol, std::function<QColor()> tint, QWidget* parent)
        : QAbstractButton(parent), symbol_(std::move(symbol)), tint_(std::move(tint)) {
        setFixedSize(buttonSize, buttonSize);
        setCursor(Qt::ArrowCursor);
    }
    void setHighlighted(bool highlighted) {
        highlighted_ = highlighted;
        update();
    }
    bool highlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (highlighted_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withAlpha(accentColor(*this), 0.22));
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        const QColor color = highlighted_ ? accentColor(*this) : tint_();
        const QPixmap symbol = symbolPixmap(symbol_, symbolSize, color, devicePixelRatioF());
        const qreal offset = (buttonSize - symbolSize) / 2.0;
        painter.drawPixmap(QPointF(offset, offset), symbol);
    }

private:
    QString symbol_;
    std::function<QColor()> tint_;
    bool highlighted_ = false;
};

constexpr int swatchSize = 16;
// The selection ring lies 2 outside the swatch (a 20-point ring), over the spacing around it.
constexpr qreal ringRadius = swatchSize / 2.0 + 2;

// A 16-point colour circle with a faint outline. Its selection ring lies outside the button and
// is drawn by the bar, so the ring takes no room in the row.
class SwatchButton : public QAbstractButton {
public:
    SwatchButton(QColor color, QWidget* parent) : QAbstractButton(parent), color_(color) {
        setFixedSize(swatchSize, swatchSize);
        setCursor(Qt::ArrowCursor);
    }
    void setHighlighted(bool highlighted) {
        highlighted_ = highlighted;
        if (parentWidget() != nullptr) {
            parentWidget()->update(ringBounds());
        }
    }
    bool highlighted() const { return highlighted_; }
    // The ring's area in the bar's coordinates, its pen included.
    QRect ringBounds() const {
        const int outside = static_cast<int>(ringRadius - swatchSize / 2.0) + 2;
        return geometry().adjusted(-outside, -outside, outside, outside);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline's pen sits inside the 16-point circle so that nothing is clipped.
        painter.setPen(QPen(withAlpha(primaryLabelColor(*this), 0.25), 1));
        painter.setBrush(color_);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QColor color_;
    bool highlighted_ = false;
};

} // namespace

CaptureToolbarView::CaptureToolbarView(AnnotationViewModel& annotationVM, ActionCallback onAction,
                                       std::function<void()> onCancel,
                                       std::function<void()> onConfirm,
                                       std::vector<AnnotationTool> tools,
                                       std::vector<CodableColor> swatches, QWidget* parent)
    : QWidget(parent), annotationVM_(annotationVM), tools_(std::move(tools)),
      swatches_(std::move(swatches)) {
    setObjectName(QStringLiteral("captureToolbar"));
    // Presses between the buttons are the bar's own, never a new selection underneath.
    setAttribute(Qt::WA_NoMousePropagation);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(6);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSizeConstraint(QLayout::SetFixedSize); // its ideal size, never stretched
    const auto primary = [this] { return primaryLabelColor(*this); };

    for (const AnnotationTool tool : tools_) {
        auto* button = new SymbolButton(symbolName(tool), primary, this);
        button->setObjectName(QStringLiteral("captureToolbar.tool.") + id(tool));
        button->setToolTip(displayName(tool));
        connect(button, &QAbstractButton::clicked, this, [this, tool] {
            // A second click on the selected tool drops it.
            annotationVM_.selectTool(annotationVM_.currentTool() == tool ? AnnotationTool::select
                                                                         : tool);
        });
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    addSeparator();
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        const CodableColor colour = swatches_[i];
        auto* swatch = new SwatchButton(colour.color(), this);
        swatch->setObjectName(QStringLiteral("captureToolbar.swatch.%1").arg(i));
        connect(swatch, &QAbstractButton::clicked, this,
                [this, colour] { annotationVM_.updateColor(colour); });
        row->addWidget(swatch, 0, Qt::AlignVCenter);
    }
    addSeparator();

    struct Action {
        const char* name;
        QString title;
        const char* symbol;
        std::function<QColor()> tint;
        std::function<void()> click;
    };
    const auto secondary = [this] { return withAlpha(primaryLabelColor(*this), 0.5); };
    const auto accent = [this] { return accentColor(*this); };
    const auto act = [onAction](CaptureAction action) {
        return [onAction, action] {
            if (onAction) {
                onAction(action);
            }
        };
    };
    const auto call = [](std::function<void()> callback) {
        return [callback] {
            if (callback) {
                callback();
            }
        };
    };
    const std::vector<Action> actions{
        {"copy", tr("Copy"), "doc.on.doc", primary, act(CaptureAction::copy)},
        {"save", tr("Save"), "square.and.arrow.down", primary, act(CaptureAction::save)},
        {"pin", tr("Pin"), "pin", primary, act(CaptureAction::pin)},
        {"ocr", tr("OCR"), "text.viewfinder", primary, act(CaptureAction::ocr)},
        {nullptr, {}, nullptr, {}, {}},
        {"cancel", tr("Cancel"), "xmark", secondary, call(onCancel)},
        {"done", tr("Done"), "checkmark", accent, call(onConfirm)},
    };
    for (const Action& action : actions) {
        if (action.name == nullptr) {
            addSeparator();
            continue;
        }
        auto* button = new SymbolButton(QString::fromLatin1(action.symbol), action.tint, this);
        button->setObjectName(QStringLiteral("captureToolbar.") + QLatin1String(action.name));
        button->setToolTip(action.title);
        connect(button, &QAbstractButton::clicked, this, action.click);
        row->addWidget(button, 0, Qt::AlignVCenter);
    }

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 64));
    shadow->setBlurRadius(16); // Qt's radius spans the whole blur: twice the design's 8
    shadow->setOffset(0, 3);
    setGraphicsEffect(shadow);

    connect(&annotationVM_, &AnnotationViewModel::currentToolChanged, this,
            &CaptureToolbarView::refresh);
    connect(&annotationVM_, &AnnotationViewModel::toolSettingsChanged, this,
            &CaptureToolbarView::refresh);
    refresh();
    adjustSize();
}

std::vector<AnnotationTool> CaptureToolbarView::selectionTools() {
    return {AnnotationTool::rectangle,   AnnotationTool::circle, AnnotationTool::arrow,
            AnnotationTool::measurement, AnnotationTool::brush,  AnnotationTool::text,
            AnnotationTool::number,      AnnotationTool::blur};
}

std::vector<CodableColor> CaptureToolbarView::selectionSwatches() {
    return {namedColors::red,  namedColors::orange, namedColors::yellow, namedColors::green,
            namedColors::blue, namedColors::black,  namedColors::white};
}

QString CaptureToolbarView::symbolName(AnnotationTool tool) {
    switch (tool) {
    case AnnotationTool::select:
        return QStringLiteral("cursorarrow");
    case AnnotationTool::arrow:
        return QStringLiteral("arrow.up.right");
    case AnnotationTool::measurement:
        return QStringLiteral("ruler");
    case AnnotationTool::rectangle:
        return QStringLiteral("rectangle");
    case AnnotationTool::circle:
        return QStringLiteral("circle");
    case AnnotationTool::text:
        return QStringLiteral("textformat");
    case AnnotationTool::number:
        return QStringLiteral("number.circle");
    case AnnotationTool::brush:
        return QStringLiteral("pencil.tip");
    case AnnotationTool::highlighter:
        return QStringLiteral("highlighter");
    case AnnotationTool::blur:
        return QStringLiteral("drop.halffull");
    case AnnotationTool::eraser:
        return QStringLiteral("eraser");
    }
    return {};
}

QAbstractButton* CaptureToolbarView::button(const QString& identifier) const {
    return findChild<QAbstractButton*>(identifier, Qt::FindDirectChildrenOnly);
}

bool CaptureToolbarView::isHighlighted(const QString& identifier) const {
    QAbstractButton* found = button(identifier);
    if (auto* symbol = dynamic_cast<SymbolButton*>(found)) {
        return symbol->highlighted();
    }
    if (auto* swatch = dynamic_cast<SwatchButton*>(found)) {
        return swatch->highlighted();
    }
    return false;
}

void CaptureToolbarView::addSeparator() {
    auto* separator = new QWidget(this);
    separator->setFixedSize(1, 20);
    separator->setAutoFillBackground(true);
    QPalette palette = separator->palette();
    palette.setColor(QPalette::Window, withAlpha(primaryLabelColor(*this), 0.12));
    separator->setPalette(palette);
    layout()->addWidget(separator);
    ++separatorCount_;
}

void CaptureToolbarView::refresh() {
    for (const AnnotationTool tool : tools_) {
        if (auto* b = dynamic_cast<SymbolButton*>(
                button(QStringLiteral("captureToolbar.tool.") + id(tool)))) {
            b->setHighlighted(annotationVM_.currentTool() == tool);
        }
    }
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        if (auto* s = dynamic_cast<SwatchButton*>(
                button(QStringLiteral("captureToolbar.swatch.%1").arg(i)))) {
            s->setHighlighted(annotationVM_.toolSettings().color == swatches_[i]);
        }
    }
}

void CaptureToolbarView::paintEvent(QPaintEvent*) {
    // The whole padded rectangle is the bar: clicks between buttons stay here.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    // Selection rings of the swatches, around them in the spacing of the row.
    painter.setPen(QPen(accentColor(*this), 2));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        const auto* swatch =
            dynamic_cast<SwatchButton*>(button(QStringLiteral("captureToolbar.swatch.%1").arg(i)));
        if (swatch != nullptr && swatch->highlighted()) {
            painter.drawEllipse(QRectF(swatch->geometry()).center(), ringRadius, ringRadius);
        }
    }
}

} // namespace lumadex

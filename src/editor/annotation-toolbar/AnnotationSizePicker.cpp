#include "editor/annotation-toolbar/AnnotationSizePicker.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-toolbar/AnchoredPopup.h"
#include "editor/annotation-toolbar/Faded.h"
#include "editor/annotation-toolbar/HandleDisc.h"
#include "editor/annotation-toolbar/ToolbarButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace lumadex {

namespace {

constexpr int sizeMinimumSide = 30;
constexpr double sizeLabelHeight = 24;
constexpr double sizeLabelMargin = 6;
constexpr double sizeChevronPoints = 8;

QFont labelFont(const QFont& base, double points, bool semibold) {
    QFont font = base;
    font.setPointSizeF(points);
    font.setWeight(semibold ? QFont::DemiBold : QFont::Normal);
    return font;
}

QString shortNameOf(StrokeSize size) {
    return QString::fromLatin1(rawValue(size));
}

} // namespace

StrokeSizeRow::StrokeSizeRow(StrokeSize size, QWidget* parent)
    : QAbstractButton(parent), size_(size) {
    setObjectName(QStringLiteral("annotation.size.") + shortNameOf(size));
    setFocusPolicy(Qt::NoFocus);
}

void StrokeSizeRow::setCurrent(bool current) {
    current_ = current;
    update();
}

QSize StrokeSizeRow::sizeHint() const {
    return {100, static_cast<int>(QFontMetricsF(labelFont(font(), 12, true)).height()) + 12};
}

void StrokeSizeRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF content = QRectF(rect()).adjusted(12, 6, -12, -6);
    painter.setFont(labelFont(font(), 12, current_));
    painter.setPen(primaryColor());
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, shortNameOf(size_));
    if (current_) {
        QRectF mark(0, 0, 10, 10);
        mark.moveCenter(QPointF(content.right() - 5, content.center().y()));
        paintSymbol(painter, QStringLiteral("checkmark"), 10, accentColor(), mark);
    }
}

AnnotationSizePicker::AnnotationSizePicker(AnnotationViewModel& annotationVM, QWidget* parent)
    : PopoverButton(parent), annotationVM_(annotationVM) {
    setObjectName(QStringLiteral("annotation.size"));
    connect(&annotationVM_, &AnnotationViewModel::toolSettingsChanged, this,
            &AnnotationSizePicker::refresh);
    refresh();
}

QString AnnotationSizePicker::shortName() const {
    return shortNameOf(annotationVM_.toolSettings().strokeSize);
}

QSize AnnotationSizePicker::sizeHint() const {
    const double text = QFontMetricsF(labelFont(font(), 11, true)).horizontalAdvance(shortName());
    const int width =
        static_cast<int>(std::ceil(text + 2 + sizeChevronPoints + 2 * sizeLabelMargin));
    return {std::max(sizeMinimumSide, width), sizeMinimumSide};
}

void AnnotationSizePicker::refresh() {
    setToolTip(displayName(annotationVM_.toolSettings().strokeSize));
    if (popup()) {
        for (StrokeSizeRow* row : popup()->findChildren<StrokeSizeRow*>()) {
            row->setCurrent(row->size() == annotationVM_.toolSettings().strokeSize);
        }
    }
    updateGeometry();
    update();
}

void AnnotationSizePicker::fillPopover(AnchoredPopup& popup) {
    auto* list = new QVBoxLayout(&popup);
    list->setContentsMargins(0, 6, 0, 6);
    list->setSpacing(4);
    popup.setFixedWidth(100);
    for (const StrokeSize size : allStrokeSizes) {
        auto* row = new StrokeSizeRow(size, &popup);
        connect(row, &QAbstractButton::clicked, this, [this, size] {
            annotationVM_.updateStrokeSize(size);
            closePopover();
        });
        list->addWidget(row);
    }
    refresh();
}

void AnnotationSizePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = labelFont(this->font(), 11, true);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(shortName());
    QRectF label(0, 0, textWidth + 2 + sizeChevronPoints + 2 * sizeLabelMargin, sizeLabelHeight);
    label.moveCenter(QRectF(rect()).center());
    const QColor accent = accentColor();
    paintFramedRect(painter, label,
                    {.foreground = {},
                     .fill = faded(accent, 0.15),
                     .outline = faded(accent, 0.3),
                     .cornerRadius = 4});
    const QRectF text(label.left() + sizeLabelMargin, label.top(), textWidth, label.height());
    painter.setFont(font);
    painter.setPen(accent);
    painter.drawText(text, Qt::AlignCenter, shortName());
    const QRectF chevron(text.right() + 2, label.top(), sizeChevronPoints, label.height());
    paintSymbol(painter, QStringLiteral("chevron.down"), sizeChevronPoints, accent, chevron);
}

} // namespace lumadex

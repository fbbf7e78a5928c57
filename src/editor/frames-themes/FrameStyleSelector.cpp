#include "editor/frames-themes/FrameStyleSelector.h"

#include "editor/frames-themes/FrameChrome.h"
#include "editor/frames-themes/FrameStylePreviews.h"
#include "editor/frames-themes/PanelControls.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace lumadex {

namespace {

constexpr int kPadding = 6;
constexpr int kPreviewWidth = 60;
constexpr int kPreviewHeight = 40;
constexpr int kNameHeight = 14;

} // namespace

FrameStyleButton::FrameStyleButton(FrameStyle style, QWidget* parent)
    : QAbstractButton(parent), style_(style) {
    setObjectName(QStringLiteral("frames.style.%1").arg(QString::fromUtf8(rawValue(style).data())));
    setText(displayName(style));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    QFont small = font();
    small.setPointSizeF(9);
    setFont(small);
}

void FrameStyleButton::setSelected(bool selected) {
    if (selected_ != selected) {
        selected_ = selected;
        update();
    }
}

QSize FrameStyleButton::sizeHint() const {
    return {kPreviewWidth + 2 * kPadding, kPreviewHeight + 4 + kNameHeight + 2 * kPadding};
}

void FrameStyleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const chrome::SystemColors& colors = panelColors();
    const QRectF plate = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    if (selected_) {
        painter.setPen(QPen(colors.accent, 1.5));
        painter.setBrush(frames::withOpacity(colors.accent, 0.1));
        painter.drawRoundedRect(plate, 8, 8);
    }
    const QRectF inner = QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const double width = std::min<double>(kPreviewWidth, inner.width());
    const double height = std::clamp<double>(inner.height() - kNameHeight - 4, 36, kPreviewHeight);
    // The stacked previews' cards reach 4 past the window: leave them that room.
    const double reach = style_ == FrameStyle::stack2 ? 4 : style_ == FrameStyle::stack ? 2 : 0;
    const QRectF preview(inner.center().x() - width / 2, inner.top(), width - reach,
                         height - reach);
    frames::paintFrameStylePreview(painter, style_, preview, colors);
    painter.setPen(selected_ ? colors.accent : colors.secondaryLabel);
    painter.drawText(QRectF(inner.left(), inner.top() + height + 4, inner.width(), kNameHeight),
                     Qt::AlignCenter, text());
}

FrameStyleSelector::FrameStyleSelector(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frames.styleSelector"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeCaption(tr("Frame Style"), this));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    for (int i = 0; i < 3; ++i) {
        grid->setColumnStretch(i, 1);
        grid->setColumnMinimumWidth(i, 10);
    }
    int index = 0;
    for (const FrameStyle style : allFrameStyles) {
        auto* button = new FrameStyleButton(style, this);
        connect(button, &QAbstractButton::clicked, this,
                [this, style] { emit styleClicked(style); });
        grid->addWidget(button, index / 3, index % 3, Qt::AlignCenter);
        buttons_.push_back(button);
        ++index;
    }
    column->addLayout(grid);
}

void FrameStyleSelector::setSelectedStyle(FrameStyle style) {
    for (FrameStyleButton* button : buttons_) {
        button->setSelected(button->style() == style);
    }
}

FrameStyleButton* FrameStyleSelector::button(FrameStyle style) const {
    for (FrameStyleButton* button : buttons_) {
        if (button->style() == style) {
            return button;
        }
    }
    return nullptr;
}

} // namespace lumadex

#include "editor/colors/FloatingColorPickerPanel.h"

#include "editor/colors/ColorPickerViewModel.h"
#include "platform/SymbolIcon.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace lumadex {

namespace {

QFrame* verticalDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedHeight(24);
    return line;
}

QLabel* plainLabel(const QString& text, int pixels, QFont::Weight weight, QWidget* parent,
                   bool secondary = false, bool monospaced = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : label->font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    label->setFont(font);
    if (secondary) {
        label->setForegroundRole(QPalette::PlaceholderText);
    }
    return label;
}

QHBoxLayout* row(QWidget* owner, int spacing) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QPixmap colorSwatch(const PickedColor& color, int points, qreal ratio) {
    QPixmap pixmap(QSize(points, points) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(0.5, 0.5, points - 1, points - 1);
    painter.setBrush(color.color());
    painter.setPen(QPen(QColor(0, 0, 0, 51), 1));
    painter.drawEllipse(circle);
    return pixmap;
}

FloatingColorPickerPanel::FloatingColorPickerPanel(ColorPickerViewModel& viewModel, QWidget* parent)
    : QFrame(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("editor.colorPicker.panel"));
    setStyleSheet(QStringLiteral("#editor\\.colorPicker\\.panel { background: palette(window); "
                                 "border: 1px solid palette(mid); border-radius: 10px; }"));
    QHBoxLayout* layout = row(this, 10);
    layout->setContentsMargins(12, 8, 12, 8);

    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("close"));
    close_->setAutoRaise(true);
    close_->setFixedSize(28, 28);
    close_->setIcon(symbolIcon(QStringLiteral("xmark"), {palette().color(QPalette::WindowText)}));
    close_->setToolTip(tr("Exit color picker mode (Esc)"));
    connect(close_, &QToolButton::clicked, &viewModel_, &ColorPickerViewModel::stopColorPicking);
    layout->addWidget(close_);
    layout->addWidget(verticalDivider(this));

    auto* title = new QWidget(this);
    QHBoxLayout* titleRow = row(title, 6);
    auto* symbol = new QLabel(title);
    symbol->setPixmap(symbolPixmap(QStringLiteral("eyedropper"), 14,
                                   palette().color(QPalette::Highlight), devicePixelRatioF()));
    titleRow->addWidget(symbol);
    titleRow->addWidget(plainLabel(tr("Color Picker"), 13, QFont::Medium, title));
    layout->addWidget(title);
    layout->addWidget(verticalDivider(this));

    current_ = new QWidget(this);
    QHBoxLayout* currentRow = row(current_, 8);
    swatch_ = new QLabel(current_);
    currentRow->addWidget(swatch_);
    value_ = new QPushButton(current_);
    value_->setObjectName(QStringLiteral("value"));
    value_->setFlat(true);
    value_->setToolTip(tr("Click to change format (HEX/RGB/HSL)"));
    QFont valueFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    valueFont.setPixelSize(12);
    valueFont.setWeight(QFont::Medium);
    value_->setFont(valueFont);
    connect(value_, &QPushButton::clicked, &viewModel_, &ColorPickerViewModel::cycleFormat);
    currentRow->addWidget(value_);
    layout->addWidget(current_);
    hint_ = plainLabel(tr("Move cursor over image to pick color"), 12, QFont::Normal, this, true);
    layout->addWidget(hint_);

    lastGroup_ = new QWidget(this);
    QHBoxLayout* lastRow = row(lastGroup_, 6);
    lastRow->addWidget(verticalDivider(lastGroup_));
    lastRow->addWidget(plainLabel(tr("Last:"), 11, QFont::Normal, lastGroup_, true));
    lastSwatch_ = new QLabel(lastGroup_);
    lastRow->addWidget(lastSwatch_);
    lastValue_ = plainLabel({}, 11, QFont::Normal, lastGroup_, true, true);
    lastRow->addWidget(lastValue_);
    layout->addWidget(lastGroup_);

    copied_ = plainLabel(tr("Copied!"), 11, QFont::Medium, this);
    QPalette green = copied_->palette();
    green.setColor(QPalette::WindowText, QColor(40, 170, 70));
    copied_->setPalette(green);
    layout->addWidget(copied_);

    for (auto changed :
         {&ColorPickerViewModel::currentColorChanged, &ColorPickerViewModel::lastPickedColorChanged,
          &ColorPickerViewModel::currentFormatChanged,
          &ColorPickerViewModel::showCopiedFeedbackChanged}) {
        connect(&viewModel_, changed, this, &FloatingColorPickerPanel::refresh);
    }
    refresh();
}

void FloatingColorPickerPanel::refresh() {
    const ColorFormat format = viewModel_.currentFormat();
    const std::optional<PickedColor>& current = viewModel_.currentColor();
    current_->setVisible(current.has_value());
    hint_->setVisible(!current);
    if (current) {
        swatch_->setPixmap(colorSwatch(*current, 24, devicePixelRatioF()));
        value_->setText(current->formattedString(format));
    }
    const std::optional<PickedColor>& last = viewModel_.lastPickedColor();
    lastGroup_->setVisible(last.has_value());
    if (last) {
        lastSwatch_->setPixmap(colorSwatch(*last, 20, devicePixelRatioF()));
        lastValue_->setText(last->formattedString(format));
    }
    copied_->setVisible(viewModel_.showCopiedFeedback());
    adjustSize();
}

} // namespace lumadex

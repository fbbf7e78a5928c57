#include "editor/watermark/TextWatermarkSettings.h"

#include "editor/watermark/WatermarkColorPicker.h"
#include "editor/watermark/WatermarkPanelStyle.h"
#include "editor/watermark/WatermarkViewModel.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadex {

const QStringList TextWatermarkSettings::fontOptions = {
    "Helvetica Neue", "Arial", "SF Pro", "Times New Roman", "Georgia", "Courier New", "Monaco"};

TextWatermarkSettings::TextWatermarkSettings(WatermarkViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel), text_(new QLineEdit(this)),
      font_(new QComboBox(this)), swatch_(new QToolButton(this)),
      popup_(new QFrame(this, Qt::Popup)), colorPicker_(new WatermarkColorPicker(popup_)) {
    setObjectName("watermark.textSettings");
    using watermarkPanelStyle::caption;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    layout->addWidget(caption(tr("Text"), this));
    text_->setObjectName("watermark.text");
    text_->setPlaceholderText(tr("Watermark text"));
    layout->addWidget(text_);
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) {
        WatermarkSettings settings = viewModel_.settings();
        settings.textContent = text;
        viewModel_.editSettings(settings);
    });

    layout->addWidget(caption(tr("Font"), this));
    font_->setObjectName("watermark.font");
    for (const QString& name : fontOptions) {
        font_->addItem(name, name);
        font_->setItemData(font_->count() - 1, QFont(name, 12), Qt::FontRole);
    }
    layout->addWidget(font_);
    connect(font_, &QComboBox::activated, this, [this](int index) {
        WatermarkSettings settings = viewModel_.settings();
        settings.fontName = font_->itemData(index).toString();
        viewModel_.editSettings(settings);
    });

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(caption(tr("Color"), this));
    colorRow->addStretch();
    swatch_->setObjectName("watermark.colorSwatch");
    swatch_->setFixedSize(24, 24);
    connect(swatch_, &QToolButton::clicked, this, &TextWatermarkSettings::toggleColorPicker);
    colorRow->addWidget(swatch_);
    layout->addLayout(colorRow);

    auto* popupLayout = new QVBoxLayout(popup_);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->addWidget(colorPicker_);
    connect(colorPicker_, &WatermarkColorPicker::colorChosen, this, [this](const CodableColor& c) {
        WatermarkSettings settings = viewModel_.settings();
        settings.textColor = c;
        viewModel_.editSettings(settings);
    });
    connect(colorPicker_, &WatermarkColorPicker::applyClicked, popup_, &QFrame::hide);

    connect(&viewModel_, &WatermarkViewModel::settingsChanged, this,
            &TextWatermarkSettings::refresh);
    refresh();
}

bool TextWatermarkSettings::isColorPickerShown() const {
    return popup_->isVisible();
}

void TextWatermarkSettings::refresh() {
    const WatermarkSettings& settings = viewModel_.settings();
    if (text_->text() != settings.textContent) {
        const QSignalBlocker blocker(text_);
        text_->setText(settings.textContent);
    }
    {
        // A stored name outside the list shows no entry rather than a wrong one.
        const QSignalBlocker blocker(font_);
        font_->setCurrentIndex(font_->findData(settings.fontName));
    }
    swatch_->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 4px;")
                               .arg(settings.textColor.color().name(QColor::HexArgb)));
    colorPicker_->setSelectedColor(settings.textColor);
}

void TextWatermarkSettings::toggleColorPicker() {
    if (popup_->isVisible()) {
        popup_->hide();
        return;
    }
    popup_->adjustSize();
    // Opens on the swatch's leading side.
    const QPoint corner = swatch_->mapToGlobal(QPoint(0, 0));
    popup_->move(corner.x() - popup_->width(), corner.y());
    popup_->show();
}

} // namespace lumadex

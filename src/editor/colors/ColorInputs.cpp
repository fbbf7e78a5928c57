#include "editor/colors/ColorInputs.h"

#include "editor/colors/ColorText.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lumadex {

namespace {

QFont monospaced(int pixels) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixels);
    return font;
}

// A field's outline: red while its text is refused.
void outline(QLineEdit& field, bool isValid) {
    field.setStyleSheet(isValid ? QString()
                                : QStringLiteral("QLineEdit { border: 1px solid rgba(230, 50, "
                                                 "40, 204); border-radius: 3px; }"));
}

// Shows a text written by the program, never as the user's edit.
void fill(QLineEdit& field, const QString& text) {
    const QSignalBlocker quiet(&field);
    field.setText(text);
}

} // namespace

HexColorInput::HexColorInput(const CodableColor& color, QWidget* parent)
    : QWidget(parent), color_(color) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* entry = new QHBoxLayout();
    entry->setSpacing(4);
    auto* hash = new QLabel(tr("#"), this);
    hash->setTextFormat(Qt::PlainText);
    hash->setFont(monospaced(11));
    hash->setForegroundRole(QPalette::PlaceholderText);
    entry->addWidget(hash);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("hex"));
    field_->setPlaceholderText(tr("000000"));
    field_->setFont(monospaced(11));
    field_->setFixedWidth(60 + 12);
    field_->installEventFilter(this);
    entry->addWidget(field_);
    entry->addStretch(1);
    column->addLayout(entry);
    message_ = new QLabel(this);
    message_->setTextFormat(Qt::PlainText);
    QPalette red = message_->palette();
    red.setColor(QPalette::WindowText, QColor(230, 50, 40));
    message_->setPalette(red);
    QFont small = message_->font();
    small.setPixelSize(9);
    message_->setFont(small);
    message_->hide();
    column->addWidget(message_);

    fill(*field_, formatColorAsHex(color_));
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        isEditing_ = true;
        const HexVerdict verdict = validateHex(text);
        showVerdict(verdict.isValid, verdict.message);
    });
    connect(field_, &QLineEdit::returnPressed, this, &HexColorInput::commitHex);
}

void HexColorInput::setColor(const CodableColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    if (!isEditing_) {
        fill(*field_, formatColorAsHex(color_));
        showVerdict(true, {});
    }
}

bool HexColorInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancelEdit();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HexColorInput::commitHex() {
    isEditing_ = false;
    showVerdict(true, {});
    const std::optional<CodableColor> typed = colorFromHex(field_->text());
    if (!typed) {
        fill(*field_, formatColorAsHex(color_));
        return;
    }
    if (*typed == color_) {
        return;
    }
    color_ = *typed;
    fill(*field_, formatColorAsHex(color_));
    emit colorEdited(color_);
}

void HexColorInput::cancelEdit() {
    isEditing_ = false;
    fill(*field_, formatColorAsHex(color_));
    showVerdict(true, {});
}

void HexColorInput::showVerdict(bool isValid, const QString& message) {
    outline(*field_, isValid);
    message_->setText(message);
    message_->setVisible(!isValid && !message.isEmpty());
}

RGBColorInput::RGBColorInput(const CodableColor& color, QWidget* parent)
    : QWidget(parent), color_(color) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const std::array<std::pair<const char*, QColor>, 3> channels{
        {{"R", QColor(230, 50, 40)}, {"G", QColor(40, 170, 70)}, {"B", QColor(0, 120, 230)}}};
    for (int channel = 0; channel < 3; ++channel) {
        auto* label = new QLabel(QString::fromLatin1(channels[channel].first), this);
        label->setTextFormat(Qt::PlainText);
        label->setFixedWidth(10);
        QPalette tinted = label->palette();
        QColor labelColor = channels[channel].second;
        labelColor.setAlphaF(0.8f);
        tinted.setColor(QPalette::WindowText, labelColor);
        label->setPalette(tinted);
        QFont bold = label->font();
        bold.setPixelSize(9);
        bold.setWeight(QFont::DemiBold);
        label->setFont(bold);
        row->addWidget(label);
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(channels[channel].first).toLower());
        field->setPlaceholderText(tr("0"));
        field->setFont(monospaced(10));
        field->setFixedWidth(28 + 8);
        connect(field, &QLineEdit::textEdited, this,
                [this, channel](const QString& text) { userEdited(channel, text); });
        connect(field, &QLineEdit::returnPressed, this, [this, channel] { commitValue(channel); });
        row->addWidget(field);
        fields_[std::size_t(channel)] = field;
    }
    row->addStretch(1);
    fillFromColor();
}

void RGBColorInput::setColor(const CodableColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    if (!isEditing_) {
        fillFromColor();
    }
}

void RGBColorInput::fillFromColor() {
    const std::array<int, 3> components = rgbComponents(color_);
    for (int channel = 0; channel < 3; ++channel) {
        fill(*field(channel), QString::number(components[std::size_t(channel)]));
        showValidity(channel, true);
    }
}

void RGBColorInput::userEdited(int channel, const QString& text) {
    isEditing_ = true;
    const QString kept = numericCharactersOnly(text);
    if (kept != text) {
        const int cursor = field(channel)->cursorPosition() - int(text.size() - kept.size());
        fill(*field(channel), kept);
        field(channel)->setCursorPosition(std::max(cursor, 0));
    }
    const bool isValid = isValidChannelText(kept);
    showValidity(channel, isValid);
    if (isValid && !kept.isEmpty()) {
        rebuildColor();
    }
}

void RGBColorInput::commitValue(int channel) {
    fill(*field(channel), committedChannelText(field(channel)->text()));
    showValidity(channel, true);
    rebuildColor();
    isEditing_ = false;
}

void RGBColorInput::rebuildColor() {
    std::array<double, 3> channels{};
    for (int channel = 0; channel < 3; ++channel) {
        const std::optional<std::int64_t> value = readDecimalInteger(field(channel)->text());
        if (!value || *value < 0 || *value > 255) {
            return;
        }
        channels[std::size_t(channel)] = double(*value) / 255;
    }
    const CodableColor rebuilt{channels[0], channels[1], channels[2], 1};
    if (rebuilt == color_) {
        return;
    }
    color_ = rebuilt;
    emit colorEdited(color_);
}

void RGBColorInput::showValidity(int channel, bool isValid) {
    outline(*field(channel), isValid);
}

CombinedColorInput::CombinedColorInput(const CodableColor& color, QWidget* parent)
    : QWidget(parent), color_(color) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(6);
    auto* modes = new QHBoxLayout();
    modes->setSpacing(4);
    for (InputMode mode : {InputMode::hex, InputMode::rgb}) {
        // The raw values are shown as they stand, not translated.
        auto* button = new QPushButton(
            mode == InputMode::hex ? QStringLiteral("Hex") : QStringLiteral("RGB"), this);
        button->setFlat(true);
        button->setCheckable(true);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, mode] { setInputMode(mode); });
        modes->addWidget(button);
        modeButtons_[std::size_t(mode)] = button;
    }
    modes->addStretch(1);
    layout_->addLayout(modes);
    showInput();
}

void CombinedColorInput::setColor(const CodableColor& color) {
    color_ = color;
    if (auto* hex = qobject_cast<HexColorInput*>(input_)) {
        hex->setColor(color);
    } else if (auto* rgb = qobject_cast<RGBColorInput*>(input_)) {
        rgb->setColor(color);
    }
}

void CombinedColorInput::setInputMode(InputMode mode) {
    if (mode == mode_) {
        modeButtons_[std::size_t(mode)]->setChecked(true);
        return;
    }
    mode_ = mode;
    showInput();
}

void CombinedColorInput::showInput() {
    for (InputMode mode : {InputMode::hex, InputMode::rgb}) {
        QPushButton* button = modeButtons_[std::size_t(mode)];
        const bool selected = mode == mode_;
        button->setChecked(selected);
        QFont font = button->font();
        font.setPixelSize(9);
        font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
        button->setFont(font);
    }
    // The old input goes with everything typed into it; the new one starts from the colour.
    delete input_;
    const auto edited = [this](const CodableColor& color) {
        color_ = color;
        emit colorEdited(color);
    };
    if (mode_ == InputMode::hex) {
        auto* hex = new HexColorInput(color_, this);
        connect(hex, &HexColorInput::colorEdited, this, edited);
        input_ = hex;
    } else {
        auto* rgb = new RGBColorInput(color_, this);
        connect(rgb, &RGBColorInput::colorEdited, this, edited);
        input_ = rgb;
    }
    layout_->addWidget(input_);
}

} // namespace lumadex

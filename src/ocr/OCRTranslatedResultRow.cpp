#include "ocr/OCRTranslatedResultRow.h"

#include "ocr/ConfidenceBadge.h"
#include "ocr/OCRFonts.h"
#include "ocr/OCRPanelParts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

QFont captionFont(const QFont& base, bool monospaced) {
    return monospaced ? scaledFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), 0.85)
                      : scaledFont(base, 0.85);
}

} // namespace

OCRTranslatedResultRow::OCRTranslatedResultRow(OCRResultWithConfidence result, QWidget* parent)
    : QWidget(parent), result_(std::move(result)) {
    setObjectName(QStringLiteral("ocr.translation.row"));
    auto* card = new QVBoxLayout(this);
    card->setContentsMargins(12, 12, 12, 12);
    card->setSpacing(8);

    auto* header = new QHBoxLayout;
    positionLabel_ = captionLabel({}, 0.75, this);
    positionLabel_->setFont(scaledFont(font(), 0.75, QFont::DemiBold));
    header->addWidget(positionLabel_);
    if (result_.isCodeBlock) {
        auto* code = captionLabel(tr("Code"), 0.75, this);
        code->setForegroundRole(QPalette::NoRole);
        code->setStyleSheet(QStringLiteral("color: rgb(255, 149, 0);"));
        header->addWidget(code);
    }
    header->addStretch();
    header->addWidget(new ConfidenceBadge(static_cast<float>(result_.confidence), this));
    card->addLayout(header);

    auto* originalLabel = captionLabel(tr("Original"), 0.75, this);
    originalLabel->setFont(scaledFont(font(), 0.75, QFont::DemiBold));
    card->addWidget(originalLabel);
    auto* original = captionLabel(result_.text, 0.85, this);
    original->setForegroundRole(QPalette::WindowText);
    original->setFont(captionFont(font(), result_.isCodeBlock));
    original->setTextInteractionFlags(Qt::TextSelectableByMouse);
    original->installEventFilter(this);
    card->addWidget(original);
    card->addWidget(horizontalDivider(this));

    translationArea_ = new QVBoxLayout;
    translationArea_->setContentsMargins(0, 0, 0, 0);
    card->addLayout(translationArea_);

    auto* actionBar = new QHBoxLayout;
    copyOriginalButton_ = new QPushButton(tr("Copy Original"), this);
    copyOriginalButton_->setFlat(true);
    copyOriginalButton_->setFont(scaledFont(font(), 0.85));
    connect(copyOriginalButton_, &QPushButton::clicked, this, [this] {
        if (actions_.onCopyOriginal) {
            actions_.onCopyOriginal();
        }
    });
    actionBar->addWidget(copyOriginalButton_);
    actionBar->addStretch();
    statusButton_ = new QPushButton(this);
    statusButton_->setFont(scaledFont(font(), 0.85));
    connect(statusButton_, &QPushButton::clicked, this, [this] {
        const bool copies = shownStatus_ == OCRTranslationStatus::translated ||
                            shownStatus_ == OCRTranslationStatus::sameLanguage;
        const std::function<void()>& action =
            copies ? actions_.onCopyTranslation : actions_.onTranslate;
        if (action) {
            action();
        }
    });
    actionBar->addWidget(statusButton_);
    card->addLayout(actionBar);
}

QLabel* OCRTranslatedResultRow::captionLabel(const QString& text, double scale, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    label->setFont(scaledFont(font(), scale));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

void OCRTranslatedResultRow::setState(const std::optional<OCRTranslationState>& translation,
                                      int index, bool isSelected, OCRTranslatedRowActions actions) {
    actions_ = std::move(actions);
    positionLabel_->setText(tr("#%lld").replace(QLatin1String("%lld"), QString::number(index + 1)));
    if (isSelected != isSelected_) {
        isSelected_ = isSelected;
        update();
    }
    showTranslationArea(translation);
}

// Rebuilds the translation area and the status button only when what they show changed.
void OCRTranslatedResultRow::showTranslationArea(
    const std::optional<OCRTranslationState>& translation) {
    using Status = OCRTranslationStatus;
    const Status status = translation ? translation->status : Status::idle;
    const std::optional<QString> text =
        status == Status::failed ? std::optional(translation->failureMessage)
                                 : (translation ? translation->targetText : std::nullopt);
    if (shownStatus_ == status && shownText_ == text) {
        return;
    }
    shownStatus_ = status;
    shownText_ = text;
    delete translationContent_;
    translationContent_ = new QWidget(this);
    auto* content = new QVBoxLayout(translationContent_);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(4);
    const auto add = [&](QLabel* label) {
        content->addWidget(label);
        return label;
    };
    const auto symbolLine = [&](const char* symbol, const QString& title, const QColor& color) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(symbolLabel(symbol, 12, color, translationContent_));
        auto* label = captionLabel(title, 0.85, translationContent_);
        if (color != palette().color(QPalette::PlaceholderText)) {
            label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
        }
        line->addWidget(label, 1);
        content->addLayout(line);
    };
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    QString buttonTitle;
    switch (status) {
    case Status::idle:
        add(captionLabel(tr("Waiting to translate"), 0.85, translationContent_));
        break;
    case Status::queued:
    case Status::translating: {
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addWidget(smallSpinner(translationContent_));
        line->addWidget(captionLabel(tr("Translating…"), 0.85, translationContent_), 1);
        content->addLayout(line);
        break;
    }
    case Status::translated: {
        auto* title = add(captionLabel(tr("Translation"), 0.75, translationContent_));
        title->setFont(scaledFont(font(), 0.75, QFont::DemiBold));
        QLabel* body = add(captionLabel(text.value_or(QString()), 0.85, translationContent_));
        body->setForegroundRole(QPalette::WindowText);
        body->setTextInteractionFlags(Qt::TextSelectableByMouse);
        buttonTitle = tr("Copy Translation");
        break;
    }
    case Status::skippedCode:
        symbolLine("chevron.left.forwardslash.chevron.right", tr("Code block skipped"), secondary);
        buttonTitle = tr("Translate Anyway");
        break;
    case Status::sameLanguage: {
        symbolLine("checkmark.circle", tr("Already in the target language"), secondary);
        QLabel* body = add(captionLabel(result_.text, 0.85, translationContent_));
        body->setForegroundRole(QPalette::WindowText);
        body->setTextInteractionFlags(Qt::TextSelectableByMouse);
        buttonTitle = tr("Copy Translation");
        break;
    }
    case Status::failed: {
        symbolLine("exclamationmark.circle", tr("Translation failed"), orangeColor);
        QLabel* message = add(captionLabel(text.value_or(QString()), 0.75, translationContent_));
        // At most two lines of the message.
        message->setMaximumHeight(QFontMetrics(message->font()).lineSpacing() * 2);
        buttonTitle = tr("Retry");
        break;
    }
    }
    translationArea_->addWidget(translationContent_);
    areaTexts_.clear();
    for (QLabel* label : translationContent_->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            areaTexts_.append(label->text());
        }
    }
    statusButton_->setText(buttonTitle);
    statusButton_->setVisible(!buttonTitle.isEmpty());
}

QString OCRTranslatedResultRow::translationAreaText() const {
    return areaTexts_.join(QLatin1Char('\n'));
}

QPushButton* OCRTranslatedResultRow::statusButton() const {
    return statusButton_->isHidden() ? nullptr : statusButton_;
}

void OCRTranslatedResultRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && actions_.onSelect) {
        actions_.onSelect();
    }
    QWidget::mousePressEvent(event);
}

bool OCRTranslatedResultRow::eventFilter(QObject* watched, QEvent* event) {
    // The selectable original text takes its own presses: a click on it selects the row too.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && actions_.onSelect) {
        actions_.onSelect();
    }
    return QWidget::eventFilter(watched, event);
}

void OCRTranslatedResultRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Button);
    fill.setAlphaF(0.65f);
    // The border is always drawn, clear when not selected, so selection never changes the size.
    const QColor border = isSelected_ ? palette().color(QPalette::Highlight) : Qt::transparent;
    painter.setPen(QPen(border, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
}

} // namespace lumadex

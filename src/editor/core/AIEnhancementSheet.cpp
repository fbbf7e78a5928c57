#include "editor/core/AIEnhancementSheet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadex {

namespace {

// The slider is integer-valued; this many steps make it continuous for any practical purpose.
constexpr int kSliderSteps = 1000;
constexpr int kSheetWidth = 390;

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

AIEnhancementSheet::AIEnhancementSheet(AIEnhancementHost* host, Completion onCompletion,
                                       QWidget* parent)
    : QDialog(parent), host_(host), onCompletion_(std::move(onCompletion)) {
    setObjectName(QStringLiteral("editor.aiEnhancement"));
    setWindowTitle(tr("AI Enhance"));
    setWindowModality(Qt::WindowModal);
    buildLayout();
    connect(host_, &AIEnhancementHost::isEnhancingImageChanged, this, &AIEnhancementSheet::refresh);
    connect(host_, &AIEnhancementHost::screenshotChanged, this, &AIEnhancementSheet::refresh);
    refresh();
}

void AIEnhancementSheet::buildLayout() {
    auto* root = new QVBoxLayout(this);
    root->setSpacing(18);
    root->setContentsMargins(22, 22, 22, 22);
    setFixedWidth(kSheetWidth);

    auto* title = plainLabel(tr("AI Enhance"), this);
    title->setObjectName(QStringLiteral("editor.aiEnhancement.title"));
    title->setAccessibleName(tr("AI Enhance"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setBold(true);
    title->setFont(titleFont);
    root->addWidget(title);

    auto* modeRow = new QHBoxLayout();
    auto* modeTitle = plainLabel(tr("Mode"), this);
    modePicker_ = new QComboBox(this);
    modePicker_->setObjectName(QStringLiteral("editor.aiEnhancement.mode"));
    modePicker_->setAccessibleName(tr("Mode"));
    for (AIEnhancementMode mode : offeredModes) {
        modePicker_->addItem(QIcon::fromTheme(iconName(mode)), displayName(mode),
                             static_cast<int>(mode));
    }
    modeTitle->setBuddy(modePicker_);
    modeRow->addWidget(modeTitle);
    modeRow->addWidget(modePicker_, 1);
    root->addLayout(modeRow);
    connect(modePicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            mode_ = static_cast<AIEnhancementMode>(modePicker_->itemData(index).toInt());
        }
    });

    auto* intensityGroup = new QVBoxLayout();
    intensityGroup->setSpacing(6);
    auto* intensityRow = new QHBoxLayout();
    auto* intensityLabel = plainLabel(tr("Intensity"), this);
    intensityLabel->setObjectName(QStringLiteral("editor.aiEnhancement.intensityLabel"));
    intensityLabel->setAccessibleName(tr("Intensity"));
    intensityValue_ = plainLabel(QString(), this);
    intensityValue_->setObjectName(QStringLiteral("intensityValue"));
    intensityValue_->setForegroundRole(QPalette::PlaceholderText);
    intensityRow->addWidget(intensityLabel);
    intensityRow->addStretch(1);
    intensityRow->addWidget(intensityValue_);
    intensityGroup->addLayout(intensityRow);
    intensitySlider_ = new QSlider(Qt::Horizontal, this);
    intensitySlider_->setObjectName(QStringLiteral("intensitySlider"));
    intensitySlider_->setRange(0, kSliderSteps);
    intensitySlider_->setValue(static_cast<int>(intensity_ * kSliderSteps));
    intensityGroup->addWidget(intensitySlider_);
    root->addLayout(intensityGroup);
    connect(intensitySlider_, &QSlider::valueChanged, this, [this](int value) {
        intensity_ = static_cast<double>(value) / kSliderSteps;
        refresh();
    });

    errorLine_ = new QWidget(this);
    errorLine_->setObjectName(QStringLiteral("errorLine"));
    auto* errorRow = new QHBoxLayout(errorLine_);
    errorRow->setContentsMargins(0, 0, 0, 0);
    QFont callout = font();
    callout.setPointSizeF(callout.pointSizeF() * 0.92);
    QPalette red = errorLine_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    auto* errorIcon = new QLabel(errorLine_);
    const QIcon warning = QIcon::fromTheme(QStringLiteral("exclamationmark.triangle.fill"),
                                           style()->standardIcon(QStyle::SP_MessageBoxWarning));
    const int iconSize = QFontMetrics(callout).height();
    errorIcon->setPixmap(warning.pixmap(iconSize, iconSize));
    errorText_ = plainLabel(QString(), errorLine_);
    errorText_->setWordWrap(true);
    errorText_->setFont(callout);
    errorText_->setPalette(red);
    errorRow->addWidget(errorIcon, 0, Qt::AlignTop);
    errorRow->addWidget(errorText_, 1);
    root->addWidget(errorLine_);

    auto* buttons = new QHBoxLayout();
    restoreButton_ = new QPushButton(tr("Restore Original"), this);
    restoreButton_->setObjectName(QStringLiteral("restoreOriginal"));
    restoreButton_->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("editor.aiEnhancement.cancel"));
    cancel->setAccessibleName(tr("Cancel"));
    // Only Apply answers Return, whichever button has the focus.
    cancel->setAutoDefault(false);
    applyButton_ = new QPushButton(tr("Apply"), this);
    applyButton_->setObjectName(QStringLiteral("editor.aiEnhancement.apply"));
    applyButton_->setAccessibleName(tr("Apply"));
    applyButton_->setDefault(true);
    applyButton_->setMinimumWidth(applyButton_->sizeHint().width());
    auto* applyFace = new QHBoxLayout(applyButton_);
    applyFace->setContentsMargins(8, 0, 8, 0);
    applyProgress_ = new QProgressBar(applyButton_);
    applyProgress_->setRange(0, 0); // indeterminate
    applyProgress_->setTextVisible(false);
    applyProgress_->setMaximumHeight(6);
    applyFace->addWidget(applyProgress_);
    buttons->addWidget(restoreButton_);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(applyButton_);
    root->addLayout(buttons);

    connect(restoreButton_, &QPushButton::clicked, this, &AIEnhancementSheet::restoreOriginal);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(applyButton_, &QPushButton::clicked, this, &AIEnhancementSheet::apply);
}

void AIEnhancementSheet::setMode(AIEnhancementMode mode) {
    const int index = modePicker_->findData(static_cast<int>(mode));
    if (index < 0) {
        return; // not offered here
    }
    modePicker_->setCurrentIndex(index);
    mode_ = mode;
}

void AIEnhancementSheet::setIntensity(double intensity) {
    intensity_ = std::clamp(intensity, 0.0, 1.0);
    {
        const QSignalBlocker blocker(intensitySlider_);
        intensitySlider_->setValue(static_cast<int>(std::lround(intensity_ * kSliderSteps)));
    }
    refresh();
}

bool AIEnhancementSheet::isBusy() const {
    return applying_ || host_->isEnhancingImage();
}

QString AIEnhancementSheet::intensityText(double intensity) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(intensity * 100.0));
    return QString::fromLatin1(text) + QLatin1Char('%');
}

void AIEnhancementSheet::refresh() {
    intensityValue_->setText(intensityText(intensity_));

    const bool hadError = !errorLine_->isHidden();
    errorText_->setText(errorMessage_.value_or(QString()));
    errorLine_->setHidden(!errorMessage_.has_value());
    const bool hadRestore = !restoreButton_->isHidden();
    restoreButton_->setHidden(!host_->screenshotBeforeEnhancement().has_value());

    const bool busy = isBusy();
    applyButton_->setEnabled(!busy);
    applyButton_->setText(busy ? QString() : tr("Apply"));
    applyProgress_->setVisible(busy);

    if (hadError != !errorLine_->isHidden() || hadRestore != !restoreButton_->isHidden()) {
        adjustSize(); // the width stays fixed; the height follows the content
    }
}

void AIEnhancementSheet::apply() {
    if (isBusy()) {
        return; // refused: the sheet already shows that it is busy
    }
    errorMessage_.reset();
    applying_ = true;
    refresh();
    startApply(mode_, intensity_);
}

void AIEnhancementSheet::startApply(AIEnhancementMode pressedMode, double pressedIntensity) {
    // The apply runs after the current event, on the GUI thread. It belongs to the editor rather
    // than to the sheet: closing the sheet does not stop it, and its result still reaches the
    // completion callback.
    QPointer<AIEnhancementSheet> self(this);
    AIEnhancementHost* host = host_;
    Completion completion = onCompletion_;
    QMetaObject::invokeMethod(
        host,
        [self, host, completion, pressedMode, pressedIntensity] {
            // Mode and intensity as they stand now; the press values if the sheet is gone.
            const AIEnhancementMode mode = self ? self->mode_ : pressedMode;
            const double intensity = self ? self->intensity_ : pressedIntensity;
            host->enhanceImage(mode, intensity)
                .then(host, [self, completion](const EnhanceImageResult& result) {
                    if (self) {
                        self->finishApply(result);
                    } else if (completion) {
                        const bool refused =
                            !result &&
                            result.error() == EnhanceImageError(EditorEnhanceError::alreadyRunning);
                        if (!refused) {
                            completion(result);
                        }
                    }
                });
        },
        Qt::QueuedConnection);
}

void AIEnhancementSheet::finishApply(const EnhanceImageResult& result) {
    applying_ = false;
    if (!result && result.error() == EnhanceImageError(EditorEnhanceError::alreadyRunning)) {
        // Another enhancement was running: nothing was applied, so nothing is reported. The
        // sheet stays busy for as long as the editor is.
        std::fprintf(stderr, "[AIEnhancementSheet] Apply refused: an enhancement is running\n");
        refresh();
        return;
    }
    if (result) {
        refresh();
        if (onCompletion_) {
            onCompletion_(result);
        }
        if (isVisible()) { // a sheet cancelled meanwhile is already closed
            accept();
        }
        return;
    }
    errorMessage_ = message(result.error());
    refresh();
    if (onCompletion_) {
        onCompletion_(result);
    }
}

void AIEnhancementSheet::restoreOriginal() {
    if (std::optional<Picture> original = host_->screenshotBeforeEnhancement()) {
        host_->setScreenshot(std::move(original));
        host_->clearScreenshotBeforeEnhancement();
    }
    reject();
}

} // namespace lumadex

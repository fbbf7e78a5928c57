#include "settings/ScreenshotSettingsView.h"

#include "platform/SymbolIcon.h"

#include "settings/SettingsViewModel.h"

#include <QButtonGroup>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>
#include <limits>

namespace lumadex {

namespace {

// The slider works in twentieths: 2 (0.1) to 20 (1.0), a step of 0.05.
constexpr int qualityMinStep = 2;
constexpr int qualityMaxStep = 20;

constexpr std::array<ExportFormat, 3> shownFormats{ExportFormat::webp, ExportFormat::png,
                                                   ExportFormat::jpeg};

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Checkable buttons side by side, one of which is on: a segmented picker.
QHBoxLayout* segments(QButtonGroup* group, const QStringList& titles, const QString& name,
                      QWidget* parent) {
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new QPushButton(titles[i], parent);
        button->setCheckable(true);
        button->setObjectName(name + u'.' + QString::number(i));
        group->addButton(button, i);
        row->addWidget(button);
    }
    group->setExclusive(true);
    return row;
}

QHBoxLayout* pickerRow(const QString& label, QLayout* picker, QWidget* parent) {
    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    row->setContentsMargins(0, 6, 0, 6);
    row->addWidget(plainLabel(label, parent));
    row->addStretch(1);
    row->addLayout(picker);
    return row;
}

} // namespace

long long qualityPercent(double quality) {
    const double hundredfold = std::trunc(quality * 100.0);
    if (!std::isfinite(hundredfold)) {
        return std::isnan(hundredfold) ? 0
               : hundredfold > 0       ? std::numeric_limits<long long>::max()
                                       : std::numeric_limits<long long>::min();
    }
    if (hundredfold >= 9.2e18 || hundredfold <= -9.2e18) {
        return hundredfold > 0 ? std::numeric_limits<long long>::max()
                               : std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(hundredfold);
}

ScreenshotSettingsView::ScreenshotSettingsView(SettingsViewModel& viewModel, Clock now,
                                               QWidget* parent)
    : SettingsPage(18, QMargins(24, 20, 24, 20), parent), viewModel_(viewModel),
      now_(now ? std::move(now) : Clock(&QDateTime::currentDateTime)) {
    setObjectName(QStringLiteral("settings.screenshots"));
    stack()->addWidget(captureSection());
    stack()->addWidget(exportSection());
    stack()->addWidget(namingSection());
    stack()->addWidget(themeSection());
    stack()->addStretch(1);
    connect(&viewModel_, &SettingsViewModel::settingsChanged, this,
            &ScreenshotSettingsView::showSettings);
    connect(&viewModel_, &SettingsViewModel::cachedThemesChanged, this,
            &ScreenshotSettingsView::showThemes);
    showSettings();
    showThemes();
}

QWidget* ScreenshotSettingsView::captureSection() {
    auto* section = new SettingsSection(tr("Capture Experience"), this);
    const struct {
        const char* name;
        QString label;
        QString description;
        bool AppSettings::*field;
    } rows[] = {
        {"confirmBeforeEditing", tr("Confirm before editing"),
         tr("After releasing a region selection, show an adjustable selection with a toolbar "
            "(annotate, copy, save, pin, OCR) instead of opening the editor immediately."),
         &AppSettings::confirmBeforeEditing},
        {"snapToWindow", tr("Snap to window"),
         tr("Highlight the window under the cursor during region capture; click without "
            "dragging to capture the whole window."),
         &AppSettings::snapToWindowInRegionCapture},
        {"showMagnifier", tr("Show magnifier"),
         tr("Show a live pixel magnifier with color readout while selecting a region."),
         &AppSettings::showMagnifierInRegionCapture},
        {"autoRedact", tr("Auto-blur sensitive info"),
         tr("Automatically detect and blur sensitive information (phone numbers, IDs) right "
            "after capture."),
         &AppSettings::autoRedactOnCapture},
    };
    section->content()->setSpacing(0);
    for (const auto& row : rows) {
        auto* toggle = new SettingsToggleRow(row.label, row.description, section);
        toggle->setObjectName(QStringLiteral("settings.screenshots.") +
                              QString::fromLatin1(row.name));
        section->content()->addWidget(toggle);
        section->content()->addWidget(settingsDivider(section));
        const auto field = row.field;
        connect(toggle, &SettingsToggleRow::toggled, this, [this, field](bool on) {
            viewModel_.editSettings([&](AppSettings& s) { s.*field = on; });
        });
        toggles_.emplace_back(toggle, field);
    }
    scrollingMode_ = new QButtonGroup(this);
    QStringList modes;
    for (const ScrollingCaptureMode mode : allScrollingCaptureModes) {
        modes << displayName(mode);
    }
    QHBoxLayout* row =
        pickerRow(tr("Scrolling capture"),
                  segments(scrollingMode_, modes,
                           QStringLiteral("settings.screenshots.scrollingMode"), section),
                  section);
    row->setContentsMargins(0, 8, 0, 8);
    section->content()->addLayout(row);
    connect(scrollingMode_, &QButtonGroup::idClicked, this, [this](int id) {
        viewModel_.editSettings(
            [id](AppSettings& s) { s.scrollingCaptureMode = allScrollingCaptureModes.at(id); });
    });
    return section;
}

QWidget* ScreenshotSettingsView::exportSection() {
    auto* section = new SettingsSection(tr("Export"), this);
    section->content()->setSpacing(0);
    format_ = new QButtonGroup(this);
    section->content()->addLayout(pickerRow(
        tr("Default Format"),
        segments(format_, {QStringLiteral("WebP"), QStringLiteral("PNG"), QStringLiteral("JPEG")},
                 QStringLiteral("settings.screenshots.format"), section),
        section));
    connect(format_, &QButtonGroup::idClicked, this, [this](int id) {
        viewModel_.editSettings(
            [id](AppSettings& s) { s.defaultExportFormat = shownFormats.at(id); });
    });

    qualityRow_ = new QWidget(section);
    qualityRow_->setObjectName(QStringLiteral("settings.screenshots.qualityRow"));
    auto* rowLayout = new QVBoxLayout(qualityRow_);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(settingsDivider(qualityRow_));
    auto* row = new QHBoxLayout();
    row->setSpacing(12);
    row->setContentsMargins(0, 6, 0, 6);
    row->addWidget(plainLabel(tr("JPEG Quality"), qualityRow_));
    row->addStretch(1);
    quality_ = new QSlider(Qt::Horizontal, qualityRow_);
    quality_->setObjectName(QStringLiteral("settings.screenshots.quality"));
    quality_->setRange(qualityMinStep, qualityMaxStep);
    quality_->setFixedWidth(170);
    row->addWidget(quality_);
    qualityText_ = plainLabel(QString(), qualityRow_);
    qualityText_->setObjectName(QStringLiteral("settings.screenshots.qualityPercent"));
    qualityText_->setFixedWidth(44);
    qualityText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    qualityText_->setFont(QFont(QStringLiteral("monospace")));
    row->addWidget(qualityText_);
    rowLayout->addLayout(row);
    section->content()->addWidget(qualityRow_);
    connect(quality_, &QSlider::valueChanged, this, [this](int step) {
        viewModel_.editSettings([step](AppSettings& s) { s.defaultExportQuality = step / 20.0; });
    });
    return section;
}

QWidget* ScreenshotSettingsView::namingSection() {
    auto* section = new SettingsSection(tr("File Naming"), this);
    section->content()->setSpacing(12);
    section->content()->addWidget(SettingsPage::caption(tr("Naming Template"), section));
    pattern_ = new QLineEdit(section);
    pattern_->setObjectName(QStringLiteral("settings.screenshots.namingTemplate"));
    pattern_->setPlaceholderText(tr("Naming Template"));
    section->content()->addWidget(pattern_);
    connect(pattern_, &QLineEdit::textEdited, this, [this](const QString& text) {
        viewModel_.editSettings([&](AppSettings& s) { s.fileNamingPattern = text; });
    });

    section->content()->addWidget(SettingsPage::caption(tr("Available Variables"), section));
    auto* chips = new QGridLayout();
    chips->setHorizontalSpacing(10);
    chips->setVerticalSpacing(8);
    const auto& placeholders = AppSettings::fileNamingPlaceholders();
    for (std::size_t i = 0; i < placeholders.size(); ++i) {
        auto* chip = new QLabel(section);
        chip->setTextFormat(Qt::PlainText);
        chip->setText(placeholders[i].placeholder + QStringLiteral("  ") +
                      placeholders[i].description);
        chip->setStyleSheet(QStringLiteral(
            "padding: 6px 8px; border-radius: 6px; background: palette(alternate-base);"));
        chips->addWidget(chip, int(i / 2), int(i % 2));
    }
    section->content()->addLayout(chips);

    auto* previewBox = new QHBoxLayout();
    previewBox->setSpacing(12);
    previewBox->addWidget(SettingsPage::caption(tr("Preview"), section));
    previewBox->addStretch(1);
    preview_ = plainLabel(QString(), section);
    preview_->setObjectName(QStringLiteral("settings.screenshots.namingPreview"));
    preview_->setFont(QFont(QStringLiteral("monospace")));
    previewBox->addWidget(preview_);
    section->content()->addLayout(previewBox);
    return section;
}

QWidget* ScreenshotSettingsView::themeSection() {
    themes_ = new SettingsSection(tr("Editor Presets"), this);
    themes_->setObjectName(QStringLiteral("settings.screenshots.presets"));
    return themes_;
}

void ScreenshotSettingsView::showSettings() {
    const AppSettings& s = viewModel_.settings();
    for (const auto& [toggle, field] : toggles_) {
        toggle->setOn(s.*field);
    }
    scrollingMode_
        ->button(int(std::ranges::find(allScrollingCaptureModes, s.scrollingCaptureMode) -
                     allScrollingCaptureModes.begin()))
        ->setChecked(true);
    if (QAbstractButton* format = format_->button(
            int(std::ranges::find(shownFormats, s.defaultExportFormat) - shownFormats.begin()))) {
        format->setChecked(true);
    }
    qualityRow_->setVisible(s.defaultExportFormat == ExportFormat::jpeg);
    {
        const QSignalBlocker quiet(quality_);
        quality_->setValue(int(std::lround(s.defaultExportQuality * 20.0)));
    }
    qualityText_->setText(tr("%1%").arg(qualityPercent(s.defaultExportQuality)));
    if (pattern_->text() != s.fileNamingPattern) {
        pattern_->setText(s.fileNamingPattern);
    }
    preview_->setText(s.expandFileNamingPattern(1, now_()));
}

void ScreenshotSettingsView::showThemes() {
    QVBoxLayout* content = themes_->content();
    while (QLayoutItem* item = content->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<Theme>& themes = viewModel_.cachedThemes();
    const QString hint = tr("Saved themes from the editor can be managed here");
    if (themes.empty()) {
        auto* empty = new QWidget(themes_);
        empty->setObjectName(QStringLiteral("settings.screenshots.presets.empty"));
        auto* row = new QHBoxLayout(empty);
        row->setContentsMargins(0, 4, 0, 4);
        row->setSpacing(10);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(3);
        texts->addWidget(plainLabel(tr("No saved preset themes"), empty));
        texts->addWidget(SettingsPage::caption(hint, empty));
        row->addLayout(texts, 1);
        content->addWidget(empty);
        return;
    }
    for (const Theme& theme : themes) {
        auto* row = new QWidget(themes_);
        row->setObjectName(QStringLiteral("settings.screenshots.preset"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(2);
        texts->addWidget(plainLabel(theme.name, row));
        const QString date =
            QLocale().toString(theme.createdAt.toDateTime().date(), QLocale::ShortFormat);
        texts->addWidget(SettingsPage::caption(tr("Created on %1").arg(date), row));
        line->addLayout(texts, 1);
        // The destructive action in the system red.
        auto* remove = new QPushButton(
            symbolIcon(QStringLiteral("trash"), {QColor(0xFF, 0x3B, 0x30)}), QString(), row);
        remove->setObjectName(QStringLiteral("settings.screenshots.preset.delete"));
        remove->setToolTip(tr("Delete"));
        remove->setFlat(true);
        line->addWidget(remove);
        const Theme copy = theme;
        connect(
            remove, &QPushButton::clicked, this, [this, copy] { viewModel_.deleteTheme(copy); },
            Qt::QueuedConnection);
        content->addWidget(row);
        if (theme.id != themes.back().id) {
            content->addWidget(settingsDivider(themes_));
        }
    }
    content->addWidget(SettingsPage::caption(hint, themes_));
}

} // namespace lumadex

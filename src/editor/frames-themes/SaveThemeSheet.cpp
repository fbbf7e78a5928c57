#include "editor/frames-themes/SaveThemeSheet.h"

#include "editor/frames-themes/FrameChrome.h"
#include "editor/frames-themes/PanelControls.h"
#include "editor/frames-themes/ThemeNames.h"
#include "editor/frames-themes/ThemeViewModel.h"
#include "platform/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

// One 40 × 40 preview of the current-settings box, painted by `paint`.
class SettingPreview : public QWidget {
public:
    SettingPreview(std::function<void(QPainter&, const QRectF&)> paint, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)) {
        setFixedSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paint_(painter, QRectF(rect()));
    }

private:
    std::function<void(QPainter&, const QRectF&)> paint_;
};

QWidget* previewColumn(SettingPreview* preview, const QString& label, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    preview->setParent(column);
    layout->addWidget(preview, 0, Qt::AlignHCenter);
    QLabel* caption = makeCaption(label, column);
    QFont font = caption->font();
    font.setPointSizeF(8);
    caption->setFont(font);
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    return column;
}

} // namespace

QString SaveThemeSheet::frameSymbolName(FrameStyle style) {
    switch (style) {
    case FrameStyle::none:
        return QStringLiteral("rectangle");
    case FrameStyle::macOS:
        return QStringLiteral("macwindow");
    case FrameStyle::safari:
        return QStringLiteral("safari");
    case FrameStyle::arc:
        return QStringLiteral("globe");
    case FrameStyle::windows:
        return QStringLiteral("window.casement");
    case FrameStyle::stack:
        return QStringLiteral("square.stack");
    case FrameStyle::stack2:
        return QStringLiteral("square.stack.3d.up");
    }
    return QStringLiteral("rectangle");
}

QColor SaveThemeSheet::backdropSwatchColor(const BackdropSettings& backdrop) {
    switch (backdrop.type) {
    case BackdropType::none:
        return Qt::transparent;
    case BackdropType::solid:
        if (const auto& c = backdrop.solidColor) {
            return QColor::fromRgbF(static_cast<float>(c->red), static_cast<float>(c->green),
                                    static_cast<float>(c->blue), static_cast<float>(c->alpha));
        }
        return Qt::gray;
    case BackdropType::gradient:
        return QColor::fromRgbF(0, 0, 1, 0.5F);
    case BackdropType::image:
        return QColor::fromRgbF(0.5F, 0, 0.5F, 0.5F);
    }
    return Qt::transparent;
}

SaveThemeSheet::SaveThemeSheet(ThemeViewModel& themes, SaveThemeBindings bindings, QWidget* parent)
    : QDialog(parent), themes_(themes), bindings_(std::move(bindings)), name_(new QLineEdit(this)),
      taken_(makeCaption(tr("A theme with this name already exists"), this)),
      error_(makeCaption(QString(), this)), save_(new QPushButton(tr("Save Theme"), this)) {
    setObjectName(QStringLiteral("frames.saveThemeSheet"));
    setWindowTitle(tr("Save Theme"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(320);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);

    auto* header = new QVBoxLayout;
    header->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(symbolPixmap(QStringLiteral("paintbrush.pointed"), 32, panelColors().accent,
                                 devicePixelRatioF()));
    header->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(tr("Save Theme"), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    header->addWidget(title, 0, Qt::AlignHCenter);
    QLabel* explanation = makeCaption(
        tr("Save your current backdrop, frame, and mockup settings as a reusable theme."), this);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignHCenter);
    header->addWidget(explanation);
    column->addLayout(header);

    auto* nameSection = new QVBoxLayout;
    nameSection->setSpacing(6);
    nameSection->addWidget(makeCaption(tr("Theme Name"), this));
    name_->setObjectName(QStringLiteral("frames.saveThemeSheet.name"));
    name_->setPlaceholderText(tr("Enter theme name"));
    nameSection->addWidget(name_);
    for (QLabel* message : {taken_, error_}) {
        QPalette palette = message->palette();
        palette.setColor(QPalette::WindowText, panelColors().red);
        message->setPalette(palette);
        message->setWordWrap(true);
        message->hide();
        nameSection->addWidget(message);
    }
    column->addLayout(nameSection);
    column->addWidget(makeCurrentSettings());

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    save_->setDefault(true);
    connect(save_, &QPushButton::clicked, this, &SaveThemeSheet::save);
    buttons->addWidget(save_);
    buttons->addStretch();
    column->addLayout(buttons);

    connect(name_, &QLineEdit::textChanged, this, &SaveThemeSheet::updateState);
    name_->setFocus();
    updateState();
}

QWidget* SaveThemeSheet::makeCurrentSettings() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("frames.saveThemeSheet.current"));
    box->setStyleSheet(QStringLiteral("#frames\\.saveThemeSheet\\.current { background: %1; "
                                      "border-radius: 8px; }")
                           .arg(panelColors().controlBackground.name(QColor::HexArgb)));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(makeCaption(tr("Current Settings"), box));
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addStretch();
    // Each preview reads the editor's values when it is painted, so it follows changes.
    row->addWidget(previewColumn(
        new SettingPreview(
            [this](QPainter& p, const QRectF& r) {
                const QRectF swatch = r.adjusted(0.5, 0.5, -0.5, -0.5);
                p.setPen(QPen(frames::withOpacity(panelColors().primaryLabel, 0.1), 1));
                p.setBrush(backdropSwatchColor(bindings_.backdrop()));
                p.drawRoundedRect(swatch, 4, 4);
            },
            box),
        tr("Backdrop"), box));
    row->addWidget(previewColumn(new SettingPreview(
                                     [this](QPainter& p, const QRectF& r) {
                                         frames::paintSymbol(
                                             p, frameSymbolName(bindings_.frameStyle()), r.center(),
                                             20, panelColors().secondaryLabel);
                                     },
                                     box),
                                 tr("Frame"), box));
    row->addWidget(previewColumn(new SettingPreview(
                                     [this](QPainter& p, const QRectF& r) {
                                         const MockupSettings mockup = bindings_.mockup();
                                         const QRectF card = r.adjusted(3, 3, -3, -3);
                                         const double radius =
                                             chrome::fittedRadius(mockup.cornerRadius * 0.25, card);
                                         p.setPen(Qt::NoPen);
                                         if (mockup.shadowEnabled) {
                                             p.setBrush(frames::blackAt(0.15));
                                             p.drawRoundedRect(card.adjusted(-1.5, -1.5, 1.5, 1.5),
                                                               radius + 1.5, radius + 1.5);
                                         }
                                         p.setBrush(QColor::fromRgbF(0.5F, 0.5F, 0.5F, 0.3F));
                                         p.drawRoundedRect(card, radius, radius);
                                     },
                                     box),
                                 tr("Mockup"), box));
    row->addStretch();
    layout->addLayout(row);
    return box;
}

void SaveThemeSheet::updateState() {
    const QString trimmed = themes::trimmedName(name_->text());
    const bool available = themes_.isNameAvailable(trimmed);
    taken_->setVisible(!trimmed.isEmpty() && !available);
    save_->setEnabled(!trimmed.isEmpty() && available);
}

void SaveThemeSheet::save() {
    const QString trimmed = themes::trimmedName(name_->text());
    if (trimmed.isEmpty() || !save_->isEnabled()) {
        return;
    }
    Theme theme;
    theme.id = QUuid::createUuid();
    theme.name = trimmed;
    theme.backdrop = bindings_.backdrop();
    theme.mockup = bindings_.mockup();
    theme.frameStyle = bindings_.frameStyle();
    theme.createdAt = Date::now();
    theme.updatedAt = Date::now();
    if (!themes_.saveTheme(theme)) {
        // Stays open with the typed name, so the user can change it and try again.
        error_->setText(themes_.errorMessage().value_or(QString()));
        error_->show();
        return;
    }
    bindings_.applyTheme(theme);
    accept();
}

} // namespace lumadex

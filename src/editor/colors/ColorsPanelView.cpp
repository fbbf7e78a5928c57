#include "editor/colors/ColorsPanelView.h"

#include "editor/colors/ColorHistoryService.h"
#include "editor/colors/ColorHistoryView.h"
#include "editor/colors/ColorInputs.h"
#include "editor/colors/ColorsPanelEditor.h"
#include "editor/colors/EnhancedPresetColorsGrid.h"
#include "editor/colors/SecondaryCaption.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <vector>

namespace lumadex {

namespace {

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

const char* targetKey(ColorsPanelController::PickerTarget target) {
    return target == ColorsPanelController::PickerTarget::foreground ? "foreground" : "background";
}

// The custom-picker button's label: the section colour (28 × 28, radius 6), ringed in the
// accent colour while the card edits this section.
class PickerSwatchButton : public QAbstractButton {
public:
    PickerSwatchButton(const ColorsPanelController& controller,
                       ColorsPanelController::PickerTarget target, QWidget* parent)
        : QAbstractButton(parent), controller_(controller), target_(target) {
        setFixedSize(28, 28);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        const ColorScheme scheme = controller_.scheme();
        painter.fillPath(shape, controller_.color(target_).drawn(1, scheme));
        const bool active = controller_.activePickerTarget() == target_;
        painter.strokePath(
            shape, active ? QPen(UIColor::named(UIColor::Name::accent).drawn(1, scheme), 2)
                          : QPen(UIColor::named(UIColor::Name::primary).drawn(0.2, scheme), 1));
    }

private:
    const ColorsPanelController& controller_;
    ColorsPanelController::PickerTarget target_;
};

// The card's close button: a filled circle with a cross, in the secondary colour.
class CloseCardButton : public QAbstractButton {
public:
    explicit CloseCardButton(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(16, 16);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(UIColor::named(UIColor::Name::secondary).drawn());
        painter.drawEllipse(disc);
        painter.setPen(QPen(palette().color(QPalette::Window), 1.5, Qt::SolidLine, Qt::RoundCap));
        const QRectF cross = disc.adjusted(4.5, 4.5, -4.5, -4.5);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
};

// The card: rounded, on the control background, with a soft shadow.
class CardFrame : public QFrame {
public:
    explicit CardFrame(QWidget* parent) : QFrame(parent) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(QColor(0, 0, 0, 26));
        shadow->setBlurRadius(8);
        shadow->setOffset(0, 2);
        setGraphicsEffect(shadow);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, palette().color(QPalette::Base));
    }
};

} // namespace

struct ColorsPanelView::Section {
    ColorPreviewSwatch* preview = nullptr;
    CombinedColorInput* input = nullptr;
    QAbstractButton* pickerButton = nullptr;
    EnhancedPresetColorsGrid* grid = nullptr;
};

ColorPreviewSwatch::ColorPreviewSwatch(const UIColor& color, ColorScheme scheme, QWidget* parent)
    : QWidget(parent), color_(color), scheme_(scheme) {
    setFixedSize(40, 28);
}

void ColorPreviewSwatch::setColor(const UIColor& color) {
    color_ = color;
    update();
}

void ColorPreviewSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(shape, color_.drawn(1, scheme_));
    painter.strokePath(shape, QPen(UIColor::named(UIColor::Name::primary).drawn(0.2, scheme_), 1));
}

ColorsPanelView::ColorsPanelView(std::unique_ptr<ColorsPanelEditor> editor,
                                 UserDefaults& userDefaults, CustomColorEditorFactory customEditor,
                                 ColorScheme scheme, QWidget* parent)
    : QWidget(parent), editor_(std::move(editor)),
      history_(std::make_unique<ColorHistoryService>(userDefaults)),
      controller_(std::make_unique<ColorsPanelController>(*editor_, *history_, scheme)),
      customEditor_(std::move(customEditor)) {
    setObjectName(QStringLiteral("colors.panel"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    historyView_ = new ColorHistoryView(
        *history_, [this](const UIColor& color) { controller_->chooseRecentColor(color); }, 4,
        this);
    stack->addWidget(historyView_);
    stack->addWidget(divider(this));
    stack->addWidget(makeSection(PickerTarget::foreground));
    stack->addWidget(divider(this));
    stack->addWidget(makeSection(PickerTarget::background));

    connect(controller_.get(), &ColorsPanelController::foregroundColorChanged, this,
            [this] { showColor(PickerTarget::foreground); });
    connect(controller_.get(), &ColorsPanelController::backgroundColorChanged, this,
            [this] { showColor(PickerTarget::background); });
    connect(controller_.get(), &ColorsPanelController::activePickerTargetChanged, this,
            &ColorsPanelView::showCard);
}

ColorsPanelView::~ColorsPanelView() {
    // The card's editor reports into the controller; it goes first.
    delete card_;
}

QWidget* ColorsPanelView::makeSection(PickerTarget target) {
    const QString key = QString::fromLatin1(targetKey(target));
    auto section = std::make_unique<Section>();
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("colors.%1").arg(key));
    auto* stack = new QVBoxLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    const bool isForeground = target == PickerTarget::foreground;
    QLabel* title =
        secondaryCaption(isForeground ? tr("Foreground") : tr("Background"), 12, 1, body);
    QFont medium = title->font();
    medium.setWeight(QFont::Medium);
    title->setFont(medium);
    stack->addWidget(title);

    const UIColor& color = controller_->color(target);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    section->preview = new ColorPreviewSwatch(color, controller_->scheme(), body);
    row->addWidget(section->preview);
    section->input = new CombinedColorInput(color.codable(controller_->scheme()), body);
    section->input->setObjectName(QStringLiteral("colors.%1.input").arg(key));
    connect(section->input, &CombinedColorInput::colorEdited, this,
            [this, target](const CodableColor& edited) {
                controller_->commitFieldColor(target, UIColor::srgb(edited));
            });
    row->addWidget(section->input);
    section->pickerButton = new PickerSwatchButton(*controller_, target, body);
    section->pickerButton->setObjectName(QStringLiteral("colors.%1.customPicker").arg(key));
    section->pickerButton->setToolTip(tr("Open custom color picker"));
    connect(section->pickerButton, &QAbstractButton::clicked, this,
            [this, target] { controller_->openPicker(target); });
    row->addWidget(section->pickerButton);
    row->addStretch();
    stack->addLayout(row);

    auto* presets = new QVBoxLayout;
    presets->setSpacing(4);
    presets->addWidget(secondaryCaption(tr("Presets"), 11, 0.7, body));
    const auto& presetColors = ColorsPanelController::presetColors();
    section->grid = new EnhancedPresetColorsGrid(
        {presetColors.begin(), presetColors.end()}, color,
        [this, target](const UIColor& chosen) { controller_->choosePreset(target, chosen); }, 6,
        controller_->scheme(), body);
    section->grid->setObjectName(QStringLiteral("colors.%1.presets").arg(key));
    for (std::size_t i = 0; i < section->grid->buttons().size(); ++i) {
        section->grid->buttons()[i]->setObjectName(
            QStringLiteral("colors.%1.preset.%2").arg(key).arg(i));
    }
    presets->addWidget(section->grid, 0, Qt::AlignLeft);
    stack->addLayout(presets);
    sections_[static_cast<int>(target)] = std::move(section);
    return body;
}

EnhancedPresetColorsGrid* ColorsPanelView::presetGrid(PickerTarget target) const {
    return sections_[static_cast<int>(target)]->grid;
}

CombinedColorInput* ColorsPanelView::input(PickerTarget target) const {
    return sections_[static_cast<int>(target)]->input;
}

QAbstractButton* ColorsPanelView::pickerButton(PickerTarget target) const {
    return sections_[static_cast<int>(target)]->pickerButton;
}

void ColorsPanelView::editorToolColorChanged() {
    controller_->editorToolColorChanged();
}

void ColorsPanelView::editorBackdropChanged() {
    controller_->editorBackdropChanged();
}

void ColorsPanelView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    controller_->show();
}

void ColorsPanelView::showColor(PickerTarget target) {
    const Section& section = *sections_[static_cast<int>(target)];
    const UIColor& color = controller_->color(target);
    section.preview->setColor(color);
    section.input->setColor(color.codable(controller_->scheme()));
    section.grid->setSelectedColor(color);
    section.pickerButton->update();
}

void ColorsPanelView::showCard() {
    for (const auto& section : sections_) {
        section->pickerButton->update();
    }
    if (card_) {
        // Deleted later: Apply and the close button run inside the card.
        card_->hide();
        card_->deleteLater();
        card_ = nullptr;
    }
    const std::optional<PickerTarget> target = controller_->activePickerTarget();
    if (!target || !customEditor_) {
        return;
    }
    auto* card = new CardFrame(this);
    card->setObjectName(QStringLiteral("colors.customPickerCard"));
    auto* stack = new QVBoxLayout(card);
    stack->setContentsMargins(8, 8, 8, 8);
    stack->setSpacing(4);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(secondaryCaption(target == PickerTarget::foreground ? tr("Foreground picker")
                                                                          : tr("Background picker"),
                                       11, 1, card));
    header->addStretch();
    auto* close = new CloseCardButton(card);
    close->setObjectName(QStringLiteral("colors.customPickerCard.close"));
    close->setToolTip(tr("Close color picker"));
    connect(close, &QAbstractButton::clicked, this, [this] { controller_->closePicker(); });
    header->addWidget(close);
    stack->addLayout(header);

    ColorsPanelController* controller = controller_.get();
    const CustomColorEditorHooks hooks{
        .color = [controller,
                  t = *target] { return controller->color(t).codable(controller->scheme()); },
        .changed = [controller](
                       const CodableColor& c) { controller->pickerColorChanged(UIColor::srgb(c)); },
        .gestureEnded = [controller] { controller->pickerGestureEnded(); },
        .apply = [controller](const CodableColor& c) { controller->applyPicker(UIColor::srgb(c)); },
        .dismiss = [controller] { controller->closePicker(); },
    };
    stack->addWidget(customEditor_(hooks, card));
    card_ = card;
    placeCard();
    card->show();
    card->raise();
}

void ColorsPanelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCard();
}

void ColorsPanelView::placeCard() {
    if (!card_) {
        return;
    }
    card_->adjustSize();
    card_->move(2, height() - card_->height() - 2);
}

} // namespace lumadex

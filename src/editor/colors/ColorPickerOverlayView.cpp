#include "editor/colors/ColorPickerOverlayView.h"

#include "editor/colors/ColorPickerViewModel.h"
#include "editor/colors/MagnifierView.h"

#include <QPainter>
#include <QPainterPath>

namespace lumadex {

namespace {

// The magnifier's box: the lens with its colour label below.
constexpr QSizeF magnifierFrameSize{eyedropper::magnifierDiameter + 30,
                                    eyedropper::magnifierDiameter + 50};
constexpr double badgeCentreY = 50;

void paintCopiedBadge(QPainter& painter, const QString& text, QPointF centre) {
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    const QSizeF textSize = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    QRectF capsule(QPointF(), textSize + QSizeF(32, 16));
    capsule.moveCenter(centre);
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.fillPath(path, QColor(0, 0, 0, 191));
    painter.setPen(Qt::white);
    painter.drawText(capsule, Qt::AlignCenter, text);
}

} // namespace

ColorPickerOverlayView::ColorPickerOverlayView(ColorPickerViewModel& viewModel, QImage screenshot,
                                               LayoutSource layout, QWidget* parent)
    : MouseTrackingBridge(parent), viewModel_(viewModel), screenshot_(std::move(screenshot)),
      layout_(std::move(layout)) {
    setObjectName(QStringLiteral("editor.colorPicker.overlay"));
    onMouseMoved = [this](QPointF location) {
        mousePosition_ = location;
        updateColor(location);
    };
    onMouseClicked = [this] { click(); };
    onMouseDoubleClicked = [this] { doubleClick(); };
    onOptionKeyChanged = [this](bool down) {
        viewModel_.setMagnificationLevel(down ? optionMagnification
                                              : ColorPickerViewModel::defaultMagnification);
    };
    for (auto changed :
         {&ColorPickerViewModel::currentColorChanged, &ColorPickerViewModel::showMagnifierChanged,
          &ColorPickerViewModel::showCopiedFeedbackChanged,
          &ColorPickerViewModel::currentFormatChanged,
          &ColorPickerViewModel::magnificationLevelChanged}) {
        connect(&viewModel_, changed, this, qOverload<>(&QWidget::update));
    }
}

void ColorPickerOverlayView::clearPointer() {
    viewModel_.setCursorPosition(std::nullopt);
    viewModel_.setCurrentColor(std::nullopt);
    viewModel_.setShowMagnifier(false);
}

void ColorPickerOverlayView::updateColor(QPointF location) {
    const std::optional<QPointF> point = eyedropper::imagePoint(
        location, QSizeF(size()), layout_ ? layout_() : eyedropper::CanvasLayout{},
        screenshot_.deviceIndependentSize());
    if (!point) {
        clearPointer();
        return;
    }
    viewModel_.setCursorPosition(point);
    viewModel_.setShowMagnifier(true);
    viewModel_.setCurrentColor(viewModel_.colorPickerService().pickColor(screenshot_, *point));
}

void ColorPickerOverlayView::click() {
    if (const std::optional<PickedColor> committed = viewModel_.handleClick()) {
        if (onColorPicked) {
            onColorPicked(*committed);
        }
    }
}

void ColorPickerOverlayView::doubleClick() {
    const std::optional<PickedColor> committed = viewModel_.handleClick();
    if (!committed) {
        return;
    }
    if (onApplyToBackdrop) {
        onApplyToBackdrop(*committed);
    }
    if (viewModel_.onApplyToBackdrop) {
        viewModel_.onApplyToBackdrop(*committed);
    }
}

void ColorPickerOverlayView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (viewModel_.showMagnifier() && viewModel_.currentColor()) {
        MagnifierView magnifier;
        if (const auto& cursor = viewModel_.cursorPosition()) {
            if (auto crop = viewModel_.colorPickerService().cropMagnifierImage(
                    screenshot_, *cursor, magnifierCaptureRadius)) {
                magnifier.image = std::move(crop->pixels);
            }
        }
        magnifier.centerColor = viewModel_.currentColor();
        magnifier.magnification = viewModel_.magnificationLevel();
        magnifier.colorFormat = viewModel_.currentFormat();
        magnifier.diameter = eyedropper::magnifierDiameter;
        magnifier.crosshairWidth = 1;
        magnifier.crosshairGap = 4;
        magnifier.borderWidth = 3;
        magnifier.centerPixelSize = 8;
        QRectF frame(QPointF(), magnifierFrameSize);
        frame.moveCenter(eyedropper::magnifierCentre(mousePosition_, QSizeF(size())));
        magnifier.paint(painter, frame);
    }
    if (viewModel_.showCopiedFeedback()) {
        // The model's message is translated already; the fallback is shown as it stands.
        paintCopiedBadge(painter, viewModel_.toastMessage().value_or(QStringLiteral("Copied!")),
                         QPointF(width() * 0.5, badgeCentreY));
    }
}

} // namespace lumadex

#include "editor/window/DeliveryButtons.h"

#include "editor/core/EditorViewModel.h"
#include "editor/window/DelayClock.h"
#include "editor/window/ToastModifier.h"
#include "platform/KeyNames.h"
#include "platform/SymbolIcon.h"

#include <QHideEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace lumadex {

namespace {

const QColor successGreen(52, 199, 89);

} // namespace

DeliveryOperations DeliveryOperations::of(EditorViewModel& viewModel) {
    QPointer<EditorViewModel> model(&viewModel);
    return {
        .copy = [model] { return model->copyToClipboard(); },
        .pin = [model] { return model->pinToDesktop(); },
    };
}

CopyToPNGButton::CopyToPNGButton(EditorViewModel& viewModel, ToastModifier& toast,
                                 DelayClock& clock, std::function<QFuture<ExportResult>()> copy,
                                 QWidget* parent)
    : QPushButton(parent), viewModel_(viewModel), toast_(toast), clock_(clock),
      copy_(std::move(copy)) {
    setObjectName(QStringLiteral("editor.copyPNG"));
    setToolTip(tr("Copy to clipboard (%1)").arg(linuxShortcutText(QStringLiteral("⌘C"))));
    connect(this, &QPushButton::clicked, this, &CopyToPNGButton::performCopy);
    connect(&viewModel_, &EditorViewModel::screenshotChanged, this, &CopyToPNGButton::refresh);
    refresh();
}

CopyToPNGButton::~CopyToPNGButton() = default;

void CopyToPNGButton::performCopy() {
    if (!isActive_) {
        return;
    }
    setCopyState({CopyState::Kind::copying, {}});
    reset_.reset();
    const int task = ++task_;
    copy_().then(this, [this, task](const ExportResult& result) {
        if (task != task_ || !isActive_) {
            return;
        }
        finish(result);
    });
}

void CopyToPNGButton::finish(const ExportResult& result) {
    const bool copied = result.has_value();
    if (copied) {
        setCopyState({CopyState::Kind::success, {}});
        toast_.show(ToastType::success, tr("Copied to clipboard"), 2.0);
    } else {
        setCopyState(CopyState::failure(result.error().message()));
        toast_.show(ToastType::error, tr("Copy failed: %1").arg(result.error().message()), 4.0);
    }
    const CopyState::Kind shown = copyState_.kind;
    reset_ = clock_.after(copied ? successSeconds : failureSeconds, [this, shown] {
        if (copyState_.kind == shown) {
            setCopyState({});
        }
    });
}

void CopyToPNGButton::setCopyState(CopyState state) {
    copyState_ = std::move(state);
    refresh();
    emit copyStateChanged();
}

void CopyToPNGButton::refresh() {
    switch (copyState_.kind) {
    case CopyState::Kind::idle:
        setText(tr("Copy Image"));
        setIcon(symbolIcon(QStringLiteral("doc.on.clipboard"), {palette().color(QPalette::Text)}));
        break;
    case CopyState::Kind::copying:
        setText(tr("Exporting..."));
        setIcon(symbolIcon(QStringLiteral("arrow.clockwise"), {palette().color(QPalette::Text)}));
        break;
    case CopyState::Kind::success:
        setText(tr("Copied!"));
        setIcon(symbolIcon(QStringLiteral("checkmark.circle.fill"), {successGreen}));
        break;
    case CopyState::Kind::failure:
        setText(tr("Failed"));
        setIcon(symbolIcon(QStringLiteral("doc.on.clipboard"), {palette().color(QPalette::Text)}));
        break;
    }
    setEnabled(!viewModel_.screenshot().isNull() && copyState_.kind != CopyState::Kind::copying);
}

void CopyToPNGButton::hideEvent(QHideEvent* event) {
    QPushButton::hideEvent(event);
    if (!event->spontaneous()) {
        isActive_ = false;
        ++task_;
        reset_.reset();
    }
}

void CopyToPNGButton::showEvent(QShowEvent* event) {
    QPushButton::showEvent(event);
    isActive_ = true;
}

PinToDesktopButton::PinToDesktopButton(EditorViewModel& viewModel, ToastModifier& toast,
                                       std::function<QFuture<void>()> pin, QWidget* parent)
    : QPushButton(parent), viewModel_(viewModel), toast_(toast), pin_(std::move(pin)) {
    setObjectName(QStringLiteral("editor.pin"));
    setToolTip(tr("Pin screenshot to desktop as floating window"));
    connect(this, &QPushButton::clicked, this, &PinToDesktopButton::performPin);
    connect(&viewModel_, &EditorViewModel::screenshotChanged, this, &PinToDesktopButton::refresh);
    // The window clears the view model's error right after showing it, possibly before the pin
    // task looks: an error set while pinning counts as well.
    connect(&viewModel_, &EditorViewModel::errorMessageChanged, this, [this] {
        errorSetWhilePinning_ = errorSetWhilePinning_ || viewModel_.errorMessage().has_value();
    });
    refresh();
}

void PinToDesktopButton::performPin() {
    if (!isActive_ || isPinning_) {
        return;
    }
    isPinning_ = true;
    errorSetWhilePinning_ = false;
    refresh();
    const int task = ++task_;
    pin_().then(this, [this, task] {
        if (task != task_ || !isActive_) {
            return;
        }
        isPinning_ = false;
        refresh();
        // A failure speaks through the view model's error message.
        if (!viewModel_.errorMessage() && !errorSetWhilePinning_) {
            toast_.show(ToastType::success, tr("Screenshot pinned to desktop"), 2.0);
        }
    });
}

void PinToDesktopButton::refresh() {
    setText(isPinning_ ? tr("Pinning...") : tr("Pin"));
    setIcon(symbolIcon(isPinning_ ? QStringLiteral("arrow.clockwise") : QStringLiteral("pin.fill"),
                       {palette().color(QPalette::Text)}));
    setEnabled(!viewModel_.screenshot().isNull() && !isPinning_);
}

void PinToDesktopButton::hideEvent(QHideEvent* event) {
    QPushButton::hideEvent(event);
    if (!event->spontaneous()) {
        isActive_ = false;
        ++task_;
    }
}

void PinToDesktopButton::showEvent(QShowEvent* event) {
    QPushButton::showEvent(event);
    isActive_ = true;
}

ExportProgressOverlay::ExportProgressOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("editor.exportProgress"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Exporting image..."));
    const QFontMetrics metrics(font());
    setFixedSize(metrics.horizontalAdvance(tr("Exporting image...")) + 16 + 8 + 24,
                 std::max(16, metrics.height()) + 12);
}

void ExportProgressOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Base);
    fill.setAlphaF(0.95);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
    painter.drawPixmap(QPointF(12, (height() - 16) / 2.0),
                       symbolPixmap(QStringLiteral("arrow.clockwise"), 16,
                                    palette().color(QPalette::PlaceholderText),
                                    devicePixelRatioF()));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(QRectF(rect()).adjusted(12 + 16 + 8, 0, -12, 0),
                     Qt::AlignVCenter | Qt::AlignLeft, tr("Exporting image..."));
}

} // namespace lumadex

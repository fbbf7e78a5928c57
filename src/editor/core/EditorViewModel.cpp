#include "editor/core/EditorViewModel.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>

namespace lumadex {

EditorViewModel::EditorViewModel(EditorHistoryRecorder* history, QObject* parent,
                                 UserDefaults* userDefaults)
    : QObject(parent),
      annotationMode_(*this, this,
                      userDefaults != nullptr ? *userDefaults : UserDefaults::standard()),
      historySaver_(history) {
    // The parts own these values; the face announces every assignment under the property's
    // name, with the value its signal carries.
    annotationMode_.isAnnotationMode.onChange(
        [this] { emit isAnnotationModeChanged(isAnnotationMode()); });
    annotationMode_.isShortcutOverlayVisible.onChange(
        [this] { emit isShortcutOverlayVisibleChanged(isShortcutOverlayVisible()); });
}

EditorViewModel::~EditorViewModel() = default;

std::shared_ptr<EditorViewModel> EditorViewModel::fromCapture(const QImage& image,
                                                              const QRectF& captureRect,
                                                              const QDateTime& captureDate,
                                                              EditorHistoryRecorder* history) {
    auto viewModel = std::make_shared<EditorViewModel>(history);
    scheduleLoad(viewModel, image, captureRect, captureDate);
    return viewModel;
}

void EditorViewModel::scheduleLoad(const std::shared_ptr<EditorViewModel>& viewModel,
                                   const QImage& image, const QRectF& captureRect,
                                   const QDateTime& captureDate) {
    std::weak_ptr<EditorViewModel> weak = viewModel;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, image, captureRect, captureDate] {
            if (auto strong = weak.lock()) {
                strong->loadCapture(image, captureRect, captureDate);
            }
        },
        Qt::QueuedConnection);
}

void EditorViewModel::setIsProcessingCapture(bool value) {
    isProcessingCapture_ = value;
    emit isProcessingCaptureChanged(value);
}

void EditorViewModel::setIsAnnotationMode(bool value) {
    annotationMode_.isAnnotationMode.set(value);
}

void EditorViewModel::setShortcutOverlayVisible(bool visible) {
    annotationMode_.isShortcutOverlayVisible.set(visible);
}

void EditorViewModel::setErrorMessage(const QString& message) {
    errorMessage_ = message;
    emit errorMessageChanged(message);
}

void EditorViewModel::loadCapture(const QImage& image, const QRectF& captureRect,
                                  const QDateTime& captureDate) {
    screenshot_ = image;
    captureRect_ = captureRect;
    captureDate_ = captureDate;
    setIsProcessingCapture(false);
    annotationMode_.clearForNewCapture();
    emit screenshotChanged();
    recordUndoSnapshot();
}

void EditorViewModel::addCapturedAnnotations(const std::vector<AnyAnnotation>& annotations) {
    annotationMode_.addCaptured(annotations);
}

void EditorViewModel::performOCR() {
    textRecognition_.recognize();
}

void EditorViewModel::autoRedact() {
    redaction_.redact();
}

void EditorViewModel::saveToHistory(const std::optional<QImage>& renderedImage) {
    historySaver_.save(renderedImage, screenshot_);
}

void EditorViewModel::cleanup() {
    if (cleanedUp_) {
        return;
    }
    cleanedUp_ = true;
    stateHistory_.clear();
}

void EditorViewModel::setTextRecognition(std::shared_ptr<EditorTextRecognitionProtocol> service) {
    textRecognition_.setService(std::move(service));
}

void EditorViewModel::setRedaction(std::shared_ptr<EditorRedactionProtocol> service) {
    redaction_.setService(std::move(service));
}

} // namespace lumadex

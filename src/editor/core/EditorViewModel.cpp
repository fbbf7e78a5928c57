#include "editor/core/EditorViewModel.h"

#include "editor/annotation-editing/AnnotationHistoryService.h"
#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/annotation-editing/ShortcutHintManager.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QPointer>
#include <cstdio>

namespace lumadex {

namespace {

QString noScreenshotMessage() {
    return QCoreApplication::translate("EditorViewModel", "No screenshot loaded");
}

} // namespace

EditorViewModel::EditorViewModel(EditorHistoryRecorder* history, QObject* parent,
                                 UserDefaults* userDefaults)
    : QObject(parent), historyService_(history),
      annotationVM_(new AnnotationViewModel(new AnnotationHistoryService(), this)),
      shortcutHintManager_(new ShortcutHintManager(
          userDefaults != nullptr ? *userDefaults : UserDefaults::standard(), this)) {}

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
    isAnnotationMode_ = value;
    emit isAnnotationModeChanged(value);
}

void EditorViewModel::setShortcutOverlayVisible(bool visible) {
    isShortcutOverlayVisible_ = visible;
    emit isShortcutOverlayVisibleChanged(visible);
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
    editAnnotations_.clear();
    annotationVM_->setAnnotations({});
    emit screenshotChanged();
    recordUndoSnapshot();
}

void EditorViewModel::addCapturedAnnotations(const std::vector<AnyAnnotation>& annotations) {
    if (annotations.empty()) {
        return;
    }
    if (isAnnotationMode_) {
        editAnnotations_ = annotationVM_->annotations();
    }
    editAnnotations_.insert(editAnnotations_.end(), annotations.begin(), annotations.end());
    annotationVM_->setAnnotations(editAnnotations_);
    setIsAnnotationMode(true);
    recordUndoSnapshot();
}

void EditorViewModel::performOCR() {
    if (screenshot_.isNull()) {
        setErrorMessage(noScreenshotMessage());
        return;
    }
    if (!textRecognition_) {
        setErrorMessage(
            QCoreApplication::translate("EditorViewModel", "Text recognition is not available"));
        return;
    }
    QPointer<EditorViewModel> self(this);
    textRecognition_->recognize(screenshot_, [self](QString text, QString error) {
        if (!self) {
            return;
        }
        if (!error.isEmpty()) {
            self->setErrorMessage(error);
            return;
        }
        emit self->recognizedTextChanged(text);
    });
}

void EditorViewModel::autoRedact() {
    if (screenshot_.isNull()) {
        setErrorMessage(noScreenshotMessage());
        return;
    }
    if (isRedacting_ || !redaction_) {
        return;
    }
    isRedacting_ = true;
    QPointer<EditorViewModel> self(this);
    redaction_->detect(screenshot_, [self](std::vector<QRect> areas) {
        if (!self) {
            return;
        }
        self->isRedacting_ = false;
        self->recordUndoSnapshot();
        emit self->toastRequested(
            ToastData{ToastType::info,
                      QCoreApplication::translate("EditorViewModel", "Redacted %n item(s)", nullptr,
                                                  static_cast<int>(areas.size())),
                      2.0});
    });
}

void EditorViewModel::saveToHistory(const std::optional<QImage>& renderedImage) {
    if (historyService_ == nullptr) {
        return;
    }
    if (!renderedImage) {
        if (savedOnClose_ || screenshot_.isNull()) {
            return;
        }
        savedOnClose_ = true;
    }
    const QImage image = renderedImage ? *renderedImage : screenshot_;
    if (historyItemID_) {
        if (auto updated = historyService_->updateItem(*historyItemID_, image); !updated) {
            std::fprintf(stderr, "[EditorViewModel] Failed to save history: %s\n",
                         qPrintable(updated.error()));
        }
        return;
    }
    if (auto added = historyService_->addItem(image)) {
        historyItemID_ = *added;
    } else {
        std::fprintf(stderr, "[EditorViewModel] Failed to save history: %s\n",
                     qPrintable(added.error()));
    }
}

void EditorViewModel::cleanup() {
    if (cleanedUp_) {
        return;
    }
    cleanedUp_ = true;
    undoSnapshotCount_ = 0;
}

void EditorViewModel::setTextRecognition(std::shared_ptr<EditorTextRecognitionProtocol> service) {
    textRecognition_ = std::move(service);
}

void EditorViewModel::setRedaction(std::shared_ptr<EditorRedactionProtocol> service) {
    redaction_ = std::move(service);
}

} // namespace lumadex

#pragma once

#include "render/AIEnhancementServiceProtocol.h"

#include <QFuture>
#include <QObject>
#include <expected>
#include <optional>
#include <variant>

namespace lumadex {

// Failures of the editor's enhance operation that are not the service's own.
enum class EditorEnhanceError {
    // There is no screenshot to enhance. The editor reports it as a rendering failure.
    noScreenshot,
    // An enhancement is already running; the request was refused, nothing changed.
    alreadyRunning,
};
QString message(EditorEnhanceError error);

// What the enhance operation reports: the service's error passed on unchanged, or the editor's.
using EnhanceImageError = std::variant<AIEnhancementError, EditorEnhanceError>;
QString message(const EnhanceImageError& error);

using EnhanceImageResult = std::expected<void, EnhanceImageError>;

// What the enhancement sheet needs of the editor it enhances. The editor's view model implements
// it (directly or through a small adapter it owns); every member is used on the GUI thread only,
// and both signals are emitted on every assignment of their value.
class AIEnhancementHost : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The screenshot being edited; nothing when the editor holds none.
    virtual std::optional<Picture> screenshot() const = 0;
    // Replaces the screenshot and emits screenshotChanged (the canvas redraws).
    virtual void setScreenshot(std::optional<Picture> screenshot) = 0;

    // The copy of the screenshot taken when the first enhancement started; nothing before that
    // and again after a restore. Not published: the sheet reads it when the other state changes.
    virtual std::optional<Picture> screenshotBeforeEnhancement() const = 0;
    virtual void clearScreenshotBeforeEnhancement() = 0;

    // True while enhanceImage runs.
    virtual bool isEnhancingImage() const = 0;

    // Enhances the screenshot with the editor's enhancement service. Without a screenshot it
    // fails with noScreenshot. While another enhancement runs it fails with alreadyRunning and
    // changes nothing: a request that did nothing is never reported as a success. Otherwise it
    // keeps a copy of the screenshot in screenshotBeforeEnhancement unless one is kept already,
    // then sets isEnhancingImage (observers read the copy when that is published), clamps the
    // intensity to 0...1 and runs the service; on success the result replaces the screenshot;
    // either way isEnhancingImage is cleared before the future finishes. Service errors are
    // passed on unchanged. The future finishes on the GUI thread.
    virtual QFuture<EnhanceImageResult> enhanceImage(AIEnhancementMode mode, double intensity) = 0;

signals:
    void screenshotChanged();
    void isEnhancingImageChanged();
};

} // namespace lumadex

#pragma once

#include "editor/annotation-editing/PublishedValue.h"
#include "editor/core/RightPanelSection.h"
#include "model/AnyAnnotation.h"
#include "model/BackdropSettings.h"
#include "model/CanvasState.h"
#include "model/MockupSettings.h"
#include "model/Theme.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QUuid>
#include <optional>

namespace lumadex {

// The state of one edit that every part of the editor reads: the screenshot, its style, its
// canvas, the editor's copy of the annotations and the messages for the user. The cells are
// published by the editor view model under their names; the plain fields below them are not.
struct EditorEdit {
    PublishedValue<QImage> screenshot; // its device pixel ratio gives its size in points
    PublishedValue<bool> isProcessingCapture{false};
    PublishedValue<CanvasState> canvasState;
    PublishedValue<BackdropSettings> backdrop;
    PublishedValue<MockupSettings> mockup;
    PublishedValue<FrameStyle> frameStyle{FrameStyle::none};
    PublishedValue<double> frameScale{1.0};
    PublishedValue<std::optional<Theme>> currentTheme;
    PublishedValue<std::optional<QString>> currentPresetThemeId;
    PublishedValue<QList<AnyAnnotation>> annotations; // implicitly shared with undo snapshots
    PublishedValue<bool> isRightPanelExpanded{true};
    PublishedValue<std::optional<RightPanelSection>> expandedPanel{RightPanelSection::backdrop};
    PublishedValue<bool> isExporting{false};
    PublishedValue<bool> isEnhancingImage{false};
    PublishedValue<std::optional<QString>> errorMessage;
    PublishedValue<std::optional<QString>> toastMessage;

    QRectF capturedRect; // the screen rectangle of the capture
    QDateTime capturedDate = QDateTime::currentDateTime();
    std::optional<QImage> screenshotBeforeEnhancement; // for "Restore Original"
    bool isCleanedUp = false;                          // late work checks it and does nothing
};

} // namespace lumadex

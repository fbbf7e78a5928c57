#pragma once

#include "model/AnyAnnotation.h"
#include "model/BackdropSettings.h"
#include "model/CanvasState.h"
#include "model/Date.h"
#include "model/HistoryEditState.h"
#include "model/JsonCoding.h"
#include "model/MockupSettings.h"

#include <QList>
#include <QRectF>
#include <QUuid>

namespace lumadex {

// One record of the screenshot history: the identity of an edited capture, when it entered the
// history and last changed, the screen rectangle it came from and the whole edit state from
// which the editor rebuilds the edit. Its images lie in a folder named after `id`.
struct ScreenshotHistoryRecord {
    QUuid id;
    Date captureDate;
    QRectF captureRect;
    Date lastModifiedDate;
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;
    double frameScale = 1.0;
    QList<AnyAnnotation> annotations;
    CanvasState canvasState;

    // A new record: a random id, both dates now (the capture date read first).
    static ScreenshotHistoryRecord make(const QRectF& captureRect, const HistoryEditState& edit);
    // Replaces the six edit fields and stamps lastModifiedDate with now.
    void update(const HistoryEditState& edit);
    HistoryEditState editState() const;

    // Member-wise; a NaN frame scale is never equal. Rectangles compare by their numbers, so
    // empty rectangles with different origins differ.
    bool operator==(const ScreenshotHistoryRecord& other) const;

    // All ten keys; the id upper-case, dates with milliseconds in UTC.
    Json toJson() const;
    // All ten keys required; other keys are ignored.
    static Decoded<ScreenshotHistoryRecord> fromJson(const Json& json);
};

} // namespace lumadex

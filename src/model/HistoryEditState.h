#pragma once

#include "model/AnyAnnotation.h"
#include "model/BackdropSettings.h"
#include "model/CanvasState.h"
#include "model/MockupSettings.h"

#include <QList>

namespace lumadex {

// The editable part of a screenshot-history record: what the editor hands the history store
// with each save and takes back when an item is reopened.
struct HistoryEditState {
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frameStyle = FrameStyle::none;
    double frameScale = 1.0;
    QList<AnyAnnotation> annotations;
    CanvasState canvasState;

    bool operator==(const HistoryEditState&) const = default;
};

} // namespace lumadex

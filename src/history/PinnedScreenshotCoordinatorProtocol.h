#pragma once

#include "history/PinnedScreenshotModel.h"

#include <QHash>
#include <QUuid>

namespace lumadex {

class PinnedScreenshotWindow;

// What callers of the pinned-screenshot coordinator see of it.
class PinnedScreenshotCoordinatorProtocol {
public:
    virtual ~PinnedScreenshotCoordinatorProtocol() = default;
    // The model of every open pin.
    virtual const QHash<QUuid, PinnedScreenshotModel>& windowModels() const = 0;
    virtual QUuid pinScreenshot(const QImage& image, bool bringToFront) = 0;
    virtual void closePinnedWindow(const QUuid& id) = 0;
    virtual void pinnedWindowDidClose(const QUuid& id) = 0;
    virtual PinnedScreenshotWindow* createPinnedWindow(const PinnedScreenshotModel& model) = 0;
};

} // namespace lumadex

#pragma once

#include "history/PinnedScreenshotCoordinatorProtocol.h"
#include "history/PinnedWindowDelegate.h"

#include <QObject>
#include <memory>

namespace lumadex {

// The single owner of the pinned screenshots: builds each floating window, keeps every open pin
// under its id and forgets it when the user closes it. Used on the GUI thread only.
class PinnedScreenshotCoordinator : public QObject, public PinnedScreenshotCoordinatorProtocol {
    Q_OBJECT

public:
    explicit PinnedScreenshotCoordinator(QObject* parent = nullptr);
    ~PinnedScreenshotCoordinator() override;

    // The process-wide coordinator, created on first use and kept for the life of the process.
    static PinnedScreenshotCoordinator& shared();

    // Every open pinned window.
    const QHash<QUuid, PinnedScreenshotWindow*>& pinnedWindows() const { return pinnedWindows_; }
    const QHash<QUuid, PinnedScreenshotModel>& windowModels() const override {
        return windowModels_;
    }
    std::size_t windowDelegateCount() const { return windowDelegates_.size(); }

    // Shows the image in a new floating window centred on the primary screen (only built and
    // registered, not shown, when bringToFront is false) and returns the new pin's id.
    QUuid pinScreenshot(const QImage& image, bool bringToFront) override;
    // Forgets the pin at once and closes its window on a later turn of the event loop; does
    // nothing for an id that is not open.
    void closePinnedWindow(const QUuid& id) override;
    // Forgets a pin whose window is closing by itself (the window manager closed it).
    void pinnedWindowDidClose(const QUuid& id) override;
    // Builds the window of a pin, neither registered nor shown.
    PinnedScreenshotWindow* createPinnedWindow(const PinnedScreenshotModel& model) override;

signals:
    void pinnedWindowsChanged();
    void windowModelsChanged();

private:
    // Drops the window's bookkeeping and detaches its delegate; the window itself, or null
    // when the id is not pinned.
    PinnedScreenshotWindow* forget(const QUuid& id);
    QHash<QUuid, PinnedScreenshotWindow*> pinnedWindows_;
    QHash<QUuid, PinnedScreenshotModel> windowModels_;
    QHash<QUuid, std::shared_ptr<PinnedWindowDelegate>> windowDelegates_;
};

} // namespace lumadex

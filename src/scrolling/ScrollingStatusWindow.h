#pragma once

#include "scrolling/ScrollingCaptureWindows.h"

#include <QPointer>
#include <memory>

namespace lumadex {

class GlobalHotkeyService;
class ScrollingCaptureKeys;
class ScrollingStatusPanel;

// The status panel of one scrolling capture as the service holds it. The service drops it from
// inside the panel's own button and key handlers (Stop, Cancel), so the panel's widgets are
// hidden and detached at once and deleted on a later turn; Return and Escape are grabbed for the
// whole life of this object. GUI thread only.
class ScrollingStatusWindow final : public ScrollingStatusWindowProtocol {
public:
    ScrollingStatusWindow(std::shared_ptr<CaptureSession> session, GlobalHotkeyService* hotkeys);
    ~ScrollingStatusWindow() override;

    void refreshContent() override;
    void show(const QRectF& beside) override;
    void close() override;
    QImage thumbnail(const QImage& image) const override;

    // Return: Stop in a manual or running capture, else Start Scrolling. Escape: Cancel.
    void pressReturn();
    void pressEscape();

    ScrollingStatusPanel* panel() const { return panel_; }
    bool hasKeyGrab() const;

private:
    std::shared_ptr<CaptureSession> session_;
    QPointer<ScrollingStatusPanel> panel_;
    std::unique_ptr<ScrollingCaptureKeys> keys_;
};

} // namespace lumadex

#pragma once

#include "capture/CaptureSessionState.h"
#include "capture/ScrollingCaptureConfig.h"
#include "scrolling/CapturedFrame.h"

#include <QObject>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumadex {

// The observable record of one scrolling capture: its state, its newest frames, its region and
// how many frames it has counted. A session is never reused. Every assignment publishes; the
// four operations guard the transitions that must not happen twice or out of order. GUI thread
// only.
class CaptureSession : public QObject {
    Q_OBJECT

public:
    explicit CaptureSession(ScrollingCaptureConfig config, QObject* parent = nullptr);

    const CaptureSessionState& state() const { return state_; }
    void setState(CaptureSessionState state);
    const std::vector<CapturedFrame>& frames() const { return frames_; }
    const QRectF& captureRegion() const { return captureRegion_; }
    void setCaptureRegion(const QRectF& region);
    std::int64_t nextSequenceNumber() const { return nextSequenceNumber_; }
    const ScrollingCaptureConfig& config() const { return config_; }

    // idle or selectingRegion becomes capturing; any other state stays.
    void beginCapturing();
    // Becomes cancelled unless completed or already cancelled.
    void cancel();
    // Appends a frame numbered with the counter and counts it; with a limit of 0 or more, only
    // the newest `limit` frames stay.
    void addFrame(const QImage& image, std::optional<std::int64_t> keepingLast);
    // Keeps this frame alone, numbered sequenceNumber - 1, and sets the counter to
    // sequenceNumber; nothing when that does not advance the counter.
    std::optional<CapturedFrame> recordLatestFrame(const QImage& image,
                                                   std::int64_t sequenceNumber);

signals:
    void stateChanged();
    void framesChanged();
    void captureRegionChanged();

private:
    CapturedFrame makeFrame(const QImage& image, std::int64_t sequenceNumber) const;

    CaptureSessionState state_;
    std::vector<CapturedFrame> frames_;
    QRectF captureRegion_;
    std::int64_t nextSequenceNumber_ = 0;
    ScrollingCaptureConfig config_;
};

} // namespace lumadex

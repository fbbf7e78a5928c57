#pragma once

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QUuid>
#include <cstdint>

namespace lumadex {

// One frame the capture session keeps; identified by its id.
struct CapturedFrame {
    QUuid id;
    QImage image;
    std::int64_t sequenceNumber = 0; // counted from 0 within the session
    QDateTime captureTime;
    QRectF region; // the session's capture region when the frame was recorded

    // The pixels are not compared.
    friend bool operator==(const CapturedFrame& a, const CapturedFrame& b) {
        return a.id == b.id && a.sequenceNumber == b.sequenceNumber &&
               a.captureTime == b.captureTime && a.region == b.region;
    }
};

} // namespace lumadex

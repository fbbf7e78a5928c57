#pragma once

#include "model/WatermarkSettings.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <expected>
#include <memory>

namespace lumadex {

class UserDefaults;

// A source image with a watermark that is drawn only when the image is drawn. It holds its own
// copies of the source and of the settings (opacity and scale already limited), so it may be
// drawn on any thread, and on several at once.
class WatermarkedImage {
public:
    WatermarkedImage(QImage source, WatermarkSettings settings);

    const QImage& source() const { return source_; }
    const WatermarkSettings& settings() const { return settings_; }
    // The source's size in points (its pixel size over its device pixel ratio).
    QSizeF size() const;

    // Draws the source into `target` and the watermark over it, scaled with the source: the
    // watermark's place always follows the source size, whatever the target.
    void draw(QPainter& painter, const QRectF& target) const;
    // The source with its watermark, at the source's own resolution.
    QImage toImage() const;

private:
    QImage source_;
    WatermarkSettings settings_;
};

// Where the watermark of `settings` goes on a canvas of that size (points, top-left origin).
QRectF calculateWatermarkRect(const WatermarkSettings& settings, double canvasWidth,
                              double canvasHeight);

// Draws the watermark of `settings` (limited as WatermarkedImage does) on a canvas of the given
// size, without the source.
void drawWatermark(QPainter& painter, const WatermarkSettings& settings, QSizeF canvasSize);

// The watermark's drawing and the saved presets, as the view model and batch export see them.
class WatermarkServiceProtocol {
public:
    virtual ~WatermarkServiceProtocol() = default;

    virtual WatermarkedImage applyWatermark(const QImage& source,
                                            const WatermarkSettings& settings) const = 0;
    virtual QList<WatermarkPreset> loadPresets() const = 0;
    virtual std::expected<void, WatermarkError>
    savePresets(const QList<WatermarkPreset>& presets) = 0;
    virtual std::expected<void, WatermarkError> deletePreset(const QUuid& id) = 0;
    virtual QRectF calculateWatermarkRect(const WatermarkSettings& settings, double canvasWidth,
                                          double canvasHeight) const = 0;
};

// Keeps the presets as one JSON document under WatermarkPreset::storageKey and reads the store
// again on every call. A stored document that cannot be read loads as no presets, and is kept
// aside as "<key>.unreadable" before the next save replaces it.
class WatermarkService final : public WatermarkServiceProtocol {
public:
    explicit WatermarkService(UserDefaults& userDefaults);

    WatermarkedImage applyWatermark(const QImage& source,
                                    const WatermarkSettings& settings) const override;
    QList<WatermarkPreset> loadPresets() const override;
    std::expected<void, WatermarkError> savePresets(const QList<WatermarkPreset>& presets) override;
    std::expected<void, WatermarkError> deletePreset(const QUuid& id) override;
    QRectF calculateWatermarkRect(const WatermarkSettings& settings, double canvasWidth,
                                  double canvasHeight) const override;

private:
    // The stored list; nothing when the stored document cannot be read.
    std::optional<QList<WatermarkPreset>> readStored() const;

    UserDefaults& userDefaults_;
};

} // namespace lumadex

#pragma once

#include "model/CodableColor.h"
#include "model/Date.h"
#include "model/JsonCoding.h"

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUuid>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

enum class WatermarkType { text, image };
inline constexpr std::array<WatermarkType, 2> allWatermarkTypes{WatermarkType::text,
                                                                WatermarkType::image};
std::string_view rawValue(WatermarkType type);
std::optional<WatermarkType> watermarkTypeFromRawValue(std::string_view raw);
QString displayName(WatermarkType type);

// Where a watermark is anchored, row by row on a 3 × 3 grid from the top left.
enum class WatermarkPosition {
    topLeft,
    topCenter,
    topRight,
    middleLeft,
    center,
    middleRight,
    bottomLeft,
    bottomCenter,
    bottomRight
};
inline constexpr std::array<WatermarkPosition, 9> allWatermarkPositions{
    WatermarkPosition::topLeft,    WatermarkPosition::topCenter,    WatermarkPosition::topRight,
    WatermarkPosition::middleLeft, WatermarkPosition::center,       WatermarkPosition::middleRight,
    WatermarkPosition::bottomLeft, WatermarkPosition::bottomCenter, WatermarkPosition::bottomRight};
std::string_view rawValue(WatermarkPosition position);
std::optional<WatermarkPosition> watermarkPositionFromRawValue(std::string_view raw);
QString displayName(WatermarkPosition position);
// Top-left corner of a watermark of `size` on an image of `imageSize` (origin top left, y
// down), `marginX` and `marginY` from the anchored edges; a centred axis ignores its margin.
// Nothing is clamped: a large watermark or margin lands outside the image.
QPointF watermarkOrigin(WatermarkPosition position, QSizeF size, QSizeF imageSize, double marginX,
                        double marginY);

// One text or image watermark. A default-made value is the watermark panel's starting value.
// Opacity and scale are kept as stored; the watermark drawing limits them (0 to 1, 0.1 to 0.5).
struct WatermarkSettings {
    WatermarkType type = WatermarkType::text;
    QString textContent = QStringLiteral("\u00A9 Lumadex");
    std::optional<QByteArray> imageData; // an encoded picture file; none and empty differ
    WatermarkPosition position = WatermarkPosition::bottomRight;
    double opacity = 0.5;
    double scale = 0.15; // width as a fraction of the image width
    double offsetX = 20; // image points
    double offsetY = 20;
    QString fontName = QStringLiteral("Helvetica Neue");
    CodableColor textColor{1, 1, 1, 1};

    bool operator==(const WatermarkSettings&) const = default;

    Json toJson() const;
    static Decoded<WatermarkSettings> fromJson(const Json& json);
};

// A named, saved watermark.
struct WatermarkPreset {
    // The user-defaults key of the saved presets (one JSON array).
    static constexpr const char* storageKey = "com.lumadex.watermarkPresets";

    QUuid id;
    QString name;
    WatermarkSettings settings;
    Date createdAt;

    bool operator==(const WatermarkPreset&) const = default;

    // "createdAt" as seconds since 1970 and "createdAtBitPattern", the exact bits of the
    // seconds since 2001, so that the date reads back to the last bit.
    Json toJson() const;
    // "createdAtBitPattern" wins when present; otherwise "createdAt" is read.
    static Decoded<WatermarkPreset> fromJson(const Json& json);
};

// The errors of the watermark presets.
struct WatermarkError {
    enum class Kind { saveFailed, duplicateName, invalidImageData, presetNotFound, encodingFailed };

    Kind kind;
    QString detail; // the failure text of saveFailed, the name of duplicateName

    static WatermarkError saveFailed(QString detail) {
        return {Kind::saveFailed, std::move(detail)};
    }
    static WatermarkError duplicateName(QString name) {
        return {Kind::duplicateName, std::move(name)};
    }

    bool operator==(const WatermarkError&) const = default;
    QString message() const;
};

} // namespace lumadex

#pragma once

#include "model/JsonCoding.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace lumadex {

// How the screenshot sits on the editor canvas: pan (canvas points), zoom (1 is 100 %) and
// rotation (degrees; the export turns the composed image by it).
struct ImageTransform {
    QSizeF offset{0, 0};
    double scale = 1;
    double rotation = 0;

    // Exact equality of all four numbers.
    bool operator==(const ImageTransform& other) const;

    Json toJson() const;
    static Decoded<ImageTransform> fromJson(const Json& json);
};

// A canvas aspect ratio: a name (also its identity) and width / height, absent for "Auto".
struct AspectRatio {
    QString name = QStringLiteral("Auto");
    std::optional<double> ratio;

    bool operator==(const AspectRatio&) const = default;

    Json toJson() const;
    static Decoded<AspectRatio> fromJson(const Json& json);

    // "Auto", "1:1", "4:3", "1.618:1", "16:9", "3:2", "5:4", in this order.
    static const std::vector<AspectRatio>& standardPresets();
    // Platform name to its presets; iterating the map lists the platforms sorted by name.
    static const std::map<QString, std::vector<AspectRatio>>& socialMediaPresets();
};

// The geometric part of an edit. The types limit nothing: every number is kept as stored.
struct CanvasState {
    ImageTransform transform;
    AspectRatio aspectRatio;
    QSizeF canvasSize{800, 600};
    std::optional<QRectF> cropRect; // in image points
    bool isCropping = false;

    // Exact equality, the crop rectangle compared by origin and size.
    bool operator==(const CanvasState& other) const;

    Json toJson() const;
    static Decoded<CanvasState> fromJson(const Json& json);
};

} // namespace lumadex

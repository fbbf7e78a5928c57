#pragma once

#include "model/CodableColor.h"
#include "model/JsonCoding.h"

#include <QLinearGradient>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace lumadex {

// A point in the unit square of a drawn area, 0 to 1 from the top-left corner.
struct CodableUnitPoint {
    double x = 0;
    double y = 0;

    bool operator==(const CodableUnitPoint&) const = default;

    Json toJson() const;
    static Decoded<CodableUnitPoint> fromJson(const Json& json);
};

// One built-in linear gradient; backdrops name it by `id`.
struct GradientPreset {
    QString id;
    QString name;
    std::vector<CodableColor> colors; // evenly spaced from start to end
    CodableUnitPoint startPoint;
    CodableUnitPoint endPoint;

    bool operator==(const GradientPreset&) const = default;

    // The 24 built-in presets, built once and shared.
    static const std::vector<GradientPreset>& allPresets();
    // The built-in preset with this id, if any.
    static const GradientPreset* preset(const QString& id);
    // A preset drawn at random among those whose id differs from `currentId` (all of them when
    // no id is given); the first preset if none is left.
    static const GradientPreset& randomPreset(const std::optional<QString>& currentId);

    // The gradient over `area`: the colours evenly spaced from startPoint to endPoint, read in
    // the area's unit coordinates.
    QLinearGradient linearGradient(const QRectF& area) const;

    Json toJson() const;
    static Decoded<GradientPreset> fromJson(const Json& json);
};

// A named run of presets, as the gradient picker groups them.
struct GradientGroup {
    QString id;
    QString name;
    std::vector<GradientPreset> presets;

    bool operator==(const GradientGroup&) const = default;

    // "warm", "cool", "nature", "vibrant", "neutral"; every preset in exactly one.
    static const std::vector<GradientGroup>& allGroups();

    Json toJson() const;
    static Decoded<GradientGroup> fromJson(const Json& json);
};

} // namespace lumadex

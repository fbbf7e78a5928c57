#include "model/GradientPreset.h"

#include <QRandomGenerator>

namespace lumadex {

namespace {

struct PresetRow {
    const char* id;
    const char* name;
    double from[3];
    double to[3];
    CodableUnitPoint start;
    CodableUnitPoint end;
};

constexpr CodableUnitPoint topLeft{0, 0};
constexpr CodableUnitPoint bottomRight{1, 1};
constexpr CodableUnitPoint topMiddle{0.5, 0};
constexpr CodableUnitPoint bottomMiddle{0.5, 1};
constexpr CodableUnitPoint leftMiddle{0, 0.5};
constexpr CodableUnitPoint rightMiddle{1, 0.5};

constexpr PresetRow presetRows[] = {
    {"sunset", "Sunset", {1, 0.6, 0.2}, {1, 0.4, 0.6}, topLeft, bottomRight},
    {"fire", "Fire", {1, 0.3, 0.1}, {1, 0.7, 0}, bottomMiddle, topMiddle},
    {"rose", "Rose", {0.9, 0.4, 0.5}, {1, 0.7, 0.7}, topLeft, bottomRight},
    {"peach", "Peach", {1, 0.8, 0.6}, {1, 0.6, 0.5}, topMiddle, bottomMiddle},
    {"coral", "Coral", {1, 0.5, 0.4}, {1, 0.7, 0.5}, leftMiddle, rightMiddle},
    {"ocean", "Ocean", {0, 0.5, 1}, {0, 0.8, 0.9}, topMiddle, bottomMiddle},
    {"sky", "Sky", {0.5, 0.8, 1}, {0.9, 0.95, 1}, topMiddle, bottomMiddle},
    {"midnight", "Midnight", {0.1, 0.1, 0.3}, {0.2, 0.2, 0.5}, topMiddle, bottomMiddle},
    {"arctic", "Arctic", {0.7, 0.9, 1}, {0.9, 0.95, 1}, topLeft, bottomRight},
    {"deepSea", "Deep Sea", {0, 0.2, 0.4}, {0, 0.4, 0.6}, topMiddle, bottomMiddle},
    {"forest", "Forest", {0.2, 0.6, 0.3}, {0.1, 0.4, 0.3}, topMiddle, bottomMiddle},
    {"moss", "Moss", {0.4, 0.6, 0.3}, {0.3, 0.5, 0.2}, topLeft, bottomRight},
    {"autumn", "Autumn", {0.8, 0.5, 0.2}, {0.6, 0.3, 0.1}, topMiddle, bottomMiddle},
    {"earth", "Earth", {0.5, 0.4, 0.3}, {0.3, 0.25, 0.2}, topMiddle, bottomMiddle},
    {"spring", "Spring", {0.6, 0.9, 0.5}, {0.4, 0.8, 0.6}, topLeft, bottomRight},
    {"lavender", "Lavender", {0.7, 0.5, 0.9}, {0.9, 0.6, 0.8}, topLeft, bottomRight},
    {"neon", "Neon", {1, 0, 0.5}, {0, 1, 1}, leftMiddle, rightMiddle},
    {"aurora", "Aurora", {0, 0.8, 0.6}, {0.5, 0.2, 0.8}, topLeft, bottomRight},
    {"candy", "Candy", {1, 0.4, 0.7}, {0.6, 0.4, 1}, leftMiddle, rightMiddle},
    {"electric", "Electric", {0, 0.6, 1}, {0.8, 0, 1}, topLeft, bottomRight},
    {"silver", "Silver", {0.8, 0.8, 0.85}, {0.6, 0.6, 0.65}, topMiddle, bottomMiddle},
    {"charcoal", "Charcoal", {0.3, 0.3, 0.35}, {0.15, 0.15, 0.2}, topMiddle, bottomMiddle},
    {"cream", "Cream", {1, 0.98, 0.94}, {0.95, 0.9, 0.85}, topMiddle, bottomMiddle},
    {"slate", "Slate", {0.4, 0.45, 0.5}, {0.25, 0.3, 0.35}, topLeft, bottomRight},
};

struct GroupRow {
    const char* id;
    const char* name;
    std::size_t first; // index of its first preset; a group runs to the next group's first
};

constexpr GroupRow groupRows[] = {
    {"warm", "Warm", 0},        {"cool", "Cool", 5},        {"nature", "Nature", 10},
    {"vibrant", "Vibrant", 15}, {"neutral", "Neutral", 20},
};

} // namespace

Json CodableUnitPoint::toJson() const {
    return Json{{"x", x}, {"y", y}};
}

Decoded<CodableUnitPoint> CodableUnitPoint::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    CodableUnitPoint point{reader.required("x", json::decodeDouble),
                           reader.required("y", json::decodeDouble)};
    return reader.finish(point);
}

const std::vector<GradientPreset>& GradientPreset::allPresets() {
    // A function-local static: built once, safely even on first use from several threads.
    static const std::vector<GradientPreset> presets = [] {
        std::vector<GradientPreset> list;
        for (const PresetRow& row : presetRows) {
            list.push_back(GradientPreset{QString::fromUtf8(row.id),
                                          QString::fromUtf8(row.name),
                                          {CodableColor{row.from[0], row.from[1], row.from[2], 1},
                                           CodableColor{row.to[0], row.to[1], row.to[2], 1}},
                                          row.start,
                                          row.end});
        }
        return list;
    }();
    return presets;
}

const GradientPreset* GradientPreset::preset(const QString& id) {
    for (const GradientPreset& preset : allPresets()) {
        if (preset.id == id) {
            return &preset;
        }
    }
    return nullptr;
}

const GradientPreset& GradientPreset::randomPreset(const std::optional<QString>& currentId) {
    const std::vector<GradientPreset>& presets = allPresets();
    std::vector<const GradientPreset*> candidates;
    for (const GradientPreset& preset : presets) {
        if (!currentId || preset.id != *currentId) {
            candidates.push_back(&preset);
        }
    }
    if (candidates.empty()) {
        return presets.front();
    }
    const auto index = QRandomGenerator::global()->bounded(static_cast<quint32>(candidates.size()));
    return *candidates[index];
}

QLinearGradient GradientPreset::linearGradient(const QRectF& area) const {
    QLinearGradient gradient(
        area.x() + startPoint.x * area.width(), area.y() + startPoint.y * area.height(),
        area.x() + endPoint.x * area.width(), area.y() + endPoint.y * area.height());
    const std::size_t count = colors.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double position = count == 1 ? 0.0 : static_cast<double>(i) / double(count - 1);
        gradient.setColorAt(position, colors[i].color());
    }
    return gradient;
}

Json GradientPreset::toJson() const {
    return Json{
        {"id", json::encodeString(id)},
        {"name", json::encodeString(name)},
        {"colors", json::encodeArray(colors, [](const CodableColor& c) { return c.toJson(); })},
        {"startPoint", startPoint.toJson()},
        {"endPoint", endPoint.toJson()}};
}

Decoded<GradientPreset> GradientPreset::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    GradientPreset preset{
        reader.required("id", json::decodeString),
        reader.required("name", json::decodeString),
        reader.required(
            "colors",
            [](const Json& value) { return json::decodeArray(value, CodableColor::fromJson); }),
        reader.required("startPoint", CodableUnitPoint::fromJson),
        reader.required("endPoint", CodableUnitPoint::fromJson),
    };
    return reader.finish(preset);
}

const std::vector<GradientGroup>& GradientGroup::allGroups() {
    static const std::vector<GradientGroup> groups = [] {
        const std::vector<GradientPreset>& presets = GradientPreset::allPresets();
        std::vector<GradientGroup> list;
        const std::size_t count = std::size(groupRows);
        for (std::size_t g = 0; g < count; ++g) {
            const std::size_t end = g + 1 < count ? groupRows[g + 1].first : presets.size();
            list.push_back(GradientGroup{
                QString::fromUtf8(groupRows[g].id), QString::fromUtf8(groupRows[g].name),
                std::vector<GradientPreset>(presets.begin() + groupRows[g].first,
                                            presets.begin() + end)});
        }
        return list;
    }();
    return groups;
}

Json GradientGroup::toJson() const {
    return Json{{"id", json::encodeString(id)},
                {"name", json::encodeString(name)},
                {"presets",
                 json::encodeArray(presets, [](const GradientPreset& p) { return p.toJson(); })}};
}

Decoded<GradientGroup> GradientGroup::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    GradientGroup group{reader.required("id", json::decodeString),
                        reader.required("name", json::decodeString),
                        reader.required("presets", [](const Json& value) {
                            return json::decodeArray(value, GradientPreset::fromJson);
                        })};
    return reader.finish(group);
}

} // namespace lumadex

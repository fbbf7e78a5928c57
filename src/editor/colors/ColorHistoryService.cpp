#include "editor/colors/ColorHistoryService.h"

#include "model/Date.h"
#include "model/ISO8601DateCoding.h"
#include "model/JsonCoding.h"
#include "platform/UserDefaults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadex {

namespace {

QString key() {
    return QString::fromLatin1(ColorHistoryService::storageKey);
}

Json toJson(const PickedColor& color) {
    return Json{{"id", json::encodeUuid(color.id())},
                {"red", color.red()},
                {"green", color.green()},
                {"blue", color.blue()},
                {"alpha", color.alpha()},
                {"timestamp", encodeISO8601Date(Date::fromDateTime(color.timestamp()))}};
}

Decoded<PickedColor> fromJson(const Json& value) {
    json::KeyedReader reader(value);
    const QUuid id = reader.required("id", json::decodeUuid);
    const double red = reader.required("red", json::decodeDouble);
    const double green = reader.required("green", json::decodeDouble);
    const double blue = reader.required("blue", json::decodeDouble);
    const double alpha = reader.required("alpha", json::decodeDouble);
    const Date timestamp = reader.required("timestamp", decodeISO8601Date);
    return reader.finish(
        PickedColor::restored(id, red, green, blue, alpha, timestamp.toDateTime()));
}

bool closeTo(const PickedColor& a, const PickedColor& b) {
    const double tolerance = ColorHistoryService::sameColorTolerance;
    return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance &&
           std::abs(a.blue() - b.blue()) < tolerance && std::abs(a.alpha() - b.alpha()) < tolerance;
}

void keepNewest(std::vector<PickedColor>& colors) {
    if (colors.size() > ColorHistoryService::maxHistoryCount) {
        colors.erase(colors.begin() + ColorHistoryService::maxHistoryCount, colors.end());
    }
}

} // namespace

ColorHistoryService::ColorHistoryService(UserDefaults& userDefaults, QObject* parent)
    : QObject(parent), userDefaults_(userDefaults) {
    loadHistory();
}

std::optional<std::vector<PickedColor>> ColorHistoryService::readStored() {
    const std::optional<QByteArray> stored = userDefaults_.data(key());
    if (!stored) {
        return std::nullopt;
    }
    const Decoded<Json> document = parseJsonDocument(*stored);
    Decoded<std::vector<PickedColor>> colors =
        document ? json::decodeArray(*document, fromJson)
                 : Decoded<std::vector<PickedColor>>(std::unexpected(document.error()));
    if (!colors) {
        std::fprintf(stderr, "[ColorHistoryService] Failed to load history - %s\n",
                     qPrintable(colors.error().message()));
        // The next save writes a fresh list: the unreadable one is kept aside first.
        userDefaults_.keepAside(key());
        return std::nullopt;
    }
    std::ranges::stable_sort(*colors, [](const PickedColor& a, const PickedColor& b) {
        return a.timestamp() > b.timestamp();
    });
    keepNewest(*colors);
    return std::move(*colors);
}

void ColorHistoryService::loadHistory() {
    setRecentColors(readStored().value_or(std::vector<PickedColor>{}));
}

void ColorHistoryService::addColor(const PickedColor& color) {
    // Another instance may have saved since this one last read: start from what is stored.
    std::vector<PickedColor> colors = readStored().value_or(recentColors_);
    std::erase_if(colors, [&](const PickedColor& listed) { return closeTo(listed, color); });
    colors.insert(colors.begin(), color);
    keepNewest(colors);
    setRecentColors(std::move(colors));
    saveHistory();
}

void ColorHistoryService::addUIColor(const CodableColor& color) {
    addColor(PickedColor(color.red, color.green, color.blue, color.alpha));
}

void ColorHistoryService::clearHistory() {
    setRecentColors({});
    saveHistory();
}

void ColorHistoryService::saveHistory() {
    const auto text = encodeJsonDocument(json::encodeArray(recentColors_, toJson));
    if (!text) {
        std::fprintf(stderr, "[ColorHistoryService] Failed to save history - %s\n",
                     qPrintable(message(text.error())));
        return;
    }
    if (const auto written = userDefaults_.setData(key(), *text); !written) {
        std::fprintf(stderr, "[ColorHistoryService] Failed to save history - %s\n",
                     qPrintable(message(written.error())));
    }
}

void ColorHistoryService::setRecentColors(std::vector<PickedColor> colors) {
    recentColors_ = std::move(colors);
    emit recentColorsChanged();
}

} // namespace lumadex

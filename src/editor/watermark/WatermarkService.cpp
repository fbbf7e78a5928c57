#include "editor/watermark/WatermarkService.h"

#include "editor/watermark/WatermarkPicture.h"
#include "platform/UserDefaults.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cstdio>

namespace lumadex {
namespace {

double limitedOpacity(double opacity) {
    return std::max(0.0, std::min(opacity, 1.0));
}
double limitedScale(double scale) {
    return std::max(0.1, std::min(scale, 0.5));
}

// The named font at the pixel size, or the system font when no installed family has the name.
QFont watermarkFont(const QString& name, double pixelSize, QFont::Weight fallbackWeight) {
    QFont font;
    if (QFontDatabase::hasFamily(name)) {
        font = QFont(name);
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setWeight(fallbackWeight);
    }
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

QSizeF textSize(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void drawTextWatermark(QPainter& painter, const WatermarkSettings& settings, const QRectF& rect) {
    if (settings.textContent.isEmpty()) {
        return;
    }
    const QFont font = watermarkFont(settings.fontName, rect.height() * 0.7, QFont::Normal);
    const CodableColor& color = settings.textColor;
    QColor pen = QColor::fromRgbF(float(color.red), float(color.green), float(color.blue),
                                  float(color.alpha * limitedOpacity(settings.opacity)));
    const QSizeF size = textSize(settings.textContent, font);
    const QRectF textRect(rect.x() + (rect.width() - size.width()) * 0.5,
                          rect.y() + (rect.height() - size.height()) * 0.5, size.width(),
                          size.height());
    painter.setFont(font);
    painter.setPen(pen);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextDontClip, settings.textContent);
}

void drawImageWatermark(QPainter& painter, const WatermarkSettings& settings, const QRectF& rect) {
    if (!settings.imageData) {
        return;
    }
    const QImage picture = decodedWatermarkPicture(*settings.imageData);
    if (picture.isNull()) {
        return;
    }
    painter.setOpacity(painter.opacity() * limitedOpacity(settings.opacity));
    painter.drawImage(rect, picture);
}

QList<WatermarkPreset> decodePresets(const Json& json, bool& ok) {
    ok = json.is_array();
    QList<WatermarkPreset> presets;
    if (!ok) {
        return presets;
    }
    for (const Json& element : json) {
        Decoded<WatermarkPreset> preset = WatermarkPreset::fromJson(element);
        if (!preset) {
            ok = false;
            return {};
        }
        presets.append(std::move(*preset));
    }
    return presets;
}

} // namespace

WatermarkedImage::WatermarkedImage(QImage source, WatermarkSettings settings)
    : source_(std::move(source)), settings_(std::move(settings)) {
    settings_.opacity = limitedOpacity(settings_.opacity);
    settings_.scale = limitedScale(settings_.scale);
}

QSizeF WatermarkedImage::size() const {
    return source_.deviceIndependentSize();
}

void WatermarkedImage::draw(QPainter& painter, const QRectF& target) const {
    const QSizeF sourceSize = size();
    if (sourceSize.isEmpty()) {
        return;
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / sourceSize.width(), target.height() / sourceSize.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawImage(QRectF(QPointF(0, 0), sourceSize), source_);
    drawWatermark(painter, settings_, sourceSize);
    painter.restore();
}

QImage WatermarkedImage::toImage() const {
    QImage image(source_.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(source_.devicePixelRatio());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), source_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawWatermark(painter, settings_, size());
    return image;
}

void drawWatermark(QPainter& painter, const WatermarkSettings& settings, QSizeF canvasSize) {
    const QRectF rect = calculateWatermarkRect(settings, canvasSize.width(), canvasSize.height());
    painter.save();
    if (settings.type == WatermarkType::image) {
        drawImageWatermark(painter, settings, rect);
    } else {
        drawTextWatermark(painter, settings, rect);
    }
    painter.restore();
}

QRectF calculateWatermarkRect(const WatermarkSettings& settings, double canvasWidth,
                              double canvasHeight) {
    const double baseWidth = limitedScale(settings.scale) * canvasWidth;
    QSizeF box(baseWidth, baseWidth);
    if (settings.type == WatermarkType::text) {
        const QFont font = watermarkFont(settings.fontName, baseWidth * 0.3, QFont::Medium);
        const QSizeF text = textSize(settings.textContent, font);
        box = {std::max(text.width() * 1.2, baseWidth * 0.5), text.height() * 1.2};
    } else if (settings.imageData) {
        const QImage picture = decodedWatermarkPicture(*settings.imageData);
        if (!picture.isNull()) {
            const QSizeF points = picture.deviceIndependentSize();
            box.setHeight(baseWidth * points.height() / points.width());
        }
    }
    const QPointF origin = watermarkOrigin(settings.position, box, {canvasWidth, canvasHeight},
                                           settings.offsetX, settings.offsetY);
    return {origin, box};
}

WatermarkService::WatermarkService(UserDefaults& userDefaults) : userDefaults_(userDefaults) {}

WatermarkedImage WatermarkService::applyWatermark(const QImage& source,
                                                  const WatermarkSettings& settings) const {
    return WatermarkedImage(source, settings);
}

QRectF WatermarkService::calculateWatermarkRect(const WatermarkSettings& settings,
                                                double canvasWidth, double canvasHeight) const {
    return lumadex::calculateWatermarkRect(settings, canvasWidth, canvasHeight);
}

std::optional<QList<WatermarkPreset>> WatermarkService::readStored() const {
    const std::optional<QByteArray> stored = userDefaults_.data(WatermarkPreset::storageKey);
    if (!stored) {
        return QList<WatermarkPreset>();
    }
    const Decoded<Json> json = parseJsonDocument(*stored);
    bool ok = false;
    QList<WatermarkPreset> presets = json ? decodePresets(*json, ok) : QList<WatermarkPreset>();
    if (!ok) {
        return std::nullopt;
    }
    return presets;
}

QList<WatermarkPreset> WatermarkService::loadPresets() const {
    return readStored().value_or(QList<WatermarkPreset>());
}

std::expected<void, WatermarkError>
WatermarkService::savePresets(const QList<WatermarkPreset>& presets) {
    Json list = Json::array();
    for (const WatermarkPreset& preset : presets) {
        list.push_back(preset.toJson());
    }
    const auto document = encodeJsonDocument(list);
    if (!document) {
        return std::unexpected(WatermarkError{WatermarkError::Kind::encodingFailed, {}});
    }
    if (!readStored()) {
        // The list given replaces the stored one: keep the unreadable document aside first.
        const auto kept = userDefaults_.keepAside(WatermarkPreset::storageKey);
        if (!kept) {
            return std::unexpected(WatermarkError::saveFailed(message(kept.error())));
        }
        std::fprintf(stderr, "[WatermarkService] unreadable presets kept aside as %s\n",
                     qPrintable(kept->value_or(QString())));
    }
    const auto written = userDefaults_.setData(WatermarkPreset::storageKey, *document);
    if (!written) {
        return std::unexpected(WatermarkError::saveFailed(message(written.error())));
    }
    return {};
}

std::expected<void, WatermarkError> WatermarkService::deletePreset(const QUuid& id) {
    QList<WatermarkPreset> presets = loadPresets();
    const auto found = std::ranges::find(presets, id, &WatermarkPreset::id);
    if (found == presets.end()) {
        return std::unexpected(WatermarkError{WatermarkError::Kind::presetNotFound, {}});
    }
    presets.erase(found);
    return savePresets(presets);
}

} // namespace lumadex

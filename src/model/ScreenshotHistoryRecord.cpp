#include "model/ScreenshotHistoryRecord.h"

#include "model/ISO8601DateCoding.h"

#include <vector>

namespace lumadex {

namespace {

bool sameRect(const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

Decoded<QList<AnyAnnotation>> decodeAnnotationList(const Json& value) {
    auto decoded = decodeAnnotations(value);
    if (!decoded) {
        return std::unexpected(std::move(decoded.error()));
    }
    return QList<AnyAnnotation>(decoded->begin(), decoded->end());
}

} // namespace

ScreenshotHistoryRecord ScreenshotHistoryRecord::make(const QRectF& captureRect,
                                                      const HistoryEditState& edit) {
    ScreenshotHistoryRecord record;
    record.id = QUuid::createUuid();
    record.captureDate = Date::now();
    record.captureRect = captureRect;
    record.update(edit);
    return record;
}

void ScreenshotHistoryRecord::update(const HistoryEditState& edit) {
    lastModifiedDate = Date::now();
    backdrop = edit.backdrop;
    mockup = edit.mockup;
    frameStyle = edit.frameStyle;
    frameScale = edit.frameScale;
    annotations = edit.annotations;
    canvasState = edit.canvasState;
}

HistoryEditState ScreenshotHistoryRecord::editState() const {
    return {backdrop, mockup, frameStyle, frameScale, annotations, canvasState};
}

bool ScreenshotHistoryRecord::operator==(const ScreenshotHistoryRecord& other) const {
    return id == other.id && captureDate == other.captureDate &&
           sameRect(captureRect, other.captureRect) && lastModifiedDate == other.lastModifiedDate &&
           backdrop == other.backdrop && mockup == other.mockup && frameStyle == other.frameStyle &&
           frameScale == other.frameScale && annotations == other.annotations &&
           canvasState == other.canvasState;
}

Json ScreenshotHistoryRecord::toJson() const {
    Json object = Json::object();
    object["id"] = json::encodeUuid(id);
    object["captureDate"] = encodeISO8601Date(captureDate);
    object["captureRect"] = json::encodeRect(captureRect);
    object["lastModifiedDate"] = encodeISO8601Date(lastModifiedDate);
    object["backdrop"] = backdrop.toJson();
    object["mockup"] = mockup.toJson();
    object["frameStyle"] = std::string(rawValue(frameStyle));
    object["frameScale"] = frameScale;
    object["annotations"] =
        encodeAnnotations(std::vector<AnyAnnotation>(annotations.begin(), annotations.end()));
    object["canvasState"] = canvasState.toJson();
    return object;
}

Decoded<ScreenshotHistoryRecord> ScreenshotHistoryRecord::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    ScreenshotHistoryRecord record;
    record.id = reader.required("id", json::decodeUuid);
    record.captureDate = reader.required("captureDate", decodeISO8601Date);
    record.captureRect = reader.required("captureRect", json::decodeRect);
    record.lastModifiedDate = reader.required("lastModifiedDate", decodeISO8601Date);
    record.backdrop = reader.required("backdrop", BackdropSettings::fromJson);
    record.mockup = reader.required("mockup", MockupSettings::fromJson);
    record.frameStyle = reader.required("frameStyle", decodeFrameStyle);
    record.frameScale = reader.required("frameScale", json::decodeDouble);
    record.annotations = reader.required("annotations", decodeAnnotationList);
    record.canvasState = reader.required("canvasState", CanvasState::fromJson);
    return reader.finish(std::move(record));
}

} // namespace lumadex

#include "model/EditorStyleSettings.h"

namespace lumadex {

Json EditorStyleSettings::toJson() const {
    return Json{{"backdrop", backdrop.toJson()},
                {"mockup", mockup.toJson()},
                {"frameStyle", rawValue(frameStyle)}};
}

Decoded<EditorStyleSettings> EditorStyleSettings::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    EditorStyleSettings style{reader.required("backdrop", BackdropSettings::fromJson),
                              reader.required("mockup", MockupSettings::fromJson),
                              reader.required("frameStyle", decodeFrameStyle)};
    return reader.finish(std::move(style));
}

} // namespace lumadex

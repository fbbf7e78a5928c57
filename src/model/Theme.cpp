#include "model/Theme.h"

#include "model/BackdropMakers.h"
#include "model/ISO8601DateCoding.h"

#include <QCoreApplication>

namespace lumadex {

namespace {

Theme builtIn(const char* name, BackdropSettings backdrop, MockupSettings mockup,
              FrameStyle frameStyle, Date now) {
    return Theme{QUuid::createUuid(),
                 QString::fromUtf8(name),
                 std::move(backdrop),
                 mockup,
                 frameStyle,
                 now,
                 now};
}

} // namespace

const std::vector<Theme>& Theme::builtInThemes() {
    static const std::vector<Theme> themes = [] {
        const Date now = Date::now();
        return std::vector<Theme>{
            builtIn("Clean", solidBackdrop({1, 1, 1, 1}),
                    {8, true, ShadowIntensity::low, LightSource::topLeft}, FrameStyle::none, now),
            builtIn("Dark Mode", solidBackdrop({0.1, 0.1, 0.15, 1}),
                    {12, true, ShadowIntensity::medium, LightSource::topLeft}, FrameStyle::macOS,
                    now),
            builtIn("Sunset Glow", gradientBackdrop("sunset"),
                    {16, true, ShadowIntensity::high, LightSource::top}, FrameStyle::none, now),
            builtIn("Ocean Breeze", gradientBackdrop("ocean"),
                    {12, true, ShadowIntensity::medium, LightSource::topLeft}, FrameStyle::safari,
                    now),
        };
    }();
    return themes;
}

Json Theme::toJson() const {
    return Json{{"id", json::encodeUuid(id)},
                {"name", json::encodeString(name)},
                {"backdrop", backdrop.toJson()},
                {"mockup", mockup.toJson()},
                {"frameStyle", rawValue(frameStyle)},
                {"createdAt", encodeISO8601Date(createdAt)},
                {"updatedAt", encodeISO8601Date(updatedAt)}};
}

Decoded<Theme> Theme::fromJson(const Json& json) {
    json::KeyedReader reader(json);
    Theme theme{reader.required("id", json::decodeUuid),
                reader.required("name", json::decodeString),
                reader.required("backdrop", BackdropSettings::fromJson),
                reader.required("mockup", MockupSettings::fromJson),
                reader.required("frameStyle", decodeFrameStyle),
                reader.required("createdAt", decodeISO8601Date),
                reader.required("updatedAt", decodeISO8601Date)};
    return reader.finish(std::move(theme));
}

QString ThemeStorageError::message() const {
    switch (kind) {
    case Kind::themeNotFound:
        return QCoreApplication::translate("ThemeStorageError", "Theme not found: ") +
               themeId.toString(QUuid::WithoutBraces).toUpper();
    case Kind::duplicateName:
        return QCoreApplication::translate("ThemeStorageError", "Theme name already exists: ") +
               name;
    case Kind::encodingFailed:
        return QCoreApplication::translate("ThemeStorageError", "Theme encoding failed");
    case Kind::decodingFailed:
        break;
    }
    return QCoreApplication::translate("ThemeStorageError", "Theme decoding failed");
}

} // namespace lumadex

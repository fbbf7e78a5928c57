#include "model/AnnotationKinds.h"

#include "model/EnumTable.h"

namespace lumadex {

namespace {

using detail::EnumCase;

constexpr EnumCase<AnnotationType> annotationTypeTable[] = {
    {AnnotationType::arrow, "arrow", nullptr},
    {AnnotationType::rectangle, "rectangle", nullptr},
    {AnnotationType::circle, "circle", nullptr},
    {AnnotationType::text, "text", nullptr},
    {AnnotationType::number, "number", nullptr},
    {AnnotationType::brush, "brush", nullptr},
    {AnnotationType::highlighter, "highlighter", nullptr},
    {AnnotationType::blur, "blur", nullptr},
    {AnnotationType::emoji, "emoji", nullptr},
    {AnnotationType::measurement, "measurement", nullptr},
};

constexpr EnumCase<FillMode> fillModeTable[] = {
    {FillMode::stroke, "stroke", nullptr},
    {FillMode::fill, "fill", nullptr},
    {FillMode::both, "both", nullptr},
};

constexpr EnumCase<BlurType> blurTypeTable[] = {
    {BlurType::gaussian, "gaussian", "Gaussian"},
    {BlurType::pixelate, "pixelate", "Pixelate"},
    {BlurType::solid, "solid", "Solid"},
};

constexpr EnumCase<FontWeight> fontWeightTable[] = {
    {FontWeight::ultraLight, "ultraLight", nullptr},
    {FontWeight::thin, "thin", nullptr},
    {FontWeight::light, "light", nullptr},
    {FontWeight::regular, "regular", nullptr},
    {FontWeight::medium, "medium", nullptr},
    {FontWeight::semibold, "semibold", nullptr},
    {FontWeight::bold, "bold", nullptr},
    {FontWeight::heavy, "heavy", nullptr},
    {FontWeight::black, "black", nullptr},
};

constexpr EnumCase<TextAlignment> textAlignmentTable[] = {
    {TextAlignment::leading, "leading", nullptr},
    {TextAlignment::center, "center", nullptr},
    {TextAlignment::trailing, "trailing", nullptr},
};

} // namespace

std::string_view rawValue(AnnotationType type) {
    return detail::rawValueIn<AnnotationType>(annotationTypeTable, type);
}
std::optional<AnnotationType> annotationTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<AnnotationType>(annotationTypeTable, raw);
}

std::string_view rawValue(FillMode mode) {
    return detail::rawValueIn<FillMode>(fillModeTable, mode);
}
std::optional<FillMode> fillModeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<FillMode>(fillModeTable, raw);
}
Decoded<FillMode> decodeFillMode(const Json& value) {
    return json::decodeEnum<FillMode>(value, fillModeFromRawValue, "FillMode");
}

std::string_view rawValue(BlurType type) {
    return detail::rawValueIn<BlurType>(blurTypeTable, type);
}
std::optional<BlurType> blurTypeFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<BlurType>(blurTypeTable, raw);
}
QString displayName(BlurType type) {
    return detail::labelIn<BlurType>(blurTypeTable, type, "BlurType");
}
Decoded<BlurType> decodeBlurType(const Json& value) {
    return json::decodeEnum<BlurType>(value, blurTypeFromRawValue, "BlurType");
}

std::string_view rawValue(FontWeight weight) {
    return detail::rawValueIn<FontWeight>(fontWeightTable, weight);
}
std::optional<FontWeight> fontWeightFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<FontWeight>(fontWeightTable, raw);
}
Decoded<FontWeight> decodeFontWeight(const Json& value) {
    return json::decodeEnum<FontWeight>(value, fontWeightFromRawValue, "CodableFontWeight");
}

std::string_view rawValue(TextAlignment alignment) {
    return detail::rawValueIn<TextAlignment>(textAlignmentTable, alignment);
}
std::optional<TextAlignment> textAlignmentFromRawValue(std::string_view raw) {
    return detail::parseRawValueIn<TextAlignment>(textAlignmentTable, raw);
}
Decoded<TextAlignment> decodeTextAlignment(const Json& value) {
    return json::decodeEnum<TextAlignment>(value, textAlignmentFromRawValue,
                                           "CodableTextAlignment");
}

} // namespace lumadex

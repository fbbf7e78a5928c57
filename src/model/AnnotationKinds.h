#pragma once

#include "model/JsonCoding.h"

#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace lumadex {

// The kind of an annotation; the highlighter is a brush stroke with its own kind.
enum class AnnotationType {
    arrow,
    rectangle,
    circle,
    text,
    number,
    brush,
    highlighter,
    blur,
    emoji,
    measurement
};

inline constexpr std::array<AnnotationType, 10> allAnnotationTypes{
    AnnotationType::arrow,       AnnotationType::rectangle, AnnotationType::circle,
    AnnotationType::text,        AnnotationType::number,    AnnotationType::brush,
    AnnotationType::highlighter, AnnotationType::blur,      AnnotationType::emoji,
    AnnotationType::measurement};

std::string_view rawValue(AnnotationType type);
std::optional<AnnotationType> annotationTypeFromRawValue(std::string_view raw);

// How a rectangle or circle is painted: outline, fill, or both.
enum class FillMode { stroke, fill, both };
inline constexpr std::array<FillMode, 3> allFillModes{FillMode::stroke, FillMode::fill,
                                                      FillMode::both};
std::string_view rawValue(FillMode mode);
std::optional<FillMode> fillModeFromRawValue(std::string_view raw);
Decoded<FillMode> decodeFillMode(const Json& value);

// How a blur region hides what lies under it.
enum class BlurType { gaussian, pixelate, solid };
inline constexpr std::array<BlurType, 3> allBlurTypes{BlurType::gaussian, BlurType::pixelate,
                                                      BlurType::solid};
std::string_view rawValue(BlurType type);
std::optional<BlurType> blurTypeFromRawValue(std::string_view raw);
QString displayName(BlurType type);
Decoded<BlurType> decodeBlurType(const Json& value);

// The nine named font weights of a text annotation; the raw values are its stored form.
enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };
inline constexpr std::array<FontWeight, 9> allFontWeights{
    FontWeight::ultraLight, FontWeight::thin,   FontWeight::light,
    FontWeight::regular,    FontWeight::medium, FontWeight::semibold,
    FontWeight::bold,       FontWeight::heavy,  FontWeight::black};
std::string_view rawValue(FontWeight weight);
std::optional<FontWeight> fontWeightFromRawValue(std::string_view raw);
Decoded<FontWeight> decodeFontWeight(const Json& value);

enum class TextAlignment { leading, center, trailing };
inline constexpr std::array<TextAlignment, 3> allTextAlignments{
    TextAlignment::leading, TextAlignment::center, TextAlignment::trailing};
std::string_view rawValue(TextAlignment alignment);
std::optional<TextAlignment> textAlignmentFromRawValue(std::string_view raw);
Decoded<TextAlignment> decodeTextAlignment(const Json& value);

} // namespace lumadex

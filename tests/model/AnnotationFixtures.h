#pragma once

#include "model/AnyAnnotation.h"

namespace lumadex::test {

inline QUuid fixedId(int n) {
    return QUuid::fromString(
        QStringLiteral("6F1C2E3A-0B4D-4E5F-8A9B-%1").arg(n, 12, 10, QLatin1Char('0')));
}

inline const CodableColor red{1, 0, 0, 1};

// One annotation of every case, with fields that are not all defaults.
inline std::vector<AnyAnnotation> oneOfEach() {
    return {
        ArrowAnnotation{
            fixedId(1), AnnotationType::arrow, {10, 20}, {110, 20}, {{50, 5}, {70, -3.25}}, red, 4},
        RectangleAnnotation{fixedId(2), AnnotationType::rectangle, QRectF(5, 6, -70, 80), red, 2,
                            FillMode::both, 8, 15},
        CircleAnnotation{fixedId(3), AnnotationType::circle, {40, 40}, 25, red, 3, FillMode::fill},
        TextAnnotation{fixedId(4), AnnotationType::text, QRectF(0, 0, 150, 40),
                       QStringLiteral("Héllo\n\"x\""), red, 18, FontWeight::semibold,
                       QStringLiteral("DejaVu Sans"), TextAlignment::trailing, 0, -30},
        NumberAnnotation{
            fixedId(5), AnnotationType::number, {12, 13}, 9007199254740993, red, 30, 3},
        BrushAnnotation{fixedId(6),
                        AnnotationType::highlighter,
                        {{0, 0}, {1.5, 2}, {3, -1}},
                        CodableColor{1, 1, 0, 0.4},
                        12,
                        true},
        BlurAnnotation{fixedId(7), AnnotationType::blur, QRectF(1, 2, 300, 200), 1e300,
                       CodableColor{0, 0, 0, 0}, 0, BlurType::pixelate, 7.5},
        EmojiAnnotation{fixedId(8),
                        AnnotationType::emoji,
                        {100, 100},
                        QStringLiteral("👍🏽"),
                        48,
                        red,
                        0,
                        45},
        MeasurementAnnotation{fixedId(9), AnnotationType::measurement, {50, 10}, {50, 90}, red, 2},
    };
}

} // namespace lumadex::test

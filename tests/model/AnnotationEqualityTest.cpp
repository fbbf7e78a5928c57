#include "model/AnnotationOperation.h"
#include "model/EditorState.h"

#include "AnnotationFixtures.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::fixedId;
using test::red;

TEST(AnnotationEqualityTest, LeftOutFieldsDoNotCount) {
    auto all = test::oneOfEach();
    auto changed = all;
    for (auto& a : changed) {
        a.setColor(CodableColor{0, 0, 1, 0.2});
    }
    changed[3].as<TextAnnotation>()->fontWeight = FontWeight::black;
    changed[3].as<TextAnnotation>()->alignment = TextAlignment::center;
    changed[4].setStrokeWidth(99);
    changed[6].setStrokeWidth(99);
    changed[7].setStrokeWidth(99);
    EXPECT_EQ(changed, all);
}

TEST(AnnotationEqualityTest, ComparedFieldsCount) {
    const auto all = test::oneOfEach();
    std::vector<std::function<void(AnyAnnotation&)>> changes = {
        [](AnyAnnotation& a) { a.as<ArrowAnnotation>()->controlPoints.pop_back(); },
        [](AnyAnnotation& a) { a.as<RectangleAnnotation>()->cornerRadius = 0; },
        [](AnyAnnotation& a) { a.as<CircleAnnotation>()->fillMode = FillMode::stroke; },
        [](AnyAnnotation& a) { a.as<TextAnnotation>()->fontFamily.reset(); },
        [](AnyAnnotation& a) { a.as<NumberAnnotation>()->number += 1; },
        [](AnyAnnotation& a) { a.as<BrushAnnotation>()->isHighlighter = false; },
        [](AnyAnnotation& a) { a.as<BlurAnnotation>()->intensity = 0.5; },
        [](AnyAnnotation& a) { a.as<EmojiAnnotation>()->rotation = 0; },
        [](AnyAnnotation& a) { a.setStrokeWidth(1); },
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        AnyAnnotation changed = all[i];
        changes[i](changed);
        EXPECT_NE(changed, all[i]) << i;
    }
    // Rectangles compare exactly, not with Qt's fuzzy equality.
    AnyAnnotation nudged = all[1];
    nudged.as<RectangleAnnotation>()->bounds.setWidth(-70 + 1e-12);
    EXPECT_NE(nudged, all[1]);
}

TEST(AnnotationEqualityTest, DifferentCasesDiffer) {
    const ArrowAnnotation arrow{fixedId(1), AnnotationType::arrow, {0, 0}, {5, 5}, {}, red, 2};
    const MeasurementAnnotation ruler{fixedId(1), AnnotationType::measurement, {0, 0}, {5, 5}, red,
                                      2};
    EXPECT_NE(AnyAnnotation(arrow), AnyAnnotation(ruler));
    const BrushAnnotation brush{fixedId(6), AnnotationType::brush, {{1, 1}}, red, 2, false};
    BrushAnnotation highlighter = brush;
    highlighter.isHighlighter = true;
    highlighter.type = AnnotationType::highlighter;
    EXPECT_NE(AnyAnnotation(brush), AnyAnnotation(highlighter));
    EXPECT_EQ(displayName(BlurType::pixelate), QStringLiteral("Pixelate"));
}

AnyAnnotation rectangleAt(double x) {
    return RectangleAnnotation{
        fixedId(2), AnnotationType::rectangle, QRectF(x, 0, 10, 10), red, 2, FillMode::stroke, 0,
        0};
}

TEST(AnnotationOperationTest, AffectsSameAnnotationOnlyForTwoModifies) {
    using Op = AnnotationOperation;
    const Op modifyA{Op::Modify{rectangleAt(0), rectangleAt(5)}};
    const Op modifyB{Op::Modify{rectangleAt(1), rectangleAt(6)}};
    EXPECT_TRUE(modifyA.affectsSameAnnotation(modifyB));
    EXPECT_NE(modifyA, modifyB);
    const Op removal{Op::Delete{rectangleAt(0)}};
    EXPECT_EQ(removal.annotationId(), modifyA.annotationId());
    EXPECT_FALSE(modifyA.affectsSameAnnotation(removal));
    EXPECT_FALSE(removal.affectsSameAnnotation(modifyA));
    const Op add1{Op::Add{rectangleAt(0)}};
    const Op add2{Op::Add{rectangleAt(0)}};
    EXPECT_FALSE(add1.affectsSameAnnotation(add2));
    EXPECT_EQ(add1, add2);
    EXPECT_NE(add1, Op(Op::Delete{rectangleAt(0)}));
    const Op batch{Op::CompactedBatch{{modifyA, add1}}};
    EXPECT_FALSE(batch.annotationId());
    EXPECT_FALSE(batch.affectsSameAnnotation(modifyA));
    EXPECT_FALSE(modifyA.affectsSameAnnotation(batch));
    EXPECT_EQ(Op(Op::CompactedBatch{}), Op(Op::CompactedBatch{}));
    EXPECT_NE(batch, Op(Op::CompactedBatch{{modifyA}}));
    EXPECT_EQ(batch, Op(Op::CompactedBatch{{modifyA, add1}}));
    const Op nested{Op::CompactedBatch{{batch}}};
    EXPECT_EQ(nested, Op(Op::CompactedBatch{{Op::CompactedBatch{{modifyA, add1}}}}));
    const Op reorder1{Op::Reorder{fixedId(2), 0, 3}};
    EXPECT_NE(reorder1, Op(Op::Reorder{fixedId(2), 0, 2}));
    EXPECT_FALSE(reorder1.affectsSameAnnotation(reorder1));
    EXPECT_EQ(reorder1.annotationId(), fixedId(2));
}

TEST(EditorStateTest, SnapshotEquality) {
    EditorState a;
    const auto all = test::oneOfEach();
    a.annotations = QList<AnyAnnotation>(all.begin(), all.end());
    EditorState b = a;
    std::swap(b.annotations[0], b.annotations[1]);
    EXPECT_NE(a, b);
    b = a;
    b.annotations[0].setColor(CodableColor{0, 1, 0, 1});
    b.annotations[3].as<TextAnnotation>()->fontWeight = FontWeight::bold;
    EXPECT_EQ(a, b);
    b.frameStyle = FrameStyle::arc;
    EXPECT_NE(a, b);
    b = a;
    b.backdrop.padding = 33;
    EXPECT_NE(a, b);
    EXPECT_EQ((CanvasTransform{1, 0, QSizeF(1, 2)}), (CanvasTransform{1, 0, QSizeF(1, 2)}));
    EXPECT_NE((CanvasTransform{1, 0, QSizeF(1, 2)}), (CanvasTransform{1, 0, QSizeF(1, 2.0000001)}));
}

} // namespace
} // namespace lumadex

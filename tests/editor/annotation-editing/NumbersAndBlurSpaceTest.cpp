#include "AnnotationTestSupport.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace lumadex::test;

std::vector<std::int64_t> markerNumbersOf(const AnnotationViewModel& model) {
    std::vector<std::int64_t> numbers;
    for (const AnyAnnotation& annotation : model.annotations()) {
        if (const auto* marker = annotation.as<NumberAnnotation>()) {
            numbers.push_back(marker->number);
        }
    }
    return numbers;
}

TEST(NumberAnnotationsTest, RenumberingFromAMarkerKeepsTiesInStackingOrder) {
    auto model = makeViewModel();
    model->addAnnotation(marker(1, 1));
    model->addAnnotation(marker(2, 2)); // A
    model->addAnnotation(rectangle(9));
    model->addAnnotation(marker(3, 2)); // B
    model->addAnnotation(marker(4, 5));
    model->selectAnnotation(model->annotations()[4]);
    const std::size_t before = recorded(*model);

    model->renumberNumberAnnotations(annotationId(2), 2);
    EXPECT_EQ(markerNumbersOf(*model), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(recorded(*model), before + 2);
    EXPECT_EQ(model->nextNumber(), 5);
    EXPECT_EQ(model->selectedAnnotation()->as<NumberAnnotation>()->number, 4);

    ASSERT_TRUE(undo(*model));
    EXPECT_EQ(markerNumbersOf(*model), (std::vector<std::int64_t>{1, 2, 3, 5}));
}

TEST(NumberAnnotationsTest, DeleteAndRenumberAndRecalculate) {
    auto model = makeViewModel();
    model->addAnnotation(marker(1, 1));
    model->addAnnotation(marker(2, 2));
    model->addAnnotation(marker(3, 3));
    model->deleteAnnotation(annotationId(2));
    model->renumberNumberAnnotations(std::nullopt, 1);
    EXPECT_EQ(markerNumbersOf(*model), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(model->nextNumber(), 3);

    model->deleteAnnotation(annotationId(1));
    model->deleteAnnotation(annotationId(3));
    model->recalculateNextNumber();
    EXPECT_EQ(model->nextNumber(), 1);
}

TEST(NumberAnnotationsTest, EditingValidatesAndRecordsOnlyAChange) {
    auto model = makeViewModel();
    model->addAnnotation(marker(1, 1));
    model->addAnnotation(marker(2, 2));
    model->setCurrentTool(AnnotationTool::number);

    model->beginNumberEdit(*model->annotations()[1].as<NumberAnnotation>());
    EXPECT_EQ(model->currentTool(), AnnotationTool::select);
    EXPECT_EQ(model->selectedAnnotation()->id(), annotationId(2));
    EXPECT_EQ(model->numberEditingState().inputValue, QStringLiteral("2"));

    for (const char* typed : {"0", "-3", "7 ", ""}) {
        NumberEditingState state = model->numberEditingState();
        state.inputValue = QString::fromUtf8(typed);
        model->setNumberEditingState(state);
        const std::size_t before = recorded(*model);
        model->commitNumberEdit();
        EXPECT_EQ(model->numberEditingState().errorMessage,
                  QStringLiteral("Please enter a positive integer"))
            << typed;
        EXPECT_TRUE(model->numberEditingState().isEditing);
        EXPECT_EQ(recorded(*model), before);
    }

    NumberEditingState state = model->numberEditingState();
    state.inputValue = QStringLiteral("2"); // unchanged: closes without an undo step
    model->setNumberEditingState(state);
    std::size_t before = recorded(*model);
    model->commitNumberEdit();
    EXPECT_EQ(recorded(*model), before);
    EXPECT_FALSE(model->numberEditingState().isEditing);

    model->beginNumberEdit(*model->annotations()[1].as<NumberAnnotation>());
    state = model->numberEditingState();
    state.inputValue = QStringLiteral("+10");
    model->setNumberEditingState(state);
    before = recorded(*model);
    model->commitNumberEdit();
    EXPECT_EQ(markerNumbersOf(*model), (std::vector<std::int64_t>{1, 10}));
    EXPECT_EQ(recorded(*model), before + 1);
    EXPECT_EQ(model->numberEditingState(), NumberEditingState{});
    EXPECT_EQ(model->nextNumber(), 3); // a commit leaves the next number alone
    model->recalculateNextNumber();
    EXPECT_EQ(model->nextNumber(), 11);

    // The edited marker is gone: the commit just closes the editor.
    model->beginNumberEdit(*model->annotations()[0].as<NumberAnnotation>());
    model->deleteAnnotation(annotationId(1));
    model->commitNumberEdit();
    EXPECT_EQ(model->numberEditingState(), NumberEditingState{});
}

// Blur regions are stored in image points; every query compares them on the canvas.
class BlurSpaceTest : public ::testing::Test {
protected:
    BlurAnnotation blurAt(QRectF imageBounds) {
        BlurAnnotation annotation;
        annotation.id = annotationId(1);
        annotation.bounds = imageBounds;
        return annotation;
    }

    std::unique_ptr<AnnotationViewModel> model = makeViewModel();
};

TEST_F(BlurSpaceTest, TwiceScaledBlurIsHitWhereItLiesOnTheCanvas) {
    model->setCanvasToImageMapping(CanvasToImageMapping{{500, 400}, {0, 0, 1000, 800}});
    model->addAnnotation(blurAt({200, 200, 40, 40})); // canvas (100, 100, 20, 20)

    EXPECT_EQ(model->topAnnotationAtPoint({100, 100})->id(), annotationId(1));
    EXPECT_FALSE(model->topAnnotationAtPoint({200, 200}));
    EXPECT_EQ(model->annotationsAtPoint({125, 125}).size(), 1u);
    EXPECT_TRUE(model->annotationIntersectsEraser(model->annotations()[0], {95, 110}, 6));
    EXPECT_FALSE(model->annotationIntersectsEraser(model->annotations()[0], {220, 220}, 6));

    model->setSelectedAnnotations({annotationId(1)});
    EXPECT_EQ(model->selectedAnnotationsBounds(), QRectF(100, 100, 20, 20));

    model->selectAnnotationsInRect({150, 150, 100, 100}); // over the stored bounds only
    EXPECT_EQ(model->selectedAnnotations(), QSet<QUuid>{annotationId(1)}); // unchanged
    model->selectAnnotation(std::nullopt);
    model->selectAnnotationsInRect({105, 105, 10, 10});
    EXPECT_EQ(model->selectedAnnotations(), QSet<QUuid>{annotationId(1)});

    EXPECT_TRUE(model->selectAnnotationAtPoint({110, 110}));
    EXPECT_EQ(model->annotations()[0].as<BlurAnnotation>()->bounds, QRectF(200, 200, 40, 40));
}

TEST_F(BlurSpaceTest, BlurDrawnOnALargerCanvasIsSelectedAndErasedWhereItIsDrawn) {
    // A 1200 × 900 canvas with a 500 × 400 point screenshot at (100, 50), 2 pixels a point.
    model->setCanvasToImageMapping(CanvasToImageMapping{{1200, 900}, {-200, -100, 2400, 1800}});
    model->setCurrentTool(AnnotationTool::blur);
    model->startDrawing({150, 100});
    model->continueDrawing({200, 160});
    model->finishDrawing();
    ASSERT_EQ(model->annotations().size(), 1u);
    EXPECT_EQ(model->annotations()[0].as<BlurAnnotation>()->bounds, QRectF(100, 100, 100, 120));

    model->selectAnnotation(std::nullopt);
    model->beginSelectionRect({110, 110});
    model->setSelectionRectEnd(QPointF(140, 140)); // over the stored numbers, not the region
    model->endSelectionRect();
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());
    model->beginSelectionRect({160, 110});
    model->setSelectionRectEnd(QPointF(190, 150));
    model->endSelectionRect();
    EXPECT_EQ(model->selectedAnnotations().size(), 1);

    model->eraseAnnotations({120, 120}, 5); // inside the stored numbers: nothing
    EXPECT_EQ(model->annotations().size(), 1u);
    model->eraseAnnotations({175, 130}, 5);
    EXPECT_TRUE(model->annotations().empty());
    EXPECT_FALSE(model->selectedAnnotation());
}

TEST_F(BlurSpaceTest, WithoutAValidMappingBothSpacesAreTheSame) {
    model->addAnnotation(blurAt({200, 200, 40, 40}));
    EXPECT_TRUE(model->topAnnotationAtPoint({200, 200}));
    model->setCanvasToImageMapping(CanvasToImageMapping{{0, 400}, {0, 0, 1000, 800}});
    EXPECT_TRUE(model->topAnnotationAtPoint({200, 200}));
}

} // namespace
} // namespace lumadex

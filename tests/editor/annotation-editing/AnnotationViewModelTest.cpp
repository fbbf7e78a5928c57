#include "AnnotationTestSupport.h"

#include "QtPrinters.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace lumadex::test;

TEST(AnnotationViewModelTest, ANewLayerStartsEmptyWithTheSelectToolAndDefaultStyle) {
    auto model = makeViewModel();
    EXPECT_TRUE(model->annotations().empty());
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());
    EXPECT_EQ(model->currentTool(), AnnotationTool::select);
    EXPECT_EQ(model->toolSettings(), ToolSettings::defaultSettings());
    EXPECT_EQ(model->nextNumber(), 1);
    EXPECT_TRUE(model->annotationsVisible());
    EXPECT_FALSE(model->autoSwitchToSelect());
    EXPECT_TRUE(model->activeAlignmentGuides().empty());
    EXPECT_EQ(model->numberEditingState(), NumberEditingState{});
    EXPECT_FALSE(model->historyService().canUndo());
    const std::vector<CodableColor> quick{
        namedColors::red,  namedColors::orange, namedColors::yellow, namedColors::green,
        namedColors::blue, namedColors::purple, namedColors::pink,   namedColors::white,
        namedColors::gray, namedColors::black};
    EXPECT_EQ(model->quickColors(), quick);
}

TEST(AnnotationViewModelTest, SelectingAnotherToolClearsTheSelectionAndTheSameToolStillNotifies) {
    auto model = makeViewModel();
    model->setAnnotations({rectangle(1), rectangle(2)});
    model->setSelectedAnnotation(rectangle(1));
    model->setSelectedAnnotations({annotationId(1), annotationId(2)});
    QSignalSpy toolSpy(model.get(), &AnnotationViewModel::currentToolChanged);

    model->selectTool(AnnotationTool::select);
    EXPECT_EQ(toolSpy.count(), 1);
    EXPECT_TRUE(model->selectedAnnotation());
    EXPECT_EQ(model->selectedAnnotations().size(), 2);

    model->selectTool(AnnotationTool::rectangle);
    EXPECT_EQ(toolSpy.count(), 2);
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_TRUE(model->selectedAnnotations().isEmpty());

    model->setSelectedAnnotation(rectangle(1));
    model->selectTool(AnnotationTool::select); // switching back to select clears too
    EXPECT_FALSE(model->selectedAnnotation());
}

TEST(AnnotationViewModelTest, HidingTheLayerDropsTheFocusButKeepsTheMultiSelection) {
    auto model = makeViewModel();
    model->setSelectedAnnotation(rectangle(1));
    model->setSelectedAnnotations({annotationId(1), annotationId(2)});

    model->toggleAnnotationsVisibility();
    EXPECT_FALSE(model->annotationsVisible());
    EXPECT_FALSE(model->selectedAnnotation());
    EXPECT_EQ(model->selectedAnnotations().size(), 2);

    model->toggleAnnotationsVisibility();
    EXPECT_TRUE(model->annotationsVisible());
    EXPECT_FALSE(model->selectedAnnotation());
}

TEST(AnnotationViewModelTest, TheToolPreviewShowsOnlyOverEmptyCanvasWithNothingUnderWay) {
    auto model = makeViewModel();
    model->selectTool(AnnotationTool::rectangle);
    EXPECT_FALSE(model->shouldShowToolCursorPreview()); // pointer not over the canvas
    model->setCursorPosition(QPointF(5, 5));
    EXPECT_TRUE(model->shouldShowToolCursorPreview());

    using Setter = void (AnnotationViewModel::*)(bool);
    for (Setter blocker : {static_cast<Setter>(&AnnotationViewModel::setDrawing),
                           static_cast<Setter>(&AnnotationViewModel::setErasing),
                           static_cast<Setter>(&AnnotationViewModel::setDraggingAnnotation)}) {
        (model.get()->*blocker)(true);
        EXPECT_FALSE(model->shouldShowToolCursorPreview());
        (model.get()->*blocker)(false);
    }

    model->setHoveredAnnotation(rectangle(1));
    EXPECT_TRUE(model->isHoveringAnnotation());
    EXPECT_FALSE(model->shouldShowToolCursorPreview());
    model->setHoveredAnnotation(std::nullopt);

    model->setAnnotationsVisible(false);
    EXPECT_FALSE(model->shouldShowToolCursorPreview());
    model->setAnnotationsVisible(true);

    model->selectTool(AnnotationTool::select);
    EXPECT_FALSE(model->shouldShowToolCursorPreview());

    model->selectTool(AnnotationTool::eraser);
    model->setCursorPosition(std::nullopt); // the pointer left the canvas
    EXPECT_FALSE(model->shouldShowToolCursorPreview());
}

TEST(AnnotationViewModelTest, ShapeToolAndBlurSelectionPredicates) {
    auto model = makeViewModel();
    for (AnnotationTool tool : allAnnotationTools) {
        model->selectTool(tool);
        EXPECT_EQ(model->isShapeToolSelected(),
                  tool == AnnotationTool::rectangle || tool == AnnotationTool::circle)
            << rawValue(tool);
    }
    EXPECT_FALSE(model->selectedBlurAnnotation());
    model->setSelectedAnnotation(rectangle(1));
    EXPECT_FALSE(model->selectedBlurAnnotation());
    model->setSelectedAnnotation(blur(2));
    ASSERT_TRUE(model->selectedBlurAnnotation());
    EXPECT_EQ(model->selectedBlurAnnotation()->id, annotationId(2));
}

TEST(AnnotationViewModelTest, EveryAssignmentNotifiesAlsoWithTheSameValue) {
    auto model = makeViewModel();
    QSignalSpy visible(model.get(), &AnnotationViewModel::annotationsVisibleChanged);
    QSignalSpy settings(model.get(), &AnnotationViewModel::toolSettingsChanged);
    QSignalSpy annotations(model.get(), &AnnotationViewModel::annotationsChanged);

    model->setAnnotationsVisible(true);
    model->setToolSettings(ToolSettings::defaultSettings());
    model->setAnnotations({});
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(settings.count(), 1);
    EXPECT_EQ(annotations.count(), 1);

    // Through the meta-object too, as bindings assign.
    EXPECT_TRUE(model->setProperty("annotationsVisible", true));
    EXPECT_EQ(visible.count(), 2);
}

TEST(AnnotationViewModelTest, TheViewModelOwnsAnUnparentedHistoryService) {
    auto* history = new AnnotationHistoryService(nullptr);
    {
        AnnotationViewModel model(history);
        EXPECT_EQ(history->parent(), &model);
        EXPECT_EQ(&model.historyService(), history);
    }
}

} // namespace
} // namespace lumadex

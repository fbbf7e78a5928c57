// The editor view model as views see it: its fields after construction, the sections of the
// right-hand panel, the subscriptions that deliver one turn late, the image cut and where it is
// destroyed.
#include "EditorFixture.h"

#include "editor/annotation-editing/AnnotationViewModel.h"
#include "editor/core/HistoryManager.h"

#include <QSignalSpy>
#include <QThread>

namespace lumadex::test {
namespace {

using EditorViewModelTest = EditorFixture;

TEST_F(EditorViewModelTest, AFreshViewModelHoldsTheInitialValuesOfEveryField) {
    const auto before = QDateTime::currentDateTime();
    auto editor = makeEditor();
    EXPECT_TRUE(editor->screenshot().isNull());
    EXPECT_FALSE(editor->isProcessingCapture());
    const CanvasState& canvas = editor->canvasState();
    EXPECT_EQ(canvas.canvasSize, QSizeF(800, 600));
    EXPECT_EQ(canvas.aspectRatio.name, "Auto");
    EXPECT_FALSE(canvas.aspectRatio.ratio);
    EXPECT_EQ(canvas.transform, ImageTransform{});
    EXPECT_FALSE(canvas.cropRect);
    EXPECT_EQ(editor->backdrop().type, BackdropType::solid);
    EXPECT_EQ(editor->backdrop().solidColor, (CodableColor{0.2, 0.2, 0.3, 1.0}));
    EXPECT_EQ(editor->backdrop().opacity, 1.0);
    EXPECT_EQ(editor->backdrop().padding, 32);
    EXPECT_EQ(editor->backdrop().effects.saturation, 100);
    EXPECT_EQ(editor->mockup().cornerRadius, 12);
    EXPECT_TRUE(editor->mockup().shadowEnabled);
    EXPECT_EQ(editor->mockup().shadowIntensity, ShadowIntensity::medium);
    EXPECT_EQ(editor->mockup().lightSource, LightSource::topLeft);
    EXPECT_EQ(editor->frameStyle(), FrameStyle::none);
    EXPECT_EQ(editor->frameScale(), 1.0);
    EXPECT_FALSE(editor->currentTheme());
    EXPECT_FALSE(editor->currentPresetThemeId());
    EXPECT_TRUE(editor->annotations().isEmpty());
    EXPECT_FALSE(editor->isAnnotationMode());
    EXPECT_FALSE(editor->isAnnotationPanelPresentationDeferred());
    EXPECT_FALSE(editor->isShortcutOverlayVisible());
    EXPECT_TRUE(editor->isRightPanelExpanded());
    EXPECT_EQ(editor->expandedPanel(), RightPanelSection::backdrop);
    EXPECT_FALSE(editor->isCropMode());
    EXPECT_EQ(editor->cropRect(), QRectF());
    EXPECT_FALSE(editor->cropLockAspectRatio());
    EXPECT_FALSE(editor->cropLockedRatio());
    EXPECT_FALSE(editor->canUndo());
    EXPECT_FALSE(editor->canRedo());
    EXPECT_FALSE(editor->isExporting());
    EXPECT_FALSE(editor->isEnhancingImage());
    EXPECT_FALSE(editor->errorMessage());
    EXPECT_FALSE(editor->isScanning());
    EXPECT_FALSE(editor->toastMessage());
    EXPECT_FALSE(editor->historyItemId());
    EXPECT_EQ(editor->capturedRect(), QRectF());
    EXPECT_GE(editor->capturedDate(), before);
    EXPECT_FALSE(editor->didSaveHistoryOnClose());
    EXPECT_EQ(editor->historyManager().maxHistorySize(), 50);
    EXPECT_FALSE(editor->isCleanedUp());
    EXPECT_FALSE(editor->screenshotBeforeEnhancement());
    EXPECT_EQ(EditorViewModel::redactionPadding, 8);
    EXPECT_FALSE(editor->colorPickerVM().isColorPickingMode());
    EXPECT_TRUE(editor->colorPickerVM().colorHistory().empty());
    EXPECT_FALSE(editor->watermarkVM().isEnabled());
    EXPECT_FALSE(editor->ocrVM().isScanning());
    EXPECT_FALSE(editor->batchProcessorVM().isBatchMode());
    EXPECT_FALSE(editor->isBatchMode());
    EXPECT_EQ(editor->annotationVM().parent(), editor.get());
}

TEST(RightPanelSectionTest, RawValuesAndTitlesInPanelOrder) {
    struct Row {
        RightPanelSection section;
        const char* raw;
        const char* title;
    };
    const Row rows[] = {{RightPanelSection::backdrop, "backdrop", "Backdrop"},
                        {RightPanelSection::frame, "frame", "Frame"},
                        {RightPanelSection::mockup, "mockup", "Mockup"},
                        {RightPanelSection::colors, "colors", "Colors"},
                        {RightPanelSection::watermark, "watermark", "Watermark"}};
    ASSERT_EQ(std::size(rows), allRightPanelSections.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(allRightPanelSections[i], rows[i].section);
        EXPECT_EQ(rawValue(rows[i].section), rows[i].raw);
        EXPECT_EQ(title(rows[i].section), QString::fromLatin1(rows[i].title));
        EXPECT_EQ(rightPanelSectionFromRawValue(rows[i].raw), rows[i].section);
    }
    EXPECT_FALSE(rightPanelSectionFromRawValue("Backdrop"));
}

TEST_F(EditorViewModelTest, EveryAssignmentPublishesButTheUndoFlagsOnlyWhenTheyChange) {
    auto editor = loadedEditor();
    QSignalSpy backdrop(editor.get(), &EditorViewModel::backdropChanged);
    QSignalSpy canUndo(editor.get(), &EditorViewModel::canUndoChanged);
    editor->setBackdrop(editor->backdrop());
    EXPECT_EQ(backdrop.count(), 1) << "an unchanged value is still announced";

    editor->saveState();
    EXPECT_FALSE(editor->canUndo())
        << "the history changed, the editor's flag follows a turn later";
    nextTurn();
    EXPECT_TRUE(editor->canUndo());
    EXPECT_EQ(canUndo.count(), 1);
    editor->saveState();
    nextTurn();
    EXPECT_EQ(canUndo.count(), 1) << "an unchanged flag is not assigned";
}

TEST_F(EditorViewModelTest, TheUndoFlagsFollowTheAnnotationLogInAnnotationModeFromTheNextTurn) {
    auto editor = loadedEditor();
    editor->saveState();
    nextTurn();
    ASSERT_TRUE(editor->canUndo());

    editor->enterAnnotationMode(false);
    EXPECT_TRUE(editor->canUndo());
    nextTurn();
    EXPECT_FALSE(editor->canUndo()) << "the annotation log is empty";

    editor->annotationVM().addAnnotation(square(1));
    nextTurn();
    EXPECT_TRUE(editor->canUndo());
    editor->undo();
    nextTurn();
    EXPECT_FALSE(editor->canUndo());
    EXPECT_TRUE(editor->canRedo());
}

TEST_F(EditorViewModelTest, AnnotationChangesNotifyTheEditorOnlyOutsideAnnotationMode) {
    auto editor = loadedEditor();
    QSignalSpy changed(editor.get(), &EditorViewModel::objectChanged);

    editor->annotationVM().setCursorPosition(QPointF(1, 1));
    EXPECT_EQ(changed.count(), 0) << "delivered one turn late";
    nextTurn();
    EXPECT_EQ(changed.count(), 1);

    editor->enterAnnotationMode(false);
    changed.clear();
    editor->annotationVM().setCursorPosition(QPointF(2, 2));
    nextTurn();
    EXPECT_EQ(changed.count(), 0);

    editor->ocrVM().setShowResultsPanel(true);
    editor->colorPickerVM().setColorHistory({});
    nextTurn();
    EXPECT_EQ(changed.count(), 2) << "the OCR and colour picker view models always notify";
}

TEST_F(EditorViewModelTest, CleanupEndsEverySubscription) {
    auto editor = loadedEditor();
    QSignalSpy changed(editor.get(), &EditorViewModel::objectChanged);
    editor->saveState();
    editor->annotationVM().setCursorPosition(QPointF(1, 1));
    editor->cleanup();
    nextTurn();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(editor->canUndo());
    EXPECT_FALSE(editor->historyManager().currentState()) << "the undo history is emptied";
}

struct CropCase {
    const char* name;
    QRectF rect;
    std::optional<QRect> pixels; // the part cut, in pixels of the 2x image
    QSizeF pointSize;
};

TEST(EditorCropImageTest, CutsInImagePointsFromTheTopLeft) {
    // 200 x 150 points held in 400 x 300 pixels; each pixel knows where it came from.
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
        }
    }
    image.setDevicePixelRatio(2);
    const CropCase cases[] = {
        {"inside", QRectF(10, 20, 100, 50), QRect(20, 40, 200, 100), QSizeF(100, 50)},
        {"partly outside", QRectF(150, 100, 100, 100), QRect(300, 200, 100, 100), QSizeF(50, 50)},
        {"wholly outside", QRectF(300, 10, 20, 20), std::nullopt, {}},
        {"touching the edge only", QRectF(200, 0, 10, 10), std::nullopt, {}},
    };
    for (const CropCase& c : cases) {
        const std::optional<QImage> cut = EditorViewModel::cropImage(image, c.rect);
        ASSERT_EQ(cut.has_value(), c.pixels.has_value()) << c.name;
        if (!cut) {
            continue;
        }
        EXPECT_EQ(cut->size(), c.pixels->size()) << c.name;
        EXPECT_EQ(cut->deviceIndependentSize(), c.pointSize) << c.name;
        EXPECT_EQ(cut->pixel(0, 0), image.pixel(c.pixels->topLeft())) << c.name;
        EXPECT_EQ(cut->pixel(cut->width() - 1, cut->height() - 1),
                  image.pixel(c.pixels->bottomRight()))
            << c.name;
    }
    EXPECT_FALSE(EditorViewModel::cropImage(QImage(), QRectF(0, 0, 10, 10)));
}

TEST_F(EditorViewModelTest, TheLastReferenceDroppedOnAnotherThreadDeletesOnTheGuiThread) {
    std::shared_ptr<EditorViewModel> editor = EditorViewModel::make({.userDefaults = &defaults});
    QPointer<EditorViewModel> watch(editor.get());
    QThread* deletedOn = nullptr;
    QObject::connect(editor.get(), &QObject::destroyed,
                     [&] { deletedOn = QThread::currentThread(); });
    std::thread([held = std::move(editor)]() mutable { held.reset(); }).join();
    EXPECT_TRUE(watch) << "not deleted on the other thread";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch);
    EXPECT_EQ(deletedOn, QCoreApplication::instance()->thread());
}

} // namespace
} // namespace lumadex::test

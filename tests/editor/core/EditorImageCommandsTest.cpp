// Auto beautify, enhancement with its way back, and the backdrop pattern and picture commands,
// through the editor view model over a temporary defaults file.
#include "EditorFixture.h"
#include "FakeEnhancementHost.h"

#include <QFutureWatcher>
#include <QTest>

#include <cmath>
#include <limits>

namespace lumadex::test {
namespace {

class EditorImageCommandsTest : public EditorFixture {
protected:
    std::unique_ptr<EditorViewModel> editorWith(QImage image, EditorServices services = {}) {
        auto editor = makeEditor(std::move(services));
        editor->loadCapture(image, QRectF(), QDateTime::currentDateTime());
        nextTurn();
        return editor;
    }
    static std::size_t snapshots(const EditorViewModel& editor) {
        return editor.historyManager().undoStack().size();
    }
    template <typename T> static T waitFor(QFuture<T> future) {
        while (!future.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return future.result();
    }
};

QImage filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

Picture picture(QColor color) {
    return Picture::fromPixels(filled({40, 30}, color));
}

TEST_F(EditorImageCommandsTest, AutoBeautifyScalesPaddingAndRadiusWithTheShorterSide) {
    const struct {
        QSize size;
        double pixelRatio;
        double padding;
        double radius;
    } cases[] = {
        {{1280, 800}, 1, 48, 12},
        {{300, 200}, 1, 24, 8},
        {{3000, 2000}, 1, 64, 20},
        {{2560, 1600}, 2, 48, 12}, // sizes in points
    };
    for (const auto& c : cases) {
        QImage image = filled(c.size, Qt::white);
        image.setDevicePixelRatio(c.pixelRatio);
        auto editor = editorWith(image);
        editor->setFrameStyle(FrameStyle::macOS);
        editor->autoBeautify();
        EXPECT_EQ(editor->backdrop().padding, c.padding) << c.size.width();
        EXPECT_EQ(editor->mockup().cornerRadius, c.radius) << c.size.width();
    }
}

TEST_F(EditorImageCommandsTest, AutoBeautifyTakesTheSoftenedMajorityColourAndIsRepeatable) {
    QImage image = filled({400, 300}, Qt::white);
    {
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, 300, 300), Qt::blue); // three quarters blue
    }
    auto editor = editorWith(image);
    BackdropSettings busy = editor->backdrop();
    busy.type = BackdropType::gradient;
    busy.gradientPreset = QStringLiteral("sunset");
    busy.effects.blur = 5;
    busy.pattern = PatternSettings{PatternType::dots, 0.3, 0.4, {}};
    editor->setBackdrop(busy);
    editor->setMockup(MockupSettings{4, false, ShadowIntensity::low, LightSource::bottom});
    editor->setCurrentPresetThemeId(QStringLiteral("clean"));
    const std::size_t before = snapshots(*editor);

    editor->autoBeautify();
    const BackdropSettings first = editor->backdrop();
    EXPECT_EQ(first.type, BackdropType::solid);
    EXPECT_EQ(first.solidColor, (CodableColor{0.15, 0.15, 0.85, 1}));
    EXPECT_FALSE(first.gradientPreset);
    EXPECT_EQ(first.effects, BackdropEffects{});
    EXPECT_EQ(first.pattern, busy.pattern) << "the pattern stays over the new colour";
    EXPECT_EQ(editor->mockup(),
              (MockupSettings{8, true, ShadowIntensity::medium, LightSource::topLeft}));
    EXPECT_EQ(editor->frameStyle(), FrameStyle::none);
    EXPECT_FALSE(editor->currentPresetThemeId());
    EXPECT_FALSE(editor->currentTheme());

    editor->autoBeautify();
    EXPECT_EQ(editor->backdrop(), first);
    EXPECT_EQ(snapshots(*editor), before + 2);

    auto empty = makeEditor();
    empty->autoBeautify();
    EXPECT_EQ(empty->historyManager().currentState(), std::nullopt) << "nothing without a shot";
}

TEST_F(EditorImageCommandsTest, EnhancementClampsTheIntensityAndCompounds) {
    auto service = std::make_shared<ControlledService>();
    auto editor = editorWith(picture(Qt::red).pixels, {.aiEnhancementService = service});
    const QImage original = editor->screenshot();
    const std::size_t before = snapshots(*editor);
    const struct {
        double intensity;
        double sent;
        QColor result;
    } cases[] = {
        {3, 1, Qt::green},
        {-1, 0, Qt::blue},
        {std::numeric_limits<double>::quiet_NaN(), 0, Qt::yellow},
    };
    for (const auto& c : cases) {
        auto done = editor->enhanceImage(AIEnhancementMode::sharpen, c.intensity);
        EXPECT_TRUE(editor->isEnhancingImage());
        const QImage input = editor->screenshot();
        service->finish(picture(c.result));
        ASSERT_TRUE(waitFor(done)) << c.intensity;
        EXPECT_EQ(service->requests.back().intensity, c.sent);
        EXPECT_EQ(service->requests.back().image.pixels, input) << "applies to the last result";
        EXPECT_EQ(editor->screenshot().pixelColor(0, 0), c.result);
        EXPECT_FALSE(editor->isEnhancingImage());
    }
    EXPECT_EQ(snapshots(*editor), before) << "no snapshot";

    // The sheet's restore: the image from before the first enhancement.
    AIEnhancementHost& host = editor->enhancementHost();
    ASSERT_TRUE(host.screenshotBeforeEnhancement());
    EXPECT_EQ(host.screenshotBeforeEnhancement()->pixels, original);
    host.setScreenshot(host.screenshotBeforeEnhancement());
    host.clearScreenshotBeforeEnhancement();
    EXPECT_EQ(editor->screenshot(), original);
    EXPECT_FALSE(editor->screenshotBeforeEnhancement());
}

TEST_F(EditorImageCommandsTest, ASecondRequestIsRefusedAndAFailureKeepsTheScreenshot) {
    auto service = std::make_shared<ControlledService>();
    auto editor = editorWith(picture(Qt::red).pixels, {.aiEnhancementService = service});
    const QImage original = editor->screenshot();
    QSignalSpy hostScreenshot(&editor->enhancementHost(), &AIEnhancementHost::screenshotChanged);

    auto first = editor->enhanceImage(AIEnhancementMode::denoise, 0.5);
    auto second = editor->enhanceImage(AIEnhancementMode::sharpen, 0.5);
    ASSERT_TRUE(second.isFinished());
    EXPECT_EQ(second.result(),
              EnhanceImageResult(std::unexpected(EditorEnhanceError::alreadyRunning)));
    EXPECT_EQ(service->requests.size(), 1u);
    EXPECT_TRUE(editor->isEnhancingImage()) << "the first still runs";

    service->finish(std::unexpected(AIEnhancementError::processingFailed));
    EXPECT_EQ(waitFor(first),
              EnhanceImageResult(std::unexpected(AIEnhancementError::processingFailed)));
    EXPECT_EQ(editor->screenshot(), original);
    EXPECT_FALSE(editor->isEnhancingImage());
    EXPECT_TRUE(editor->screenshotBeforeEnhancement()) << "the copy made at the start stays";
    EXPECT_EQ(hostScreenshot.count(), 0);

    auto empty = makeEditor({.aiEnhancementService = service});
    auto refused = empty->enhanceImage(AIEnhancementMode::sharpen, 1);
    EXPECT_EQ(refused.result(),
              EnhanceImageResult(std::unexpected(EditorEnhanceError::noScreenshot)));
    EXPECT_FALSE(empty->isEnhancingImage());
}

TEST_F(EditorImageCommandsTest, PatternAndPictureValuesAreClampedWithOneSnapshotEach) {
    auto editor = loadedEditor();
    const std::size_t before = snapshots(*editor);
    editor->updatePattern(PatternSettings{PatternType::grid, 1.5, -0.2, {1, 0, 0, 1}});
    EXPECT_EQ(editor->backdrop().pattern, (PatternSettings{PatternType::grid, 1, 0, {1, 0, 0, 1}}));
    editor->updatePattern(PatternSettings{PatternType::none, std::nan(""), std::nan(""), {}});
    EXPECT_EQ(editor->backdrop().pattern->intensity, 0);
    EXPECT_EQ(editor->backdrop().pattern->thickness, 0);

    const BackdropType typeBefore = editor->backdrop().type;
    editor->updateImageBackdropSettings(
        ImageBackdropSettings{std::nullopt, QStringLiteral("/p.png"), 25, 150, ImageScaleFit::fit});
    EXPECT_EQ(editor->backdrop().type, typeBefore) << "no data: the type stays";
    EXPECT_EQ(editor->backdrop().imageSettings,
              (ImageBackdropSettings{std::nullopt, QStringLiteral("/p.png"), 10, 100,
                                     ImageScaleFit::fit}));
    editor->updateImageBackdropSettings(ImageBackdropSettings{QByteArray("x"), std::nullopt, -3,
                                                              std::nan(""), ImageScaleFit::fill});
    EXPECT_EQ(editor->backdrop().type, BackdropType::image);
    EXPECT_EQ(editor->backdrop().imageSettings->blur, 0);
    EXPECT_EQ(editor->backdrop().imageSettings->opacity, 0);

    // A picture on a backdrop with settings changes only the data; without, it gets defaults.
    editor->setBackdropImage(QByteArray("png bytes"));
    EXPECT_EQ(
        editor->backdrop().imageSettings,
        (ImageBackdropSettings{QByteArray("png bytes"), std::nullopt, 0, 0, ImageScaleFit::fill}));
    BackdropSettings bare = editor->backdrop();
    bare.imageSettings.reset();
    bare.type = BackdropType::solid;
    editor->setBackdrop(bare);
    editor->setBackdropImage(QByteArray("other"));
    EXPECT_EQ(editor->backdrop().type, BackdropType::image);
    EXPECT_EQ(
        editor->backdrop().imageSettings,
        (ImageBackdropSettings{QByteArray("other"), std::nullopt, 0, 100, ImageScaleFit::fill}));
    EXPECT_EQ(snapshots(*editor), before + 6);
}

} // namespace
} // namespace lumadex::test

// While the user restyles a document, the renderer keeps the stages a render may share with the
// next one (the backdrop with its effects, the picture before the blur regions) and reuses the
// memory of its bitmaps. None of it may ever show in a picture: every render must equal what a
// new renderer draws from the same inputs.
#include "CompositeFixtures.h"

#include "render/BlurEffectRenderer.h"
#include "render/ImageRendererService.h"
#include "render/ReusedBitmaps.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace lumadex;
using namespace lumadex::test;

namespace {

QByteArray pictureBytes() {
    QImage picture(64, 40, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(200, 60, 40));
    painter.fillRect(QRect(20, 10, 30, 20), QColor(30, 90, 220));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct Document {
    Picture shot = detailedScreenshot();
    BackdropSettings backdrop;
    MockupSettings mockup;
    FrameStyle frame = FrameStyle::macOS;
    QSizeF canvas{260, 190};
    double rotation = 7;
    std::vector<AnyAnnotation> annotations;

    Document() {
        backdrop.type = BackdropType::gradient;
        backdrop.gradientPreset = QStringLiteral("ocean");
        backdrop.padding = 24;
        backdrop.effects = BackdropEffects{3, 40, 150};
        backdrop.pattern = PatternSettings{PatternType::dots, 0.6, 0.5, CodableColor{1, 1, 1, 0.4}};
        backdrop.overlay = OverlaySettings{OverlayType::vignette, 40, OverlayPosition::overlay};
        BlurAnnotation blur;
        blur.bounds = QRectF(120, 60, 60, 40);
        annotations = {outlinedBox(QRectF(40, 40, 80, 50)), blur};
    }
};

QImage render(ImageRendererService& service, const Document& d) {
    auto result = service.renderCompositeNow(d.shot, d.backdrop, d.mockup, d.frame, 1, d.canvas,
                                             d.rotation, d.annotations);
    EXPECT_TRUE(result);
    return result ? result->pixels.copy() : QImage();
}

// Each edit changes the document the one before left, as a user's edits follow each other; the
// renderer that drew every step must draw what a new one draws.
TEST(KeptStages, EveryStyleChangeDrawsWhatANewRendererDraws) {
    struct Edit {
        const char* name;
        std::function<void(Document&)> apply;
    };
    const Edit edits[] = {
        {"nothing (the stages are kept now)", [](Document&) {}},
        {"padding", [](Document& d) { d.backdrop.padding = 10; }},
        {"shadow", [](Document& d) { d.mockup.shadowIntensity = ShadowIntensity::high; }},
        {"light source", [](Document& d) { d.mockup.lightSource = LightSource::bottomRight; }},
        {"turn", [](Document& d) { d.rotation = 3; }},
        {"another gradient",
         [](Document& d) { d.backdrop.gradientPreset = QStringLiteral("fire"); }},
        {"annotations", [](Document& d) { d.annotations.pop_back(); }},
        {"frame", [](Document& d) { d.frame = FrameStyle::none; }},
        {"corner radius", [](Document& d) { d.mockup.cornerRadius = 30; }},
        {"no shadow", [](Document& d) { d.mockup.shadowEnabled = false; }},
        {"effects",
         [](Document& d) {
             d.backdrop.effects = BackdropEffects{6, 0, 60};
         }},
        {"vignette", [](Document& d) { d.backdrop.overlay->opacity = 90; }},
        {"overlay under the card",
         [](Document& d) { d.backdrop.overlay->position = OverlayPosition::underlay; }},
        {"pattern", [](Document& d) { d.backdrop.pattern->type = PatternType::grid; }},
        {"opacity", [](Document& d) { d.backdrop.opacity = 0.5; }},
        {"picture backdrop",
         [](Document& d) {
             d.backdrop.type = BackdropType::image;
             ImageBackdropSettings image;
             image.imageData = pictureBytes();
             image.blur = 2;
             d.backdrop.imageSettings = image;
         }},
        {"padding over the picture", [](Document& d) { d.backdrop.padding = 40; }},
        {"solid colour", [](Document& d) { d.backdrop.type = BackdropType::solid; }},
        {"padding over the colour", [](Document& d) { d.backdrop.padding = 0; }},
        {"canvas", [](Document& d) { d.canvas = QSizeF(280, 190); }},
        {"screenshot written in place",
         [](Document& d) { d.shot.pixels.setPixel(100, 100, qRgb(255, 0, 255)); }},
        {"padding of the new screenshot", [](Document& d) { d.backdrop.padding = 16; }},
    };
    BlurEffectRenderer blurRenderer;
    ImageRendererService warm(blurRenderer);
    Document document;
    render(warm, document);
    QImage last = render(warm, document);
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.apply(document);
        const QImage edited = render(warm, document);
        ImageRendererService fresh(blurRenderer);
        EXPECT_TRUE(edited == render(fresh, document));
        EXPECT_TRUE(render(warm, document) == edited) << "again from the kept stages";
        if (std::string_view(edit.name).starts_with("nothing")) {
            EXPECT_TRUE(edited == last);
        } else {
            EXPECT_FALSE(edited == last) << "the edit changed nothing: the case tests nothing";
        }
        last = edited;
    }
}

// A render of another document in between lets the kept stages go: going back to the first
// document draws it anew, the same as before.
TEST(KeptStages, AnotherDocumentInBetweenNeverSharesItsStages) {
    BlurEffectRenderer blurRenderer;
    ImageRendererService service(blurRenderer);
    Document first;
    Document second;
    second.shot = solidScreenshot(QSizeF(200, 120), 2, QColor(250, 200, 0));
    const QImage firstPicture = render(service, first);
    EXPECT_TRUE(render(service, first) == firstPicture);
    const QImage secondPicture = render(service, second);
    ImageRendererService fresh(blurRenderer);
    EXPECT_TRUE(secondPicture == render(fresh, second));
    EXPECT_TRUE(render(service, first) == firstPicture);
}

// The memory of a picture is handed out again only when nobody holds the picture, also for a
// smaller one; a picture outlives the pool that gave it.
TEST(KeptStages, ReusedMemoryIsNeverWrittenWhileAPictureIsHeld) {
    auto pool = std::make_unique<ReusedBitmaps>();
    std::optional<QImage> large = pool->take(QSize(300, 200));
    ASSERT_TRUE(large);
    large->fill(QColor(10, 20, 30));
    const uchar* largeMemory = large->constBits();

    std::optional<QImage> other = pool->take(QSize(300, 200));
    ASSERT_TRUE(other);
    EXPECT_NE(other->constBits(), largeMemory) << "handed out while held";
    other->fill(Qt::red);
    EXPECT_EQ(large->pixel(150, 100), qRgb(10, 20, 30));

    large.reset();
    std::optional<QImage> smaller = pool->take(QSize(250, 180));
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->constBits(), largeMemory) << "a free block that fits is used again";
    EXPECT_EQ(smaller->size(), QSize(250, 180));
    EXPECT_EQ(smaller->bytesPerLine(), 250 * 4);

    std::optional<QImage> larger = pool->take(QSize(400, 300));
    ASSERT_TRUE(larger);
    EXPECT_NE(larger->constBits(), largeMemory);
    EXPECT_NE(larger->constBits(), other->constBits());

    smaller->fill(QColor(1, 2, 3));
    pool.reset();
    EXPECT_EQ(smaller->pixel(249, 179), qRgb(1, 2, 3)) << "the picture keeps its memory";
    QImage copy = *smaller;
    smaller.reset();
    copy.setPixel(0, 0, qRgb(4, 5, 6)); // the last holder writes its own memory
    EXPECT_EQ(copy.pixel(0, 0), qRgb(4, 5, 6));
}

// The frame picture borrows the larger free block and the composite the smaller one, so that
// after the frame picture is let go the turned copy, larger than the composite, finds its block
// free: a render with a frame and a turn takes no fresh memory.
TEST(KeptStages, FramePictureBorrowsTheBlockTheTurnTakesBack) {
    ReusedBitmaps pool;
    std::optional<QImage> composite = pool.take(QSize(300, 200));
    std::optional<QImage> turned = pool.take(QSize(340, 250));
    ASSERT_TRUE(composite && turned);
    const uchar* compositeMemory = composite->constBits();
    const uchar* turnedMemory = turned->constBits();
    composite.reset();
    turned.reset();

    std::optional<QImage> frame = pool.take(QSize(280, 180), ReusedBitmaps::Fit::largest);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->constBits(), turnedMemory);
    composite = pool.take(QSize(300, 200));
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->constBits(), compositeMemory);
    frame.reset();
    turned = pool.take(QSize(340, 250));
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->constBits(), turnedMemory);
}

} // namespace

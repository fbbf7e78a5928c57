// The window-frame painters probed pixel by pixel: each style at three scales around a grey
// content image, the outlines, the light and dark colours, the Windows-like hover look, and the
// same chrome coming out of the real image renderer as an encoded PNG.

#include "editor/frames-themes/FrameViewWidget.h"
#include "editor/frames-themes/WindowFrameRenderer.h"
#include "render/BlurEffectRenderer.h"
#include "render/CanvasRenderGeometry.h"
#include "render/ImageEncoding.h"
#include "render/ImageRendererService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstdlib>

using namespace lumadex;

namespace {

constexpr QRgb kGrey = 0xff808080;
const FrameStyle kFramed[] = {FrameStyle::macOS,   FrameStyle::safari, FrameStyle::arc,
                              FrameStyle::windows, FrameStyle::stack,  FrameStyle::stack2};

bool hasTrafficLights(FrameStyle style) {
    return style != FrameStyle::windows;
}

bool near(QRgb pixel, const QColor& color, int tolerance = 3) {
    return std::abs(qRed(pixel) - color.red()) <= tolerance &&
           std::abs(qGreen(pixel) - color.green()) <= tolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= tolerance &&
           std::abs(qAlpha(pixel) - color.alpha()) <= tolerance;
}

std::string describe(FrameStyle style, double scale) {
    return std::string(rawValue(style)) + " at " + std::to_string(scale);
}

// The picture the image renderer asks for: grey content, room for the cards.
QImage framedPicture(FrameStyle style, double scale, QSize content,
                     ColorScheme scheme = ColorScheme::light) {
    QImage grey(content, QImage::Format_ARGB32_Premultiplied);
    grey.fill(kGrey);
    FrameView view;
    view.frameStyle = style;
    view.scale = scale;
    view.contentWidth = content.width();
    view.content = grey;
    view.contentSize = QSizeF(content);
    view.trailingPadding = frames::cardReach(style) * scale;
    view.bottomPadding = view.trailingPadding;
    view.colorScheme = scheme;
    WindowFrameRenderer renderer;
    const auto picture = renderer.render(view);
    return picture ? picture->convertToFormat(QImage::Format_ARGB32) : QImage();
}

// Where the lights sit in a bar of the reserved height: the first 12 × scale in, 20 × scale
// apart, centred in the bar less the Safari-like separator.
QPointF lightCentre(FrameStyle style, double scale, int index) {
    const frames::WindowMetrics m = frames::windowMetrics(style);
    return {(12 + 6 + 20 * index) * scale, (m.barHeight - m.separator) * scale / 2};
}

TEST(FramePainters, EachStyleAtEachScaleHasItsBarLightsCornersAndCards) {
    const QSize content(240, 120);
    for (const FrameStyle style : kFramed) {
        for (const double scale : {0.5, 1.0, 2.0}) {
            SCOPED_TRACE(describe(style, scale));
            const QImage picture = framedPicture(style, scale, content);
            ASSERT_FALSE(picture.isNull());
            const int bar = static_cast<int>(titleBarHeight(style) * scale);
            const double reach = frames::cardReach(style) * scale;
            EXPECT_EQ(picture.size(), QSize(static_cast<int>(content.width() + reach),
                                            static_cast<int>(bar + content.height() + reach)));

            // The content starts on the first row below the bar, at the left edge.
            EXPECT_EQ(picture.pixel(content.width() / 2, bar), kGrey);
            EXPECT_EQ(picture.pixel(3, bar + content.height() / 2), kGrey);
            EXPECT_NE(picture.pixel(content.width() / 2, bar - 1), kGrey);

            // The window's corners are cut round: nothing outside the radius.
            const int bottom = bar + content.height() - 1;
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(picture.pixel(content.width() - 1, 0)), 0);
            EXPECT_EQ(qAlpha(picture.pixel(0, bottom)), 0);

            if (hasTrafficLights(style)) {
                const frames::TrafficLightColor colors[] = {frames::TrafficLightColor::red,
                                                            frames::TrafficLightColor::yellow,
                                                            frames::TrafficLightColor::green};
                for (int i = 0; i < 3; ++i) {
                    const QPoint centre = lightCentre(style, scale, i).toPoint();
                    EXPECT_TRUE(near(picture.pixel(centre), frames::trafficLightFill(colors[i]), 4))
                        << "light " << i << " reads " << std::hex << picture.pixel(centre);
                }
            }

            // The cards show beyond the front window's right edge, each at its opacity: one at
            // 0.5 reaching 8 × scale, a second at 0.3 reaching 16 × scale.
            const int middle = bar + content.height() / 2;
            const int justRight = content.width() + static_cast<int>(4 * scale);
            const int farRight = content.width() + static_cast<int>(12 * scale);
            if (style == FrameStyle::stack) {
                EXPECT_NEAR(qAlpha(picture.pixel(justRight, middle)), 128, 3);
            } else if (style == FrameStyle::stack2) {
                EXPECT_NEAR(qAlpha(picture.pixel(justRight, middle)), 166, 3); // 1 − 0.5 × 0.7
                EXPECT_NEAR(qAlpha(picture.pixel(farRight, middle)), 77, 3);
            }
        }
    }
}

TEST(FramePainters, OutlinesAreBlackAtTheStylesOpacityAndWidth) {
    struct Case {
        FrameStyle style;
        int alpha; // black 0.15, or 0.10 for the Windows-like window
    };
    const Case cases[] = {{FrameStyle::macOS, 38},
                          {FrameStyle::safari, 38},
                          {FrameStyle::arc, 38},
                          {FrameStyle::windows, 26},
                          {FrameStyle::stack, 38}};
    // At scale 4 the stroke is 2 (or 4) wide, centred on the edge at x = 8: the pixel just left
    // of the edge holds the outline alone.
    for (const Case& c : cases) {
        QImage image(QSize(300, 300), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const frames::FrameBox box =
            frames::frameBox(c.style, 4, QSizeF(120, 160), frames::BarFit::natural, QPointF(8, 8));
        frames::paintFrame(painter, c.style, box, chrome::systemColors(ColorScheme::light), {});
        painter.end();
        const QRgb outline = image.pixel(7, static_cast<int>(box.content.center().y()));
        EXPECT_NEAR(qAlpha(outline), c.alpha, 2) << rawValue(c.style);
        EXPECT_LE(qRed(outline), 1) << rawValue(c.style);
        // Nothing beyond the stroke's outer half.
        EXPECT_EQ(qAlpha(image.pixel(c.style == FrameStyle::windows ? 5 : 6,
                                     static_cast<int>(box.content.center().y()))),
                  0)
            << rawValue(c.style);
    }
}

TEST(FramePainters, WindowColoursFollowTheLookWhileTheLightsStayFixed) {
    struct Case {
        FrameStyle style;
        QColor chrome::SystemColors::*background; // the colour a plain spot of the bar shows
    };
    const Case cases[] = {{FrameStyle::macOS, &chrome::SystemColors::windowBackground},
                          {FrameStyle::safari, &chrome::SystemColors::controlBackground},
                          {FrameStyle::stack, &chrome::SystemColors::controlBackground}};
    const QSize content(400, 100);
    for (const Case& c : cases) {
        QRgb lights[2] = {};
        int i = 0;
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const QImage picture = framedPicture(c.style, 1, content, scheme);
            const QColor expected = chrome::systemColors(scheme).*c.background;
            // Between the lights and whatever sits in the middle of the bar.
            const QRgb plain = picture.pixel(80, 4);
            EXPECT_TRUE(near(plain, expected, 4))
                << rawValue(c.style) << " reads " << std::hex << plain;
            lights[i++] = picture.pixel(lightCentre(c.style, 1, 0).toPoint());
        }
        EXPECT_EQ(lights[0], lights[1]) << rawValue(c.style);
    }
    // The Windows-like window stays white and its bar grey in the dark look.
    const QImage windows = framedPicture(FrameStyle::windows, 1, content, ColorScheme::dark);
    EXPECT_TRUE(near(windows.pixel(200, 2), QColor(245, 245, 245), 2));
}

TEST(FramePainters, TheSafariAddressFieldIsAtMost300Wide) {
    // In the dark look the field (text background) stands apart from the toolbar.
    const QColor field = chrome::systemColors(ColorScheme::dark).textBackground;
    for (const int width : {500, 1400}) {
        const QImage picture =
            framedPicture(FrameStyle::safari, 1, QSize(width, 80), ColorScheme::dark);
        const int row = static_cast<int>(lightCentre(FrameStyle::safari, 1, 0).y()) + 9;
        int fieldPixels = 0;
        for (int x = 0; x < picture.width(); ++x) {
            fieldPixels += near(picture.pixel(x, row), field, 2) ? 1 : 0;
        }
        EXPECT_GT(fieldPixels, width == 1400 ? 280 : 100) << width;
        EXPECT_LE(fieldPixels, 300) << width;
    }
}

TEST(FramePainters, HoveringAWindowsCaptionButtonShowsItsLook) {
    auto* content = new QLabel(QStringLiteral("content"));
    content->setFixedSize(300, 100);
    FrameViewWidget view(FrameStyle::windows, 1, 300.0, content);
    view.resize(view.sizeHint());
    EXPECT_EQ(view.sizeHint(), QSize(300, 132));
    EXPECT_EQ(content->geometry().top(), 32);

    const auto hover = [&view](QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        return view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QColor red = chrome::systemColors(ColorScheme::light).red;
    const QImage onClose = hover(QPointF(300 - 23, 16));
    EXPECT_EQ(view.hoveredButton(), 2);
    EXPECT_TRUE(near(onClose.pixel(300 - 40, 4), red, 3));
    const QImage onMinimise = hover(QPointF(300 - 138 + 5, 16));
    EXPECT_EQ(view.hoveredButton(), 0);
    EXPECT_TRUE(near(onMinimise.pixel(300 - 138 + 3, 4), QColor(221, 221, 221), 3));
    EXPECT_TRUE(near(onMinimise.pixel(300 - 40, 4), QColor(245, 245, 245), 2));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
    EXPECT_EQ(view.hoveredButton(), -1);
}

TEST(FramePainters, TheExportedPngCarriesTheSameChrome) {
    BlurEffectRenderer blur;
    ImageRendererService service(blur);
    service.setFrameViewRenderer(makeWindowFrameRenderer());
    QImage grey(QSize(400, 200), QImage::Format_ARGB32_Premultiplied);
    grey.fill(kGrey);
    BackdropSettings backdrop;
    backdrop.type = BackdropType::none;
    backdrop.padding = 32;
    MockupSettings mockup;
    mockup.shadowEnabled = false;
    const QSizeF canvas(600, 400);
    for (const FrameStyle style : kFramed) {
        SCOPED_TRACE(std::string(rawValue(style)));
        const auto result = service.renderCompositeNow(Picture{grey, QSizeF(200, 100)}, backdrop,
                                                       mockup, style, 1, canvas, 0, {});
        ASSERT_TRUE(result);
        const auto png = encodePng(result->pixels);
        ASSERT_TRUE(png);
        const QImage out = QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_ARGB32);
        // Two output pixels per point: the chrome is drawn at scale 2.
        CanvasRenderGeometry geometry{canvas, canvas * 2, QSizeF(200, 100), 32, style, 1};
        const QRectF r = geometry.screenshotRect();
        const int top = static_cast<int>(std::ceil(r.top()));
        EXPECT_EQ(out.pixel(static_cast<int>(r.center().x()), top + 1), kGrey);
        EXPECT_NE(out.pixel(static_cast<int>(r.center().x()), top - 2), kGrey);
        const QPointF window(r.left(), r.top() - titleBarHeight(style) * 2);
        if (hasTrafficLights(style)) {
            const QPoint centre = (window + lightCentre(style, 2, 0)).toPoint();
            EXPECT_TRUE(near(out.pixel(centre),
                             frames::trafficLightFill(frames::TrafficLightColor::red), 4));
        } else {
            // The close glyph's crossing sits in the middle of the right-most caption button.
            const QPoint close(static_cast<int>(r.right() - 46), static_cast<int>(window.y() + 32));
            EXPECT_LT(qGray(out.pixel(close)), 120);
        }
        EXPECT_EQ(qAlpha(out.pixel(window.toPoint())), 0);
    }
}

} // namespace

// The renderer's hot paths on a 2880 x 1800 screenshot: blur regions over the whole image and as
// the live preview's patch (whose cost must follow the regions' area: it runs on every change) and
// the three encoders on a synthetic document page drawn with Qt text, with libwebp called directly
// in this process at our encoder's settings as the reference for WebP speed and size. OpenCV runs
// on the calling thread and the times are the process's CPU time over all its threads, so pinned to
// one core they are what one core does, even while other programs share the machine:
//   taskset -c 3 bench_render --benchmark_repetitions=5 --benchmark_report_aggregates_only

#include "render/BlurEffectRenderer.h"
#include "render/ImageEncoding.h"

#include "BenchMemory.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <webp/encode.h>

#include <random>
#include <vector>

using namespace lumadex;

namespace {

// Screenshot-like content: flat areas, gradients, and text-like noise lines.
const QImage& screenshot() {
    static const QImage image = [] {
        QImage img(2880, 1800, QImage::Format_ARGB32_Premultiplied);
        std::mt19937 random(5);
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            const bool textLine = (y / 24) % 3 == 1;
            for (int x = 0; x < img.width(); ++x) {
                if (textLine && (random() % 3) == 0) {
                    row[x] = qRgba(30, 30, 30, 255);
                } else {
                    row[x] = qRgba(240 - x / 24, 240 - y / 16, 250, 255);
                }
            }
        }
        return img;
    }();
    return image;
}

// A document page as a 2x screen shows it: a dark sidebar with a file list, a light editor with
// paragraphs of small text, a shaded code block and a status bar. Drawn with Qt's text.
const QImage& documentPage() {
    static const QImage image = [] {
        QImage img(2880, 1800, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(250, 250, 252));
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        std::mt19937 random(7);
        const char* words[] = {"render",  "the",    "composite", "shadow",   "of",
                               "a",       "card",   "window",    "frame",    "export",
                               "keeps",   "colour", "pixels",    "and",      "blur",
                               "regions", "in",     "place",     "backdrop", "picture"};
        const auto sentence = [&](int count) {
            QString text;
            for (int i = 0; i < count; ++i) {
                text += QString::fromLatin1(words[random() % 20]) + QLatin1Char(' ');
            }
            return text;
        };
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(22);
        p.setFont(font);
        p.fillRect(QRect(0, 0, 2880, 56), QColor(222, 222, 226)); // title bar
        p.fillRect(QRect(0, 56, 520, 1712), QColor(40, 42, 48));  // sidebar
        p.setPen(QColor(210, 212, 218));
        for (int i = 0; i < 48; ++i) {
            p.drawText(QPointF(40, 110 + 34 * i), sentence(2).trimmed() + QStringLiteral(".cpp"));
        }
        p.setPen(QColor(30, 30, 34));
        int y = 120;
        for (int block = 0; y < 1650; ++block) {
            if (block % 4 == 3) {
                p.fillRect(QRect(600, y - 30, 2180, 250), QColor(236, 238, 242));
                font.setFamily(QStringLiteral("DejaVu Sans Mono"));
                p.setFont(font);
                for (int k = 0; k < 7 && y < 1650; ++k, y += 32) {
                    p.drawText(QPointF(630, y), QStringLiteral("    ") + sentence(6));
                }
                font.setFamily(QStringLiteral("DejaVu Sans"));
                p.setFont(font);
                y += 40;
                continue;
            }
            for (int k = 0; k < 5 && y < 1650; ++k, y += 34) {
                p.drawText(QPointF(600, y), sentence(14 + static_cast<int>(random() % 6)));
            }
            y += 30;
        }
        p.fillRect(QRect(0, 1768, 2880, 32), QColor(0, 102, 204)); // status bar
        p.setPen(Qt::white);
        p.drawText(QPointF(20, 1792), QStringLiteral("Ln 42, Col 7   UTF-8   LF"));
        return img;
    }();
    return image;
}

BlurAnnotation region(QRectF bounds, BlurType type, double intensity) {
    BlurAnnotation blur;
    blur.bounds = bounds;
    blur.blurType = type;
    blur.intensity = intensity;
    return blur;
}

// Point size half the pixel size: a 2x capture, as on a HiDPI screen. The whole image with the
// regions applied (the export's work), or only the regions' patch (the live preview's work,
// drawn over the picture by the caller).
void applyBlurs(benchmark::State& state, QRectF bounds, BlurType type, bool patchOnly) {
    const Picture picture{screenshot(), QSizeF(1440, 900)};
    const CanvasToImageMapping mapping{QSizeF(1440, 900), QRectF(0, 0, 1440, 900)};
    const std::vector<BlurAnnotation> blurs{region(bounds, type, 0.5)};
    BlurEffectRenderer& renderer = BlurEffectRenderer::shared();
    for (auto _ : state) {
        const double start = bench::processCpuSeconds();
        if (patchOnly) {
            benchmark::DoNotOptimize(renderer.applyBlursToPatch(picture, blurs, mapping));
        } else {
            benchmark::DoNotOptimize(renderer.applyBlurs(picture, blurs, false, mapping));
        }
        state.SetIterationTime(bench::processCpuSeconds() - start);
    }
}

void encodeWith(benchmark::State& state, ExportFormat format) {
    qint64 bytes = 0;
    for (auto _ : state) {
        const double start = bench::processCpuSeconds();
        const auto encoded = encode(documentPage(), format);
        state.SetIterationTime(bench::processCpuSeconds() - start);
        bytes = encoded ? encoded->size() : -1;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// libwebp's own time at our encoder's settings (lossless level 6, near-lossless 90, graph hint,
// threads allowed), from a buffer already in libwebp's input form (RGBA, not premultiplied).
void libwebpReference(benchmark::State& state) {
    QImage rgba = documentPage().convertToFormat(QImage::Format_RGBA8888);
    const int width = rgba.width();
    const int height = rgba.height();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const double start = bench::processCpuSeconds();
        WebPConfig config;
        WebPConfigInit(&config);
        WebPConfigLosslessPreset(&config, 6);
        config.near_lossless = 90;
        config.image_hint = WEBP_HINT_GRAPH;
        config.thread_level = 1;
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = width;
        picture.height = height;
        WebPPictureImportRGBA(&picture, rgba.constBits(), 4 * width);
        WebPMemoryWriter writer;
        WebPMemoryWriterInit(&writer);
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;
        if (!WebPEncode(&config, &picture)) {
            state.SkipWithError("libwebp failed");
        }
        bytes = writer.size;
        WebPMemoryWriterClear(&writer);
        WebPPictureFree(&picture);
        state.SetIterationTime(bench::processCpuSeconds() - start);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK_CAPTURE(applyBlurs, gaussian_small_200x150pt, QRectF(600, 400, 200, 150),
                  BlurType::gaussian, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyBlurs, gaussian_half_image, QRectF(0, 0, 720, 900), BlurType::gaussian,
                  false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyBlurs, pixelate_small_200x150pt, QRectF(600, 400, 200, 150),
                  BlurType::pixelate, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyBlurs, pixelate_half_image, QRectF(0, 0, 720, 900), BlurType::pixelate,
                  false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyBlurs, preview_gaussian_small_200x150pt, QRectF(600, 400, 200, 150),
                  BlurType::gaussian, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyBlurs, preview_pixelate_small_200x150pt, QRectF(600, 400, 200, 150),
                  BlurType::pixelate, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeWith, png, ExportFormat::png)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeWith, jpeg, ExportFormat::jpeg)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeWith, webp, ExportFormat::webp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(libwebpReference)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    static int appArgc = 1;
    static char name[] = "bench_render";
    static char* appArgv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(appArgc, appArgv); // fonts for the document page
    bench::singleThreadedFilters();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

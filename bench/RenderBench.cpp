// The renderer's hot paths on a 2880 x 1800 screenshot: blur regions (cost must follow the
// regions' area, since the live preview runs them on every change) and the three encoders, with
// the libwebp command-line encoder at the same settings as a reference for WebP speed and size.

#include "render/BlurEffectRenderer.h"
#include "render/ImageEncoding.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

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

BlurAnnotation region(QRectF bounds, BlurType type, double intensity) {
    BlurAnnotation blur;
    blur.bounds = bounds;
    blur.blurType = type;
    blur.intensity = intensity;
    return blur;
}

// Point size half the pixel size: a 2x capture, as on a HiDPI screen.
void applyBlurs(benchmark::State& state, QRectF bounds, BlurType type) {
    const Picture picture{screenshot(), QSizeF(1440, 900)};
    const CanvasToImageMapping mapping{QSizeF(1440, 900), QRectF(0, 0, 1440, 900)};
    const std::vector<BlurAnnotation> blurs{region(bounds, type, 0.5)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BlurEffectRenderer::shared().applyBlurs(picture, blurs, false, mapping));
    }
}

void encodeWith(benchmark::State& state, ExportFormat format) {
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto encoded = encode(screenshot(), format);
        bytes = encoded ? encoded->size() : -1;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// cwebp with our encoder's settings: lossless method 6, near-lossless 90, graph hint, threads.
void cwebpReference(benchmark::State& state) {
    QTemporaryDir dir;
    const QString input = dir.filePath("in.png");
    const QString output = dir.filePath("out.webp");
    screenshot().save(input, "png");
    const std::string command = "cwebp -quiet -z 6 -near_lossless 90 -hint graph -mt '" +
                                input.toStdString() + "' -o '" + output.toStdString() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("cwebp failed");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(output).size());
}

} // namespace

BENCHMARK_CAPTURE(applyBlurs, gaussian_small_200x150pt, QRectF(600, 400, 200, 150),
                  BlurType::gaussian)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyBlurs, gaussian_half_image, QRectF(0, 0, 720, 900), BlurType::gaussian)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyBlurs, pixelate_small_200x150pt, QRectF(600, 400, 200, 150),
                  BlurType::pixelate)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyBlurs, pixelate_half_image, QRectF(0, 0, 720, 900), BlurType::pixelate)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeWith, png, ExportFormat::png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeWith, jpeg, ExportFormat::jpeg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encodeWith, webp, ExportFormat::webp)->Unit(benchmark::kMillisecond);
BENCHMARK(cwebpReference)->Unit(benchmark::kMillisecond);

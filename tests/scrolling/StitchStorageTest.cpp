// Stitched content as segments: PNG strips that come back bit for bit, trimming from the bottom,
// and rendering into ordinary memory or an unlinked memory-mapped file, failing whole when the
// file cannot grow.
#include "scrolling/ScrollingStitchEngine.h"
#include "scrolling/stitching/StitchPng.h"
#include "scrolling/stitching/StitchRendering.h"
#include "scrolling/stitching/StitchSegment.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace lumadex::test {
namespace {

// Every row different (its number in red and green), every column too (blue).
QImage numberedRows(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgb(y & 0xff, (y >> 8) & 0xff, x & 0xff);
        }
    }
    return image;
}

bool sameRows(const QImage& image, const QImage& source, int firstSourceRow) {
    for (int y = 0; y < image.height(); ++y) {
        if (std::memcmp(image.constScanLine(y), source.constScanLine(firstSourceRow + y),
                        static_cast<std::size_t>(image.width()) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// The lines of this process's memory map that belong to the long-image file.
int longImageMappings() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) {
        return -1;
    }
    int count = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("Lumadex-long-image.") && line.contains("(deleted)")) {
            ++count;
        }
    }
    return count;
}

TEST(StitchStorage, PngStripsComeBackBitForBitEvenWhereTheyAreTranslucent) {
    QImage strip = numberedRows(300, 40);
    strip.setPixel(5, 5, qRgba(10, 20, 30, 40)); // premultiplied: each channel at most alpha
    const std::optional<QByteArray> png = encodeStitchPng(strip);
    ASSERT_TRUE(png);
    EXPECT_LT(png->size(), strip.sizeInBytes());
    const std::optional<QImage> back = decodeStitchPng(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(*back, strip);
    EXPECT_FALSE(decodeStitchPng(QByteArray("not a png")));
}

TEST(StitchStorage, SegmentsAreCopiesOfTheirRowsAndStayWithinTheFrame) {
    QImage frame = numberedRows(64, 100);
    for (const bool compress : {true, false}) {
        const std::optional<StitchSegment> segment = makeStitchSegment(frame, 30, 70, compress);
        ASSERT_TRUE(segment);
        EXPECT_EQ(segment->isPng(), compress);
        if (!compress) {
            EXPECT_EQ(segment->storageBytes(), 4 * 64 * 70);
        }
        frame.fill(Qt::black); // the frame's buffer goes back to the stream
        const std::optional<QImage> pixels = decodeStitchSegment(*segment);
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(sameRows(*pixels, numberedRows(64, 100), 30)) << compress;
        EXPECT_FALSE(makeStitchSegment(frame, 31, 70, compress)); // one row beyond the frame
        EXPECT_FALSE(makeStitchSegment(frame, -1, 10, compress));
        EXPECT_FALSE(makeStitchSegment(frame, 0, 0, compress));
        frame = numberedRows(64, 100);
    }
}

TEST(StitchStorage, TrimmingTakesRowsOffTheBottom) {
    const QImage source = numberedRows(32, 30);
    const StitchContent content{
        {*makeStitchSegment(source, 0, 10, true), *makeStitchSegment(source, 10, 20, true)}, 30};
    struct Case {
        std::int64_t rows;
        std::vector<int> heights;
    };
    for (const Case& c : {Case{20, {10}}, Case{19, {10, 1}}, Case{5, {10, 15}}, Case{50, {}},
                          Case{-3, {10, 20}}, Case{0, {10, 20}}}) {
        const std::optional<StitchContent> trimmed = trimStitchContent(content, c.rows, true);
        ASSERT_TRUE(trimmed) << c.rows;
        std::vector<int> heights;
        int row = 0;
        for (const StitchSegment& segment : trimmed->segments) {
            heights.push_back(segment.height);
            EXPECT_TRUE(sameRows(*decodeStitchSegment(segment), source, row)) << c.rows;
            row += segment.height;
        }
        EXPECT_EQ(heights, c.heights) << c.rows;
        EXPECT_EQ(trimmed->height, row) << c.rows;
    }
    EXPECT_EQ(content.segments.size(), 2u); // the given content never changes

    StitchContent broken = content;
    broken.segments.back().storage = QByteArray("broken");
    EXPECT_FALSE(trimStitchContent(broken, 5, true));
    EXPECT_TRUE(trimStitchContent(broken, 20, true)); // a whole segment needs no decoding
}

TEST(StitchStorage, ABrokenSegmentFailsTheRenderingWhole) {
    const QImage source = numberedRows(32, 30);
    StitchContent content{{*makeStitchSegment(source, 0, 30, true)}, 30};
    content.segments[0].storage = QByteArray("broken");
    EXPECT_EQ(renderStitchedImage(content, {}, 32, {1 << 30, 1 << 30}).error(),
              StitchRenderError::storageExhausted);
    EXPECT_EQ(renderStitchedImage({}, {}, 32, {1 << 30, 1 << 30}).error(),
              StitchRenderError::nothingToRender);
}

// One frame of 3000 columns seeded into an engine that keeps bitmaps: its result is exactly
// that frame.
struct SeededEngine {
    QImage frame;
    ScrollingStitchEngine engine;
    SeededEngine(int height, std::int64_t mappedFrom)
        : frame(numberedRows(3000, height)),
          engine({0.3, 0.999, 2, 3, 18, 14, 64, false, 1'500'000'000, mappedFrom}) {
        engine.process(frame);
    }
};

TEST(StitchStorage, LargeResultsLiveInAnUnlinkedMappedFileUntilTheImageGoes) {
    constexpr std::int64_t threshold = 64LL << 20;
    ASSERT_EQ(longImageMappings(), 0);
    {
        SeededEngine small(5000, threshold); // 60,000,000 bytes: ordinary memory
        ASSERT_TRUE(small.engine.makeImage());
        EXPECT_EQ(longImageMappings(), 0);
    }
    SeededEngine large(6000, threshold); // 72,000,000 bytes
    std::optional<QImage> mapped;
    {
        std::expected<QImage, StitchRenderError> rendered = large.engine.makeImage();
        ASSERT_TRUE(rendered);
        mapped = std::move(*rendered);
    }
    EXPECT_EQ(longImageMappings(), 1);
    const std::expected<QImage, StitchRenderError> onHeap = renderStitchedImage(
        large.engine.content(), large.engine.reservedFooter(), 3000, {1'500'000'000, 1LL << 40});
    ASSERT_TRUE(onHeap);
    EXPECT_EQ(*mapped, *onHeap);
    EXPECT_EQ(*mapped, large.frame);
    mapped.reset();
    EXPECT_EQ(longImageMappings(), 0);
}

TEST(StitchStorage, AFileThatCannotGrowFailsTheRenderingWithoutAPartialImage) {
    SeededEngine large(6000, 64LL << 20);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Past the limit the kernel sends SIGXFSZ, which would end the process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::expected<QImage, StitchRenderError> rendered = large.engine.makeImage();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_FALSE(rendered);
    EXPECT_EQ(rendered.error(), StitchRenderError::storageExhausted);
    EXPECT_EQ(longImageMappings(), 0);
}

} // namespace
} // namespace lumadex::test

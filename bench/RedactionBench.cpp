// Auto-redaction after recognition: the pattern matcher over every recognised line of a full
// 1920 x 1080 document page, the match rectangles, and the padded and joined blur areas. The
// page is recognised once, before timing (recognition is the OCR benchmark's concern).
// Goal: at most 50 ms per page.
#include "TesseractLineRecognizer.h"

#include "redaction/PatternMatcher.h"
#include "redaction/RedactionServiceProtocol.h"
#include "redaction/SensitiveInfoDetector.h"

#include <QFont>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace lumadex;

// Paragraphs of 15 px text with an address, a phone number, a key or a card number in every
// third line.
QImage documentPage() {
    QImage page(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    page.fill(QColor(250, 250, 252));
    QPainter p(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(QColor(30, 30, 34));
    std::mt19937 random(11);
    const char* words[] = {"deploy", "the",   "service", "with",   "new",     "settings",
                           "review", "logs",  "before",  "merge",  "release", "notes",
                           "team",   "today", "update",  "config", "and",     "check"};
    const char* secrets[] = {"ops.lead@example.com", "10.20.30.40",
                             "+44 20 7946 0958",     "api_Z8xK3mQ7pL2vR9tB4nW6",
                             "4012 8888 8888 1881",  "token_aB3dE5gH7jK9mN2pQ4sT"};
    int line = 0;
    for (int y = 40; y < 1060; y += 24, ++line) {
        QString text;
        for (int i = 0; i < 12; ++i) {
            text += QString::fromLatin1(words[random() % std::size(words)]) + u' ';
        }
        if (line % 3 == 0) {
            text += QString::fromLatin1(secrets[(line / 3) % std::size(secrets)]) + u' ';
        }
        for (int i = 0; i < 6; ++i) {
            text += QString::fromLatin1(words[random() % std::size(words)]) + u' ';
        }
        p.drawText(QPointF(60, y), text.trimmed());
    }
    return page;
}

const std::vector<RecognizedLine>& recognizedLines() {
    static const std::vector<RecognizedLine> lines = [] {
        test::TesseractLineRecognizer recognizer;
        return recognizer.recognize(documentPage()).value_or(std::vector<RecognizedLine>{});
    }();
    return lines;
}

void matchPlaceAndJoin(benchmark::State& state) {
    const auto& lines = recognizedLines();
    const PatternMatcher matcher;
    const RedactionService redaction;
    const QSizeF pageSize(1920, 1080);
    std::size_t detections = 0;
    std::size_t regions = 0;
    for (auto _ : state) {
        const auto found = SensitiveInfoDetector::detect(lines, matcher, pageSize);
        const auto blurs = redaction.createBlurAnnotations(found, pageSize, 8);
        detections = found.size();
        regions = blurs.size();
        benchmark::DoNotOptimize(blurs.data());
    }
    state.counters["lines"] = double(lines.size());
    state.counters["detections"] = double(detections);
    state.counters["regions"] = double(regions);
}
BENCHMARK(matchPlaceAndJoin)->Unit(benchmark::kMillisecond);

} // namespace

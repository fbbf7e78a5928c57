// Auto-redaction end to end on a rendered page: real recognition finds the sensitive strings,
// the editor blurs them, the real renderer exports a PNG, and a second recognition of that PNG
// reads none of them while the ordinary words beside them are still read.
#include "TesseractLineRecognizer.h"

#include "editor/core/EditorViewModel.h"
#include "platform/UserDefaults.h"
#include "redaction/PatternMatcher.h"
#include "redaction/SensitiveInfoDetector.h"
#include "render/BlurEffectRenderer.h"
#include "render/ImageRendererService.h"

#include "TempDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QPainter>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

struct Row {
    const char* label;
    const char* value;
    const char* type;
};

// Each label stands well apart from its value, so a blur over the value leaves it readable.
const Row rows[] = {
    {"Contact", "alice.martin@example.org", "email"},
    {"Phone", "+1 415-555-2671", "phoneNumber"},
    {"Server", "192.168.10.42", "ipv4"},
    {"Card", "4111 1111 1111 1111", "creditCard"},
    {"Key", "api_Q7fK2mZp9LxR4tVb8NcW1yHd", "apiKey"},
    {"Session", "token_Hx82kLmN4pQr7sTv9WzY3bCd", "apiKey"},
};

QImage renderedPage() {
    QImage page(1600, 900, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = 120;
    for (const Row& row : rows) {
        painter.drawText(60, y, QString::fromLatin1(row.label));
        painter.drawText(520, y, QString::fromLatin1(row.value));
        y += 120;
    }
    return page;
}

// Passes requests to the real detector and keeps what it found.
struct RecordingDetector final : SensitiveInfoDetectorProtocol {
    std::shared_ptr<SensitiveInfoDetectorProtocol> detector;
    std::vector<SensitiveInfoDetection> found;

    void detectSensitiveInfo(const QImage& image, Completion done) override {
        detector->detectSensitiveInfo(image, [this, done](auto answer) {
            if (answer) {
                found = *answer;
            }
            done(std::move(answer));
        });
    }
};

QString allText(const std::vector<RecognizedLine>& lines) {
    QString text;
    for (const RecognizedLine& line : lines) {
        text += line.text + u'\n';
    }
    return text;
}

TEST(RedactionAccuracyTest, ExportedPageKeepsNoSensitiveStringButEveryLabel) {
    test::TempDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
    auto recognizer = std::make_shared<test::TesseractLineRecognizer>();
    auto detector = std::make_shared<RecordingDetector>();
    detector->detector =
        std::make_shared<SensitiveInfoDetector>(recognizer, std::make_shared<PatternMatcher>());
    EditorServices services;
    services.userDefaults = &defaults;
    services.sensitiveInfoDetectorFactory = [detector] { return detector; };
    EditorViewModel editor(std::move(services));
    const QImage page = renderedPage();
    editor.loadCapture(page, QRectF(QPointF(0, 0), page.size()), QDateTime::currentDateTime());

    editor.autoRedact();
    for (int i = 0; i < 3000 && editor.isScanning(); ++i) {
        QThreadPool::globalInstance()->waitForDone(10);
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(editor.isScanning());
    ASSERT_FALSE(editor.errorMessage()) << editor.errorMessage()->toStdString();
    // Recognition may misread a letter of a value; each value must still be found as its kind.
    QStringList foundTypes;
    QStringList foundTexts;
    for (const SensitiveInfoDetection& detection : detector->found) {
        foundTypes << detection.type;
        foundTexts << detection.text;
    }
    for (const Row& row : rows) {
        EXPECT_TRUE(foundTypes.removeOne(QString::fromLatin1(row.type)))
            << row.value << " not found in " << foundTexts.join(u'|').toStdString();
    }
    std::vector<AnyAnnotation> annotations(editor.annotations().begin(),
                                           editor.annotations().end());
    ASSERT_GE(annotations.size(), std::size(rows));

    BackdropSettings backdrop;
    backdrop.type = BackdropType::none;
    backdrop.padding = 0;
    MockupSettings mockup;
    mockup.cornerRadius = 0;
    mockup.shadowEnabled = false;
    ImageRendererService renderer(BlurEffectRenderer::shared());
    const RenderResult rendered =
        renderer
            .renderComposite(Picture::fromPixels(page), backdrop, mockup, FrameStyle::none, 1,
                             QSizeF(page.size()), 0, annotations)
            .result();
    ASSERT_TRUE(rendered);
    const QString path = dir.filePath(QStringLiteral("redacted.png"));
    ASSERT_TRUE(renderer.exportImage(*rendered, path, ExportFormat::png));

    const auto rescanned = recognizer->recognize(QImage(path));
    ASSERT_TRUE(rescanned);
    const QString text = allText(*rescanned);
    EXPECT_TRUE(PatternMatcher().findMatches(text).empty()) << text.toStdString();
    for (const Row& row : rows) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(row.label))) << row.label << "\n"
                                                                   << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(row.value))) << row.value << "\n"
                                                                    << text.toStdString();
    }
}

} // namespace
} // namespace lumadex

// Real Tesseract through the recognition module, on text that Qt renders: a whole screen page
// (word accuracy, boxes), light-on-dark and small interface text, cancellation, the language
// packs found at run time, a missing module, and the engine's release when idle. Each test
// process holds one engine, English only unless the test is about languages.
#include "ocr/OCRLanguagePacks.h"
#include "ocr/OCRService.h"
#include "ocr/TesseractRecognizer.h"

#include "OCRTestSupport.h"
#include "QtPrinters.h"
#include "RenderedDocumentPage.h"
#include "TempDir.h"

#include <QFile>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::waitFor;

const QStringList englishOnly = {QStringLiteral("en-US")};

std::shared_ptr<TesseractRecognizer> recognizerFor(QStringList languages, QString dataPath = {},
                                                   QString modulePath = LUMADEX_OCR_MODULE) {
    return std::make_shared<TesseractRecognizer>(TesseractRecognizerSettings{
        std::move(modulePath), std::move(dataPath), std::move(languages)});
}

std::shared_ptr<TesseractRecognizer> englishRecognizer() {
    static const auto recognizer = recognizerFor(englishOnly);
    return recognizer;
}

OCRRecognizerProtocol::Outcome recognize(OCRRecognizerProtocol& recognizer, const QImage& image) {
    const auto future = recognizer.recognize(image, std::make_shared<std::atomic_bool>(false), {});
    EXPECT_TRUE(waitFor(future, 180000));
    return future.result();
}

QRect pixelBox(const QRectF& normalised, QSize size) {
    const int left = qRound(normalised.x() * size.width());
    const int bottom = qRound((1.0 - normalised.y()) * size.height());
    return QRect(QPoint(left, qRound(bottom - normalised.height() * size.height())),
                 QPoint(qRound(left + normalised.width() * size.width()), bottom) - QPoint(1, 1));
}

std::string describe(const QRect& read, const QRect& drawn) {
    auto text = [](const QRect& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return (QStringLiteral("read ") + text(read) + QStringLiteral(" drawn ") + text(drawn))
        .toStdString();
}

QStringList wordsOf(const QString& text) {
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// How many drawn words were read exactly, each recognised word matching one drawn word at most.
struct WordRecall {
    int drawn = 0;
    int matched = 0;
    QStringList missed;
    double ratio() const { return drawn == 0 ? 0 : double(matched) / drawn; }
};

WordRecall wordRecall(const std::vector<test::DrawnLine>& drawn,
                      const std::vector<OCRResult>& recognised) {
    QHash<QString, int> available;
    for (const OCRResult& line : recognised) {
        for (const QString& word : wordsOf(line.text)) {
            ++available[word];
        }
    }
    WordRecall recall;
    for (const test::DrawnLine& line : drawn) {
        for (const QString& word : wordsOf(line.text)) {
            ++recall.drawn;
            if (available.value(word) > 0) {
                --available[word];
                ++recall.matched;
            } else {
                recall.missed.append(line.area + QLatin1Char(':') + word);
            }
        }
    }
    return recall;
}

const test::DrawnLine* mostOverlapping(const std::vector<test::DrawnLine>& drawn,
                                       const QRect& box) {
    const test::DrawnLine* best = nullptr;
    qint64 bestArea = 0;
    for (const test::DrawnLine& line : drawn) {
        const QRect common = line.box.intersected(box);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = &line;
            bestArea = area;
        }
    }
    return best;
}

void expectPageReadWell(const test::DocumentPage& page, const std::vector<OCRResult>& lines,
                        double wantedRecall) {
    const WordRecall recall = wordRecall(page.lines, lines);
    std::printf("[ TesseractRecognitionTest ] word recall %d/%d = %.3f; missed: %s\n",
                recall.matched, recall.drawn, recall.ratio(),
                qPrintable(recall.missed.join(QLatin1String(", "))));
    EXPECT_GE(recall.ratio(), wantedRecall);
    for (const QString& missed : recall.missed) {
        EXPECT_FALSE(missed.startsWith(QLatin1String("sidebar:")) ||
                     missed.startsWith(QLatin1String("button:")))
            << "every sidebar and button word is read: " << missed.toStdString();
    }
    for (const OCRResult& line : lines) {
        if (line.text.trimmed().isEmpty()) {
            continue;
        }
        const QRect box = pixelBox(line.boundingBox, page.image.size());
        const test::DrawnLine* drawn = mostOverlapping(page.lines, box);
        ASSERT_NE(drawn, nullptr) << "a line where nothing was drawn: " << line.text.toStdString();
        SCOPED_TRACE(line.text.toStdString() + " vs " + drawn->text.toStdString());
        EXPECT_LE(std::abs(box.left() - drawn->box.left()), 4) << describe(box, drawn->box);
        EXPECT_LE(std::abs(box.right() - drawn->box.right()), 4) << describe(box, drawn->box);
        EXPECT_LE(std::abs(box.top() - drawn->box.top()), 4) << describe(box, drawn->box);
        EXPECT_LE(std::abs(box.bottom() - drawn->box.bottom()), 4) << describe(box, drawn->box);
    }
}

TEST(TesseractRecognitionTest, AScreenPageIsReadWordForWordWithBoxesWhereTheTextWasDrawn) {
    const test::DocumentPage page = test::renderDocumentPage();
    const auto lines = recognize(*englishRecognizer(), page.image);
    ASSERT_TRUE(lines) << lines.error().description.toStdString();
    expectPageReadWell(page, *lines, 0.95);

    // The symbols of a line box its words: the first word's box starts where the line does.
    const auto multiWord = std::ranges::find_if(
        *lines, [](const OCRResult& line) { return wordsOf(line.text).size() > 3; });
    ASSERT_NE(multiWord, lines->end());
    const OCRResult& first = *multiWord;
    ASSERT_TRUE(first.recognizedText);
    const auto wordBox =
        first.recognizedText->boundingBox(0, int(wordsOf(first.text).front().size()));
    ASSERT_TRUE(wordBox);
    EXPECT_NEAR(wordBox->x(), first.boundingBox.x(), 1e-9);
    EXPECT_LT(wordBox->width(), first.boundingBox.width());
}

TEST(TesseractRecognitionTest, LightOnDarkColouredAndSmallInterfaceTextIsRead) {
    struct Case {
        const char* text;
        int pixelSize;
        QColor ink;
        QColor background;
    };
    const Case cases[] = {
        {"Open recent projects", 13, QColor(0xe8, 0xea, 0xed), QColor(0x20, 0x21, 0x24)},
        {"Cancel subscription", 15, Qt::white, QColor(0x1a, 0x73, 0xe8)},
        {"Terms of service and privacy", 11, QColor(0x5f, 0x63, 0x68), Qt::white},
        {"Download complete", 12, QColor(0xcc, 0xcc, 0xcc), Qt::black},
        {"Warning: disk almost full", 13, Qt::white, QColor(0xd9, 0x30, 0x25)},
        // Read with confidence at their size, yet wrong ("settings", no final full stop): the
        // second reading from a larger crop puts them right.
        {"Settings panel", 13, QColor(0xe8, 0xea, 0xed), QColor(0x20, 0x21, 0x24)},
        {"The team shipped three major releases and fixed many reported bugs.", 15, Qt::black,
         Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const test::DocumentPage line =
            test::renderTextLine(QString::fromLatin1(c.text), c.pixelSize, c.ink, c.background);
        const auto lines = recognize(*englishRecognizer(), line.image);
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->size(), 1u);
        EXPECT_EQ(lines->front().text.trimmed(), QString::fromLatin1(c.text));
        EXPECT_GT(lines->front().confidence, 0.5f);
    }
}

TEST(TesseractRecognitionTest, ARunningPassStopsWhenCancelled) {
    const test::DocumentPage page = test::renderDocumentPage();
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    const auto future = englishRecognizer()->recognize(page.image, cancelled, {});
    QTimer::singleShot(150, [cancelled] { *cancelled = true; });
    ASSERT_TRUE(waitFor(future, 180000));
    ASSERT_FALSE(future.result());
    EXPECT_EQ(future.result().error(),
              OCRError(OCRError::recognitionFailed, QStringLiteral("Recognition was cancelled")));
}

// Scans a small line through a service whose recogniser reads data and module from the given
// places.
OCRServiceProtocol::Lines scanHello(std::shared_ptr<TesseractRecognizer> recognizer) {
    OCRService service({std::move(recognizer), {}, {}});
    const auto future = service.recognizeText(
        test::renderTextLine(QStringLiteral("Hello world"), 15, Qt::black, Qt::white).image);
    EXPECT_TRUE(waitFor(future, 180000));
    return future.result();
}

TEST(TesseractRecognitionTest, MissingLanguagePacksAreLeftOutAndNamedOnce) {
    test::TempDir data;
    ASSERT_TRUE(QFile::link(defaultTessdataPath() + QStringLiteral("/eng.traineddata"),
                            data.filePath(QStringLiteral("eng.traineddata"))));
    qputenv("TESSDATA_PREFIX", data.path().toUtf8());
    ::testing::internal::CaptureStderr();
    const auto lines = scanHello(recognizerFor(ocrRecognitionLanguages));
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    qunsetenv("TESSDATA_PREFIX");
    ASSERT_TRUE(lines) << lines.error().description.toStdString();
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().text, "Hello world");
    for (const char* package :
         {"tesseract-ocr-chi-sim", "tesseract-ocr-chi-tra", "tesseract-ocr-jpn"}) {
        EXPECT_NE(stderrText.find(package), std::string::npos) << stderrText;
    }
    EXPECT_EQ(stderrText.find("tesseract-ocr-eng"), std::string::npos) << stderrText;
}

TEST(TesseractRecognitionTest, WithoutEnglishDataOrModuleAScanFailsAndSaysWhy) {
    test::TempDir empty;
    const auto noData = scanHello(recognizerFor(ocrRecognitionLanguages, empty.path()));
    ASSERT_FALSE(noData);
    EXPECT_EQ(noData.error(),
              OCRError(OCRError::recognitionFailed,
                       QStringLiteral("English text recognition data is missing (install "
                                      "tesseract-ocr-eng)")));

    test::TempDir lib;
    const QString module = lib.filePath(QStringLiteral("liblumadex-ocr-engine.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMADEX_OCR_MODULE), module));
    ASSERT_TRUE(QFile::rename(module, module + QStringLiteral(".renamed")));
    const auto noModule = scanHello(recognizerFor(englishOnly, {}, module));
    ASSERT_FALSE(noModule);
    EXPECT_EQ(noModule.error().kind, OCRError::recognitionFailed);
    EXPECT_TRUE(noModule.error().description.contains(QLatin1String("module cannot be loaded")))
        << noModule.error().description.toStdString();
}

TEST(TesseractRecognitionTest, FourLanguagesReadThePage) {
    const test::DocumentPage page = test::renderDocumentPage();
    const auto recognizer = recognizerFor(ocrRecognitionLanguages);
    const auto lines = recognize(*recognizer, page.image);
    ASSERT_TRUE(lines) << lines.error().description.toStdString();
    expectPageReadWell(page, *lines, 0.95);
}

TEST(TesseractRecognitionTest, TheEngineIsReleasedWhenIdle) {
    auto recognizer = std::make_shared<TesseractRecognizer>(TesseractRecognizerSettings{
        LUMADEX_OCR_MODULE, {}, englishOnly, std::chrono::milliseconds(50)});
    EXPECT_FALSE(recognizer->holdsEngine()) << "nothing is loaded before the first scan";
    ASSERT_TRUE(recognize(
        *recognizer, test::renderTextLine(QStringLiteral("Idle"), 15, Qt::black, Qt::white).image));
    EXPECT_TRUE(recognizer->holdsEngine());
    for (int i = 0; i < 500 && recognizer->holdsEngine(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_FALSE(recognizer->holdsEngine());
    EXPECT_TRUE(recognize(
        *recognizer, test::renderTextLine(QStringLiteral("Again"), 15, Qt::black, Qt::white).image))
        << "a later scan loads it again";
}

} // namespace
} // namespace lumadex

// The apertium translation service over real processes: the installed apertium with its
// English-Spanish pair, and small scripts named apertium on PATH that answer the way a broken
// or missing translator would. CLD2 decides the languages.
#include "ocr/ApertiumOCRTranslationService.h"
#include "ocr/LanguageDetection.h"

#include "FakeApertium.h"
#include "QtPrinters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// What one translation reported, and whether it finished.
struct Outcome {
    std::vector<OCRTranslationEvent> events;
    std::optional<bool> cancelled;
};

Outcome translate(OCRTranslationServiceProtocol& service,
                  const std::vector<OCRTranslationRequest>& requests, int limitMs = 30000) {
    Outcome outcome;
    service.translate(
        requests, [&outcome](const OCRTranslationEvent& e) { outcome.events.push_back(e); },
        [&outcome](bool cancelled) { outcome.cancelled = cancelled; });
    QDeadlineTimer deadline(limitMs);
    while (!outcome.cancelled && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return outcome;
}

// The languages the service lists, once they arrive; none if they do not within the limit.
std::optional<std::vector<TranslationLanguageOption>>
languagesOf(OCRTranslationServiceProtocol& service, int limitMs = 15000) {
    std::optional<std::vector<TranslationLanguageOption>> languages;
    service.loadSupportedLanguages(
        [&languages](std::vector<TranslationLanguageOption> loaded) { languages = loaded; });
    QDeadlineTimer deadline(limitMs);
    while (!languages && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return languages;
}

std::vector<OCRTranslationRequest> requestsFor(const QStringList& texts) {
    std::vector<OCRTranslationRequest> requests;
    for (const QString& text : texts) {
        requests.push_back({QUuid::createUuid(), text});
    }
    return requests;
}

const QString english = QStringLiteral("The cat sleeps on the red car.");
const QString languageDetectionModule = QStringLiteral(LUMADEX_LANGUAGE_DETECTION_MODULE);

// The service's options with the language-detection module of this build (the program finds
// it beside its own folder). Read when called, so that apertium is looked up on PATH then.
ApertiumServiceOptions withDetection() {
    return {.languageDetectionModule = languageDetectionModule};
}

TEST(LanguageDetectionTest, CountsOnlyReliableMajoritiesAndGuessesOtherwise) {
    TextLanguageDetector detector(languageDetectionModule);
    struct Case {
        const char* text;
        std::optional<QString> detected;
    };
    const std::optional<QString> none;
    for (const Case& c : {Case{"The cat sleeps on the red car.", QStringLiteral("en")},
                          Case{"El gato duerme en el coche rojo.", QStringLiteral("es")},
                          Case{"猫は赤い車の上で寝ています。", QStringLiteral("ja")},
                          Case{"這是一個繁體中文的句子，我們在測試。", QStringLiteral("zh-Hant")},
                          Case{"abc", none}, Case{"", none}}) {
        EXPECT_EQ(detector.detectLanguage(QString::fromUtf8(c.text)), c.detected) << c.text;
    }
    EXPECT_EQ(detector.detectLanguage("abc", QStringLiteral("es")), "es") << "the fallback";
    EXPECT_FALSE(detector.bestGuessLanguage(""));
}

TEST(LanguageDetectionTest, WithoutTheModuleNothingIsDetectedAndTranslationFailsPlainly) {
    TextLanguageDetector missing(QStringLiteral("/nonexistent/liblumadex-language-detection.so"));
    EXPECT_EQ(missing.detectLanguage(english, QStringLiteral("es")), "es");
    EXPECT_FALSE(missing.bestGuessLanguage(english));

    test::FakeApertium fake(test::listsEngSpa);
    ApertiumOCRTranslationService service(
        QStringLiteral("es"), {.languageDetectionModule = QStringLiteral("/nonexistent/x.so")});
    const auto requests = requestsFor({english});
    EXPECT_EQ(translate(service, requests).events,
              (std::vector{OCRTranslationEvent::failed(requests[0].id,
                                                       "This language pair isn't supported.")}));
}

TEST(ApertiumTranslationServiceTest, TranslatesEnglishToSpanishAndLeavesSpanishAlone) {
    ASSERT_FALSE(ApertiumOCRTranslationService::installedProgram().isEmpty());
    // A user locale that is not installed makes apertium's tools abort silently.
    const QByteArray savedLocale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "xx_XX.UTF-8");
    ApertiumOCRTranslationService service(QStringLiteral("es"), withDetection());
    const auto requests = requestsFor({english, "El gato duerme en el coche rojo."});
    const Outcome outcome = translate(service, requests);
    qputenv("LC_ALL", savedLocale);
    ASSERT_EQ(outcome.cancelled, false);
    ASSERT_EQ(outcome.events.size(), 2u);
    // Same-language blocks are reported first.
    EXPECT_EQ(outcome.events[0], OCRTranslationEvent::sameLanguage(requests[1].id, "es"));
    const OCRTranslationEvent& translated = outcome.events[1];
    EXPECT_EQ(translated.kind, OCRTranslationEvent::Kind::translated);
    EXPECT_EQ(translated.id, requests[0].id);
    EXPECT_TRUE(translated.targetText.contains("gato")) << translated.targetText.toStdString();
    EXPECT_EQ(translated.sourceLanguageIdentifier, "en");
    EXPECT_EQ(translated.targetLanguageIdentifier, "es");

    const std::vector<TranslationLanguageOption> languages = *languagesOf(service);
    EXPECT_NE(std::find(languages.begin(), languages.end(), TranslationLanguageOption{"es"}),
              languages.end());
}

TEST(ApertiumTranslationServiceTest, TwoHundredBlocksComeBackInOrderFromOneRun) {
    QStringList texts;
    for (int i = 0; i < 200; ++i) {
        texts.append(QStringLiteral("The house %1 is\nvery big.").arg(i));
    }
    ApertiumOCRTranslationService service(QStringLiteral("es"), withDetection());
    const auto requests = requestsFor(texts);
    const Outcome outcome = translate(service, requests);
    ASSERT_EQ(outcome.events.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        const OCRTranslationEvent& event = outcome.events[static_cast<std::size_t>(i)];
        ASSERT_EQ(event.kind, OCRTranslationEvent::Kind::translated) << event.message.toStdString();
        EXPECT_EQ(event.id, requests[static_cast<std::size_t>(i)].id);
        EXPECT_TRUE(event.targetText.contains(QStringLiteral(" %1 ").arg(i)))
            << i << ": " << event.targetText.toStdString();
    }
}

using test::FakeApertium;
using test::listsEngSpa;

std::vector<OCRTranslationEvent::Kind> kinds(const Outcome& outcome) {
    std::vector<OCRTranslationEvent::Kind> all;
    for (const OCRTranslationEvent& event : outcome.events) {
        all.push_back(event.kind);
    }
    return all;
}

TEST(ApertiumTranslationServiceTest, ShortRepliesAndFailingRunsFailTheUnansweredBlocks) {
    using Kind = OCRTranslationEvent::Kind;
    struct Case {
        const char* name;
        QByteArray script;
        std::vector<Kind> kinds;
        QString failure;
    };
    const QStringList five{english, "The dog runs in the park.", "My house is very big.",
                           "The weather is good today.", "We eat bread every morning."};
    const std::vector<Case> cases{
        {"answers two of five",
         listsEngSpa + "cat > /dev/null\nprintf 'uno\\n\\ndos\\n'\n",
         {Kind::translated, Kind::translated, Kind::failed, Kind::failed, Kind::failed},
         "No translation was returned."},
        {"exits 3", listsEngSpa + "cat > /dev/null\necho 'mode file is broken' >&2\nexit 3\n",
         std::vector(5, Kind::failed), "mode file is broken"},
        {"dies by a signal", listsEngSpa + "kill -9 $$\n", std::vector(5, Kind::failed), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeApertium fake(c.script);
        ApertiumOCRTranslationService service(QStringLiteral("es"), withDetection());
        const auto requests = requestsFor(five);
        const Outcome outcome = translate(service, requests);
        EXPECT_EQ(outcome.cancelled, false);
        EXPECT_EQ(kinds(outcome), c.kinds);
        for (std::size_t i = 0; i < outcome.events.size(); ++i) {
            EXPECT_EQ(outcome.events[i].id, requests[i].id);
            if (outcome.events[i].kind == Kind::failed) {
                EXPECT_FALSE(outcome.events[i].message.isEmpty());
                if (!c.failure.isEmpty()) {
                    EXPECT_EQ(outcome.events[i].message, c.failure);
                }
            }
        }
        EXPECT_EQ(fake.file("arguments"), "-l\n-u -f txt eng-spa\n") << "fixed arguments";
    }
}

TEST(ApertiumTranslationServiceTest, ARunPastTheTimeOutIsKilledAndItsBlocksFail) {
    FakeApertium fake(listsEngSpa + "echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 30\n");
    // Long enough for a loaded machine to start the script and let it write its pid.
    ApertiumOCRTranslationService service(
        QStringLiteral("es"),
        {.timeoutMilliseconds = 2000, .languageDetectionModule = languageDetectionModule});
    const auto requests = requestsFor({english, "The dog runs in the park."});
    const Outcome outcome = translate(service, requests, 10000);
    ASSERT_EQ(outcome.cancelled, false);
    ASSERT_EQ(outcome.events.size(), 2u);
    for (const OCRTranslationEvent& event : outcome.events) {
        EXPECT_EQ(event.kind, OCRTranslationEvent::Kind::failed);
        EXPECT_TRUE(event.message.contains("2 seconds")) << event.message.toStdString();
    }
    const int pid = fake.file("pid").trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_NE(::kill(pid, 0), 0) << "the sleeping apertium is gone";
}

TEST(ApertiumTranslationServiceTest, CancellingKillsTheRunAndReportsNothingMore) {
    FakeApertium fake(listsEngSpa + "echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 30\n");
    ApertiumOCRTranslationService service(QStringLiteral("es"), withDetection());
    Outcome outcome;
    service.translate(
        requestsFor({english}), [&](const OCRTranslationEvent& e) { outcome.events.push_back(e); },
        [&](bool cancelled) { outcome.cancelled = cancelled; });
    QDeadlineTimer deadline(5000);
    while (fake.file("pid").isEmpty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    service.cancel();
    EXPECT_EQ(outcome.cancelled, true);
    EXPECT_TRUE(outcome.events.empty());
    EXPECT_NE(::kill(fake.file("pid").trimmed().toInt(), 0), 0);
}

// `apertium -l` that takes a second, then lists eng-spa; a translation run echoes its input.
const QByteArray slowListing = "if [ \"$1\" = -l ]; then sleep 1; echo eng-spa; exit 0; fi\ncat\n";

TEST(ApertiumTranslationServiceTest, ListingRunsInTheBackgroundAndATranslationWaitsForIt) {
    FakeApertium fake(slowListing);
    ApertiumOCRTranslationService service(QStringLiteral("es"), withDetection());
    std::optional<std::vector<TranslationLanguageOption>> languages;
    QElapsedTimer clock;
    clock.start();
    service.loadSupportedLanguages(
        [&languages](std::vector<TranslationLanguageOption> loaded) { languages = loaded; });
    const auto requests = requestsFor({english});
    Outcome outcome;
    service.translate(
        requests, [&](const OCRTranslationEvent& e) { outcome.events.push_back(e); },
        [&](bool cancelled) { outcome.cancelled = cancelled; });
    EXPECT_LT(clock.elapsed(), 500) << "neither call waits for apertium";
    EXPECT_FALSE(languages);
    EXPECT_TRUE(outcome.events.empty());

    QDeadlineTimer deadline(15000);
    while ((!languages || !outcome.cancelled) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(languages);
    EXPECT_EQ(*languages, (std::vector<TranslationLanguageOption>{{"en"}, {"es"}}));
    EXPECT_EQ(outcome.cancelled, false);
    ASSERT_EQ(outcome.events.size(), 1u);
    EXPECT_EQ(outcome.events[0].kind, OCRTranslationEvent::Kind::translated);
    EXPECT_EQ(outcome.events[0].targetText, english) << "the fake echoes";
    EXPECT_EQ(fake.file("arguments"), "-l\n-u -f txt eng-spa\n") << "listed once for both";
}

TEST(ApertiumTranslationServiceTest, AListingPastItsTimeOutOrCancelledWhileListingEndsPlainly) {
    FakeApertium fake(
        "if [ \"$1\" = -l ]; then echo $$ > \"$(dirname \"$0\")/pid\"; exec sleep 30; fi\n");
    ApertiumOCRTranslationService service(
        QStringLiteral("es"),
        {.listingTimeoutMilliseconds = 1000, .languageDetectionModule = languageDetectionModule});
    Outcome outcome;
    service.translate(
        requestsFor({english}), [&](const OCRTranslationEvent& e) { outcome.events.push_back(e); },
        [&](bool cancelled) { outcome.cancelled = cancelled; });
    service.cancel();
    EXPECT_EQ(outcome.cancelled, true);
    EXPECT_EQ(languagesOf(service, 10000), std::vector<TranslationLanguageOption>{})
        << "a listing that never answers lists nothing";
    EXPECT_TRUE(outcome.events.empty()) << "the cancelled translation never ran";
    const int pid = fake.file("pid").trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_NE(::kill(pid, 0), 0) << "the listing is killed";
}

TEST(ApertiumTranslationServiceTest, WithoutModesOrWithoutApertiumNothingIsTranslated) {
    {
        FakeApertium listsNothing("exit 0\n");
        ApertiumOCRTranslationService service(QStringLiteral("es"), withDetection());
        EXPECT_EQ(languagesOf(service), std::vector<TranslationLanguageOption>{});
        const auto requests = requestsFor({english});
        const Outcome outcome = translate(service, requests);
        EXPECT_EQ(outcome.events, (std::vector{OCRTranslationEvent::failed(
                                      requests[0].id, "This language pair isn't supported.")}));
    }
    FakeApertium missing("");
    EXPECT_TRUE(ApertiumOCRTranslationService::installedProgram().isEmpty());
    ApertiumOCRTranslationService service(QStringLiteral("es"), withDetection());
    EXPECT_EQ(languagesOf(service), std::vector<TranslationLanguageOption>{});
    const auto requests = requestsFor({english});
    EXPECT_EQ(translate(service, requests).events,
              (std::vector{OCRTranslationEvent::failed(requests[0].id,
                                                       "Translation session is unavailable.")}));
    ApertiumOCRTranslationService noTarget(std::nullopt, {.program = "/bin/true"});
    EXPECT_EQ(
        translate(noTarget, requests).events,
        (std::vector{OCRTranslationEvent::failed(requests[0].id, "Choose a target language.")}));
    EXPECT_EQ(translate(noTarget, {}).cancelled, false) << "nothing to do ends at once";
}

} // namespace
} // namespace lumadex

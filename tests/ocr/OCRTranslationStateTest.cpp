// The translation state of the OCR view model: requests and their generations, runs over a
// service double whose replies arrive when the test says so, the target language with the
// settings, and the derived texts and copies.
#include "model/AppSettingsServiceProtocol.h"
#include "ocr/OCRViewModel.h"

#include "QtPrinters.h"
#include "TranslationDoubles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using Status = OCRTranslationStatus;
using namespace test;

// A view model that has scanned "Hello", "World" and one code line, with Spanish offered
// and chosen.
struct Scanned {
    std::shared_ptr<ImmediateOCRService> ocr = std::make_shared<ImmediateOCRService>();
    MemorySettings settings;
    OCRViewModel viewModel{ocr, &settings};
    QUuid hello, world, code;

    explicit Scanned(bool withTarget = true) {
        ocr->lines = {block("Hello"), block("World"), block("int x = 1;", true)};
        hello = ocr->lines[0].id;
        world = ocr->lines[1].id;
        code = ocr->lines[2].id;
        viewModel.scanImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
        if (withTarget) {
            viewModel.setPreferredLanguages({QStringLiteral("es-ES")});
            viewModel.updateSupportedTranslationLanguages({{"en"}, {"es"}});
        }
    }
    Status status(const QUuid& id) const { return viewModel.translations()[id].status; }
    // Starts a run over a new delayed service.
    std::shared_ptr<DelayedTranslationService> run() {
        auto service = std::make_shared<DelayedTranslationService>();
        viewModel.translatePendingBlocks(service);
        return service;
    }
};

TEST(OCRTranslationStateTest, RequestsQueueOrdinaryBlocksAndRaiseTheGenerationOnce) {
    Scanned noTarget(false);
    OCRViewModel& idle = noTarget.viewModel;
    EXPECT_TRUE(idle.hasIdleTranslations());
    EXPECT_EQ(idle.translationProgress(), (TranslationProgress{0, 2}));
    const int before = idle.translationRequestGeneration();
    idle.translateAll();
    EXPECT_EQ(idle.translationRequestGeneration(), before) << "no target: nothing";
    EXPECT_EQ(noTarget.status(noTarget.hello), Status::idle);

    Scanned scanned;
    OCRViewModel& viewModel = scanned.viewModel;
    const int generation = viewModel.translationRequestGeneration();
    viewModel.translateAll();
    EXPECT_EQ(viewModel.translationRequestGeneration(), generation + 1);
    EXPECT_EQ(viewModel.pendingTranslationBlockIDs(), (QSet{scanned.hello, scanned.world}));
    EXPECT_EQ(scanned.status(scanned.hello), Status::queued);
    EXPECT_EQ(viewModel.translations()[scanned.hello].targetLanguageIdentifier, "es");
    EXPECT_EQ(scanned.status(scanned.code), Status::skippedCode);

    viewModel.translateBlocks({scanned.code}, false);
    EXPECT_EQ(viewModel.translationRequestGeneration(), generation + 1) << "code not admitted";
    viewModel.translateBlocks({scanned.code, QUuid::createUuid()}, true);
    EXPECT_EQ(viewModel.translationRequestGeneration(), generation + 2);
    EXPECT_EQ(viewModel.pendingTranslationBlockIDs(), (QSet{scanned.code}));
    EXPECT_EQ(scanned.status(scanned.code), Status::queued);
    // The request it replaced gives its blocks back: they would wait forever otherwise.
    EXPECT_EQ(scanned.status(scanned.hello), Status::idle);
    EXPECT_EQ(scanned.status(scanned.world), Status::idle);
}

TEST(OCRTranslationStateTest, ARunAppliesItsRepliesAndFailsWhatGotNone) {
    Scanned scanned;
    OCRViewModel& viewModel = scanned.viewModel;
    viewModel.translateAll();
    auto service = scanned.run();
    ASSERT_EQ(service->requests.size(), 2u);
    EXPECT_EQ(service->requests[0], (OCRTranslationRequest{scanned.hello, "Hello"}));
    EXPECT_TRUE(viewModel.isTranslating());
    EXPECT_EQ(scanned.status(scanned.world), Status::translating);

    service->reply(OCRTranslationEvent::translated(scanned.hello, "Hola", "en", "es"));
    EXPECT_EQ(viewModel.translationProgress(), (TranslationProgress{1, 2}));
    service->finish();
    EXPECT_FALSE(viewModel.isTranslating());
    EXPECT_EQ(viewModel.translations()[scanned.hello].targetText, "Hola");
    EXPECT_EQ(scanned.status(scanned.world), Status::failed);
    EXPECT_EQ(viewModel.translations()[scanned.world].failureMessage,
              "No translation was returned.");
    EXPECT_EQ(viewModel.translationProgress(), (TranslationProgress{2, 2})) << "failed is done";
    EXPECT_EQ(viewModel.translatedFullText(), "Hola\n\nWorld\n\nint x = 1;");
    EXPECT_TRUE(viewModel.hasTranslatedText());

    // A cancelled run gives its blocks back instead.
    viewModel.translateBlocks({scanned.world}, true);
    auto cancelled = scanned.run();
    cancelled->cancel();
    EXPECT_EQ(scanned.status(scanned.world), Status::idle);
    EXPECT_EQ(scanned.status(scanned.hello), Status::translated);
    EXPECT_FALSE(viewModel.isTranslating());
}

TEST(OCRTranslationStateTest, ARetryDuringARunDropsTheOlderRepliesAndLeavesNothingSpinning) {
    Scanned scanned;
    OCRViewModel& viewModel = scanned.viewModel;
    viewModel.translateAll();
    auto all = scanned.run();
    all->reply(OCRTranslationEvent::failed(scanned.world, "apertium exited with code 3"));

    viewModel.translateBlocks({scanned.world}, true); // "Retry"
    auto retry = scanned.run();
    all->reply(OCRTranslationEvent::translated(scanned.hello, "Hola", "en", "es"));
    all->finish();
    EXPECT_EQ(scanned.status(scanned.hello), Status::idle) << "the late reply is dropped";
    EXPECT_EQ(scanned.status(scanned.world), Status::translating);
    EXPECT_TRUE(viewModel.isTranslating()) << "the older run's end leaves the newer one alone";

    retry->reply(OCRTranslationEvent::translated(scanned.world, "Mundo", "en", "es"));
    retry->finish();
    EXPECT_EQ(scanned.status(scanned.world), Status::translated);
    EXPECT_FALSE(viewModel.isTranslating());
    for (const OCRTranslationState& state : viewModel.translations()) {
        EXPECT_NE(state.status, Status::translating);
        EXPECT_NE(state.status, Status::queued);
    }
}

TEST(OCRTranslationStateTest, CancelClearAndResetDropLaterRepliesAndRunEnds) {
    struct Case {
        const char* name;
        std::function<void(OCRViewModel&)> abandon;
        Status helloAfter;
    };
    for (const Case& c :
         {Case{"cancel", [](OCRViewModel& m) { m.cancelTranslations(); }, Status::idle},
          Case{"reset", [](OCRViewModel& m) { m.resetTranslationStates(); }, Status::idle}}) {
        SCOPED_TRACE(c.name);
        Scanned scanned;
        OCRViewModel& viewModel = scanned.viewModel;
        viewModel.translateAll();
        auto service = scanned.run();
        service->reply(OCRTranslationEvent::translated(scanned.world, "Mundo", "en", "es"));
        c.abandon(viewModel);
        EXPECT_FALSE(viewModel.isTranslating());
        EXPECT_EQ(viewModel.activeTranslationGeneration(),
                  viewModel.translationRequestGeneration());
        service->reply(OCRTranslationEvent::translated(scanned.hello, "Hola", "en", "es"));
        service->finish();
        EXPECT_EQ(scanned.status(scanned.hello), c.helloAfter);
        EXPECT_EQ(scanned.status(scanned.code), Status::skippedCode);
    }

    Scanned scanned;
    scanned.viewModel.translateAll();
    auto service = scanned.run();
    scanned.viewModel.clearResults();
    service->reply(OCRTranslationEvent::translated(scanned.hello, "Hola", "en", "es"));
    service->finish();
    EXPECT_TRUE(scanned.viewModel.translations().empty());
    EXPECT_FALSE(scanned.viewModel.isTranslating());

    // A run that outlives its view model changes nothing and does not crash.
    auto orphan = std::make_unique<Scanned>();
    orphan->viewModel.translateAll();
    auto late = orphan->run();
    const QUuid hello = orphan->hello;
    orphan.reset();
    late->reply(OCRTranslationEvent::translated(hello, "Hola", "en", "es"));
    late->finish();
}

TEST(OCRTranslationStateTest, SameLanguageBlocksCopyTheirOwnTextAndOthersCopyNothing) {
    Scanned scanned;
    OCRViewModel& viewModel = scanned.viewModel;
    viewModel.translateAll();
    auto service = scanned.run();
    service->reply(OCRTranslationEvent::sameLanguage(scanned.hello, "es"));
    service->reply(OCRTranslationEvent::failed(scanned.world, "no pair"));
    const OCRTranslationState& same = viewModel.translations()[scanned.hello];
    EXPECT_EQ(same.targetText, "Hello");
    EXPECT_EQ(same.sourceLanguageIdentifier, "es");
    EXPECT_EQ(same.targetLanguageIdentifier, "es");

    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    viewModel.setSuccessMessage(std::nullopt);
    viewModel.copyTranslation(viewModel.results()[1]); // failed
    viewModel.copyTranslation(viewModel.results()[2]); // skipped code
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");
    EXPECT_FALSE(viewModel.successMessage());
    viewModel.copyTranslation(viewModel.results()[0]);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hello");
    EXPECT_EQ(viewModel.successMessage(), "Copied translation to clipboard");
}

TEST(OCRTranslationStateTest, TheTargetIsSettledFromStoredPreferredAndEnglishAndStored) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        std::optional<QString> stored;
        QStringList preferred;
        std::vector<TranslationLanguageOption> offered;
        std::optional<QString> target;
    };
    const std::vector<Case> cases{
        {"fr", {"de"}, {{"en"}, {"fr"}, {"en"}}, "fr"},
        {std::nullopt, {"fr-FR"}, {{"en"}, {"fr"}}, "fr"},
        {std::nullopt, {"fr-CA"}, {{"en"}, {"fr"}}, "en"},
        {std::nullopt, {"de"}, {{"fr"}, {"en"}}, "en"},
        {std::nullopt, {"de"}, {{"fr"}, {"es"}}, "fr"},
        {"EN", {"de"}, {{"fr"}, {"en"}}, "en"},
        {"es", {"de"}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        MemorySettings settings;
        settings.stored.lastTranslationTargetLanguageIdentifier = c.stored;
        OCRViewModel viewModel(std::make_shared<ImmediateOCRService>(), &settings);
        viewModel.setPreferredLanguages(c.preferred);
        viewModel.updateSupportedTranslationLanguages(c.offered);
        EXPECT_EQ(viewModel.selectedTargetLanguageIdentifier(), c.target)
            << c.preferred.join(",").toStdString();
        EXPECT_EQ(settings.stored.lastTranslationTargetLanguageIdentifier,
                  c.target ? c.target : c.stored)
            << "an empty list keeps the stored target";
        EXPECT_LE(viewModel.supportedTranslationLanguages().size(), 2u);
    }
}

TEST(OCRTranslationStateTest, ChoosingAnotherTargetStoresItAndTranslatesEverythingAgain) {
    Scanned scanned;
    OCRViewModel& viewModel = scanned.viewModel;
    ASSERT_EQ(viewModel.selectedTargetLanguageIdentifier(), "es");
    const int saves = scanned.settings.saves;
    const int generation = viewModel.translationRequestGeneration();
    for (const char* same : {"es", "ES", "de"}) {
        viewModel.selectTargetLanguage(QString::fromLatin1(same));
    }
    EXPECT_EQ(viewModel.translationRequestGeneration(), generation) << "current or unknown";
    EXPECT_EQ(scanned.settings.saves, saves);

    viewModel.selectTargetLanguage(QStringLiteral("en"));
    EXPECT_EQ(viewModel.selectedTargetLanguageIdentifier(), "en");
    EXPECT_EQ(scanned.settings.stored.lastTranslationTargetLanguageIdentifier, "en");
    EXPECT_EQ(viewModel.translationRequestGeneration(), generation + 2) << "reset, then all";
    EXPECT_EQ(scanned.status(scanned.hello), Status::queued);
    EXPECT_EQ(scanned.status(scanned.code), Status::skippedCode);
}

} // namespace
} // namespace lumadex

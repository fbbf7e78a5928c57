// The results panel with translation over a real view model: the status line's forms, the
// language load and the runs it starts with a delayed service double, the rows' actions, and
// the panel over scripts standing in for apertium.
#include "ocr/OCRResultsPanel.h"
#include "ocr/OCRResultsPanelChoice.h"
#include "ocr/OCRTextColumn.h"
#include "ocr/OCRTranslatedResultRow.h"
#include "ocr/OCRTranslationResultsPanel.h"
#include "ocr/OCRTranslationStatusLine.h"
#include "ocr/OCRViewModel.h"

#include "FakeApertium.h"
#include "QtPrinters.h"
#include "TranslationDoubles.h"

#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace test;
using Status = OCRTranslationStatus;

TEST(TranslationStatusLineTest, TheFirstRuleThatHoldsChoosesTheForm) {
    using Form = TranslationStatusForm;
    struct Case {
        TranslationStatusInputs in;
        Form form;
        const char* text;
    };
    const Case cases[] = {
        {{.isLoadingLanguages = true, .isTranslating = true},
         Form::loadingLanguages,
         "Loading languages…"},
        {{.hasLanguages = false, .failedCount = 2}, Form::unavailable, "Translation unavailable"},
        {{.hasLanguages = true, .isTranslating = true, .progress = {3, 10}, .failedCount = 1},
         Form::translating,
         "Translating 3 of 10…"},
        {{.hasLanguages = true, .failedCount = 2, .hasTranslatedText = true},
         Form::failed,
         "2 failed"},
        {{.hasLanguages = true, .hasTranslatedText = true}, Form::complete, "Translation complete"},
        {{.hasLanguages = true}, Form::ready, "Ready to translate"},
    };
    for (const Case& c : cases) {
        const TranslationStatusLine line = translationStatusLine(c.in);
        EXPECT_EQ(line.form, c.form) << c.text;
        EXPECT_EQ(line.text, QString::fromUtf8(c.text));
        EXPECT_EQ(showsSpinner(line.form),
                  c.form == Form::loadingLanguages || c.form == Form::translating);
    }
}

// A scanned view model ("Hello", "World", a code line) under a shown panel whose services are
// delayed doubles offering English and Spanish.
struct ShownPanel {
    std::shared_ptr<ImmediateOCRService> ocr = std::make_shared<ImmediateOCRService>();
    MemorySettings settings = [] {
        MemorySettings stored;
        stored.stored.lastTranslationTargetLanguageIdentifier = QStringLiteral("es");
        return stored;
    }();
    OCRViewModel viewModel{ocr, &settings};
    std::vector<std::shared_ptr<DelayedTranslationService>> services;
    std::vector<TranslationLanguageOption> offered{{"en"}, {"es"}};
    bool closed = false;
    std::unique_ptr<OCRTranslationResultsPanel> panel;

    ShownPanel() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ocr->lines = {block("Hello"), block("World"), block("int x = 1;", true)};
        viewModel.scanImage(QImage(4, 4, QImage::Format_ARGB32_Premultiplied));
        panel = std::make_unique<OCRTranslationResultsPanel>(
            viewModel, [this] { closed = true; },
            [this](std::optional<QString>) {
                auto service = std::make_shared<DelayedTranslationService>();
                service->languages = offered;
                services.push_back(service);
                return service;
            });
    }
    void show() {
        panel->show();
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }
    const OCRResultWithConfidence& result(int i) const {
        return viewModel.results()[static_cast<std::size_t>(i)];
    }
    Status status(int i) const { return viewModel.translations()[result(i).id].status; }
    DelayedTranslationService& running() { return *services.back(); }
};

TEST(OCRTranslationPanelTest, OpensLoadingThenTranslatesTheIdleBlocksAndFillsTheColumn) {
    ShownPanel shown;
    OCRTranslationResultsPanel& panel = *shown.panel;
    EXPECT_EQ(panel.displayMode(), OCRDisplayMode::fullText);
    EXPECT_EQ(panel.statusText(), "Loading languages…");
    EXPECT_FALSE(panel.targetLanguagePicker()->isEnabled());
    EXPECT_EQ(panel.size(), QSize(700, 540));

    shown.show();
    ASSERT_EQ(shown.services.size(), 2u) << "one to list languages, one for the first run";
    EXPECT_EQ(shown.running().requests.size(), 2u) << "the code line is skipped";
    EXPECT_EQ(panel.targetLanguagePicker()->currentData().toString(), "es");
    EXPECT_EQ(panel.statusText(), "Translating 0 of 2…");
    EXPECT_FALSE(panel.translateAllButton()->isEnabled());
    EXPECT_TRUE(panel.translatedColumn()->isLoading());

    shown.running().reply(OCRTranslationEvent::translated(shown.result(0).id, "Hola", "en", "es"));
    ShownPanel::settle();
    EXPECT_FALSE(panel.translatedColumn()->isLoading()) << "one translation stops the spinner";
    EXPECT_EQ(panel.statusText(), "Translating 1 of 2…");
    shown.running().reply(OCRTranslationEvent::failed(shown.result(1).id, "no pair"));
    shown.running().finish();
    ShownPanel::settle();
    EXPECT_EQ(panel.statusText(), "1 failed");
    EXPECT_EQ(panel.translatedColumn()->text(), "Hola\n\nWorld\n\nint x = 1;");
    EXPECT_EQ(panel.originalColumn()->text(), "Hello\n\nWorld\n\nint x = 1;");

    panel.copyTranslationButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hola\n\nWorld\n\nint x = 1;");
    EXPECT_EQ(shown.viewModel.successMessage(), "Copied all translations to clipboard");
}

TEST(OCRTranslationPanelTest, RowsFollowTheStatusAndARetryReplacesTheRunInFlight) {
    ShownPanel shown;
    shown.show();
    OCRTranslationResultsPanel& panel = *shown.panel;
    panel.modeButton(OCRDisplayMode::blocks)->click();
    DelayedTranslationService& first = shown.running();
    first.reply(OCRTranslationEvent::failed(shown.result(1).id, "apertium exited with code 3"));
    ShownPanel::settle();

    const std::vector<OCRTranslatedResultRow*> rows = panel.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->positionLabel()->text(), "#1");
    EXPECT_EQ(rows[0]->translationAreaText(), "Translating…");
    EXPECT_FALSE(rows[0]->statusButton());
    EXPECT_EQ(rows[1]->translationAreaText(), "Translation failed\napertium exited with code 3");
    EXPECT_EQ(rows[2]->translationAreaText(), "Code block skipped");
    EXPECT_EQ(rows[2]->statusButton()->text(), "Translate Anyway");

    ASSERT_EQ(rows[1]->statusButton()->text(), "Retry");
    rows[1]->statusButton()->click();
    ShownPanel::settle();
    EXPECT_TRUE(first.wasCancelled) << "the superseded run is stopped";
    DelayedTranslationService& retry = shown.running();
    ASSERT_EQ(retry.requests.size(), 1u);
    EXPECT_EQ(retry.requests[0].id, shown.result(1).id);
    EXPECT_EQ(shown.status(0), Status::idle) << "no longer waiting for the stopped run";

    retry.reply(OCRTranslationEvent::sameLanguage(shown.result(1).id, "es"));
    retry.finish();
    ShownPanel::settle();
    EXPECT_EQ(rows[1]->translationAreaText(), "Already in the target language\nWorld");
    rows[1]->statusButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "World");
    EXPECT_EQ(panel.statusText(), "Translation complete");
    EXPECT_FALSE(shown.viewModel.isTranslating());
}

TEST(OCRTranslationPanelTest, ChoosingATargetStartsOneRunAndHidingAbandonsIt) {
    ShownPanel shown;
    shown.show();
    QComboBox& picker = *shown.panel->targetLanguagePicker();
    const std::size_t before = shown.services.size();
    const int english = picker.findData(QStringLiteral("en"));
    picker.setCurrentIndex(english);
    emit picker.activated(english);
    ShownPanel::settle();
    EXPECT_EQ(shown.services.size(), before + 1) << "reset and request start one run";
    EXPECT_EQ(shown.settings.stored.lastTranslationTargetLanguageIdentifier, "en");
    EXPECT_EQ(shown.status(0), Status::translating);

    shown.panel->hide();
    EXPECT_TRUE(shown.running().wasCancelled);
    EXPECT_FALSE(shown.viewModel.isTranslating());
    EXPECT_EQ(shown.status(0), Status::idle);
    EXPECT_EQ(shown.status(2), Status::skippedCode);
}

TEST(OCRTranslationPanelTest, WithoutLanguagesTranslationIsUnavailableAndCloseKeepsResults) {
    ShownPanel shown;
    shown.offered.clear();
    shown.show();
    OCRTranslationResultsPanel& panel = *shown.panel;
    EXPECT_EQ(panel.statusText(), "Translation unavailable");
    EXPECT_FALSE(panel.targetLanguagePicker()->isEnabled());
    EXPECT_FALSE(panel.translateAllButton()->isEnabled());
    EXPECT_EQ(panel.targetLanguagePicker()->currentIndex(), -1);
    EXPECT_EQ(shown.services.size(), 1u) << "no run without a target";

    panel.closeButton()->click();
    EXPECT_TRUE(shown.closed);
    EXPECT_EQ(shown.viewModel.results().size(), 3u);
    panel.clearButton()->click();
    EXPECT_TRUE(shown.viewModel.results().empty());
    ShownPanel::settle();
    EXPECT_TRUE(panel.emptyState()->isVisible());
    EXPECT_FALSE(panel.countBadge()->isVisible());
}

// Runs the event loop until the panel has its languages; the longest time one turn of the loop
// took, in milliseconds.
qint64 waitForLanguages(const OCRTranslationResultsPanel& panel, bool* sawLoading = nullptr) {
    qint64 longestTurn = 0;
    QElapsedTimer turn;
    turn.start();
    QDeadlineTimer deadline(15000);
    while (panel.isLoadingLanguages() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        longestTurn = std::max(longestTurn, turn.restart());
        if (sawLoading != nullptr && panel.statusText() == "Loading languages…") {
            *sawLoading = true;
        }
    }
    EXPECT_FALSE(panel.isLoadingLanguages());
    return longestTurn;
}

TEST(OCRTranslationPanelTest, ASlowApertiumListsItsLanguagesWhileTheGuiThreadRuns) {
    FakeApertium slow("if [ \"$1\" = -l ]; then sleep 1; echo eng-spa; exit 0; fi\n");
    MemorySettings settings;
    OCRViewModel viewModel(std::make_shared<ImmediateOCRService>(), &settings);
    OCRTranslationResultsPanel panel(viewModel, [] {});
    panel.show();
    bool sawLoading = false;
    EXPECT_LT(waitForLanguages(panel, &sawLoading), 500) << "no turn waits for apertium";
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(panel.targetLanguagePicker()->count(), 2);
    EXPECT_TRUE(panel.targetLanguagePicker()->isEnabled());
}

TEST(OCRTranslationPanelTest, OverApertiumScriptsTheChoiceAndUnavailabilityAreReal) {
    MemorySettings settings;
    OCRViewModel viewModel(std::make_shared<ImmediateOCRService>(), &settings);
    {
        FakeApertium missing("");
        EXPECT_FALSE(translationIsInstalled());
        std::unique_ptr<QWidget> plain(makeOCRResultsPanel(
            viewModel, [] {}, false));
        EXPECT_TRUE(qobject_cast<OCRResultsPanel*>(plain.get()));
    }
    FakeApertium listsNothing("exit 0\n");
    EXPECT_TRUE(translationIsInstalled());
    std::unique_ptr<QWidget> made(makeOCRResultsPanel(
        viewModel, [] {}, true));
    auto* panel = qobject_cast<OCRTranslationResultsPanel*>(made.get());
    ASSERT_TRUE(panel);
    panel->show();
    waitForLanguages(*panel);
    EXPECT_EQ(panel->statusText(), "Translation unavailable");
    EXPECT_FALSE(panel->targetLanguagePicker()->isEnabled());
    EXPECT_FALSE(panel->translateAllButton()->isEnabled());
}

} // namespace
} // namespace lumadex

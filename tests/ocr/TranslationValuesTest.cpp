// The pure translation rules: language match keys, grouping by detected language, display
// names and their order, and reading apertium's mode list and replies.
#include "ocr/ApertiumModes.h"
#include "ocr/OCRTranslationValues.h"

#include "QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(LanguageMatchKeyTest, TakesTheScriptFromAFourLetterPieceAndForChineseFromTheRegion) {
    struct Case {
        const char* identifier;
        const char* language;
        std::optional<QString> script;
    };
    const std::optional<QString> none;
    const auto s = [](const char* script) { return std::optional(QString::fromLatin1(script)); };
    for (const Case& c :
         {Case{"zh_TW", "zh", s("hant")}, Case{"zh-hk", "zh", s("hant")},
          Case{"ZH-cn", "zh", s("hans")}, Case{"zh-SG", "zh", s("hans")},
          Case{"zh-Hant-HK", "zh", s("hant")}, Case{"zh-US", "zh", none},
          Case{"zh-419", "zh", none}, Case{"zh", "zh", none}, Case{"sr-Latn-RS", "sr", s("latn")},
          Case{"en-US", "en", none}, Case{"yue-Hant", "yue", s("hant")}, Case{"", "", none},
          Case{"zh-12ab-TW", "zh", s("12ab")}, Case{"zh-abc-TW", "zh", s("hant")},
          Case{"--", "--", none}}) {
        const LanguageMatchKey key = languageMatchKey(QString::fromLatin1(c.identifier));
        EXPECT_EQ(key.language, QString::fromLatin1(c.language)) << c.identifier;
        EXPECT_EQ(key.script, c.script) << c.identifier;
    }
}

TEST(LanguageMatchKeyTest, SameLanguageWhenScriptsDoNotContradict) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    for (const Case& c :
         {Case{"zh-Hans", "zh-CN", true}, Case{"zh-Hans", "zh-TW", false},
          Case{"zh", "zh-Hans", true}, Case{"zh", "zh-Hant", true}, Case{"pt-BR", "pt-PT", true},
          Case{"en", "EN_us", true}, Case{"en", "es", false}}) {
        EXPECT_EQ(namesSameLanguage(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same)
            << c.a << " / " << c.b;
    }
}

std::vector<OCRTranslationRequest> requests(std::initializer_list<const char*> texts) {
    std::vector<OCRTranslationRequest> made;
    for (const char* text : texts) {
        made.push_back({QUuid::createUuid(), QString::fromLatin1(text)});
    }
    return made;
}

TEST(GroupTranslationRequestsTest, BatchesInCodePointOrderEachInInputOrder) {
    // The detector reads the language from the text itself.
    std::vector<QString> asked;
    const LanguageDetector detect = [&asked](const QString& text) -> std::optional<QString> {
        asked.push_back(text);
        if (text == u"?") {
            return std::nullopt;
        }
        if (text == u"blank") {
            return QString();
        }
        return text.section(QLatin1Char(':'), 0, 0);
    };
    const auto input = requests({"ja:1", "de:2", "?", "fr:3", "zh-Hans:4", "ja:5", "zh-CN:6",
                                 "zh:7", "blank", "zh-Hant:8"});
    const GroupedTranslationRequests grouped =
        groupTranslationRequests(input, QStringLiteral("zh-Hans"), detect);

    ASSERT_EQ(asked.size(), input.size());
    std::vector<QString> order;
    for (const OCRTranslationBatch& batch : grouped.batches) {
        order.push_back(batch.sourceLanguageIdentifier);
    }
    // zh-CN and zh-Hans name the target, zh has no script: all three are the same language.
    EXPECT_EQ(order, (std::vector<QString>{"de", "fr", "ja", "zh-Hant"}));
    EXPECT_EQ(grouped.batches[2].requests, (std::vector{input[0], input[5]}));
    EXPECT_EQ(grouped.sameLanguageRequests, (std::vector{input[4], input[6], input[7]}));
    EXPECT_EQ(grouped.undeterminedRequests, (std::vector{input[2], input[8]}));

    const GroupedTranslationRequests apart =
        groupTranslationRequests(input, QStringLiteral("en"), detect);
    EXPECT_EQ(apart.batches.size(), 7u) << "zh-Hans and zh-CN batches stay apart";

    const GroupedTranslationRequests nothing = groupTranslationRequests({}, "en", detect);
    EXPECT_TRUE(nothing.batches.empty() && nothing.undeterminedRequests.empty() &&
                nothing.sameLanguageRequests.empty());
}

TEST(TranslationLanguageOptionTest, NamesInTheCurrentLocaleWithFallbacksAndSortsOnce) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TranslationLanguageOption{"es"}.displayName(), "Spanish");
    EXPECT_EQ(TranslationLanguageOption{"zh-Hans"}.displayName(), "Chinese (Simplified)");
    EXPECT_EQ(TranslationLanguageOption{"qqx"}.displayName(), "qqx") << "no name: itself";
    EXPECT_EQ(TranslationLanguageOption{"qqx-Zzzz"}.displayName(), "qqx-Zzzz");

    const std::vector<TranslationLanguageOption> sorted =
        sortedByDisplayName({{"fr"}, {"en"}, {"es"}, {"en"}, {"de"}});
    EXPECT_EQ(sorted, (std::vector<TranslationLanguageOption>{{"en"}, {"fr"}, {"de"}, {"es"}}));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TranslationLanguageOption{"es"}.displayName(), "Spanisch");
    QLocale::setDefault(saved);
}

TEST(ApertiumModesTest, ListsPlainPairsAsMinimalIdentifiersAndFindsAPairByMatchKey) {
    const std::vector<ApertiumMode> modes = parseApertiumModes(
        QStringLiteral("  eng-spa\n  spa-eng\n  spa-eng_US\n\n  eng-cat\nnot a mode\n"));
    EXPECT_EQ(modes,
              (std::vector<ApertiumMode>{
                  {"eng-spa", "en", "es"}, {"spa-eng", "es", "en"}, {"eng-cat", "en", "ca"}}));
    EXPECT_EQ(modeFor(modes, "en-GB", "ES")->name, "eng-spa");
    EXPECT_FALSE(modeFor(modes, "ca", "en")) << "one way only";
    EXPECT_EQ(minimalLanguageIdentifier("isl"), "is");

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(languageOptions(modes),
              (std::vector<TranslationLanguageOption>{{"ca"}, {"en"}, {"es"}}));
}

TEST(ApertiumModesTest, SendsOneLinePerTextAndReadsParagraphsBack) {
    const auto input = requests({"first\nline", "second\r\n\r\nblock", "third"});
    EXPECT_EQ(apertiumInput(input), "first line\n\nsecond block\n\nthird\n");
    EXPECT_EQ(apertiumParagraphs("uno\n\ndos\n \ntres\n"), (QStringList{"uno", "dos", "tres"}));
    EXPECT_TRUE(apertiumParagraphs("\n\n").isEmpty());
}

} // namespace
} // namespace lumadex

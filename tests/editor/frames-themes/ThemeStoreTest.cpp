// The saved themes in a temporary defaults file: the stored document, hand-made documents that
// load or read as empty (and are kept aside before the next save), duplicate names, deletes,
// and the sheet's name check against the built-in and saved themes.
#include "TempDir.h"
#include "editor/frames-themes/ThemeStorageService.h"
#include "editor/frames-themes/ThemeViewModel.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace lumadex;

namespace {

const QString kKey = QString::fromLatin1(Theme::storageKey);
const QString kKeptKey = kKey + QStringLiteral(".unreadable");

Theme theme(const QString& name, Date date = Date{760007727.125}) {
    Theme t;
    t.id = QUuid::createUuid();
    t.name = name;
    t.backdrop.type = BackdropType::solid;
    t.backdrop.solidColor = CodableColor{0.2, 0.4, 0.6, 1};
    t.mockup.cornerRadius = 24;
    t.frameStyle = FrameStyle::arc;
    t.createdAt = date;
    t.updatedAt = date;
    return t;
}

std::vector<QString> names(const std::vector<Theme>& themes) {
    std::vector<QString> result;
    for (const Theme& t : themes) {
        result.push_back(t.name);
    }
    return result;
}

class ThemeStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.ini"))};
    ThemeStorageService store{defaults};
};

TEST_F(ThemeStoreTest, SavedThemesComeBackInOrderAsOneCompactArray) {
    EXPECT_TRUE(store.loadThemes().empty());
    const Theme alpha = theme(QStringLiteral("Alpha"));
    const Theme beta = theme(QStringLiteral("Beta"));
    ASSERT_TRUE(store.saveTheme(alpha));
    ASSERT_TRUE(store.saveTheme(beta));

    // A second store over the same file, as the settings window holds one.
    UserDefaults again(defaults.filePath());
    const std::vector<Theme> loaded = ThemeStorageService(again).loadThemes();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], alpha); // ids, dates to the millisecond, every setting
    EXPECT_EQ(loaded[1], beta);

    const QByteArray stored = *defaults.data(kKey);
    EXPECT_TRUE(stored.startsWith("[{\"id\":\"")) << stored.constData();
    EXPECT_FALSE(stored.contains('\n'));
    EXPECT_TRUE(stored.contains("\"createdAt\":\"2025-01-31T09:15:27.125Z\""))
        << stored.constData();
}

TEST_F(ThemeStoreTest, DuplicateNamesAreRefusedByCanonicalEquality) {
    ASSERT_TRUE(store.saveTheme(theme(QStringLiteral("Ocean"))));
    ASSERT_TRUE(store.saveTheme(theme(QString::fromUtf8("caf\u00e9"))));
    struct Case {
        QString name;
        bool refused;
    };
    const Case cases[] = {
        {QStringLiteral("Ocean"), true},
        {QStringLiteral("ocean"), false},
        {QStringLiteral("Ocean "), false},
        {QString::fromUtf8("cafe\u0301"), true}, // e + combining acute equals é
    };
    for (const Case& c : cases) {
        const auto saved = store.saveTheme(theme(c.name));
        EXPECT_EQ(!saved, c.refused) << c.name.toStdString();
        if (!saved) {
            EXPECT_EQ(saved.error().message(),
                      QStringLiteral("Theme name already exists: ") + c.name);
        }
    }
    EXPECT_EQ(names(store.loadThemes()),
              (std::vector<QString>{QStringLiteral("Ocean"), QString::fromUtf8("caf\u00e9"),
                                    QStringLiteral("ocean"), QStringLiteral("Ocean ")}));
}

TEST_F(ThemeStoreTest, DeleteRemovesTheFirstThemeWithTheId) {
    Theme first = theme(QStringLiteral("One"));
    Theme twin = theme(QStringLiteral("Two"));
    twin.id = first.id;
    ASSERT_TRUE(store.saveThemes({first, theme(QStringLiteral("Middle")), twin}));
    ASSERT_TRUE(store.deleteTheme(first.id));
    EXPECT_EQ(names(store.loadThemes()),
              (std::vector<QString>{QStringLiteral("Middle"), QStringLiteral("Two")}));

    const QUuid unknown = QUuid::createUuid();
    const auto missing = store.deleteTheme(unknown);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message(), QStringLiteral("Theme not found: ") +
                                             unknown.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(store.loadThemes().size(), 2u);
}

TEST_F(ThemeStoreTest, HandMadeDocumentsLoadOrAreKeptAsideBeforeTheNextSave) {
    ASSERT_TRUE(store.saveTheme(theme(QStringLiteral("Template"))));
    const QByteArray good = *defaults.data(kKey);
    const QByteArray fraction = "2025-01-31T09:15:27.125Z";
    struct Case {
        const char* what;
        QByteArray document;
        bool loads;
    };
    const Case cases[] = {
        {"a date without fraction", QByteArray(good).replace(fraction, "2025-01-31T09:15:27Z"),
         true},
        {"a date-only value", QByteArray(good).replace(fraction, "2025-01-31"), false},
        {"a missing member",
         QByteArray(good).replace(",\"updatedAt\":\"2025-01-31T09:15:27.125Z\"", ""), false},
        {"not JSON", "[{\"id\":", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.document, good);
        ASSERT_TRUE(defaults.setData(kKey, c.document));
        ASSERT_TRUE(defaults.remove(kKeptKey));
        EXPECT_EQ(store.loadThemes().size(), c.loads ? 1u : 0u);
        EXPECT_EQ(*defaults.data(kKey), c.document) << "reading changes nothing";

        ASSERT_TRUE(store.saveTheme(theme(QStringLiteral("New"))));
        if (c.loads) {
            EXPECT_EQ(names(store.loadThemes()),
                      (std::vector<QString>{QStringLiteral("Template"), QStringLiteral("New")}));
            EXPECT_FALSE(defaults.contains(kKeptKey));
        } else {
            EXPECT_EQ(names(store.loadThemes()), (std::vector<QString>{QStringLiteral("New")}));
            EXPECT_EQ(defaults.data(kKeptKey), c.document);
        }
    }
}

TEST_F(ThemeStoreTest, AThemeWithoutADateTextIsRefusedAndNothingIsWritten) {
    ASSERT_TRUE(store.saveTheme(theme(QStringLiteral("Kept"))));
    const QByteArray before = *defaults.data(kKey);
    const auto saved = store.saveTheme(
        theme(QStringLiteral("Bad"), Date{std::numeric_limits<double>::quiet_NaN()}));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message(), QStringLiteral("Theme encoding failed"));
    EXPECT_EQ(*defaults.data(kKey), before);
}

TEST_F(ThemeStoreTest, TheNameCheckIgnoresCaseAndSpacesAndKnowsTheBuiltInThemes) {
    ASSERT_TRUE(store.saveTheme(theme(QStringLiteral("alpha"))));
    ASSERT_TRUE(store.saveTheme(theme(QString::fromUtf8("\u00e9"))));
    ThemeViewModel model(std::make_shared<ThemeStorageService>(defaults));
    ASSERT_EQ(model.allThemes().size(), 6u);
    EXPECT_EQ(model.allThemes()[0].name, QStringLiteral("Clean"));
    EXPECT_EQ(model.allThemes()[5].name, QString::fromUtf8("\u00e9"));
    struct Case {
        QString name;
        bool available;
    };
    const Case cases[] = {
        {QStringLiteral(" Alpha\t"), false},
        {QStringLiteral("Alpha\n"), true}, // a line break is kept, so the name differs
        {QString::fromUtf8("e\u0301"), false},
        {QString::fromUtf8("\u2003ALPHA\u00a0"), false}, // spaces of every width are trimmed
        {QStringLiteral("DARK MODE"), false},
        {QStringLiteral(" Ocean Breeze "), false},
        {QStringLiteral("clean"), false},
        {QStringLiteral("Ocean"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model.isNameAvailable(c.name), c.available) << c.name.toStdString();
    }
}

TEST_F(ThemeStoreTest, TheViewModelKeepsTheStoresMessageWhenASaveFails) {
    ThemeViewModel model(std::make_shared<ThemeStorageService>(defaults));
    ThemeViewModel other(std::make_shared<ThemeStorageService>(defaults));
    ASSERT_TRUE(other.saveTheme(theme(QStringLiteral("Alpha"))));
    // This model has not loaded since: its check passes, the store refuses.
    EXPECT_TRUE(model.isNameAvailable(QStringLiteral("alpha")));
    EXPECT_FALSE(model.saveTheme(theme(QStringLiteral("Alpha"))));
    EXPECT_EQ(model.errorMessage(), QStringLiteral("Theme name already exists: Alpha"));
    EXPECT_EQ(model.userThemes().size(), 0u);

    EXPECT_TRUE(model.saveTheme(theme(QStringLiteral("Beta"))));
    EXPECT_EQ(names(model.userThemes()),
              (std::vector<QString>{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(model.allThemes().back().name, QStringLiteral("Beta"));
    EXPECT_FALSE(model.isNameAvailable(QStringLiteral("alpha")));
    EXPECT_EQ(model.errorMessage(), QStringLiteral("Theme name already exists: Alpha"));
}

} // namespace

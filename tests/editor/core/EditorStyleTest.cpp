// The remembered style against a temporary defaults file: the 500 ms debounce, clean-up,
// clamping on load, an unreadable document, a second editor, and the style commands.
#include "EditorFixture.h"

#include "editor/core/EditorStylePersistenceService.h"
#include "model/GradientPreset.h"

#include <QTest>

namespace lumadex::test {
namespace {

const QString styleKey = QString::fromLatin1(EditorStyleSettings::storageKey);

// The real service over the fixture's file, counting the saves.
struct CountingStyleService final : EditorStylePersistenceServiceProtocol {
    explicit CountingStyleService(UserDefaults& defaults) : real(defaults) {}
    void saveStyleSettings(const EditorStyleSettings& settings) override {
        ++saves;
        real.saveStyleSettings(settings);
    }
    std::optional<EditorStyleSettings> loadStyleSettings() override {
        return real.loadStyleSettings();
    }
    EditorStylePersistenceService real;
    int saves = 0;
};

class EditorStyleTest : public EditorFixture {
protected:
    // Longer than the debounce, so a pending save has run.
    static void quietPeriod() { QTest::qWait(700); }

    std::optional<EditorStyleSettings> stored() {
        return EditorStylePersistenceService(defaults).loadStyleSettings();
    }
    void store(const QByteArray& document) { ASSERT_TRUE(defaults.setData(styleKey, document)); }
    void storeStyle(EditorStyleSettings style) {
        EditorStylePersistenceService(defaults).saveStyleSettings(style);
    }

    std::shared_ptr<CountingStyleService> counting =
        std::make_shared<CountingStyleService>(defaults);
};

BackdropSettings withPadding(double padding) {
    BackdropSettings backdrop;
    backdrop.padding = padding;
    return backdrop;
}

TEST_F(EditorStyleTest, AFreshCaptureGetsTheCleanStyleWhichIsStoredAfterTheQuietPeriod) {
    auto editor = loadedEditor({.stylePersistenceService = counting});
    const Theme& clean = Theme::builtInThemes().front();
    EXPECT_EQ(editor->backdrop(), clean.backdrop);
    EXPECT_EQ(editor->currentPresetThemeId(), "clean");
    EXPECT_EQ(counting->saves, 0);
    quietPeriod();
    EXPECT_EQ(counting->saves, 1);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->backdrop, clean.backdrop);
}

TEST_F(EditorStyleTest, ChangesWithinTheQuietPeriodStoreOnceWithTheLastValue) {
    auto editor = loadedEditor({.stylePersistenceService = counting});
    editor->setBackdrop(withPadding(10));
    editor->setMockup(MockupSettings{20, false, ShadowIntensity::low, LightSource::top});
    editor->setBackdrop(withPadding(30));
    quietPeriod();
    EXPECT_EQ(counting->saves, 1);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->backdrop.padding, 30);
    EXPECT_EQ(stored()->mockup.cornerRadius, 20);
}

TEST_F(EditorStyleTest, CleanupDropsAPendingSaveAndAnUnloadedEditorStoresNothing) {
    storeStyle(EditorStyleSettings{withPadding(77), {}, FrameStyle::arc});
    auto editor = loadedEditor({.stylePersistenceService = counting});
    editor->setBackdrop(withPadding(5));
    editor->cleanup();

    // Built early for a scrolling capture, changed and closed before its load.
    auto early = makeEditor({.stylePersistenceService = counting});
    early->setIsProcessingCapture(true);
    early->setBackdrop(withPadding(9));
    early->cleanup();

    quietPeriod();
    EXPECT_EQ(counting->saves, 0);
    EXPECT_EQ(stored()->backdrop.padding, 77);
}

TEST_F(EditorStyleTest, TheRememberedStyleIsBroughtIntoRange) {
    struct Case {
        double storedRadius;
        double loadedRadius;
    };
    for (const Case c : {Case{60, 48}, Case{-5, 0}, Case{20, 20}}) {
        MockupSettings mockup;
        mockup.cornerRadius = c.storedRadius;
        storeStyle(EditorStyleSettings{withPadding(500), mockup, FrameStyle::safari});
        auto editor = loadedEditor();
        EXPECT_EQ(editor->mockup().cornerRadius, c.loadedRadius) << c.storedRadius;
        EXPECT_EQ(editor->backdrop().padding, 100) << "clamped backdrop";
        EXPECT_EQ(editor->frameStyle(), FrameStyle::safari);
        EXPECT_FALSE(editor->currentPresetThemeId()) << "the default style was not applied";
    }
}

TEST_F(EditorStyleTest, AnUnreadableStyleGivesCleanIsKeptAsideAndIsReplacedByTheNextSave) {
    const QByteArray unreadable = R"({"backdrop": 3})";
    store(unreadable);
    auto editor = loadedEditor();
    EXPECT_EQ(editor->backdrop(), Theme::builtInThemes().front().backdrop);
    EXPECT_EQ(defaults.data(styleKey + QStringLiteral(".unreadable")), unreadable);
    quietPeriod();
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->backdrop, Theme::builtInThemes().front().backdrop);
}

TEST_F(EditorStyleTest, ASecondEditorLoadsWhatTheFirstStored) {
    auto first = loadedEditor();
    first->setBackdrop(withPadding(44));
    first->setFrameStyle(FrameStyle::windows);
    quietPeriod();
    first->cleanup();

    auto second = loadedEditor();
    EXPECT_EQ(second->backdrop().padding, 44);
    EXPECT_EQ(second->frameStyle(), FrameStyle::windows);
}

TEST_F(EditorStyleTest, UndoneStylesAreRememberedToo) {
    auto editor = loadedEditor({.stylePersistenceService = counting});
    editor->setBackdrop(withPadding(12));
    editor->saveState();
    editor->undo();
    quietPeriod();
    EXPECT_EQ(counting->saves, 1);
    EXPECT_EQ(stored()->backdrop, Theme::builtInThemes().front().backdrop);
}

TEST_F(EditorStyleTest, ThemeCommandsSetTheirFieldsAndTakeOneSnapshotEach) {
    auto editor = loadedEditor();
    const PresetTheme preset{
        QStringLiteral("ocean"), QStringLiteral("Ocean"), withPadding(3), {}, FrameStyle::arc};
    editor->applyPresetTheme(preset);
    const std::optional<Theme> first = editor->currentTheme();
    editor->applyPresetTheme(preset);
    ASSERT_TRUE(first && editor->currentTheme());
    EXPECT_EQ(editor->currentPresetThemeId(), "ocean");
    EXPECT_EQ(editor->currentTheme()->name, "Ocean");
    EXPECT_NE(editor->currentTheme()->id, first->id) << "every application builds a new theme";

    const Theme& saved = Theme::builtInThemes().back();
    editor->applyTheme(saved);
    EXPECT_EQ(editor->currentTheme(), saved);
    EXPECT_EQ(editor->currentPresetThemeId(), "ocean") << "a saved theme leaves the preset id";
    EXPECT_EQ(editor->backdrop(), saved.backdrop);
    EXPECT_EQ(editor->historyManager().undoStack().size(), 3u);
}

TEST_F(EditorStyleTest, ShufflingPicksAnotherBuiltInGradientAndClearsCustomColours) {
    auto editor = loadedEditor();
    for (int round = 0; round < 20; ++round) {
        BackdropSettings custom = editor->backdrop();
        custom.customGradientColors = std::vector<CodableColor>{{1, 0, 0, 1}, {0, 0, 1, 1}};
        editor->setBackdrop(custom);
        const std::optional<QString> before = editor->backdrop().gradientPreset;
        editor->shuffleGradient();
        EXPECT_EQ(editor->backdrop().type, BackdropType::gradient);
        EXPECT_FALSE(editor->backdrop().customGradientColors);
        ASSERT_TRUE(editor->backdrop().gradientPreset);
        EXPECT_NE(editor->backdrop().gradientPreset, before);
        EXPECT_TRUE(GradientPreset::preset(*editor->backdrop().gradientPreset));
    }
}

} // namespace
} // namespace lumadex::test

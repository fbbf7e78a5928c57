// The right-hand panel's one-line summaries, read from a real editor view model.
#include "editor/core/PanelSummaries.h"
#include "EditorFixture.h"

namespace lumadex::test {
namespace {

class PanelSummariesTest : public EditorFixture {
protected:
    std::unique_ptr<EditorViewModel> editor = makeEditor();
};

TEST_F(PanelSummariesTest, BackdropReadsTypeColourAndPreset) {
    struct Case {
        const char* name;
        BackdropType type;
        std::optional<CodableColor> color;
        std::optional<QString> preset;
        QString expected;
    };
    const Case cases[] = {
        {"none", BackdropType::none, CodableColor{1, 0, 0, 1}, {}, "None"},
        {"solid", BackdropType::solid, CodableColor{1, 0.5, 0, 0.3}, {}, "Solid #FF8000"},
        {"solid without colour", BackdropType::solid, std::nullopt, {}, "Solid"},
        {"known preset", BackdropType::gradient, {}, QStringLiteral("sunset"), "Sunset"},
        {"unknown preset", BackdropType::gradient, {}, QStringLiteral("nope"), "Gradient"},
        {"custom colours", BackdropType::gradient, {}, std::nullopt, "Gradient"},
        {"image", BackdropType::image, {}, {}, "Image"},
    };
    for (const Case& c : cases) {
        BackdropSettings backdrop;
        backdrop.type = c.type;
        backdrop.solidColor = c.color;
        backdrop.gradientPreset = c.preset;
        editor->setBackdrop(backdrop);
        EXPECT_EQ(backdropPreviewText(*editor), c.expected) << c.name;
    }
}

TEST_F(PanelSummariesTest, MockupTruncatesTheRadius) {
    struct Case {
        double radius;
        bool shadow;
        QString expected;
    };
    const Case cases[] = {
        {7.9, true, QStringLiteral("7pt \u2022 Shadow")},
        {12.9, true, QStringLiteral("12pt \u2022 Shadow")},
        {12, false, QStringLiteral("12pt \u2022 No Shadow")},
    };
    for (const Case& c : cases) {
        MockupSettings mockup;
        mockup.cornerRadius = c.radius;
        mockup.shadowEnabled = c.shadow;
        editor->setMockup(mockup);
        EXPECT_EQ(mockupPreviewText(*editor), c.expected) << c.radius;
    }
}

TEST_F(PanelSummariesTest, ColorsShowTheToolColourInHex) {
    ToolSettings settings = editor->annotationVM().toolSettings();
    settings.color = CodableColor{0, 0.5, 1, 0.5};
    editor->annotationVM().setToolSettings(settings);
    EXPECT_EQ(colorsPreviewText(*editor), QStringLiteral("#0080FF"));
}

TEST_F(PanelSummariesTest, WatermarkIsOffOrTypeWithTruncatedOpacity) {
    struct Case {
        bool enabled;
        WatermarkType type;
        double opacity;
        QString expected;
    };
    const Case cases[] = {
        {false, WatermarkType::image, 0.5, QStringLiteral("Off")},
        {true, WatermarkType::image, 0.5, QStringLiteral("Image \u2022 50%")},
        {true, WatermarkType::text, 1.0, QStringLiteral("Text \u2022 100%")},
        {true, WatermarkType::text, 0.339, QStringLiteral("Text \u2022 33%")},
    };
    for (const Case& c : cases) {
        WatermarkSettings settings = editor->watermarkVM().settings();
        settings.type = c.type;
        settings.opacity = c.opacity;
        editor->watermarkVM().setSettings(settings);
        editor->watermarkVM().setEnabled(c.enabled);
        EXPECT_EQ(watermarkPreviewText(*editor), c.expected) << c.expected.toStdString();
    }
}

} // namespace
} // namespace lumadex::test

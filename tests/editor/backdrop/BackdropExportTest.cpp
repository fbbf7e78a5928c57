// What the panel chooses reaches the exported file: a PNG written by the editor and read back.
#include "EditorExportFixture.h"
#include "editor/backdrop/BackdropPanelView.h"
#include "editor/backdrop/BackdropTile.h"
#include "editor/backdrop/BackdropTypePicker.h"
#include "editor/backdrop/ColorSwatchButton.h"
#include "editor/backdrop/EnhancedGradientPicker.h"
#include "editor/backdrop/PreviewTileButton.h"
#include "editor/backdrop/SolidColorPicker.h"
#include "editor/window/BackdropSectionContent.h"

#include <QImageReader>
#include <QTest>

namespace lumadex::test {
namespace {

class BackdropExportTest : public EditorExportFixture {
protected:
    void SetUp() override {
        editor = editorWith(doubleDensityShot(QSize(200, 100)));
        editor->setMockup(MockupSettings{0, false, ShadowIntensity::low, LightSource::top});
        editor->setFrameStyle(FrameStyle::none);
        BackdropSettings none;
        none.type = BackdropType::none;
        editor->setBackdrop(none);
        panel.reset(static_cast<BackdropPanelView*>(makeBackdropSectionContent(*editor)));
        panel->resize(280, 700);
        panel->show();
    }
    QImage exported() {
        const QString path = dir.filePath(QStringLiteral("backdrop.png"));
        const ExportResult result = waitFor(editor->exportImage(ExportFormat::png, path));
        EXPECT_TRUE(result.has_value());
        QImageReader reader(path);
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    }

    std::unique_ptr<EditorViewModel> editor;
    std::unique_ptr<BackdropPanelView> panel;
};

TEST_F(BackdropExportTest, TheChosenSolidColourFillsThePaddingOfTheChosenWidth) {
    QTest::mouseClick(panel->typePicker()->tile(BackdropType::solid), Qt::LeftButton);
    auto* picker = qobject_cast<SolidColorPicker*>(panel->baseBackground());
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->swatch(6), Qt::LeftButton); // orange (1, 0.58, 0)
    // The 2:1 screenshot fits the canvas height less the padding: the top padding is exactly
    // the chosen width, at two pixels per point.
    for (double padding : {20.0, 35.0}) {
        panel->bindings().padding().apply(padding);
        const QImage image = exported();
        ASSERT_EQ(image.size(), QSize(400, 200));
        const int edge = static_cast<int>(padding * 2);
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
                   std::abs(a.blue() - b.blue()) <= 1;
        };
        const QColor orange(255, 148, 0);
        EXPECT_TRUE(near(image.pixelColor(0, 0), orange)) << padding;
        EXPECT_TRUE(near(image.pixelColor(200, edge - 1), orange)) << padding;
        EXPECT_TRUE(near(image.pixelColor(200, edge), Qt::white)) << "the screenshot starts";
        EXPECT_TRUE(near(image.pixelColor(200, 199 - edge + 1), orange)) << padding;
    }
}

TEST_F(BackdropExportTest, AGradientPresetStartsAtTheTopLeftAndThePatternShowsItsColour) {
    QTest::mouseClick(panel->typePicker()->tile(BackdropType::gradient), Qt::LeftButton);
    auto* picker = qobject_cast<EnhancedGradientPicker*>(panel->baseBackground());
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->swatch(QStringLiteral("rose")), Qt::LeftButton); // from top-left
    panel->bindings().padding().apply(30);
    const QImage gradient = exported();
    const QColor corner = gradient.pixelColor(0, 0);
    EXPECT_NEAR(corner.redF(), 0.9, 0.02);
    EXPECT_NEAR(corner.greenF(), 0.4, 0.02);
    EXPECT_NEAR(corner.blueF(), 0.5, 0.02);

    // An opaque pattern colour: some padding pixel shows exactly that colour.
    const Binding<PatternSettings> pattern = panel->bindings().pattern();
    pattern.apply(PatternSettings{PatternType::stripes, 1, 1, {0, 0, 1, 1}});
    const QImage striped = exported();
    int blue = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < striped.width(); ++x) {
            const QColor c = striped.pixelColor(x, y);
            blue += c.blue() >= 250 && c.red() <= 5 && c.green() <= 5 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 100) << "pattern pixels in the top padding";
}

} // namespace
} // namespace lumadex::test

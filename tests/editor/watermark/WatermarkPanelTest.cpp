// The watermark panel over a real view model: what it shows and what each control writes.
#include "editor/watermark/ImageWatermarkSettings.h"
#include "editor/watermark/SavePresetSheet.h"
#include "editor/watermark/TextWatermarkSettings.h"
#include "editor/watermark/WatermarkColorPicker.h"
#include "editor/watermark/WatermarkPanelView.h"
#include "editor/watermark/WatermarkPlacementControls.h"
#include "editor/watermark/WatermarkPresetPicker.h"
#include "editor/watermark/WatermarkViewModel.h"
#include "platform/UserDefaults.h"

#include "TempDir.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumadex {
namespace {

class WatermarkPanelTest : public testing::Test {
protected:
    void SetUp() override {
        panel.resize(280, 900);
        panel.show();
    }

    // Stands for the preset a user applied: a later edit must clear it.
    void selectAPreset() { vm.setSelectedPresetId(QUuid::createUuid()); }
    template <typename T> T* find(const char* name) const {
        return panel.findChild<T*>(QString::fromLatin1(name));
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath("defaults.ini")};
    WatermarkViewModel vm{std::make_unique<WatermarkService>(defaults)};
    WatermarkPanelView panel{vm};
};

TEST_F(WatermarkPanelTest, ShowsOnlyTheToggleWhileOffAndKeepsEverythingAcrossOffAndOn) {
    EXPECT_EQ(find<QWidget>("watermark.presetPicker"), nullptr);
    EXPECT_EQ(panel.findChildren<QFrame*>("watermark.divider").size(), 0);
    EXPECT_EQ(panel.typeSection(), nullptr);

    panel.toggle().click();
    EXPECT_TRUE(vm.isEnabled());
    EXPECT_NE(find<QWidget>("watermark.presetPicker"), nullptr);
    EXPECT_EQ(panel.findChildren<QFrame*>("watermark.divider").size(), 3);
    EXPECT_NE(qobject_cast<TextWatermarkSettings*>(panel.typeSection()), nullptr);

    panel.positionPicker()->cell(WatermarkPosition::topLeft)->click();
    const WatermarkSettings edited = vm.settings();
    selectAPreset();
    const auto selection = vm.selectedPresetId();
    panel.toggle().click();
    panel.toggle().click();
    EXPECT_EQ(vm.settings(), edited);
    EXPECT_EQ(vm.selectedPresetId(), selection);
    EXPECT_TRUE(panel.positionPicker()->cell(WatermarkPosition::topLeft)->isChecked());
}

TEST_F(WatermarkPanelTest, TheTypeButtonsSwapTheSectionAndClearTheSelection) {
    vm.setEnabled(true);
    ASSERT_EQ(panel.typeButton(0)->text(), "Text");
    ASSERT_EQ(panel.typeButton(1)->text(), "Image");

    selectAPreset();
    panel.typeButton(1)->click();
    EXPECT_EQ(vm.settings().type, WatermarkType::image);
    EXPECT_EQ(vm.selectedPresetId(), std::nullopt);
    EXPECT_NE(qobject_cast<ImageWatermarkSettings*>(panel.typeSection()), nullptr);

    selectAPreset();
    panel.typeButton(1)->click(); // the selected one: written again, selection cleared
    EXPECT_EQ(vm.selectedPresetId(), std::nullopt);
    EXPECT_NE(qobject_cast<ImageWatermarkSettings*>(panel.typeSection()), nullptr);

    panel.typeButton(0)->click();
    EXPECT_NE(qobject_cast<TextWatermarkSettings*>(panel.typeSection()), nullptr);
}

TEST_F(WatermarkPanelTest, SlidersAndOffsetFieldsWriteTheirValues) {
    vm.setEnabled(true);
    EXPECT_EQ(panel.opacitySlider()->valueText(), "50%");
    EXPECT_EQ(panel.sizeSlider()->valueText(), "15%");

    selectAPreset();
    QSlider& opacity = panel.opacitySlider()->slider();
    opacity.setValue(opacity.maximum());
    EXPECT_DOUBLE_EQ(vm.settings().opacity, 1.0);
    EXPECT_EQ(panel.opacitySlider()->valueText(), "100%");
    EXPECT_EQ(vm.selectedPresetId(), std::nullopt);
    QSlider& size = panel.sizeSlider()->slider();
    size.setValue(size.minimum());
    EXPECT_DOUBLE_EQ(vm.settings().scale, 0.1);

    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    vm.setSettings(vm.settings()); // shows the offsets in the new locale
    QLineEdit& x = panel.offsetSettings()->xField();
    EXPECT_EQ(x.text(), "20");
    selectAPreset();
    x.setText("-12,5");
    emit x.editingFinished();
    EXPECT_DOUBLE_EQ(vm.settings().offsetX, -12.5);
    EXPECT_EQ(vm.selectedPresetId(), std::nullopt);
    x.setText("abc");
    emit x.editingFinished();
    EXPECT_DOUBLE_EQ(vm.settings().offsetX, -12.5);
    EXPECT_EQ(x.text(), "-12,5") << "an unreadable entry shows the stored value again";
    QLocale::setDefault(previous);
}

TEST_F(WatermarkPanelTest, TextFontAndColourReachTheViewModel) {
    vm.setEnabled(true);
    auto* section = qobject_cast<TextWatermarkSettings*>(panel.typeSection());
    ASSERT_NE(section, nullptr);
    auto* text = find<QLineEdit>("watermark.text");
    auto* font = find<QComboBox>("watermark.font");
    EXPECT_EQ(text->text(), QStringLiteral("\u00A9 Lumadex"));
    EXPECT_EQ(font->count(), 7);
    EXPECT_EQ(font->currentText(), "Helvetica Neue");

    selectAPreset();
    text->selectAll();
    QTest::keyClicks(text, "<b>Mine</b>");
    EXPECT_EQ(vm.settings().textContent, "<b>Mine</b>");
    EXPECT_EQ(vm.selectedPresetId(), std::nullopt);
    font->activated(3);
    EXPECT_EQ(vm.settings().fontName, "Times New Roman");

    find<QToolButton>("watermark.colorSwatch")->click();
    EXPECT_TRUE(section->isColorPickerShown());
    selectAPreset();
    section->colorPicker().findChild<QToolButton*>("watermark.colorPicker.swatch4")->click();
    EXPECT_EQ(vm.settings().textColor, (CodableColor{0, 0.48, 1, 1}));
    EXPECT_EQ(vm.selectedPresetId(), std::nullopt);
    EXPECT_TRUE(section->isColorPickerShown());
    section->colorPicker().findChild<QPushButton*>("watermark.colorPicker.apply")->click();
    EXPECT_FALSE(section->isColorPickerShown());
    EXPECT_EQ(vm.settings().textColor, (CodableColor{0, 0.48, 1, 1}));
}

TEST_F(WatermarkPanelTest, PicturesAreCheckedBeforeTheyAreStored) {
    vm.setEnabled(true);
    panel.typeButton(1)->click();
    auto* section = qobject_cast<ImageWatermarkSettings*>(panel.typeSection());
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(find<QPushButton>("watermark.clearImage")->isHidden());

    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QString png = dir.filePath("mark.png");
    ASSERT_TRUE(image.save(png));
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    QSignalSpy handled(section, &ImageWatermarkSettings::pictureHandled);
    selectAPreset();
    section->loadFile(png);
    EXPECT_FALSE(vm.settings().imageData.has_value()) << "stored only once checked";
    ASSERT_TRUE(handled.wait(10000));
    EXPECT_EQ(vm.settings().imageData, bytes);
    EXPECT_EQ(vm.selectedPresetId(), std::nullopt);
    EXPECT_FALSE(find<QPushButton>("watermark.clearImage")->isHidden());

    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    selectAPreset();
    const auto selection = vm.selectedPresetId();
    section->loadFile(fifo);
    ASSERT_TRUE(handled.wait(10000));
    EXPECT_EQ(vm.settings().imageData, bytes) << "a refusal stores nothing";
    EXPECT_EQ(vm.selectedPresetId(), selection);
    EXPECT_EQ(vm.errorMessage(), "Only picture files can be used.");

    find<QPushButton>("watermark.clearImage")->click();
    EXPECT_FALSE(vm.settings().imageData.has_value());
    EXPECT_TRUE(find<QPushButton>("watermark.clearImage")->isHidden());
}

TEST_F(WatermarkPanelTest, SavesAppliesAndDeletesPresetsThroughTheStrip) {
    vm.setEnabled(true);
    WatermarkPresetPicker* picker = panel.presetPicker();
    EXPECT_FALSE(find<QLabel>("watermark.noPresets")->isHidden());

    picker->addButton().click();
    SavePresetSheet* sheet = picker->saveSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->saveButton().isEnabled());
    QTest::keyClicks(&sheet->nameField(), "  Mine ");
    EXPECT_TRUE(sheet->saveButton().isEnabled());
    sheet->saveButton().click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(picker->newPresetName(), "");
    ASSERT_EQ(vm.presets().size(), 1);
    EXPECT_EQ(vm.presets()[0].name, "Mine");
    EXPECT_EQ(vm.successMessage(), "Preset 'Mine' saved");

    // A refused save keeps the sheet open with its reason, and the name as typed.
    QTest::qWait(0);
    picker->addButton().click();
    sheet = picker->saveSheet();
    QTest::keyClicks(&sheet->nameField(), "Mine");
    sheet->saveButton().click();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->failureText(), "Preset name already exists: Mine");
    EXPECT_EQ(picker->newPresetName(), "Mine");
    sheet->reject();

    ASSERT_EQ(picker->chips().size(), 1);
    vm.setSelectedPresetId(std::nullopt);
    picker->chips()[0]->selectButton().click();
    QCoreApplication::processEvents();
    EXPECT_EQ(vm.selectedPresetId(), vm.presets()[0].id);
    EXPECT_TRUE(picker->chips()[0]->isSelected());

    picker->chips()[0]->deleteButton().click();
    QCoreApplication::processEvents();
    QMessageBox* confirmation = picker->deleteConfirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text(), "Are you sure you want to delete 'Mine'?");
    confirmation->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(vm.presets().size(), 1);

    picker->chips()[0]->deleteButton().click();
    QCoreApplication::processEvents();
    confirmation = picker->deleteConfirmation();
    ASSERT_NE(confirmation, nullptr);
    for (QAbstractButton* button : confirmation->buttons()) {
        if (button->text() == "Delete") {
            button->click();
        }
    }
    EXPECT_TRUE(vm.presets().isEmpty());
    EXPECT_EQ(vm.selectedPresetId(), std::nullopt);
    EXPECT_TRUE(picker->chips().isEmpty());
}

// A picture of the panel for review, beside the test binary.
TEST_F(WatermarkPanelTest, DrawsTheEnabledPanel) {
    vm.setEnabled(true);
    vm.savePreset("Signature");
    QCoreApplication::processEvents();
    const QImage shot = panel.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(QCoreApplication::applicationDirPath() + "/watermark-panel.png");
}

} // namespace
} // namespace lumadex

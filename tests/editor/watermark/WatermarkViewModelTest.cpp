// The watermark view model over a real service on a temporary defaults file.
#include "editor/watermark/WatermarkViewModel.h"
#include "platform/UserDefaults.h"

#include "TempDir.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

class WatermarkViewModelTest : public testing::Test {
protected:
    std::unique_ptr<WatermarkViewModel> makeViewModel() {
        return std::make_unique<WatermarkViewModel>(std::make_unique<WatermarkService>(defaults));
    }

    test::TempDir dir;
    UserDefaults defaults{dir.filePath("defaults.ini")};
    std::unique_ptr<WatermarkViewModel> vm = makeViewModel();
};

TEST_F(WatermarkViewModelTest, StartsOffWithTheDefaultWatermarkAndHandsTheImageBack) {
    EXPECT_FALSE(vm->isEnabled());
    EXPECT_EQ(vm->settings(), WatermarkSettings());
    EXPECT_EQ(vm->settings().textContent, QStringLiteral("\u00A9 Lumadex"));
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    EXPECT_EQ(vm->applyWatermark(image).constBits(), image.constBits()) << "the same image";

    vm->setEnabled(true);
    const QImage marked = vm->applyWatermark(image);
    EXPECT_EQ(marked.size(), image.size());
    EXPECT_NE(marked.constBits(), image.constBits());
}

TEST_F(WatermarkViewModelTest, SavesTrimmedNamesAndRefusesDuplicatesAndBlanks) {
    vm->savePreset(" \n ");
    EXPECT_EQ(vm->errorMessage(), "Preset name cannot be empty");
    EXPECT_FALSE(defaults.contains(WatermarkPreset::storageKey));

    vm->savePreset("  Logo\n");
    ASSERT_EQ(vm->presets().size(), 1);
    EXPECT_EQ(vm->presets()[0].name, "Logo");
    EXPECT_EQ(vm->selectedPresetId(), vm->presets()[0].id);
    EXPECT_EQ(vm->successMessage(), "Preset 'Logo' saved");
    EXPECT_EQ(vm->errorMessage(), "Preset name cannot be empty") << "a success keeps the error";

    // Stored by another editor: the duplicate check reads the store, not the published list.
    auto other = makeViewModel();
    other->savePreset("Logo");
    EXPECT_EQ(other->errorMessage(), "Preset name already exists: Logo");
    other->savePreset("logo");
    EXPECT_EQ(other->presets().size(), 2) << "letter case makes another name";
    // "é" written as e + combining acute equals the precomposed one.
    vm->savePreset(QString::fromUtf8("Caf\u00e9"));
    other->savePreset(QString::fromUtf8("Cafe\u0301"));
    EXPECT_EQ(other->errorMessage(), QString::fromUtf8("Preset name already exists: Cafe\u0301"));
    EXPECT_EQ(makeViewModel()->presets().size(), 3);
}

TEST_F(WatermarkViewModelTest, ApplyingAPresetTurnsTheWatermarkOnAndEditsClearTheSelection) {
    WatermarkSettings logo;
    logo.textContent = "Logo";
    vm->setSettings(logo);
    vm->savePreset("Logo");
    vm->setSettings(WatermarkSettings());
    const WatermarkPreset saved = vm->presets().at(0);

    vm->applyPreset(saved);
    EXPECT_TRUE(vm->isEnabled());
    EXPECT_EQ(vm->settings(), logo);
    EXPECT_EQ(vm->selectedPresetId(), saved.id);
    vm->setEnabled(false);
    vm->setEnabled(true);
    EXPECT_EQ(vm->selectedPresetId(), saved.id) << "on and off keep the selection";

    struct Edit {
        const char* name;
        std::function<void(WatermarkViewModel&)> run;
        double opacity;
        double scale;
    };
    const Edit edits[] = {
        {"opacity 1.7", [](auto& m) { m.updateOpacity(1.7); }, 1.0, 0.15},
        {"opacity -0.2", [](auto& m) { m.updateOpacity(-0.2); }, 0.0, 0.15},
        {"same opacity", [](auto& m) { m.updateOpacity(0.5); }, 0.5, 0.15},
        {"scale 0.02", [](auto& m) { m.updateScale(0.02); }, 0.5, 0.1},
        {"scale 0.8", [](auto& m) { m.updateScale(0.8); }, 0.5, 0.5},
        {"panel edit", [](auto& m) { m.editSettings(m.settings()); }, 0.5, 0.15},
    };
    for (const Edit& edit : edits) {
        vm->applyPreset(saved);
        QSignalSpy settingsChanged(vm.get(), &WatermarkViewModel::settingsChanged);
        edit.run(*vm);
        EXPECT_EQ(settingsChanged.size(), 1) << edit.name;
        EXPECT_EQ(vm->selectedPresetId(), std::nullopt) << edit.name;
        EXPECT_DOUBLE_EQ(vm->settings().opacity, edit.opacity) << edit.name;
        EXPECT_DOUBLE_EQ(vm->settings().scale, edit.scale) << edit.name;
    }
}

TEST_F(WatermarkViewModelTest, DeletingClearsOnlyItsOwnSelectionAndReportsAMissingPreset) {
    vm->savePreset("A");
    vm->savePreset("B");
    const WatermarkPreset a = vm->presets().at(0);
    const WatermarkPreset b = vm->presets().at(1);
    ASSERT_EQ(vm->selectedPresetId(), b.id);

    vm->deletePreset(a);
    EXPECT_EQ(vm->presets(), QList<WatermarkPreset>{b});
    EXPECT_EQ(vm->selectedPresetId(), b.id);
    EXPECT_EQ(vm->successMessage(), "Preset deleted");

    auto other = makeViewModel();
    other->deletePreset(b);
    vm->deletePreset(b);
    EXPECT_EQ(vm->errorMessage(), "Watermark preset not found");
    EXPECT_EQ(vm->presets(), QList<WatermarkPreset>{b}) << "not reloaded after a failure";
    EXPECT_EQ(vm->selectedPresetId(), b.id);

    vm->savePreset("C");
    vm->deletePreset(vm->presets().at(0));
    EXPECT_EQ(vm->selectedPresetId(), std::nullopt);
}

} // namespace
} // namespace lumadex

#include "editor/core/AIEnhancementSheet.h"
#include "EnhancementFixtures.h"
#include "FakeEnhancementHost.h"
#include "render/AIEnhancementService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::ControlledService;
using test::FakeEnhancementHost;

// Runs the queued calls on the GUI thread (the sheet's apply task, future continuations).
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

Picture lowContrastShot() {
    return Picture{test::lowContrastRamp(64, 16, 100, 150), {32, 8}};
}

struct SheetParts {
    explicit SheetParts(QDialog& sheet)
        : apply(sheet.findChild<QPushButton*>("editor.aiEnhancement.apply")),
          cancel(sheet.findChild<QPushButton*>("editor.aiEnhancement.cancel")),
          restore(sheet.findChild<QPushButton*>("restoreOriginal")),
          mode(sheet.findChild<QComboBox*>("editor.aiEnhancement.mode")),
          slider(sheet.findChild<QSlider*>("intensitySlider")),
          readout(sheet.findChild<QLabel*>("intensityValue")),
          errorLine(sheet.findChild<QWidget*>("errorLine")) {}
    QPushButton* apply;
    QPushButton* cancel;
    QPushButton* restore;
    QComboBox* mode;
    QSlider* slider;
    QLabel* readout;
    QWidget* errorLine;

    QString errorText() const {
        for (QLabel* label : errorLine->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                return label->text();
            }
        }
        return {};
    }
};

class AIEnhancementSheetTest : public testing::Test {
protected:
    std::vector<EnhanceImageResult> completions;
    AIEnhancementSheet::Completion record() {
        return [this](const EnhanceImageResult& result) { completions.push_back(result); };
    }
    QWidget editorWindow;
};

TEST_F(AIEnhancementSheetTest, StartsWithItsTextsAndDefaults) {
    ControlledService service;
    FakeEnhancementHost host(service, lowContrastShot());
    AIEnhancementSheet sheet(&host, record(), &editorWindow);
    SheetParts parts(sheet);
    ASSERT_TRUE(parts.apply && parts.cancel && parts.restore && parts.mode && parts.slider &&
                parts.readout && parts.errorLine);

    EXPECT_EQ(sheet.objectName(), "editor.aiEnhancement");
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet.width(), 390);
    EXPECT_EQ(sheet.findChild<QLabel*>("editor.aiEnhancement.title")->text(), "AI Enhance");
    EXPECT_EQ(sheet.findChild<QLabel*>("editor.aiEnhancement.intensityLabel")->text(), "Intensity");
    EXPECT_EQ(parts.apply->text(), "Apply");
    EXPECT_EQ(parts.cancel->text(), "Cancel");
    EXPECT_EQ(parts.restore->text(), "Restore Original");

    QStringList offered;
    for (int i = 0; i < parts.mode->count(); ++i) {
        offered << parts.mode->itemText(i);
    }
    EXPECT_EQ(offered, QStringList({"Auto Enhance", "Sharpen", "Denoise", "Enhance Colors"}));
    EXPECT_EQ(sheet.mode(), AIEnhancementMode::automatic);
    EXPECT_EQ(sheet.intensity(), 0.7);
    EXPECT_EQ(parts.readout->text(), "70%");
    EXPECT_TRUE(parts.errorLine->isHidden());
    EXPECT_TRUE(parts.restore->isHidden());
    EXPECT_TRUE(parts.apply->isEnabled());
}

TEST_F(AIEnhancementSheetTest, ReadoutCutsThePercentage) {
    const std::pair<double, const char*> rows[] = {
        {0.29, "28%"}, {0.999, "99%"}, {1.0, "100%"}, {0.0, "0%"}, {0.7, "70%"}};
    for (const auto& [intensity, text] : rows) {
        EXPECT_EQ(AIEnhancementSheet::intensityText(intensity), text) << intensity;
    }
    // The same through the slider: 290 of 1000 steps is 0.29.
    ControlledService service;
    FakeEnhancementHost host(service, lowContrastShot());
    AIEnhancementSheet sheet(&host, record(), &editorWindow);
    SheetParts parts(sheet);
    parts.slider->setValue(290);
    EXPECT_EQ(sheet.intensity(), 0.29);
    EXPECT_EQ(parts.readout->text(), "28%");
}

TEST_F(AIEnhancementSheetTest, ReturnAppliesTheModeAndIntensityPicked) {
    AIEnhancementService service;
    const Picture original = lowContrastShot();
    FakeEnhancementHost host(service, original);
    AIEnhancementSheet sheet(&host, record(), &editorWindow);
    SheetParts parts(sheet);
    sheet.show();
    parts.slider->setValue(1000);
    // Even with the focus on Cancel, Return means Apply.
    parts.cancel->setFocus();
    QTest::keyClick(parts.cancel, Qt::Key_Return);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !completions.empty(); }, 10000));
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].has_value());
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    const Picture enhanced = *host.screenshot();
    EXPECT_EQ(enhanced.pixels,
              AIEnhancementService::enhance(original, AIEnhancementMode::automatic, 1.0)->pixels);
    EXPECT_EQ(enhanced.pointSize, original.pointSize);
    ASSERT_TRUE(host.screenshotBeforeEnhancement().has_value());
    EXPECT_EQ(host.screenshotBeforeEnhancement()->pixels, original.pixels);
}

TEST_F(AIEnhancementSheetTest, AnErrorShowsItsLineAndKeepsTheSheetOpen) {
    ControlledService service;
    FakeEnhancementHost host(service, std::nullopt);
    AIEnhancementSheet sheet(&host, record(), &editorWindow);
    SheetParts parts(sheet);
    sheet.show();
    sheet.setMode(AIEnhancementMode::sharpen);
    sheet.setIntensity(0.4);
    QTest::keyClick(&sheet, Qt::Key_Return);
    settle();

    ASSERT_EQ(completions.size(), 1u);
    ASSERT_FALSE(completions[0].has_value());
    EXPECT_EQ(completions[0].error(), EnhanceImageError(EditorEnhanceError::noScreenshot));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_FALSE(parts.errorLine->isHidden());
    EXPECT_EQ(parts.errorText(), "Image rendering failed");
    EXPECT_EQ(sheet.mode(), AIEnhancementMode::sharpen);
    EXPECT_EQ(sheet.intensity(), 0.4);
    EXPECT_EQ(sheet.width(), 390);

    // The service's own errors pass through unchanged; the next Apply clears the line at once.
    host.setScreenshot(lowContrastShot());
    QTest::mouseClick(parts.apply, Qt::LeftButton);
    EXPECT_TRUE(parts.errorLine->isHidden());
    settle();
    ASSERT_EQ(service.pending(), 1u);
    EXPECT_EQ(service.requests[0].mode, AIEnhancementMode::sharpen);
    EXPECT_EQ(service.requests[0].intensity, 0.4);
    service.finish(std::unexpected(AIEnhancementError::invalidImage));
    settle();
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[1].error(), EnhanceImageError(AIEnhancementError::invalidImage));
    EXPECT_EQ(parts.errorText(), "Invalid image input");
    EXPECT_FALSE(parts.errorLine->isHidden());
    EXPECT_TRUE(parts.apply->isEnabled());
}

TEST_F(AIEnhancementSheetTest, RestoreOriginalBringsBackTheFirstScreenshot) {
    ControlledService service;
    const Picture original = lowContrastShot();
    FakeEnhancementHost host(service, original);
    const Picture first{test::constantImage(64, 16, qRgb(1, 2, 3)), {32, 8}};
    const Picture second{test::constantImage(64, 16, qRgb(4, 5, 6)), {32, 8}};
    {
        AIEnhancementSheet sheet(&host, record(), &editorWindow);
        SheetParts parts(sheet);
        sheet.show();
        EXPECT_TRUE(parts.restore->isHidden());
        QTest::keyClick(&sheet, Qt::Key_Return);
        settle();
        // Offered as soon as the first enhancement has started.
        EXPECT_FALSE(parts.restore->isHidden());
        service.finish(first);
        settle();
    }
    {
        AIEnhancementSheet sheet(&host, record(), &editorWindow);
        sheet.show();
        QTest::keyClick(&sheet, Qt::Key_Return);
        settle();
        service.finish(second);
        settle();
    }
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(host.screenshot()->pixels, second.pixels);

    AIEnhancementSheet sheet(&host, record(), &editorWindow);
    SheetParts parts(sheet);
    sheet.show();
    ASSERT_FALSE(parts.restore->isHidden());
    QTest::mouseClick(parts.restore, Qt::LeftButton);
    EXPECT_EQ(host.screenshot()->pixels, original.pixels);
    EXPECT_FALSE(host.screenshotBeforeEnhancement().has_value());
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(completions.size(), 2u);

    AIEnhancementSheet after(&host, record(), &editorWindow);
    EXPECT_TRUE(SheetParts(after).restore->isHidden());
}

TEST_F(AIEnhancementSheetTest, ASecondRequestWhileApplyingIsRefused) {
    ControlledService service;
    FakeEnhancementHost host(service, lowContrastShot());
    AIEnhancementSheet sheet(&host, record(), &editorWindow);
    SheetParts parts(sheet);
    sheet.show();

    // Two quick Returns, before the first apply has even reached the editor.
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_TRUE(sheet.isBusy());
    EXPECT_FALSE(parts.apply->isEnabled());
    QTest::keyClick(&sheet, Qt::Key_Return);
    sheet.apply();
    settle();
    QTest::mouseClick(parts.apply, Qt::LeftButton);
    settle();

    EXPECT_EQ(host.enhanceRequests, 1);
    EXPECT_EQ(service.requests.size(), 1u);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_FALSE(parts.apply->isEnabled());
    EXPECT_TRUE(parts.apply->text().isEmpty()); // progress instead of "Apply"

    service.finish(Picture{test::constantImage(64, 16, qRgb(9, 9, 9)), {32, 8}});
    settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].has_value());
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(AIEnhancementSheetTest, ARequestTheEditorRefusesIsNotASuccess) {
    ControlledService service;
    FakeEnhancementHost host(service, lowContrastShot());
    AIEnhancementSheet sheet(&host, record(), &editorWindow);
    SheetParts parts(sheet);
    sheet.show();

    // Apply is pressed, and before its task runs another enhancement starts in the editor.
    sheet.apply();
    QFuture<EnhanceImageResult> other = host.enhanceImage(AIEnhancementMode::denoise, 1.0);
    settle();
    EXPECT_EQ(host.enhanceRequests, 2);
    EXPECT_EQ(service.requests.size(), 1u);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(parts.errorLine->isHidden());
    EXPECT_FALSE(parts.apply->isEnabled()); // still busy: the other one runs

    service.finish(Picture{test::constantImage(64, 16, qRgb(9, 9, 9)), {32, 8}});
    settle();
    EXPECT_TRUE(other.isFinished());
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(parts.apply->isEnabled());
    EXPECT_EQ(parts.apply->text(), "Apply");

    // The sheet opened while the editor is busy cannot start one either.
    QFuture<EnhanceImageResult> third = host.enhanceImage(AIEnhancementMode::denoise, 1.0);
    AIEnhancementSheet busySheet(&host, record(), &editorWindow);
    EXPECT_FALSE(SheetParts(busySheet).apply->isEnabled());
    busySheet.apply();
    settle();
    EXPECT_EQ(service.requests.size(), 2u);
    service.finish(std::unexpected(AIEnhancementError::processingFailed));
    settle();
    EXPECT_TRUE(SheetParts(busySheet).apply->isEnabled());
}

TEST_F(AIEnhancementSheetTest, CancelWhileApplyingClosesAndTheResultStillArrives) {
    ControlledService service;
    FakeEnhancementHost host(service, lowContrastShot());
    auto* sheet = new AIEnhancementSheet(&host, record(), &editorWindow);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<AIEnhancementSheet> watch(sheet);
    sheet->show();
    QTest::keyClick(sheet, Qt::Key_Return);
    settle();
    ASSERT_EQ(service.pending(), 1u);
    QTest::mouseClick(SheetParts(*sheet).cancel, Qt::LeftButton);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());

    const Picture result{test::constantImage(64, 16, qRgb(7, 7, 7)), {32, 8}};
    service.finish(result);
    settle();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].has_value());
    EXPECT_EQ(host.screenshot()->pixels, result.pixels);
    EXPECT_FALSE(host.isEnhancingImage());
}

TEST_F(AIEnhancementSheetTest, EscapeCancelsWithoutApplying) {
    ControlledService service;
    FakeEnhancementHost host(service, lowContrastShot());
    AIEnhancementSheet sheet(&host, record(), &editorWindow);
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(host.enhanceRequests, 0);
    EXPECT_TRUE(completions.empty());
}

} // namespace
} // namespace lumadex

// The redaction and text-recognition buttons over an editor whose two jobs are doubles that
// start and later finish on the test's command: spinners, clicks while busy, a scan started
// elsewhere, and a button taken off the screen mid-scan.
#include "EditorFixture.h"
#include "editor/window/AutoRedactButton.h"
#include "editor/window/OCRButton.h"

#include <QTest>

namespace lumadex::test {
namespace {

// Counts the jobs it was asked for and leaves them running until the test ends them.
class JobsEditor : public EditorViewModel {
public:
    using EditorViewModel::EditorViewModel;
    void autoRedact() override {
        ++redactions;
        setIsScanning(true);
    }
    void performOCR() override {
        ++recognitions;
        ocrVM().setIsScanning(true);
    }
    int redactions = 0;
    int recognitions = 0;
};

class AnalysisButtonsTest : public EditorFixture {
protected:
    void SetUp() override {
        editor = std::make_unique<JobsEditor>(EditorServices{.userDefaults = &defaults});
        editor->loadCapture(screenshotImage(), QRectF(0, 0, 40, 30), QDateTime::currentDateTime());
        nextTurn();
        redact = new AutoRedactButton(*editor, &window);
        ocr = new OCRButton(*editor, &window);
        redact->move(0, 0);
        ocr->move(40, 0);
        window.resize(100, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        nextTurn();
    }

    std::unique_ptr<JobsEditor> editor;
    QWidget window;
    AutoRedactButton* redact = nullptr;
    OCRButton* ocr = nullptr;
};

TEST_F(AnalysisButtonsTest, BothAreDisabledWithoutAScreenshot) {
    JobsEditor empty(EditorServices{.userDefaults = &defaults});
    const AutoRedactButton emptyRedact(empty);
    const OCRButton emptyOcr(empty);
    EXPECT_FALSE(emptyRedact.isEnabled());
    EXPECT_FALSE(emptyOcr.isEnabled());
    EXPECT_EQ(emptyOcr.size(), QSize(28, 28));
    EXPECT_TRUE(redact->isEnabled());
    EXPECT_TRUE(ocr->isEnabled());
}

TEST_F(AnalysisButtonsTest, TheRedactionSpinnerFollowsScanningAndBusyClicksDoNothing) {
    click(redact);
    EXPECT_EQ(editor->redactions, 1);
    EXPECT_TRUE(redact->isBusy());
    EXPECT_FALSE(redact->isEnabled());
    EXPECT_EQ(redact->size(), QSize(28, 28));

    redact->setEnabled(true); // a click that reaches the button while the scan runs
    redact->click();
    nextTurn();
    EXPECT_EQ(editor->redactions, 1);

    editor->setIsScanning(false);
    nextTurn();
    EXPECT_FALSE(redact->isBusy());
    EXPECT_TRUE(redact->isEnabled());
}

TEST_F(AnalysisButtonsTest, ARecognitionStartedElsewhereMakesTheButtonADisabledSpinner) {
    editor->ocrVM().setIsScanning(true);
    nextTurn();
    EXPECT_TRUE(ocr->isBusy());
    EXPECT_FALSE(ocr->isEnabled());
    EXPECT_FALSE(ocr->isLoading());
    ocr->setEnabled(true);
    ocr->click();
    EXPECT_EQ(editor->recognitions, 0);

    editor->ocrVM().setIsScanning(false);
    nextTurn();
    EXPECT_FALSE(ocr->isBusy());
    EXPECT_TRUE(ocr->isEnabled());
}

TEST_F(AnalysisButtonsTest, OwnRecognitionLoadsUntilTheScanEnds) {
    click(ocr);
    EXPECT_EQ(editor->recognitions, 1);
    EXPECT_TRUE(ocr->isLoading());
    EXPECT_TRUE(ocr->isBusy());
    ocr->setEnabled(true);
    ocr->click();
    EXPECT_EQ(editor->recognitions, 1);

    editor->ocrVM().setIsScanning(false);
    nextTurn();
    EXPECT_FALSE(ocr->isLoading());
    EXPECT_TRUE(ocr->isEnabled());
}

TEST_F(AnalysisButtonsTest, AButtonTakenOffMidScanStopsLoadingAndIgnoresTheLateEnd) {
    click(ocr);
    ASSERT_TRUE(ocr->isLoading());
    ocr->hide();
    EXPECT_FALSE(ocr->isLoading());
    editor->ocrVM().setIsScanning(false);
    nextTurn();
    ocr->click();
    EXPECT_EQ(editor->recognitions, 1) << "a button off the screen starts nothing";
    EXPECT_FALSE(ocr->isLoading());

    // Shown again it is live; destroyed mid-scan, the scan's end reaches nothing of it.
    ocr->show();
    click(ocr);
    EXPECT_EQ(editor->recognitions, 2);
    delete ocr;
    editor->ocrVM().setIsScanning(false);
    nextTurn();
}

TEST_F(AnalysisButtonsTest, ARecognitionThatEndsAtOnceLeavesTheButtonIdle) {
    // The real performOCR without a screenshot reports at once and scans nothing.
    EditorViewModel empty(EditorServices{.userDefaults = &defaults});
    OCRButton button(empty);
    button.setEnabled(true);
    button.click();
    EXPECT_FALSE(button.isLoading());
    EXPECT_EQ(empty.ocrVM().errorMessage(), QStringLiteral("No screenshot loaded"));
}

} // namespace
} // namespace lumadex::test

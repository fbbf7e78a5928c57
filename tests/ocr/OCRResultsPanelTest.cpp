// The results panel and its pieces over a real OCR view model: the confidence badge and display
// mode by tables, the panel's empty and filled states, its rows, and its actions.
#include "ocr/OCRResultsPanel.h"
#include "ocr/ConfidenceBadge.h"
#include "ocr/OCRDisplayMode.h"
#include "ocr/OCRResultRow.h"
#include "ocr/OCRViewModel.h"
#include "platform/SymbolIcon.h"

#include "QtPrinters.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

TEST(ConfidenceBadgeTest, LevelAndPercentageAreTakenInSinglePrecisionAndTruncated) {
    struct Case {
        double confidence;
        ConfidenceLevel level;
        const char* text;
    };
    const Case cases[] = {
        {0.9, ConfidenceLevel::high, "90%"},   {0.8999, ConfidenceLevel::medium, "89%"},
        {0.7, ConfidenceLevel::medium, "70%"}, {0.699, ConfidenceLevel::low, "69%"},
        {1.0, ConfidenceLevel::high, "100%"},  {0.0, ConfidenceLevel::low, "0%"},
        {0.956, ConfidenceLevel::high, "95%"}, {0.999, ConfidenceLevel::high, "99%"},
    };
    for (const Case& c : cases) {
        const auto confidence = static_cast<float>(c.confidence);
        EXPECT_EQ(confidenceLevel(confidence), c.level) << c.confidence;
        EXPECT_EQ(confidencePercentText(confidence), c.text) << c.confidence;
    }
    EXPECT_EQ(ConfidenceBadge(0.956f).toolTip(), "Recognition confidence: 95%");
    EXPECT_NE(confidenceColor(ConfidenceLevel::high), confidenceColor(ConfidenceLevel::medium));
    EXPECT_NE(confidenceColor(ConfidenceLevel::medium), confidenceColor(ConfidenceLevel::low));
}

// The recognition views' symbols are all in the symbol set: a missing one leaves a blank.
TEST(OCRSymbolsTest, EverySymbolOfTheRecognitionViewsDrawsSomething) {
    for (const char* name :
         {"text.viewfinder", "xmark.circle.fill", "text.magnifyingglass", "doc.on.doc", "trash",
          "checkmark", "doc.on.clipboard", "chevron.left.forwardslash.chevron.right",
          "checkmark.circle.fill", "rectangle.dashed"}) {
        const QImage image = symbolPixmap(QString::fromLatin1(name), 16, Qt::black).toImage();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x) {
                drawn = qAlpha(image.pixel(x, y)) > 0;
            }
        }
        EXPECT_TRUE(drawn) << name;
    }
}

TEST(OCRDisplayModeTest, OnlyTheExactRawValuesNameAMode) {
    EXPECT_EQ(ocrDisplayMode(QStringLiteral("Full Text")), OCRDisplayMode::fullText);
    EXPECT_EQ(ocrDisplayMode(QStringLiteral("Blocks")), OCRDisplayMode::blocks);
    for (const char* other : {"full text", "", "blocks"}) {
        EXPECT_FALSE(ocrDisplayMode(QString::fromLatin1(other))) << other;
    }
    EXPECT_EQ(allOCRDisplayModes[0], OCRDisplayMode::blocks);
    EXPECT_EQ(allOCRDisplayModes[1], OCRDisplayMode::fullText);
}

class OCRResultsPanelTest : public ::testing::Test {
protected:
    // "alpha", a code line, and a text that looks like markup and must stay plain.
    void fill() {
        ocr.setResults({result("alpha", 0.95, false), result("int main() {", 0.72, true),
                        result("<b>beta</b>", 0.5, false)});
        std::vector<OCRRegion> regions;
        for (const OCRResultWithConfidence& r : ocr.results()) {
            regions.push_back({QUuid::createUuid(), r.bounds, r.text, false});
        }
        ocr.setHighlightedRegions(regions);
    }
    static OCRResultWithConfidence result(const char* text, double confidence, bool code) {
        return {QUuid::createUuid(), QString::fromUtf8(text), QRectF(0, 0, 0.5, 0.1), confidence,
                code};
    }
    std::unique_ptr<OCRResultsPanel> makePanel() {
        auto panel = std::make_unique<OCRResultsPanel>(ocr, [this] { ++closes; });
        panel->show();
        return panel;
    }

    OCRViewModel ocr{std::make_shared<UnavailableOCRService>()};
    int closes = 0;
};

TEST_F(OCRResultsPanelTest, WithoutResultsItShowsTheEmptyStateAndDisabledButtons) {
    auto panel = makePanel();
    EXPECT_EQ(panel->size(), QSize(420, 480));
    EXPECT_TRUE(panel->emptyState()->isVisible());
    EXPECT_FALSE(panel->picker()->isVisible());
    EXPECT_FALSE(panel->countBadge()->isVisible());
    EXPECT_TRUE(panel->copyAllButton()->isVisible());
    EXPECT_FALSE(panel->copyAllButton()->isEnabled());
    EXPECT_FALSE(panel->clearButton()->isEnabled());

    // It follows the view model live.
    fill();
    EXPECT_FALSE(panel->emptyState()->isVisible());
    EXPECT_TRUE(panel->picker()->isVisible());
    EXPECT_EQ(panel->countBadge()->text(), "3 blocks");
    EXPECT_TRUE(panel->clearButton()->isEnabled());
}

TEST_F(OCRResultsPanelTest, ItOpensOnTheFullTextShownPlain) {
    fill();
    auto panel = makePanel();
    EXPECT_EQ(panel->displayMode(), OCRDisplayMode::fullText);
    EXPECT_TRUE(panel->modeButton(OCRDisplayMode::fullText)->isChecked());
    EXPECT_EQ(panel->fullTextLabel()->text(), "alpha\n\nint main() {\n\n<b>beta</b>");
    EXPECT_EQ(panel->fullTextLabel()->textFormat(), Qt::PlainText);

    panel->modeButton(OCRDisplayMode::blocks)->click();
    EXPECT_EQ(panel->displayMode(), OCRDisplayMode::blocks);
    EXPECT_TRUE(panel->fullTextLabel()->isHidden() || !panel->fullTextLabel()->isVisible());
    EXPECT_EQ(makePanel()->displayMode(), OCRDisplayMode::fullText) << "a new sheet starts over";
}

TEST_F(OCRResultsPanelTest, RowsNumberTagAndCopyTheirBlocks) {
    fill();
    auto panel = makePanel();
    panel->setDisplayMode(OCRDisplayMode::blocks);
    const std::vector<OCRResultRow*> rows = panel->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->positionLabel()->text(), "#1");
    EXPECT_EQ(rows[2]->positionLabel()->text(), "#3");
    EXPECT_EQ(rows[0]->codeTag(), nullptr);
    ASSERT_NE(rows[1]->codeTag(), nullptr);
    EXPECT_EQ(rows[1]->codeTag()->text(), "Code");
    EXPECT_EQ(rows[2]->textLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(rows[2]->badge()->toolTip(), "Recognition confidence: 50%");
    for (OCRResultRow* row : rows) {
        EXPECT_FALSE(row->copyButton()->isVisible()) << "neither hovered nor selected";
    }

    // A click on the row selects its highlight; its copy button then shows.
    QTest::mouseClick(rows[1], Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(ocr.highlightedRegions()[1].isSelected);
    EXPECT_TRUE(rows[1]->isSelected());
    EXPECT_TRUE(rows[1]->copyButton()->isVisible());

    rows[1]->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "int main() {");
    EXPECT_EQ(rows[1]->copyButton()->text(), "Copied!");
    QTest::qWait(OCRResultRow::copiedMilliseconds + 100);
    EXPECT_EQ(rows[1]->copyButton()->text(), "Copy");

    // A row keeps its widget while its result stays; rows beyond the highlights are unselected.
    std::vector<OCRRegion> one{ocr.highlightedRegions()[0]};
    one[0].isSelected = true;
    ocr.setHighlightedRegions(one);
    ASSERT_EQ(panel->rows().size(), 3u);
    EXPECT_EQ(panel->rows()[1], rows[1]);
    EXPECT_TRUE(rows[0]->isSelected());
    EXPECT_FALSE(rows[1]->isSelected());
    EXPECT_FALSE(rows[2]->isSelected());
}

TEST_F(OCRResultsPanelTest, CopyAllKeepsThePanelAndClearEmptiesAndClosesIt) {
    fill();
    auto panel = makePanel();
    panel->copyAllButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "alpha\n\nint main() {\n\n<b>beta</b>");
    EXPECT_EQ(closes, 0);
    panel->closeButton()->click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ocr.results().size(), 3u) << "closing clears nothing";
    panel->clearButton()->click();
    EXPECT_TRUE(ocr.results().empty());
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(panel->emptyState()->isVisible());
    EXPECT_TRUE(panel->rows().empty());
}

} // namespace
} // namespace lumadex

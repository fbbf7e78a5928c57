// The recognised-text overlay: its rules by tables, then the boxes and the selection layer in a
// real scene shown in a view, driven by real mouse events, over a real OCR view model.
#include "GeometryPrinters.h"
#include "QtPrinters.h"
#include "editor/canvas/OCRContextMenu.h"
#include "editor/canvas/OCROverlayGeometry.h"
#include "editor/canvas/OCROverlayView.h"
#include "editor/canvas/OCRRegionHighlight.h"
#include "editor/canvas/OCRRegionSelectionOverlay.h"
#include "ocr/OCRViewModel.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

using namespace ocroverlay;

TEST(OCROverlayGeometryTest, BoxesFlipFromTheBottomLeftBoundsToTheOverlaysTopLeft) {
    struct Case {
        QRectF bounds;
        QRectF box;
        QPointF centre;
    };
    const Case cases[] = {
        {QRectF(0, 0, 1, 1), QRectF(0, 0, 400, 300), QPointF(200, 150)},
        {QRectF(0.1, 0, 0.5, 0.1), QRectF(40, 270, 200, 30), QPointF(140, 285)},
        {QRectF(0, 0.9, 0.25, 0.1), QRectF(0, 0, 100, 30), QPointF(50, 15)},
    };
    for (const Case& c : cases) {
        const QRectF box = highlightRect(c.bounds, QSizeF(400, 300));
        EXPECT_EQ(box, c.box) << testing::PrintToString(c.bounds);
        EXPECT_EQ(box.center(), c.centre) << testing::PrintToString(c.bounds);
    }
    EXPECT_EQ(numberBadgeCentre(QRectF(40, 270, 200, 30)), QPointF(52, 280));
}

TEST(OCROverlayGeometryTest, TheToolTipCutsAtFiftyCharactersAndAlwaysEndsInDots) {
    const QString sixty = QString(50, QLatin1Char('a')) + QString(10, QLatin1Char('b'));
    EXPECT_EQ(highlightToolTip(sixty), "Click to copy: " + QString(50, QLatin1Char('a')) + "...");
    EXPECT_EQ(highlightToolTip(QStringLiteral("hello")), "Click to copy: hello...");
}

TEST(OCROverlayGeometryTest, TheLookFollowsSelectionBeforeHover) {
    EXPECT_EQ(highlightLook(true, false), (HighlightLook{0.3, 1.0, 2, true}));
    EXPECT_EQ(highlightLook(true, true), (HighlightLook{0.3, 1.0, 2, true}));
    EXPECT_EQ(highlightLook(false, true), (HighlightLook{0.2, 0.8, 1, true}));
    EXPECT_EQ(highlightLook(false, false), (HighlightLook{0.1, 0.5, 1, false}));
}

TEST(OCROverlayGeometryTest, ARegionDragWritesFractionsOnlyAboveTenByTen) {
    const QRectF dragged = dragRect(QPointF(100, 80), QPointF(40, 20));
    EXPECT_EQ(dragged, QRectF(40, 20, 60, 60));
    EXPECT_EQ(selectionSizeLabelCentre(dragged), QPointF(70, 100));
    EXPECT_EQ(selectionSizeText(QSizeF(60.4, 40.9)), QStringLiteral("60 \u00d7 40"));
    EXPECT_EQ(selectionSizeText(QSizeF(60.7, 60)), QStringLiteral("60 \u00d7 60"));

    struct Case {
        QRectF rect;
        QSizeF area;
        std::optional<QRectF> written;
    };
    const Case cases[] = {
        {QRectF(0, 0, 10, 50), QSizeF(400, 200), std::nullopt},
        {QRectF(0, 0, 50, 10), QSizeF(400, 200), std::nullopt},
        {QRectF(40, 20, 11, 11), QSizeF(400, 200), QRectF(0.1, 0.1, 0.0275, 0.055)},
        {QRectF(-40, 180, 80, 40), QSizeF(400, 200), QRectF(-0.1, 0.9, 0.2, 0.2)},
        {QRectF(0, 0, 20, 20), QSizeF(0, 200), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QRectF> written = releasedSelection(c.rect, c.area);
        ASSERT_EQ(written.has_value(), c.written.has_value()) << testing::PrintToString(c.rect);
        if (written) {
            EXPECT_DOUBLE_EQ(written->x(), c.written->x()) << testing::PrintToString(c.rect);
            EXPECT_DOUBLE_EQ(written->y(), c.written->y()) << testing::PrintToString(c.rect);
            EXPECT_DOUBLE_EQ(written->width(), c.written->width())
                << testing::PrintToString(c.rect);
            EXPECT_DOUBLE_EQ(written->height(), c.written->height())
                << testing::PrintToString(c.rect);
        }
    }
}

TEST(OCRContextMenuTest, FourCommandsAroundOneSeparatorWithoutShortcuts) {
    std::vector<QString> called;
    const auto record = [&called](const char* name) {
        return [&called, name] { called.emplace_back(QString::fromLatin1(name)); };
    };
    std::unique_ptr<QMenu> menu(makeOCRContextMenu(
        {record("copy"), record("copyAll"), record("showResults"), record("clear")}));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    const QStringList titles{"Copy", "Copy All", "", "Show Results", "Clear"};
    for (qsizetype i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->isSeparator(), i == 2);
        EXPECT_EQ(actions[i]->text(), titles[i]);
        EXPECT_TRUE(actions[i]->shortcut().isEmpty());
        actions[i]->trigger();
    }
    EXPECT_EQ(called, (std::vector<QString>{"copy", "copyAll", "showResults", "clear"}));
}

// The overlay over 400 × 300 points in a view, with a catcher beneath that stands for the canvas.
class OCROverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        catcher = new ClickCatcher;
        scene.addItem(catcher);
        scene.setSceneRect(0, 0, 400, 300);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void TearDown() override { delete overlay; }

    // Two lines: "Release notes" along the top, "Version 2" along the bottom.
    void scan() {
        ocr.setResults({{QUuid::createUuid(), QStringLiteral("Release notes"),
                         QRectF(0.1, 0.8, 0.5, 0.1), 0.95, false},
                        {QUuid::createUuid(), QStringLiteral("Version 2"), QRectF(0.1, 0, 0.5, 0.1),
                         0.8, false}});
        std::vector<OCRRegion> regions;
        for (const OCRResultWithConfidence& result : ocr.results()) {
            regions.push_back({QUuid::createUuid(), result.bounds, result.text, false});
        }
        ocr.setHighlightedRegions(regions);
    }
    void build(bool annotationMode = false) {
        OCROverlayConfiguration configuration;
        configuration.viewModel = &ocr;
        configuration.imageSize = QSizeF(800, 600);
        configuration.containerSize = QSizeF(400, 300);
        configuration.isAnnotationMode = annotationMode;
        configuration.onRegionTapped = [this](int index) { ocr.copyResult(index); };
        configuration.onCopyAll = [this] { ocr.copyAllText(); };
        configuration.onShowResults = [this] { ocr.setShowResultsPanel(true); };
        configuration.onClear = [this] { ocr.clearResults(); };
        overlay = new OCROverlayView(std::move(configuration));
        overlay->setZValue(1);
        scene.addItem(overlay);
    }
    void click(QPointF scenePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.mapFromScene(scenePoint));
    }
    QMenu* openMenu() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) {
                return menu;
            }
        }
        return nullptr;
    }

    struct ClickCatcher : QGraphicsRectItem {
        ClickCatcher() : QGraphicsRectItem(0, 0, 400, 300) {}
        int presses = 0;
        void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
            ++presses;
            event->accept();
        }
    };

    OCRViewModel ocr{std::make_shared<UnavailableOCRService>()};
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    ClickCatcher* catcher = nullptr;
    OCROverlayView* overlay = nullptr;
};

TEST_F(OCROverlayTest, OneBoxPerHighlightThatCopiesItsLineAndConfirms) {
    scan();
    build();
    const std::vector<OCRRegionHighlight*> boxes = overlay->highlights();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->box(), QRectF(40, 30, 200, 30));
    EXPECT_EQ(boxes[1]->box(), QRectF(40, 270, 200, 30));
    // The tooltip shows recognised text as written, markup included.
    OCRRegionHighlight markup({QUuid::createUuid(), QRectF(0, 0, 1, 1), "<b>bold</b> & co"}, 0,
                              QSizeF(400, 300), QSizeF(400, 300), false, {});
    QTextDocument shown;
    shown.setHtml(markup.toolTip());
    EXPECT_EQ(shown.toPlainText(), "Click to copy: <b>bold</b> & co...");

    click(QPointF(140, 285));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Version 2");
    EXPECT_EQ(catcher->presses, 0);
    ASSERT_EQ(overlay->highlights().size(), 2u);
    EXPECT_EQ(overlay->highlights()[1], boxes[1]) << "the same box, now selected";
    EXPECT_TRUE(boxes[1]->region().isSelected);
    EXPECT_FALSE(boxes[0]->region().isSelected);
    EXPECT_TRUE(boxes[1]->showCopied());

    // A second click half a second later: the label still goes 1.0 s after the first.
    QTest::qWait(500);
    click(QPointF(140, 285));
    QTest::qWait(600);
    EXPECT_FALSE(boxes[1]->showCopied());

    // A new scan brings new boxes.
    scan();
    EXPECT_NE(overlay->highlights()[1], boxes[1]);
    EXPECT_FALSE(overlay->highlights()[1]->showCopied());
}

TEST_F(OCROverlayTest, InAnnotationModeLeftClicksReachTheCanvasButControlClickOpensTheMenu) {
    scan();
    build(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    click(QPointF(140, 45));
    EXPECT_EQ(catcher->presses, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

    click(QPointF(140, 45), Qt::ControlModifier);
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(catcher->presses, 1);
    menu->actions()[0]->trigger(); // "Copy"
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Release notes");
    EXPECT_TRUE(overlay->highlights()[0]->showCopied());
}

TEST_F(OCROverlayTest, TheMenusCommandsReachTheViewModel) {
    scan();
    build();
    std::unique_ptr<QMenu> menu(overlay->highlights()[0]->makeContextMenu(nullptr));
    menu->actions()[1]->trigger(); // "Copy All"
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Release notes\n\nVersion 2");
    menu->actions()[3]->trigger(); // "Show Results"
    EXPECT_TRUE(ocr.showResultsPanel());
    menu->actions()[4]->trigger(); // "Clear"
    EXPECT_TRUE(ocr.highlightedRegions().empty());
    EXPECT_TRUE(overlay->highlights().empty());
    menu->actions()[0]->trigger(); // its box is gone: nothing happens
}

TEST_F(OCROverlayTest, RegionSelectionTakesTheDragsAboveBoxesThatTakeNoInput) {
    scan();
    build();
    EXPECT_EQ(overlay->selectionLayer(), nullptr);
    ocr.setIsRegionSelectionMode(true);
    RegionSelectionOverlay* layer = overlay->selectionLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->showsHint());
    for (OCRRegionHighlight* box : overlay->highlights()) {
        EXPECT_EQ(box->acceptedMouseButtons(), Qt::NoButton);
    }

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(40, 20)));
    QTest::mouseMove(view.viewport(), view.mapFromScene(QPointF(100, 60)));
    EXPECT_FALSE(layer->showsHint());
    EXPECT_EQ(layer->currentRect(), QRectF(40, 20, 60, 40));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(100, 60)));
    ASSERT_TRUE(ocr.selectedRegion());
    EXPECT_EQ(*ocr.selectedRegion(), QRectF(0.1, 20.0 / 300, 0.15, 40.0 / 300));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "the box beneath copied nothing";
    EXPECT_TRUE(ocr.isRegionSelectionMode());
    EXPECT_EQ(overlay->selectionLayer(), layer) << "the layer stays for another drag";
    EXPECT_TRUE(layer->showsHint());

    // A drag too small writes nothing.
    layer->handleDragChanged(QPointF(200, 200), QPointF(205, 260));
    layer->handleDragEnded();
    EXPECT_EQ(*ocr.selectedRegion(), QRectF(0.1, 20.0 / 300, 0.15, 40.0 / 300));

    ocr.setIsRegionSelectionMode(false);
    EXPECT_EQ(overlay->selectionLayer(), nullptr);
    EXPECT_EQ(overlay->highlights()[0]->acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton);
}

TEST_F(OCROverlayTest, BoxesArePaintedInTheAccentColourByState) {
    scan();
    build();
    // A white scene under the boxes; read the pixels back from the scene.
    scene.setBackgroundBrush(Qt::white);
    catcher->setBrush(Qt::white);
    catcher->setPen(Qt::NoPen);
    const auto render = [this] {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300));
        return image;
    };
    const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    // How far a pixel is from white towards the accent colour, 0 to 1.
    const auto accentShare = [&accent](QColor pixel) {
        return (255.0 - pixel.red()) / (255.0 - accent.red());
    };
    ocr.selectRegion(1);
    QTest::mouseMove(view.viewport(), view.mapFromScene(QPointF(390, 150)));
    const QImage image = render();
    // Box 0 (40, 30, 200, 30) plain: a faint fill and a half-strong border, antialiased across
    // its edge. Box 1 (40, 270, 200, 30) selected: 0.3 fill, opaque 2-point border, its badge.
    const double plainBorder = accentShare(image.pixelColor(140, 30));
    EXPECT_GT(plainBorder, 0.2) << "plain border";
    EXPECT_LT(plainBorder, 0.6) << "plain border";
    EXPECT_NEAR(accentShare(image.pixelColor(140, 45)), 0.1, 0.05) << "plain fill";
    EXPECT_NEAR(accentShare(image.pixelColor(140, 270)), 1.0, 0.1) << "selected border";
    EXPECT_NEAR(accentShare(image.pixelColor(140, 285)), 0.3, 0.05) << "selected fill";
    EXPECT_NEAR(accentShare(image.pixelColor(46, 280)), 1.0, 0.1) << "selected badge";
    EXPECT_EQ(image.pixelColor(140, 150), QColor(Qt::white)) << "nothing between the boxes";

    // Hovering box 0 deepens its fill and shows its badge.
    QTest::mouseMove(view.viewport(), view.mapFromScene(QPointF(200, 45)));
    ASSERT_TRUE(overlay->highlights()[0]->isHovered());
    const QImage hovered = render();
    EXPECT_NEAR(accentShare(hovered.pixelColor(140, 45)), 0.2, 0.05) << "hovered fill";
    EXPECT_NEAR(accentShare(hovered.pixelColor(46, 40)), 1.0, 0.1) << "hovered badge";
    EXPECT_LT(accentShare(image.pixelColor(46, 40)), 0.2) << "no badge before";
}

TEST_F(OCROverlayTest, NoHighlightsAndNoSelectionShowNothing) {
    build();
    EXPECT_TRUE(overlay->highlights().empty());
    EXPECT_EQ(overlay->selectionLayer(), nullptr);
    EXPECT_TRUE(overlay->childItems().empty());
}

} // namespace
} // namespace lumadex

#pragma once

// The editor's end-to-end fixture: the real program (the probe build, which tells where its
// widgets are) on a private X server with a window manager, a scene to capture, and the
// helpers that capture it, find the canvas, click, drag and export through the save dialog.
#include "ProgramWidgets.h"
#include "RunningProgram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace lumadex::test {

// The captured scene: a flat blue-grey field, a colour no annotation has.
constexpr QRgb fieldColour = 0xff6f8ca0;

inline bool isField(QRgb c) {
    return std::abs(qRed(c) - qRed(fieldColour)) < 6 &&
           std::abs(qGreen(c) - qGreen(fieldColour)) < 6 &&
           std::abs(qBlue(c) - qBlue(fieldColour)) < 6;
}

// The default tool colour, allowing for anti-aliasing at the edges of a stroke.
inline bool isRed(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

inline QString colourText(QRgb c) {
    return QColor(c).name();
}

// Where the editor shows its canvas, and how screen points map to export pixels.
struct CanvasGeometry {
    QRect onScreen;
    QSize canvasSize;
    double unitsPerPoint = 1;

    QPoint toExport(QPoint screen) const {
        const QPointF p = QPointF(screen - onScreen.topLeft()) * unitsPerPoint;
        return p.toPoint();
    }
};

class EditorE2E : public ::testing::Test {
protected:
    EditorE2E() : program_(editorProbeOptions(LUMADEX_EDITOR_PROBE, exports_.path())) {}

    void xdotool(const QStringList& args) { program_.xdotool(args); }

    std::optional<QRect> widget(const QString& name) { return program_.widget(name); }

    std::optional<CanvasGeometry> canvasGeometry() {
        const QStringList f = program_.ask(QStringLiteral("canvas-geometry")).split(u' ');
        if (f.size() < 7) {
            return std::nullopt;
        }
        return CanvasGeometry{parseRect(f), QSize(f[4].toInt(), f[5].toInt()), f[6].toDouble()};
    }

    void click(QPoint p) { lumadex::test::click(program_, p); }
    void key(const QString& keys) { xdotool({"key", keys}); }

    void drag(QPoint from, QPoint to) {
        program_.drag(from, to);
        // Off the canvas, so that the tool's cursor preview is not taken for a drawing.
        xdotool({"mousemove", "640", "795"});
        QThread::msleep(300);
    }

    QImage screen(const QRect& rect, const QString& name) {
        return grab(program_.x, rect, program_.home.filePath(name));
    }

    // Keeps a picture of the whole display next to the test's files when a check fails.
    void TearDown() override {
        if (HasFailure()) {
            const QString path = program_.home.filePath("failure.png");
            screen(QRect(0, 0, 1280, 800), QStringLiteral("failure.png"));
            std::cerr << "[EditorE2E] the display at the failure: " << path.toStdString() << '\n';
            program_.home.keep();
        }
    }

    // Where the window manager put the scene's window (it has no WM_NAME for xdotool's --name).
    std::optional<QRect> sceneGeometry() {
        const QString id = run(program_.x.environment(), "xdotool",
                               {"search", "--onlyvisible", "--class", "TestWindows"})
                               .section(u'\n', 0, 0);
        if (id.isEmpty()) {
            return std::nullopt;
        }
        QRect r;
        for (const QString& line :
             run(program_.x.environment(), "xdotool", {"getwindowgeometry", "--shell", id})
                 .split(u'\n')) {
            const QString value = line.section(u'=', 1);
            if (line.startsWith("X=")) {
                r.moveLeft(value.toInt());
            } else if (line.startsWith("Y=")) {
                r.moveTop(value.toInt());
            } else if (line.startsWith("WIDTH=")) {
                r.setWidth(value.toInt());
            } else if (line.startsWith("HEIGHT=")) {
                r.setHeight(value.toInt());
            }
        }
        return r.width() > 0 ? std::optional(r) : std::nullopt;
    }

    // Ctrl+Alt+A and a drag over the scene: waits for the editor to show the captured pixels.
    // Returns the canvas geometry and the displayed screenshot's rectangle on screen.
    bool captureScene() {
        if (!program_.waitForAWindow()) {
            ADD_FAILURE() << "the program showed no window";
            return false;
        }
        // The window manager places the field: the drag below takes 500 × 350 inside it. A
        // client started while the window manager itself was still starting may never map:
        // it is started again then.
        std::optional<QRect> field = sceneGeometry();
        for (int attempt = 0; attempt < 3 && !field; ++attempt) {
            program_.x.startClient(QStringLiteral(LUMADEX_TEST_WINDOWS),
                                   {"field:100,100,700,500:6f8ca0"});
            waitFor([&] { return (field = sceneGeometry()).has_value(); }, 8000);
        }
        if (!field) {
            ADD_FAILURE() << "the scene window did not show";
            return false;
        }
        if (!program_.showRegionOverlay()) {
            return false;
        }

        QThread::msleep(800);
        drag(field->topLeft() + QPoint(50, 50), field->topLeft() + QPoint(550, 400));
        if (!waitFor([&] { return program_.windowNamed(QStringLiteral("Lumadex Editor")); },
                     30000)) {
            return false;
        }
        return locateCanvas();
    }

    // Asks where the canvas is and finds the displayed screenshot (the field's pixels) in it.
    bool locateCanvas() {
        QThread::msleep(800); // the window's layout and the canvas's first paint settle
        std::optional<CanvasGeometry> geometry;
        waitFor(
            [&] {
                geometry = canvasGeometry();
                return geometry && geometry->canvasSize.width() > 500;
            },
            15000);
        if (!geometry) {
            return false;
        }
        canvas_ = *geometry;
        // The displayed screenshot: the field's pixels inside the canvas.
        const QImage shown = screen(canvas_.onScreen, QStringLiteral("canvas.png"));
        QRect shownField;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (isField(shown.pixel(x, y))) {
                    shownField |= QRect(x, y, 1, 1);
                }
            }
        }
        shownScreenshot_ = shownField.translated(canvas_.onScreen.topLeft());
        return shownField.width() > 200 && shownField.height() > 150;
    }

    // A point of the displayed screenshot, in fractions of its size.
    QPoint at(double fx, double fy) const {
        return shownScreenshot_.topLeft() +
               QPoint(int(shownScreenshot_.width() * fx), int(shownScreenshot_.height() * fy));
    }

    // Turns on annotation mode and draws the arrow, then the rectangle.
    void drawArrowAndRectangle() {
        const std::optional<QRect> annotate = widget(QStringLiteral("editor.annotate"));
        ASSERT_TRUE(annotate);
        click(annotate->center());
        ASSERT_TRUE(widget(QStringLiteral("editor.floatingPanels")));
        QThread::msleep(500);
        // The panels that came with annotation mode may have moved the canvas.
        ASSERT_TRUE(locateCanvas()) << "the canvas is gone in annotation mode";
        click(at(0.05, 0.95)); // the canvas takes the keyboard; a click on no annotation
        key(QStringLiteral("a"));
        drag(arrowFrom(), arrowTo());
        key(QStringLiteral("r"));
        drag(rectFrom(), rectTo());
    }

    // The arrow runs left to right in the screenshot's upper part; the rectangle sits in its
    // lower right, clear of the stripe.
    QPoint arrowFrom() const { return at(0.10, 0.25); }
    QPoint arrowTo() const { return at(0.45, 0.25); }
    QPoint rectFrom() const { return at(0.62, 0.50); }
    QPoint rectTo() const { return at(0.90, 0.85); }

    // Exports through the options sheet and the save dialog; returns the decoded file.
    QImage exportTo(const QString& name) {
        const auto written = exportThroughSaveDialog(program_, exports_.path());
        if (!written) {
            ADD_FAILURE() << written.error().toStdString();
            return {};
        }
        const QString path = exports_.filePath(name);
        if (!QFile::rename(*written, path)) {
            ADD_FAILURE() << "could not rename " << written->toStdString();
            return {};
        }
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    }

    // The colour of an exported file at a screen point, with the probe named in failures.
    static QString probe(const QImage& file, QPoint at, const char* what) {
        return QStringLiteral("%1 at export (%2, %3): %4")
            .arg(QLatin1String(what))
            .arg(at.x())
            .arg(at.y())
            .arg(file.valid(at) ? colourText(file.pixel(at)) : QStringLiteral("outside"));
    }

    bool anyRedNear(const QImage& file, QPoint centre, int radius) const {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                if (file.valid(p) && isRed(file.pixel(p))) {
                    return true;
                }
            }
        }
        return false;
    }

    void expectArrow(const QImage& file) {
        const QPoint mid = canvas_.toExport((arrowFrom() + arrowTo()) / 2);
        const QPoint nearHead = canvas_.toExport(arrowTo() - QPoint(8, 0));
        EXPECT_TRUE(anyRedNear(file, mid, 3)) << probe(file, mid, "arrow shaft").toStdString();
        EXPECT_TRUE(anyRedNear(file, nearHead, 3))
            << probe(file, nearHead, "arrow head").toStdString();
    }

    // The rectangle's four sides at their middles, and its inside.
    std::vector<std::pair<const char*, QPoint>> rectangleProbes() const {
        const QRect r = QRect(canvas_.toExport(rectFrom()), canvas_.toExport(rectTo()));
        return {{"top side", QPoint(r.center().x(), r.top())},
                {"bottom side", QPoint(r.center().x(), r.bottom())},
                {"left side", QPoint(r.left(), r.center().y())},
                {"right side", QPoint(r.right(), r.center().y())}};
    }
    QPoint rectangleInside() const { return canvas_.toExport((rectFrom() + rectTo()) / 2); }

    int redPixels(const QImage& image) const {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += isRed(image.pixel(x, y));
            }
        }
        return count;
    }

    lumadex::test::TempDir exports_;
    RunningProgram program_;
    CanvasGeometry canvas_;
    QRect shownScreenshot_;
};

} // namespace lumadex::test

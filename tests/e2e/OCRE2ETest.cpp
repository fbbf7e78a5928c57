// Text recognition as a user meets it, with the real program on a private X server: a window
// shows the rendered document page, the region hot key and a drag select part of it, the capture
// toolbar's OCR action opens the editor, which scans at once. Boxes appear around every line of
// text, a click on a box copies its line, the context menu copies all lines and clears the boxes,
// and the editor's own OCR button scans again. The program reads English data only (its
// TESSDATA_PREFIX names a folder holding just eng.traineddata), as the recognition tests do.
#include "RenderedDocumentPage.h"
#include "RunningProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {

using lumadex::test::grab;
using lumadex::test::ProgramOptions;
using lumadex::test::run;
using lumadex::test::RunningProgram;
using lumadex::test::waitFor;

// The part of the page the drag selects: the right end of the dark sidebar (which shows where
// the screenshot sits in the editor), the heading and the first four body lines. Five lines keep
// the pass well inside the 5-second time-out in the sanitizer build on a busy machine (the
// heading and eight lines took 4.2 to over 5 seconds there).
const QRect selection(QPoint(250, 60), QPoint(1149, 289));

bool isSidebar(QRgb c) {
    return std::abs(qRed(c) - 0x20) <= 3 && std::abs(qGreen(c) - 0x21) <= 3 &&
           std::abs(qBlue(c) - 0x24) <= 3;
}

// The page is grey on white: only the boxes' accent outline tints a pixel blue. (A box's faint
// fill tints it by about 15; its outline, even spread over two pixels, by 35 or more.)
bool isOutline(QRgb c) {
    return qBlue(c) - qRed(c) > 25;
}

// Where the editor shows the screenshot: page points map to screen points.
struct ShownScreenshot {
    QPointF origin; // the screenshot's top-left corner on screen
    double scale = 1;

    QPoint toScreen(QPointF page) const {
        return (origin + (page - QPointF(selection.topLeft())) * scale).toPoint();
    }
    QRect toScreen(const QRect& page) const {
        return QRect(toScreen(QPointF(page.topLeft())),
                     toScreen(QPointF(page.bottomRight()) + QPointF(1, 1)) - QPoint(1, 1));
    }
};

class OCRE2E : public ::testing::Test {
protected:
    OCRE2E() : englishData_(englishOnlyData()), program_(options()) {
        for (const lumadex::test::DrawnLine& line : page_.lines) {
            if (selection.contains(line.box)) {
                selectedLines_.push_back(line);
            }
        }
    }

    static lumadex::test::TempDir englishOnlyData() {
        lumadex::test::TempDir data;
        QFile::link(QStringLiteral("/usr/share/tesseract-ocr/5/tessdata/eng.traineddata"),
                    data.filePath(QStringLiteral("eng.traineddata")));
        return data;
    }

    ProgramOptions options() {
        ProgramOptions o;
        o.program = QStringLiteral(LUMADEX_EDITOR_PROBE);
        o.readsAnswers = true;
        // "Confirm before editing" stays on: the toolbar with the OCR action shows.
        o.settingsJson = QStringLiteral(R"({"defaultSavePath":"%1"})").arg(englishData_.path());
        o.extraEnvironment.insert(QStringLiteral("TESSDATA_PREFIX"), englishData_.path());
        return o;
    }

    void xdotool(const QStringList& args) { program_.xdotool(args); }
    void click(QPoint p, const char* button = "1") {
        xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", button});
    }

    std::optional<QRect> widget(const QString& name, int milliseconds = 15000) {
        return program_.widget(name, milliseconds);
    }

    // With a translator installed, a finished scan opens the results sheet over the canvas: it
    // is closed so that the boxes beneath can be seen. Without one no sheet opens.
    void closeTheResultsSheet() {
        if (const std::optional<QRect> close =
                widget(QStringLiteral("ocr.translation.close"), 30000)) {
            click(close->center());
            waitFor([&] { return !program_.widget(QStringLiteral("ocr.translation.panel"), 0); },
                    5000);
        }
    }

    // Waits for the scan the editor started when it opened to end; returns the lines it boxed.
    int boxedLinesAfterTheScan() {
        bool scanned = false;
        int boxed = 0;
        waitFor(
            [&] {
                const QStringList state = program_.ask(QStringLiteral("ocr")).split(u' ');
                scanned = scanned || state.value(0) == QLatin1String("scanning");
                boxed = state.value(1).toInt();
                return state.value(0) == QLatin1String("idle") && (scanned || boxed > 0);
            },
            60000);
        return boxed;
    }

    QImage screen(const QRect& rect, const QString& name) {
        return grab(program_.x, rect, program_.home.filePath(name));
    }

    QString clipboard() {
        return run(program_.x.environment(), "xclip", {"-selection", "clipboard", "-o"});
    }

    // Shows the page, presses the region hot key and drags over the selection.
    bool selectPartOfThePage() {
        if (!program_.waitForAWindow()) {
            ADD_FAILURE() << "the program showed no window";
            return false;
        }
        program_.x.startClient(QStringLiteral(LUMADEX_DOCUMENT_PAGE_WINDOW), {});
        const auto pageShown = [&] {
            return !run(program_.x.environment(), "xdotool",
                        {"search", "--onlyvisible", "--class", "lumadex_document_page_window"})
                        .isEmpty();
        };
        if (!waitFor(pageShown, 20000)) {
            ADD_FAILURE() << "the page window did not show";
            return false;
        }
        QThread::msleep(500); // its first paint
        if (!program_.showRegionOverlay()) {
            ADD_FAILURE() << "the region hot key showed no overlay";
            return false;
        }
        QThread::msleep(800);
        program_.drag(selection.topLeft(), selection.bottomRight() + QPoint(1, 1));
        return true;
    }

    // Finds the screenshot in the editor's canvas by the sidebar's colour: its strip starts at
    // the screenshot's left edge and spans its whole height (the heading has the same colour,
    // but fills no column).
    std::optional<ShownScreenshot> locateScreenshot(const QRect& canvas) {
        const QImage shown = screen(canvas, QStringLiteral("canvas.png"));
        std::vector<int> perColumn(std::size_t(std::max(0, shown.width())), 0);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                perColumn[std::size_t(x)] += isSidebar(shown.pixel(x, y));
            }
        }
        const int tallest = perColumn.empty() ? 0 : std::ranges::max(perColumn);
        if (tallest < selection.height() / 4) {
            return std::nullopt;
        }
        QRect strip;
        for (int x = 0; x < shown.width(); ++x) {
            if (perColumn[std::size_t(x)] < tallest * 9 / 10) {
                continue;
            }
            for (int y = 0; y < shown.height(); ++y) {
                if (isSidebar(shown.pixel(x, y))) {
                    strip |= QRect(x, y, 1, 1);
                }
            }
        }
        const double scale = double(strip.height()) / selection.height();
        // The strip is the page's x 250...299.
        EXPECT_NEAR(strip.width(), 50 * scale, 3) << "the sidebar strip is not where expected";
        return ShownScreenshot{QPointF(canvas.topLeft() + strip.topLeft()), scale};
    }

    // Whether an outline runs along each side of the line's ink box, as far from it as a box
    // may be (4 pixels of the screenshot) plus the outline's own width.
    struct Sides {
        bool left = false, right = false, top = false, bottom = false;
        bool all() const { return left && right && top && bottom; }
        bool any() const { return left || right || top || bottom; }
    };
    Sides outlineAround(const QImage& shot, const QRect& shotRect,
                        const lumadex::test::DrawnLine& line) const {
        const QRect r = shown_.toScreen(line.box).translated(-shotRect.topLeft());
        const int reach = int(std::ceil(4 * shown_.scale)) + 2;
        const auto anyOutline = [&](QRect area) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (shot.valid(x, y) && isOutline(shot.pixel(x, y))) {
                        return true;
                    }
                }
            }
            return false;
        };
        const QPoint c = r.center();
        return {
            anyOutline(QRect(QPoint(r.left() - reach, c.y()), QPoint(r.left() + reach, c.y()))),
            anyOutline(QRect(QPoint(r.right() - reach, c.y()), QPoint(r.right() + reach, c.y()))),
            anyOutline(QRect(QPoint(c.x(), r.top() - reach), QPoint(c.x(), r.top() + reach))),
            anyOutline(
                QRect(QPoint(c.x(), r.bottom() - reach), QPoint(c.x(), r.bottom() + reach)))};
    }

    QRect shownRect() const { return shown_.toScreen(selection); }

    // Lines of the selection with an outline on all four sides, in a fresh grab.
    int outlinedLines(const QString& name) {
        const QRect area = shownRect();
        const QImage shot = screen(area, name);
        int count = 0;
        for (const lumadex::test::DrawnLine& line : selectedLines_) {
            count += outlineAround(shot, area, line).all();
        }
        return count;
    }

    // Opens a box's context menu and takes its `steps`-th command with the keyboard.
    bool chooseFromContextMenu(QPoint box, int steps) {
        // A click that comes right after a menu closed may be taken for the closing click.
        bool shown = false;
        for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
            QThread::msleep(300);
            click(box, "3");
            shown = widget(QStringLiteral("ocr.contextMenu"), 3000).has_value();
        }
        if (!shown) {
            return false;
        }
        QStringList keys = {"key"};
        for (int i = 0; i < steps; ++i) {
            keys << "Down";
        }
        keys << "Return";
        xdotool(keys);
        return true;
    }

    void TearDown() override {
        if (HasFailure()) {
            screen(QRect(0, 0, 1280, 800), QStringLiteral("failure.png"));
            std::cerr << "[OCRE2E] the display at the failure: "
                      << program_.home.filePath("failure.png").toStdString() << '\n';
            program_.home.keep();
        }
    }

    lumadex::test::DocumentPage page_ = lumadex::test::renderDocumentPage();
    std::vector<lumadex::test::DrawnLine> selectedLines_;
    lumadex::test::TempDir englishData_;
    RunningProgram program_;
    ShownScreenshot shown_;
};

TEST_F(OCRE2E, TheToolbarsOCRActionBoxesEveryLineAndTheBoxesCopyAndClear) {
    ASSERT_EQ(selectedLines_.size(), 5u) << "the heading and four body lines";
    ASSERT_TRUE(selectPartOfThePage());
    const std::optional<QRect> ocrAction = widget(QStringLiteral("captureToolbar.ocr"));
    ASSERT_TRUE(ocrAction) << "the capture toolbar shows no OCR action";
    click(ocrAction->center());
    QElapsedTimer scan;
    scan.start();

    const std::optional<QRect> canvas = widget(QStringLiteral("editor.canvas"), 30000);
    ASSERT_TRUE(canvas) << "the editor did not open";
    // The screen is read only once the scan has ended: a grab started during the pass takes
    // the processor from it, and the recogniser gives up after its own five seconds.
    ASSERT_GT(boxedLinesAfterTheScan(), 0)
        << "the scan ended without boxes (the recogniser's time-out ran out, or it found no text)";
    closeTheResultsSheet(); // it covers part of the canvas
    QThread::msleep(500);   // the window's layout settles
    std::optional<ShownScreenshot> shown;
    ASSERT_TRUE(waitFor([&] { return (shown = locateScreenshot(*canvas)).has_value(); }, 15000))
        << "the captured page is not on the canvas";
    shown_ = *shown;

    // Every line of the selection gets its box; nothing is boxed where nothing was drawn.
    const int lines = int(selectedLines_.size());
    ASSERT_TRUE(waitFor([&] { return outlinedLines("boxes.png") == lines; }, 30000))
        << outlinedLines("boxes.png") << " of " << lines << " lines boxed";
    std::cout << "[OCRE2E] from the OCR action to the boxes: " << scan.elapsed() << " ms\n";
    const QRect empty = shown_.toScreen(QRect(1110, 170, 30, 110));
    const QImage blank = screen(empty, QStringLiteral("blank.png"));
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            ASSERT_FALSE(isOutline(blank.pixel(x, y)))
                << "a box at (" << x << ", " << y << ") of the blank margin";
        }
    }

    // A click on the heading's box copies the heading.
    const lumadex::test::DrawnLine& heading = selectedLines_.front();
    ASSERT_EQ(heading.area, QStringLiteral("heading"));
    click(shown_.toScreen(heading.box).center());
    EXPECT_TRUE(waitFor([&] { return clipboard() == heading.text; }, 10000))
        << "clipboard: " << clipboard().toStdString();

    // "Copy All": every line, an empty line between two.
    const QPoint body = shown_.toScreen(selectedLines_[3].box).center();
    ASSERT_TRUE(chooseFromContextMenu(body, 2)) << "no context menu on a box";
    QStringList drawn;
    for (const lumadex::test::DrawnLine& line : selectedLines_) {
        drawn << line.text;
    }
    EXPECT_TRUE(waitFor([&] { return clipboard() == drawn.join(QStringLiteral("\n\n")); }, 10000))
        << "clipboard: " << clipboard().toStdString();

    // "Clear" removes every box.
    ASSERT_TRUE(chooseFromContextMenu(body, 4)) << "no context menu on a box";
    EXPECT_TRUE(waitFor([&] { return outlinedLines("cleared.png") == 0; }, 10000))
        << outlinedLines("cleared.png") << " lines still boxed";

    // The editor's own OCR button scans the screenshot again.
    const std::optional<QRect> ocrButton = widget(QStringLiteral("editor.ocr"));
    ASSERT_TRUE(ocrButton);
    click(ocrButton->center());
    closeTheResultsSheet();
    EXPECT_TRUE(waitFor([&] { return outlinedLines("again.png") == lines; }, 30000))
        << outlinedLines("again.png") << " of " << lines << " lines boxed again";
}

} // namespace

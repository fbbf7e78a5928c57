// Scrolling capture with the real program: one running program and one page window shared by
// every run. The page scrolls itself (manual mode) or follows the program's synthetic wheel
// (automatic mode); Return ends the capture and the editor shows the page as stitched.
#include "RunningProgram.h"
#include "SyntheticScrollPage.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QThread>
#include <gtest/gtest.h>

namespace lumadex::test {
namespace {

// The page window and the region dragged over it.
const QRect pageWindow(100, 150, 500, 260);
const QRect selection(110, 160, 480, 220);
// The captured part of the selection (its rightmost 16 points are left out) and the frame's
// window around the whole selection.
const QRect captured(110, 160, 464, 220);
const QRect overlayWindow = selection.adjusted(-5, -5, 5, 5);
constexpr int pageSeed = 54;
constexpr int scrolledRows = 300;

bool sameColour(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The share of the expected pixels the shot shows at `origin`, rows beyond the shot not counted.
double matchingShare(const QImage& shot, const QPoint& origin, const QImage& expected) {
    qint64 same = 0;
    qint64 total = 0;
    for (int y = 0; y < expected.height() && origin.y() + y < shot.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            same +=
                sameColour(shot.pixel(origin.x() + x, origin.y() + y), expected.pixel(x, y), 24);
            ++total;
        }
    }
    return total == 0 ? 0 : double(same) / double(total);
}

class ScrollingE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ProgramOptions options;
        options.settingsJson = R"({"scrollingCaptureMode":"manual"})";
        program = std::make_unique<RunningProgram>(options);
        page = std::make_unique<QProcess>();
        page->setProcessEnvironment(program->x.environment());
        page->start(QStringLiteral(LUMADEX_SCROLLING_PAGE_WINDOW),
                    {QString::number(pageWindow.x()), QString::number(pageWindow.y()),
                     QString::number(pageWindow.width()), QString::number(pageWindow.height()),
                     QString::number(pageSeed)});
        expectedPage = testing::syntheticPage(pageWindow.width(), 6000, pageSeed)
                           .convertToFormat(QImage::Format_RGB32);
        readLine("ready", 20000);
    }
    static void TearDownTestSuite() {
        if (page) {
            page->closeWriteChannel();
            page->waitForFinished(5000);
        }
        page.reset();
        program.reset();
    }

    void SetUp() override {
        ASSERT_EQ(program->app.state(), QProcess::Running);
        // The previous run's editor goes out of the way of the page and the tray icon; the page
        // starts at its top again.
        if (windowGeometry(program->x, "Lumadex Editor")) {
            program->xdotool(
                {"search", "--name", "Lumadex Editor", "windowmove", "%@", "650", "450"});
        }
        ASSERT_EQ(ask("reset", "top"), "top 0");
    }

    // Sends a command to the page window.
    static void tell(const QString& command) {
        page->write((command + "\n").toUtf8());
        page->waitForBytesWritten(1000);
    }
    // Sends a command to the page window and returns its answer, a line starting so.
    static QString ask(const QString& command, const QString& answer, int milliseconds = 20000) {
        tell(command);
        return readLine(answer, milliseconds);
    }
    static QString readLine(const QString& start, int milliseconds) {
        for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();) {
            if (!page->canReadLine()) {
                page->waitForReadyRead(100);
                continue;
            }
            const QString line = QString::fromUtf8(page->readLine()).trimmed();
            if (line.startsWith(start)) {
                return line;
            }
        }
        return {};
    }

    static bool shown(const QRect& window) {
        const std::vector<QRect> windows = visibleWindows(program->x);
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    }
    // The status panel: the one 220 × 260 window of the program.
    static std::optional<QRect> statusPanel() {
        for (const QRect& window : visibleWindows(program->x)) {
            if (window.size() == QSize(220, 260)) {
                return window;
            }
        }
        return std::nullopt;
    }

    // Opens the region selection by the hot key (pressed until the program has grabbed it)
    // or by the tray's automatic row, then drags the selection over the page.
    static bool selectRegion(bool fromTray) {
        if (fromTray) {
            if (!program->openStatusMenu()) {
                return false;
            }
            // Region, Window, Scrolling, Automatic Scrolling.
            program->xdotool({"key", "Down", "Down", "Down", "Down", "Return"});
        }
        for (QDeadlineTimer deadline(60000);
             !deadline.hasExpired() && !program->fullScreenOverlayShown();) {
            if (!fromTray) {
                program->xdotool({"key", "ctrl+alt+s"});
            }
            QThread::msleep(500);
        }
        if (!program->fullScreenOverlayShown()) {
            return false;
        }
        QThread::msleep(800); // the frozen still is painted
        program->xdotool({"mousemove", QString::number(selection.left()),
                          QString::number(selection.top()), "mousedown", "1"});
        program->xdotool({"mousemove", "300", "250"});
        program->xdotool({"mousemove", QString::number(selection.left() + selection.width()),
                          QString::number(selection.top() + selection.height()), "mouseup", "1"});
        return waitFor([] { return shown(overlayWindow); });
    }

    // The editor shows the stitched page. The canvas fits and styles the screenshot, so its
    // pixels are not the page's one for one: the check is that the coloured pixels of the page
    // rows the capture went over fill the canvas (at least a fifth of them at the fitted
    // scale), and that the overlay and panel are gone. The stitch engine's own tests compare
    // reassembled pages pixel for pixel.
    static void expectEditorShowsThePage(int rows) {
        ASSERT_TRUE(waitFor([] { return program->windowNamed("Lumadex Editor"); }, 60000));
        EXPECT_TRUE(waitFor([] { return !shown(overlayWindow) && !statusPanel(); }));
        QThread::msleep(1500); // the stitched image is loaded and painted
        const std::optional<QRect> editor = windowGeometry(program->x, "Lumadex Editor");
        ASSERT_TRUE(editor);
        const QImage shot = grab(program->x, editor->intersected(QRect(0, 0, 1280, 800)),
                                 program->home.filePath("editor.png"));
        ASSERT_FALSE(shot.isNull());
        const QImage expected =
            expectedPage.copy(QRect(captured.topLeft() - pageWindow.topLeft(),
                                    QSize(captured.width(), captured.height() + rows)));
        QSet<QRgb> pageColours;
        int colouredInPage = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QColor colour = expected.pixelColor(x, y);
                if (colour.hsvSaturation() > 60) {
                    pageColours.insert(colour.rgb());
                    ++colouredInPage;
                }
            }
        }
        int colouredShown = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                colouredShown += pageColours.contains(shot.pixel(x, y));
            }
        }
        ASSERT_GT(colouredInPage, 0);
        EXPECT_GE(colouredShown, colouredInPage / 5)
            << colouredShown << " of the page's " << colouredInPage << " coloured pixels shown";
    }

    static inline std::unique_ptr<RunningProgram> program;
    static inline std::unique_ptr<QProcess> page;
    static inline QImage expectedPage;
};

TEST_F(ScrollingE2E, HotKeyDragScrollAndReturnShowTheStitchedPageAndTheFrameLetsClicksThrough) {
    ASSERT_TRUE(selectRegion(false));
    ASSERT_TRUE(waitFor([] { return statusPanel().has_value(); }));
    EXPECT_FALSE(statusPanel()->intersects(selection));

    // A click inside the region reaches the page window through the frame.
    const QString before = ask("clicks", "clicks");
    program->xdotool({"mousemove", "300", "250", "click", "1"});
    QThread::msleep(300);
    EXPECT_EQ(ask("clicks", "clicks").section(' ', 1).toInt(), before.section(' ', 1).toInt() + 1);

    // The frame's pixels lie only in the ring: the region shows the page untouched (the pointer
    // is moved off it first, since the grab draws it).
    program->xdotool({"mousemove", "1000", "700"});
    const QImage around = grab(program->x, overlayWindow, program->home.filePath("frame.png"));
    const QImage regionShown = around.copy(QRect(QPoint(5, 5), selection.size()));
    const QImage regionExpected =
        expectedPage.copy(QRect(selection.topLeft() - pageWindow.topLeft(), selection.size()));
    EXPECT_GE(matchingShare(regionShown, {0, 0}, regionExpected), 0.999);
    int ringBlue = 0;
    for (int x = 0; x < around.width(); ++x) {
        ringBlue += sameColour(around.pixel(x, 3), qRgb(0, 122, 255), 40);
    }
    EXPECT_GT(ringBlue, 0) << "the dashes on the ring";

    ASSERT_EQ(ask("scroll " + QString::number(scrolledRows), "top"),
              "top " + QString::number(scrolledRows));
    QThread::msleep(800); // frames of the last position
    program->xdotool({"key", "Return"});
    expectEditorShowsThePage(scrolledRows);
}

TEST_F(ScrollingE2E, EscapeMidCaptureEndsItWithoutEditor) {
    ASSERT_TRUE(selectRegion(false));
    ASSERT_TRUE(waitFor([] { return statusPanel().has_value(); }));
    program->xdotool({"key", "Escape"});
    EXPECT_TRUE(waitFor([] { return !shown(overlayWindow) && !statusPanel(); }));
    QThread::msleep(500);
    EXPECT_FALSE(program->windowNamed("Scrolling Capture Error"));
    EXPECT_EQ(program->app.state(), QProcess::Running);
}

TEST_F(ScrollingE2E, TheAutomaticRowScrollsThePageItselfUntilItStops) {
    tell("limit 200"); // the wheel stops there: the end of this page
    ASSERT_TRUE(selectRegion(true));
    // The panel waits for "Start Scrolling"; Return starts it.
    ASSERT_TRUE(waitFor([] { return statusPanel().has_value(); }));
    program->xdotool({"key", "Return"});
    expectEditorShowsThePage(200);
}

TEST_F(ScrollingE2E, AFrameThatCannotBeStitchedEndsInTheErrorAlert) {
    ASSERT_TRUE(selectRegion(false));
    ASSERT_TRUE(waitFor([] { return statusPanel().has_value(); }));
    tell("noise");
    EXPECT_TRUE(waitFor([] { return program->windowNamed("Scrolling Capture Error"); }, 30000));
    EXPECT_FALSE(shown(overlayWindow));
    EXPECT_FALSE(statusPanel());
}

} // namespace
} // namespace lumadex::test

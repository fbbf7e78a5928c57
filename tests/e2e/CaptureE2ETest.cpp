// The real `lumadex` program on a private X server: the region hot key freezes the screen, a
// drag with the real pointer selects a region, and the editor opens showing exactly those pixels.
#include "QtPrinters.h"
#include "RunningProgram.h"
#include "TempDir.h"
#include "XvfbServer.h"
#include "platform/UserDefaults.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using lumadex::test::grab;
using lumadex::test::run;
using lumadex::test::windowGeometry;
using lumadex::test::XvfbServer;

void xdotool(const XvfbServer& x, const QStringList& args) {
    run(x.environment(), QStringLiteral("xdotool"), args);
}

int countPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

} // namespace

TEST(CaptureE2E, RegionHotKeyDragOpensTheEditorWithThePixels) {
    XvfbServer x(QStringLiteral("1280x800x24"));
    ASSERT_TRUE(x.isRunning());
    // A red window with a blue stripe: the drag covers red and blue, never anything else.
    ASSERT_TRUE(x.startClient(QStringLiteral(LUMADEX_TEST_WINDOWS),
                              {"red:100,100,400,300:ff0000", "blue:300,100,40,300:0000ff"}));

    lumadex::test::TempDir home;
    QProcessEnvironment env = x.environment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("QT_LOGGING_RULES", "lumadex.routine.info=true"); // presses are noted on stderr
    {
        lumadex::UserDefaults defaults(home.filePath("config/lumadex/defaults.ini"));
        defaults.setData("com.lumadex.appSettings",
                         QStringLiteral(R"({"confirmBeforeEditing":false,"defaultSavePath":"%1"})")
                             .arg(home.path())
                             .toUtf8());
    }

    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(LUMADEX_PROGRAM), {});
    ASSERT_TRUE(app.waitForStarted(10000));

    // Press the hot key until the program has registered it and says so.
    QString log;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired();) {
        app.waitForReadyRead(500); // QProcess reads its pipes only while waiting or in a loop
        log += QString::fromUtf8(app.readAllStandardError());
        if (log.contains("region hot key pressed")) {
            break;
        }
        xdotool(x, {"key", "ctrl+alt+a"});
    }
    ASSERT_TRUE(log.contains("region hot key pressed")) << log.toStdString();
    QThread::msleep(1500); // the frozen still is taken and the overlay mapped

    // A 200×150 drag from (150, 150): red with the blue stripe at x 300..339.
    xdotool(x, {"mousemove", "150", "150", "mousedown", "1"});
    xdotool(x, {"mousemove", "250", "220"});
    xdotool(x, {"mousemove", "350", "300", "mouseup", "1"});

    std::optional<QRect> editor;
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired() && !editor;) {
        QThread::msleep(300);
        editor = windowGeometry(x, QStringLiteral("Lumadex Editor"));
    }
    app.waitForReadyRead(100);
    ASSERT_TRUE(editor.has_value()) << QString::fromUtf8(app.readAllStandardError()).toStdString();
    QThread::msleep(1000); // first paint
    const QImage shown = grab(x, *editor, home.filePath("editor.png"));
    ASSERT_FALSE(shown.isNull());
    // The selected pixels, 200×150 of which a 40-wide stripe is blue, fitted into the canvas
    // inside the style's padding: red and blue in the ratio 160 : 40, at a scale of at least a
    // half (an area of a quarter), and no more than the whole selection.
    const int red = countPixels(shown, qRgb(255, 0, 0));
    const int blue = countPixels(shown, qRgb(0, 0, 255));
    EXPECT_GE(red, 160 * 150 / 4);
    EXPECT_LE(red, 160 * 150);
    ASSERT_GT(blue, 0);
    EXPECT_NEAR(double(red) / blue, 4.0, 0.4) << red << " red, " << blue << " blue";

    app.terminate();
    app.waitForFinished(10000);
}

// The editing road a user takes every day, with the real program on a private X server with a
// window manager: capture a region with the hot key, draw an arrow and a rectangle with the
// mouse, undo and redo with the keyboard, export PNG files through the save dialog, and find the
// annotations at the right pixels of the decoded files. Every click, drag and key is real X11
// input; the test build of the program only tells where its widgets are.
#include "EditorE2EFixture.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

using lumadex::test::colourText;
using lumadex::test::EditorE2E;
using lumadex::test::isField;
using lumadex::test::isRed;
using lumadex::test::run;
using lumadex::test::waitFor;

TEST_F(EditorE2E, DrawUndoRedoAndExportPutTheAnnotationsAtTheirPixels) {
    ASSERT_TRUE(captureScene()) << "the editor did not show the captured field";
    drawArrowAndRectangle();
    if (HasFatalFailure()) {
        return;
    }
    const QRect rectangleOnScreen = QRect(rectFrom(), rectTo()).adjusted(-6, -6, 6, 6);
    const int redWithRectangle = redPixels(screen(rectangleOnScreen, "drawn.png"));
    EXPECT_GT(redWithRectangle, 100) << "the rectangle is not on the screen";

    key(QStringLiteral("ctrl+z"));
    QThread::msleep(500);
    EXPECT_LT(redPixels(screen(rectangleOnScreen, "undone.png")), redWithRectangle / 10)
        << "Ctrl+Z left the rectangle on the screen";
    key(QStringLiteral("ctrl+shift+z"));
    QThread::msleep(500);
    EXPECT_GT(redPixels(screen(rectangleOnScreen, "redone.png")), redWithRectangle / 2)
        << "Ctrl+Shift+Z did not bring the rectangle back";
    key(QStringLiteral("ctrl+z"));
    QThread::msleep(500);

    const QImage first = exportTo(QStringLiteral("first.png"));
    ASSERT_FALSE(first.isNull());
    expectArrow(first);
    for (const auto& [what, p] : rectangleProbes()) {
        EXPECT_FALSE(anyRedNear(first, p, 3)) << probe(first, p, what).toStdString();
    }
    EXPECT_TRUE(isField(first.pixel(rectangleInside())))
        << probe(first, rectangleInside(), "inside the undone rectangle").toStdString();

    key(QStringLiteral("ctrl+shift+z"));
    QThread::msleep(500);
    const QImage second = exportTo(QStringLiteral("second.png"));
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second.size(), canvas_.canvasSize);
    expectArrow(second);
    for (const auto& [what, p] : rectangleProbes()) {
        EXPECT_TRUE(anyRedNear(second, p, 3)) << probe(second, p, what).toStdString();
    }
    EXPECT_TRUE(isField(second.pixel(rectangleInside())))
        << probe(second, rectangleInside(), "inside the rectangle").toStdString();
    // The backdrop padding at a corner is neither the screenshot nor an annotation.
    const QRgb corner = second.pixel(2, 2);
    EXPECT_FALSE(isField(corner) || isRed(corner)) << colourText(corner).toStdString();
}

TEST_F(EditorE2E, CopyPutsThePictureWithTheAnnotationsOnTheClipboard) {
    ASSERT_TRUE(captureScene()) << "the editor did not show the captured field";
    drawArrowAndRectangle();
    if (HasFatalFailure()) {
        return;
    }
    key(QStringLiteral("ctrl+c"));
    const QString copied = program_.home.filePath("clipboard.png");
    const bool onClipboard = waitFor(
        [&] {
            QProcess xclip;
            xclip.setProcessEnvironment(program_.x.environment());
            xclip.setStandardOutputFile(copied);
            xclip.start("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
            xclip.waitForFinished(5000);
            return !QImage(copied).isNull();
        },
        15000);
    ASSERT_TRUE(onClipboard) << "no PNG on the clipboard after Ctrl+C";
    const QImage clipboard = QImage(copied).convertToFormat(QImage::Format_ARGB32);
    const QImage exported = exportTo(QStringLiteral("exported.png"));
    ASSERT_FALSE(exported.isNull());
    EXPECT_EQ(clipboard, exported) << "the clipboard's picture differs from the export";
}

TEST_F(EditorE2E, AnEditorOpenedAgainShowsNoAnnotationsOfTheLastOne) {
    ASSERT_TRUE(captureScene()) << "the editor did not show the captured field";
    drawArrowAndRectangle();
    if (HasFatalFailure()) {
        return;
    }
    const QString id = run(program_.x.environment(), "xdotool",
                           {"search", "--onlyvisible", "--name", "Lumadex Editor"})
                           .section(u'\n', 0, 0);
    ASSERT_FALSE(id.isEmpty());
    xdotool({"windowclose", id});
    ASSERT_TRUE(waitFor([&] { return !program_.windowNamed(QStringLiteral("Lumadex Editor")); }));

    ASSERT_TRUE(captureScene()) << "the second capture did not open the editor";
    const QImage shown = screen(canvas_.onScreen, QStringLiteral("reopened.png"));
    EXPECT_EQ(redPixels(shown), 0) << "annotations of the closed editor are on the new canvas";
}

} // namespace

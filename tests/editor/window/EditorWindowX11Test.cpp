// A real editor window under a window manager on a display of its own, driven by xdotool: the
// menu bar's Ctrl+Z, Ctrl+Shift+Z and Ctrl+C reach the editor unless a text field takes them,
// the copy lands on the X clipboard, and the window keeps its minimum size.
#include "QtPrinters.h"

#include "AnnotationTestSupport.h"
#include "X11TestSupport.h"
#include "app/EditorWindowCoordinator.h"
#include "editor/core/EditorViewModel.h"
#include "editor/window/EditorView.h"
#include "editor/window/ToastModifier.h"

#include <QElapsedTimer>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// Runs a program while the event loop keeps turning (the clipboard is served by this process)
// and returns its standard output.
QByteArray runTurning(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    return process.readAllStandardOutput();
}

void key(const char* keys) {
    runTurning(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
}

TEST(EditorWindowUnderWindowManager, EditCommandsClipboardAndMinimumSize) {
    QElapsedTimer timer;
    timer.start();
    test::TestWindowManager windowManager;
    ASSERT_TRUE(windowManager.started());
    EditorWindowCoordinator coordinator([](ActivationPolicy) {});
    auto viewModel = EditorViewModel::make();
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 40, 40));
    viewModel->loadCapture(image, QRectF(0, 0, 64, 48), QDateTime::currentDateTime());
    coordinator.openEditorWithViewModel(viewModel);
    QWidget* window = coordinator.editorWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* view = window->findChild<EditorView*>(QStringLiteral("editor.root"));
    ASSERT_NE(view, nullptr);
    // A text field of the window, as the panels have.
    auto* field = new QLineEdit(window);
    window->layout()->addWidget(field);
    field->show();
    const QString windowId = QString::number(window->winId());
    runTurning(QStringLiteral("xdotool"), {"windowactivate", "--sync", windowId});
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Annotation mode: Ctrl+Z undoes the last annotation operation, Ctrl+Shift+Z redoes it.
    view->setFocus();
    viewModel->setIsAnnotationMode(true);
    viewModel->annotationVM().addAnnotation(test::rectangle(1));
    key("ctrl+z");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return viewModel->annotationVM().annotations().empty(); }, 5000))
        << "Ctrl+Z undid the annotation";
    key("ctrl+shift+z");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return viewModel->annotationVM().annotations().size() == 1; }, 5000))
        << "Ctrl+Shift+Z redid it";

    // A focused text field takes Ctrl+Z for its own text.
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));
    runTurning(QStringLiteral("xdotool"), {"type", "abc"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->text() == "abc"; }, 5000));
    key("ctrl+z");
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text().isEmpty(); }, 5000)) << "text undone";
    EXPECT_EQ(viewModel->annotationVM().annotations().size(), 1u) << "the editor kept its edit";

    // Ctrl+C renders the edit onto the clipboard and says so.
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !field->hasFocus(); }, 2000));
    key("ctrl+c");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto& toast = view->toast().toast();
            return toast && toast->message == "Copied to clipboard";
        },
        10000));
    const QByteArray png =
        runTurning(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"});
    const QImage pasted = QImage::fromData(png, "PNG");
    ASSERT_FALSE(pasted.isNull()) << png.size() << " bytes";
    EXPECT_GE(pasted.width(), 64);
    EXPECT_GE(pasted.height(), 48);

    // The window manager cannot make the window smaller than 960 x 600.
    runTurning(QStringLiteral("xdotool"), {"windowsize", "--sync", windowId, "400", "300"});
    QTest::qWait(300);
    EXPECT_GE(window->width(), 960);
    EXPECT_GE(window->height(), 600);
    coordinator.closeEditor(false);
    std::cerr << "[EditorWindowX11Test] ran in " << timer.elapsed() << " ms\n";
}

} // namespace
} // namespace lumadex

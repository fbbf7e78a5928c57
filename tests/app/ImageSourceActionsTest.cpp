// Paste, import and the web page dialog: what reaches the editor, what is refused, and that a
// web address on the clipboard is never fetched.
#include "QtPrinters.h"

#include "CaptureRoadDoubles.h"
#include "TempDir.h"
#include "app/ImageSourceActions.h"
#include "app/URLCaptureDialog.h"
#include "capture/CaptureCoordinator.h"
#include "render/ImageFileImporter.h"
#include "web/LoopbackHttpServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

struct ActionsFixture {
    test::FakeEditors editors;
    test::FakeSettings settings;
    std::vector<QString> coordinatorAlerts;
    std::vector<QString> alerts;
    std::unique_ptr<CaptureCoordinator> coordinator;
    QMimeData clipboard;
    std::optional<QString> chosenFile;
    std::optional<QString> typedURL;
    ImageSourceHooks hooks;

    ActionsFixture() {
        CaptureCoordinatorServices services;
        services.editorWindowCoordinator = &editors;
        services.settings = &settings;
        services.showAlert = [this](const QString& title, const QString& text) {
            coordinatorAlerts.push_back(title + " | " + text);
        };
        coordinator = std::make_unique<CaptureCoordinator>(std::move(services));
        hooks.clipboardContents = [this] { return &clipboard; };
        hooks.showInformationalAlert = [this](const QString& title, const QString& text) {
            alerts.push_back(QStringLiteral("info: ") + title + " | " + text);
        };
        hooks.showWarningAlert = [this](const QString& title, const QString& text) {
            alerts.push_back(QStringLiteral("warning: ") + title + " | " + text);
        };
        hooks.chooseImageFile = [this] { return chosenFile; };
        hooks.askForURL = [this] { return typedURL; };
    }
    QSize openedImageSize() {
        QCoreApplication::processEvents(); // the editor loads on a later turn
        return editors.opened.empty() ? QSize() : editors.opened.back()->screenshot().size();
    }
};

const QString noImageAlert = QStringLiteral(
    "info: No Image in Clipboard | Please copy an image to the clipboard first, then try again.");

QString writePng(const test::TempDir& dir, const QString& name, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

TEST(PasteFromClipboard, ImagesAndLocalImageFilesOpenInTheEditor) {
    test::TempDir dir;
    const QString png = writePng(dir, QStringLiteral("shot.png"), QSize(40, 30));
    {
        ActionsFixture f;
        QImage copied(64, 48, QImage::Format_RGB32);
        copied.fill(Qt::red);
        f.clipboard.setImageData(copied);
        pasteFromClipboard(*f.coordinator, f.hooks);
        EXPECT_EQ(f.openedImageSize(), QSize(64, 48));
        EXPECT_TRUE(f.alerts.empty());
    }
    {
        ActionsFixture f;
        f.clipboard.setUrls({QUrl::fromLocalFile(png)});
        pasteFromClipboard(*f.coordinator, f.hooks);
        EXPECT_EQ(f.openedImageSize(), QSize(40, 30));
    }
}

TEST(PasteFromClipboard, TextAndWebAddressesAreRefusedWithoutFetchingAnything) {
    test::LoopbackHttpServer server;
    test::TempDir dir;
    QFile png(writePng(dir, QStringLiteral("remote.png"), QSize(8, 8)));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    server.serve("/cat.png", "image/png", png.readAll());
    const QUrl remote(QStringLiteral("http://127.0.0.1:%1/cat.png").arg(server.port()));

    const std::vector<std::function<void(QMimeData&)>> contents = {
        [](QMimeData&) {},
        [&](QMimeData& data) { data.setText(remote.toString()); },
        [&](QMimeData& data) { data.setUrls({remote}); },
        [&](QMimeData& data) { data.setUrls({QUrl::fromLocalFile(dir.touch("empty.png"))}); },
    };
    for (std::size_t i = 0; i < contents.size(); ++i) {
        ActionsFixture f;
        contents[i](f.clipboard);
        pasteFromClipboard(*f.coordinator, f.hooks);
        EXPECT_EQ(f.alerts, std::vector<QString>{noImageAlert}) << "case " << i;
        EXPECT_TRUE(f.editors.opened.empty()) << "case " << i;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST(ImportImage, AnImageOpensAFileThatIsNotOneExplainsWhyACancelDoesNothing) {
    test::TempDir dir;
    {
        ActionsFixture f;
        f.chosenFile = writePng(dir, QStringLiteral("import.png"), QSize(800, 600));
        importImage(*f.coordinator, f.hooks);
        EXPECT_EQ(f.openedImageSize(), QSize(800, 600));
        EXPECT_EQ(f.coordinator->lastCapturedImage()->captureRect, QRectF(0, 0, 800, 600));
    }
    {
        ActionsFixture f;
        QFile text(dir.filePath(QStringLiteral("notes.png")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("just some words, not pixels\n");
        text.close();
        f.chosenFile = text.fileName();
        importImage(*f.coordinator, f.hooks);
        EXPECT_EQ(f.alerts, std::vector<QString>{QStringLiteral("warning: Cannot Import Image | ") +
                                                 message(ImageImportError::notAnImage)});
        EXPECT_TRUE(f.editors.opened.empty());
    }
    {
        ActionsFixture f; // cancelled panel
        importImage(*f.coordinator, f.hooks);
        EXPECT_TRUE(f.alerts.empty());
        EXPECT_TRUE(f.editors.opened.empty());
    }
}

// The open panel starts where images live: the Pictures folder (XDG), else the home folder,
// never the program's working directory.
TEST(ImportImage, ThePanelStartsInPicturesElseAtHome) {
    test::TempDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    const QString savedWorkingDirectory = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());

    const QString shots = home.filePath("Shots");
    ASSERT_TRUE(QDir().mkpath(shots));
    ASSERT_TRUE(QDir().mkpath(home.filePath("Pictures")));
    struct Case {
        const char* name;
        QByteArray userDirs; // config/user-dirs.dirs
        bool removePictures;
        QString expected;
    };
    const Case cases[] = {
        {"default Pictures", {}, false, home.filePath("Pictures")},
        {"Pictures named by user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Shots\"\n", false, shots},
        {"no Pictures folder", {}, true, home.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(home.filePath("config")).removeRecursively();
        if (!c.userDirs.isEmpty()) {
            QDir().mkpath(home.filePath("config"));
            QFile dirs(home.filePath("config/user-dirs.dirs"));
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(c.userDirs);
        }
        if (c.removePictures) {
            QDir(home.filePath("Pictures")).removeRecursively();
        }
        const auto panel = makeImageImportPanel();
        EXPECT_EQ(panel->directory().absolutePath(), c.expected);
        EXPECT_EQ(panel->windowTitle(), "Select an image to beautify");
        EXPECT_EQ(panel->fileMode(), QFileDialog::ExistingFile);
    }
    QDir::setCurrent(savedWorkingDirectory);
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST(URLCaptureDialogTest, StartsWithHttpsAndFocusAndReturnCaptures) {
    URLCaptureDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.urlField()->text(), QStringLiteral("https://"));
    EXPECT_TRUE(dialog.urlField()->placeholderText().startsWith(QStringLiteral("https://")));
    EXPECT_EQ(dialog.urlField()->size(), QSize(300, 24));
    EXPECT_TRUE(dialog.urlField()->hasFocus());

    EXPECT_FALSE(dialog.urlField()->hasSelectedText());
    EXPECT_EQ(dialog.urlField()->cursorPosition(), 8);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("example.org/ "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.enteredText(), QStringLiteral("https://example.org/ ")) << "kept as typed";
}

TEST(URLCaptureDialogTest, TheTypedTextReachesTheCoordinatorUnchangedOnALaterTurn) {
    ActionsFixture f;
    f.typedURL = QStringLiteral(" https://example.org");
    showURLCaptureDialog(*f.coordinator, f.hooks);
    EXPECT_TRUE(f.coordinatorAlerts.empty()) << "the command runs after the dialog returns";
    QCoreApplication::processEvents();
    ASSERT_EQ(f.coordinatorAlerts.size(), 1u);
    EXPECT_TRUE(f.coordinatorAlerts[0].startsWith(QStringLiteral("Invalid URL | ")));

    ActionsFixture cancelled;
    showURLCaptureDialog(*cancelled.coordinator, cancelled.hooks);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cancelled.coordinatorAlerts.empty());
}

} // namespace
} // namespace lumadex

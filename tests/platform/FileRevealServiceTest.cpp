// Revealing a file on a private session bus (each test process runs under dbus-run-session):
// a stand-in file manager registered under the freedesktop name receives ShowItems; without
// one the folder is opened through the desktop's URL handler, caught here.
#include "platform/FileRevealService.h"
#include "TempDir.h"

#include "QtPrinters.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>

namespace lumadex {
namespace {

// The file manager's ShowItems, recorded.
class FileManagerDouble : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shownItems;
    QString startupId;
    int calls = 0;

public slots:
    void ShowItems(const QStringList& uris, const QString& startup) {
        shownItems = uris;
        startupId = startup;
        ++calls;
    }
};

// Receives what QDesktopServices would hand to the desktop.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class FileRevealServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        file = dir.touch(QStringLiteral("Shots/Lumadex shot 1.png"));
    }
    // Waits for the reveal to end; its route.
    FileRevealService::Route revealAndWait() {
        FileRevealService service;
        QSignalSpy revealed(&service, &FileRevealService::revealed);
        service.reveal(file);
        EXPECT_TRUE(revealed.count() == 1 || revealed.wait(10000));
        return revealed.isEmpty() ? FileRevealService::Route{}
                                  : revealed.first().at(1).value<FileRevealService::Route>();
    }

    test::TempDir dir;
    QString file;
    OpenedUrls opened;
};

TEST_F(FileRevealServiceTest, AFileManagerOnTheBusShowsTheFileSelected) {
    // The stand-in has a connection of its own, as another program would.
    QDBusConnection fileManagerBus = QDBusConnection::connectToBus(
        QDBusConnection::SessionBus, QStringLiteral("fileManagerDouble"));
    FileManagerDouble fileManager;
    ASSERT_TRUE(fileManagerBus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"),
                                              &fileManager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(fileManagerBus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    EXPECT_EQ(revealAndWait(), FileRevealService::Route::fileManager);
    EXPECT_EQ(fileManager.calls, 1);
    EXPECT_EQ(fileManager.shownItems,
              QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
    EXPECT_TRUE(
        fileManager.shownItems.value(0).endsWith(QStringLiteral("/Shots/Lumadex%20shot%201.png")))
        << fileManager.shownItems.value(0);
    EXPECT_EQ(fileManager.startupId, QString());
    EXPECT_TRUE(opened.urls.isEmpty());

    fileManagerBus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fileManagerDouble"));
}

TEST_F(FileRevealServiceTest, WithoutAFileManagerTheFolderIsOpened) {
    EXPECT_EQ(revealAndWait(), FileRevealService::Route::folderOpened);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.first(), QUrl::fromLocalFile(dir.filePath(QStringLiteral("Shots"))));
}

} // namespace
} // namespace lumadex

#include "FileRevealServiceTest.moc"

// Recording with the real program on its own X server, a tray host and a private session bus
// whose file manager is a double: Ctrl+Alt+R counts down and records, Ctrl+Alt+R again stops
// into the save dialog; the movie lands where the dialog says (over a file the user agreed to
// replace), is shown in the file manager, or is thrown away when the dialog is cancelled or the
// indicator's cancel button is pressed; a destination that cannot be written keeps it.
// The suite shares one running program; each recording lasts about 1.5 s after its 2.4 s
// countdown, and the whole suite runs in about 35 s.
#include "QtPrinters.h"
#include "RunningProgram.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace lumadex::test;

namespace {

// The file manager's ShowItems, recorded.
class FileManagerDouble : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shownItems;

public slots:
    void ShowItems(const QStringList& uris, const QString&) { shownItems += uris; }
};

// Waits while this process answers the bus.
bool answeringUntil(const std::function<bool()>& condition, int milliseconds = 60000) {
    for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();) {
        if (condition()) {
            return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    return condition();
}

double playedSeconds(const QString& movie) {
    const QString json = run(QProcessEnvironment::systemEnvironment(), "ffprobe",
                             {"-v", "error", "-show_format", "-of", "json", movie});
    return QJsonDocument::fromJson(json.toUtf8())
        .object()["format"]
        .toObject()["duration"]
        .toString()
        .toDouble();
}

class RecordingE2ETest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        bus_ = new QDBusConnection(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                                 QStringLiteral("fileManager")));
        fileManager_ = new FileManagerDouble;
        bus_->registerObject(QStringLiteral("/org/freedesktop/FileManager1"), fileManager_,
                             QDBusConnection::ExportAllSlots);
        bus_->registerService(QStringLiteral("org.freedesktop.FileManager1"));
        temporary_ = new TempDir;
        ProgramOptions options;
        // The recordings folder is made in the program's temporary folder.
        options.extraEnvironment.insert("TMPDIR", temporary_->path());
        program_ = new RunningProgram(options);
    }
    static void TearDownTestSuite() {
        delete program_;
        delete temporary_;
        bus_->unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        delete fileManager_;
        delete bus_;
        QDBusConnection::disconnectFromBus(QStringLiteral("fileManager"));
    }

    // A failed case leaves no dialog and no movie behind for the next one.
    void TearDown() override {
        for (const char* title : {"Save Recording", "Recording Save Failed"}) {
            if (shown(title)) {
                program_->xdotool({"key", "Escape"});
                waitFor([&] { return !shown(title); }, 20000);
            }
        }
        for (const QString& movie : recordings()) {
            QFile::remove(movie);
        }
    }

    void SetUp() override {
        ASSERT_TRUE(bus_->isConnected()) << "run under dbus-run-session";
        ASSERT_TRUE(waitFor([] { return !program_->iconWindow().isEmpty(); }, 30000));
        ASSERT_TRUE(recordings().isEmpty()) << recordings().join(' ').toStdString();
    }

    // The movies in the program's recordings folder.
    static QStringList recordings() {
        QDir folder(temporary_->filePath("LumadexRecordings"));
        QStringList paths;
        for (const QString& name : folder.entryList(QDir::Files)) {
            paths << folder.filePath(name);
        }
        return paths;
    }
    static bool shown(const QString& title) { return program_->windowNamed(title); }

    // Ctrl+Alt+R, the countdown, about 1.5 s of recording with the indicator up.
    static void record() {
        program_->xdotool({"key", "ctrl+alt+r"});
        ASSERT_TRUE(waitFor([] { return shown("Lumadex Countdown"); }, 20000));
        ASSERT_TRUE(waitFor([] { return shown("Lumadex Recording"); }, 10000));
        EXPECT_FALSE(shown("Lumadex Countdown"));
        QThread::msleep(1500);
    }
    // Ctrl+Alt+R again: the indicator goes and the save dialog opens.
    static void stopIntoDialog() {
        program_->xdotool({"key", "ctrl+alt+r"});
        ASSERT_TRUE(waitFor([] { return shown("Save Recording"); }, 15000));
        EXPECT_FALSE(shown("Lumadex Recording"));
        const QStringList dialogs = windowsNamed("Save Recording");
        ASSERT_FALSE(dialogs.isEmpty());
        ASSERT_TRUE(focus(dialogs.first()));
    }
    // The visible windows with this title.
    static QStringList windowsNamed(const QString& title) {
        return run(program_->x.environment(), "xdotool",
                   {"search", "--onlyvisible", "--name", title})
            .split('\n', Qt::SkipEmptyParts);
    }
    // Typing goes to a window only once it has the focus; a loaded machine takes a while.
    static bool focus(const QString& window) {
        const bool focused = waitFor(
            [&] {
                program_->xdotool({"windowfocus", "--sync", window});
                return run(program_->x.environment(), "xdotool", {"getwindowfocus"}) == window;
            },
            10000);
        QThread::msleep(300);
        return focused;
    }
    static void typeIntoDialog(const QString& path) {
        program_->xdotool({"key", "ctrl+a"});
        program_->xdotool({"type", "--delay", "5", path});
        program_->xdotool({"key", "Return"});
    }

    static QDBusConnection* bus_;
    static FileManagerDouble* fileManager_;
    static TempDir* temporary_;
    static RunningProgram* program_;
    TempDir target;
};

QDBusConnection* RecordingE2ETest::bus_ = nullptr;
FileManagerDouble* RecordingE2ETest::fileManager_ = nullptr;
TempDir* RecordingE2ETest::temporary_ = nullptr;
RunningProgram* RecordingE2ETest::program_ = nullptr;

TEST_F(RecordingE2ETest, TheHotKeyRecordsAndTheMovieIsSavedWhereTheDialogSays) {
    record();
    ASSERT_EQ(recordings().size(), 1);
    stopIntoDialog();
    const QString movie = target.filePath("first take.mp4");
    typeIntoDialog(movie);
    ASSERT_TRUE(answeringUntil([&] { return !fileManager_->shownItems.isEmpty(); }));
    EXPECT_EQ(fileManager_->shownItems,
              QStringList{QUrl::fromLocalFile(movie).toString(QUrl::FullyEncoded)});
    EXPECT_GT(playedSeconds(movie), 0.8);
    EXPECT_TRUE(recordings().isEmpty()) << "the temporary movie was moved";
    fileManager_->shownItems.clear();
}

TEST_F(RecordingE2ETest, ACancelledDialogThrowsTheMovieAway) {
    record();
    stopIntoDialog();
    program_->xdotool({"key", "Escape"});
    ASSERT_TRUE(waitFor([] { return !shown("Save Recording"); }, 20000));
    EXPECT_TRUE(waitFor([] { return recordings().isEmpty(); }, 20000));
    EXPECT_TRUE(QDir(target.path()).isEmpty());
}

TEST_F(RecordingE2ETest, AConfirmedReplacementReplacesTheFile) {
    const QString movie = target.filePath("kept.mp4");
    {
        QFile old(movie);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    record();
    stopIntoDialog();
    const QStringList dialog = windowsNamed("Save Recording");
    typeIntoDialog(movie);
    // The dialog asks whether to replace the file, in a window of the same title: yes. A key
    // pressed before that window is up and has the focus would be lost.
    QString question;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const QString& window : windowsNamed("Save Recording")) {
                if (!dialog.contains(window)) {
                    question = window;
                }
            }
            return !question.isEmpty();
        },
        15000))
        << "the dialog did not ask whether to replace the file";
    ASSERT_TRUE(focus(question));
    program_->xdotool({"key", "alt+y"});
    ASSERT_TRUE(answeringUntil([&] { return !fileManager_->shownItems.isEmpty(); }));
    EXPECT_GT(playedSeconds(movie), 0.8);
    EXPECT_TRUE(recordings().isEmpty());
    fileManager_->shownItems.clear();
}

TEST_F(RecordingE2ETest, ADestinationThatCannotBeWrittenKeepsTheMovie) {
    // Nobody, root included, creates files in /sys (the save dialog would hang listing the
    // thousands of entries of /proc); a plain user neither in a read-only folder.
    QString movie = QStringLiteral("/sys/lumadex-recording.mp4");
    if (::geteuid() != 0) {
        QDir().mkpath(target.filePath("locked"));
        QFile::setPermissions(target.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
        movie = target.filePath("locked/saved.mp4");
    }
    record();
    stopIntoDialog();
    typeIntoDialog(movie);
    ASSERT_TRUE(waitFor([] { return shown("Recording Save Failed"); }, 10000));
    const QStringList kept = recordings();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_GT(playedSeconds(kept.first()), 0.8);
    program_->xdotool({"key", "Return"});
    ASSERT_TRUE(waitFor([] { return !shown("Recording Save Failed"); }, 20000));
    QFile::remove(kept.first());
}

TEST_F(RecordingE2ETest, TheIndicatorsCancelButtonEndsWithoutAFile) {
    record();
    const std::optional<QRect> indicator = windowGeometry(program_->x, "Lumadex Recording");
    ASSERT_TRUE(indicator);
    // The cancel button is the last of the three, 12 points from the right edge.
    const QPoint cancel(indicator->right() - 12 - 13, indicator->center().y());
    program_->xdotool({"mousemove", "--sync", QString::number(cancel.x()),
                       QString::number(cancel.y()), "click", "1"});
    ASSERT_TRUE(waitFor([] { return !shown("Lumadex Recording"); }, 20000));
    EXPECT_TRUE(waitFor([] { return recordings().isEmpty(); }, 20000));
    EXPECT_FALSE(shown("Save Recording"));
}

} // namespace

#include "RecordingE2ETest.moc"

#include "RunningProgram.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>
#include <cstring>

namespace lumadex::test {

QString windowTree(const QProcessEnvironment& env) {
    QProcess xwininfo;
    xwininfo.setProcessEnvironment(env);
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished(10000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

bool trayIconEmbedded(const QString& tree) {
    const QStringList lines = tree.split(u'\n');
    qsizetype panelIndent = -1;
    for (const QString& line : lines) {
        const qsizetype indent = line.size() - line.trimmed().size();
        if (line.contains(QStringLiteral("(\"panel\" \"trayer\")"))) {
            panelIndent = indent;
            continue;
        }
        if (panelIndent >= 0 && !line.trimmed().isEmpty() && indent <= panelIndent) {
            panelIndent = -1;
        }
        if (panelIndent >= 0 && line.contains(QStringLiteral("(\"lumadex\" \"Lumadex\")"))) {
            return true;
        }
    }
    return false;
}

QString trayIconWindow(const QString& tree) {
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*(0x[0-9a-f]+) .*\("lumadex" "Lumadex"\))"));
    bool inPanel = false;
    for (const QString& text : tree.split(u'\n')) {
        if (text.contains(QStringLiteral("(\"panel\" \"trayer\")"))) {
            inPanel = true;
            continue;
        }
        const QRegularExpressionMatch match = line.match(text);
        if (inPanel && match.hasMatch()) {
            return match.captured(1);
        }
    }
    return {};
}

QString run(const QProcessEnvironment& env, const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

std::vector<QRect> visibleWindows(const XvfbServer& x) {
    std::vector<QRect> rects;
    const QString ids =
        run(x.environment(), "xdotool", {"search", "--onlyvisible", "--class", "lumadex"});
    for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        const QString shell = run(x.environment(), "xdotool", {"getwindowgeometry", "--shell", id});
        int values[4] = {0, 0, 0, 0};
        const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
        for (const QString& field : shell.split(u'\n')) {
            for (int i = 0; i < 4; ++i) {
                if (field.startsWith(QLatin1String(keys[i]))) {
                    values[i] = field.mid(int(std::strlen(keys[i]))).toInt();
                }
            }
        }
        rects.emplace_back(values[0], values[1], values[2], values[3]);
    }
    return rects;
}

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    for (QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();) {
        if (condition()) {
            return true;
        }
        QThread::msleep(200);
    }
    return condition();
}

QImage grab(const XvfbServer& x, const QRect& rect, const QString& path) {
    run(x.environment(), QStringLiteral("ffmpeg"),
        {"-loglevel", "error", "-y", "-f", "x11grab", "-video_size",
         QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height()), "-i",
         QStringLiteral("%1+%2,%3").arg(x.display()).arg(rect.x()).arg(rect.y()), "-frames:v", "1",
         path});
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

std::optional<QRect> windowGeometry(const XvfbServer& x, const QString& name) {
    const QString id =
        run(x.environment(), "xdotool", {"search", "--name", name}).section('\n', 0, 0);
    if (id.isEmpty()) {
        return std::nullopt;
    }
    const QString shell = run(x.environment(), "xdotool", {"getwindowgeometry", "--shell", id});
    int values[4] = {0, 0, 0, 0};
    const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
    for (const QString& line : shell.split('\n')) {
        for (int i = 0; i < 4; ++i) {
            if (line.startsWith(keys[i])) {
                values[i] = line.mid(int(std::strlen(keys[i]))).toInt();
            }
        }
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

QString clipboardText(const XvfbServer& x) {
    return run(x.environment(), QStringLiteral("xclip"),
               {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
}

RunningProgram::RunningProgram(const ProgramOptions& options) {
    if (!x.isRunning() || !x.startClient(QStringLiteral("trayer"),
                                         {"--edge", "top", "--align", "right", "--widthtype",
                                          "pixel", "--width", "200", "--height", "32"})) {
        return;
    }
    if (!options.windowManager.isEmpty() && !x.startClient(options.windowManager, {})) {
        return;
    }
    {
        UserDefaults stored = defaults();
        if (!options.settingsJson.isEmpty()) {
            stored.setData("com.lumadex.appSettings", options.settingsJson.toUtf8());
        }
        if (options.storeDefaults) {
            options.storeDefaults(stored);
        }
    }
    QProcessEnvironment env = x.environment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert(options.extraEnvironment);
    app.setProcessEnvironment(env);
    if (!options.workingDirectory.isEmpty()) {
        app.setWorkingDirectory(options.workingDirectory);
    }
    app.setProcessChannelMode(options.readsAnswers ? QProcess::ForwardedErrorChannel
                                                   : QProcess::ForwardedChannels);
    app.start(options.program.isEmpty() ? QStringLiteral(LUMADEX_PROGRAM) : options.program, {});
    app.waitForStarted(10000);
}

RunningProgram::~RunningProgram() {
    if (app.state() != QProcess::NotRunning) {
        app.terminate();
        app.waitForFinished(10000);
    }
}

bool RunningProgram::windowNamed(const QString& title) const {
    return !run(x.environment(), "xdotool", {"search", "--onlyvisible", "--name", title}).isEmpty();
}

bool RunningProgram::openStatusMenu() const {
    const auto menuShown = [this] {
        for (const QRect& r : visibleWindows(x)) {
            if (r.height() > 150 && r.width() < 600) {
                return true;
            }
        }
        return false;
    };
    // A loaded machine may still be starting the program or embedding its icon, and a click
    // before the icon is ready is lost: wait for the icon and click again until the menu shows.
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired();) {
        const QString icon = iconWindow();
        if (icon.isEmpty()) {
            QThread::msleep(200);
            continue;
        }
        xdotool({"mousemove", "--window", icon, "4", "4", "click", "1"});
        if (waitFor(menuShown, 3000)) {
            return true;
        }
    }
    return false;
}

QString RunningProgram::ask(const QString& question) {
    app.write((question + u'\n').toUtf8());
    const QString prefix = question + u' ';
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired();) {
        while (app.canReadLine()) {
            const QString line = QString::fromUtf8(app.readLine()).trimmed();
            if (line.startsWith(prefix)) {
                return line.mid(prefix.size());
            }
        }
        app.waitForReadyRead(200);
    }
    return {};
}

std::optional<QRect> RunningProgram::widget(const QString& name, int milliseconds) {
    std::optional<QRect> found;
    waitFor(
        [&] {
            const QString reply = ask(name);
            if (reply.isEmpty() || reply == QLatin1String("none")) {
                return false;
            }
            const QStringList f = reply.split(u' ');
            found = QRect(f.value(0).toInt(), f.value(1).toInt(), f.value(2).toInt(),
                          f.value(3).toInt());
            return true;
        },
        milliseconds);
    return found;
}

bool RunningProgram::waitForAWindow(int milliseconds) const {
    return waitFor(
        [&] {
            return !run(x.environment(), "xdotool", {"search", "--class", "lumadex"}).isEmpty();
        },
        milliseconds);
}

void RunningProgram::drag(QPoint from, QPoint to) const {
    xdotool({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
    for (int step = 1; step <= 12; ++step) {
        const QPoint p = from + (to - from) * step / 12;
        xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
        QThread::msleep(15);
    }
    xdotool({"mouseup", "1"});
}

bool RunningProgram::showRegionOverlay() const {
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired();) {
        xdotool({"key", "ctrl+alt+a"});
        if (waitFor([&] { return fullScreenOverlayShown(); }, 2000)) {
            return true;
        }
    }
    return fullScreenOverlayShown();
}

bool RunningProgram::fullScreenOverlayShown() const {
    for (const QRect& r : visibleWindows(x)) {
        if (r.size() == QSize(1280, 800)) {
            return true;
        }
    }
    return false;
}

} // namespace lumadex::test

#include "ProgramWidgets.h"

#include <QDir>
#include <QImageReader>

namespace lumadex::test {

QRect parseRect(const QStringList& fields, int from) {
    return QRect(fields.value(from).toInt(), fields.value(from + 1).toInt(),
                 fields.value(from + 2).toInt(), fields.value(from + 3).toInt());
}

ProgramOptions editorProbeOptions(const QString& probe, const QString& exportFolder) {
    ProgramOptions o;
    o.program = probe;
    o.windowManager = QStringLiteral("jwm");
    o.readsAnswers = true;
    o.settingsJson = QStringLiteral(R"({"confirmBeforeEditing":false,"defaultExportFormat":"png",)"
                                    R"("defaultSavePath":"%1"})")
                         .arg(exportFolder);
    return o;
}

void click(const RunningProgram& program, QPoint at, int button) {
    program.xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                     QString::number(button)});
}

QImage clipboardPng(const RunningProgram& program, const QString& keepAt) {
    QImage image;
    waitFor(
        [&] {
            QProcess xclip;
            xclip.setProcessEnvironment(program.x.environment());
            xclip.setStandardOutputFile(keepAt);
            xclip.start("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
            xclip.waitForFinished(5000);
            image = QImage(keepAt);
            return !image.isNull();
        },
        15000);
    return image;
}

std::expected<QString, QString> exportThroughSaveDialog(RunningProgram& program,
                                                        const QString& folder) {
    const std::optional<QRect> button = program.widget(QStringLiteral("editor.export"));
    if (!button) {
        return std::unexpected(QStringLiteral("no export button"));
    }
    click(program, button->center());
    if (!program.widget(QStringLiteral("editor.exportOptions"))) {
        return std::unexpected(QStringLiteral("the export options sheet did not open"));
    }
    program.xdotool({"key", "ctrl+Return"});
    // The save dialog proposes a fresh name in the default folder; its Save button (the first
    // of its button box) takes it. Clicked, because keys typed into the dialog's name field
    // under a bare X server are lost to its completer's popup now and then.
    const std::optional<QRect> buttons = program.widget(QStringLiteral("buttonBox"));
    if (!buttons) {
        return std::unexpected(QStringLiteral("the save dialog did not open"));
    }
    const QDir exports(folder);
    const QStringList before = exports.entryList({"*.png"}, QDir::Files);
    click(program, QPoint(buttons->center().x(), buttons->top() + 12));
    QString path;
    const bool written = waitFor(
        [&] {
            for (const QString& file : exports.entryList({"*.png"}, QDir::Files)) {
                QImageReader reader(exports.filePath(file));
                if (!before.contains(file) && reader.format() == "png" && !reader.read().isNull()) {
                    path = exports.filePath(file);
                    return true;
                }
            }
            return false;
        },
        20000);
    if (!written) {
        return std::unexpected(QStringLiteral("no new PNG in ") + folder);
    }
    return path;
}

} // namespace lumadex::test

#include "capture/RecordingSaveDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace lumadex {

std::optional<QString> chooseRecordingDestination(const QString& proposedName) {
    QFileDialog dialog;
    dialog.setWindowTitle(QCoreApplication::translate("RecordingSaveDialog", "Save Recording"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(
        QCoreApplication::translate("RecordingSaveDialog", "MPEG-4 Movie (*.mp4)"));
    dialog.setDefaultSuffix(QStringLiteral("mp4"));
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    dialog.setDirectory(QDir(movies).exists() ? movies : QDir::homePath());
    // The extension is part of the proposal: a name with a dot of its own would not get one.
    dialog.selectFile(proposedName + QStringLiteral(".mp4"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace lumadex

#include "app/ImageSourceActions.h"

#include "app/URLCaptureDialog.h"
#include "capture/CaptureCoordinator.h"
#include "capture/ModalAlert.h"
#include "render/ClipboardImageReader.h"
#include "render/ImageFileImporter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace lumadex {

namespace {

std::optional<QString> chooseImageFileWithDialog() {
    const auto panel = makeImageImportPanel();
    if (panel->exec() != QDialog::Accepted || panel->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return panel->selectedFiles().first();
}

} // namespace

std::unique_ptr<QFileDialog> makeImageImportPanel() {
    auto panel = std::make_unique<QFileDialog>();
    panel->setWindowTitle(
        QCoreApplication::translate("ImageSourceActions", "Select an image to beautify"));
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setNameFilters(ImageFileImporter::openPanelNameFilters());
    // Images live in the user's Pictures folder (XDG), else somewhere below the home folder;
    // the program's working directory means nothing to the user.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    panel->setDirectory(!pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures
                                                                           : QDir::homePath());
    return panel;
}

ImageSourceHooks ImageSourceHooks::system() {
    return ImageSourceHooks{
        .clipboardContents = [] { return QGuiApplication::clipboard()->mimeData(); },
        .showInformationalAlert =
            [](const QString& title, const QString& text) {
                showModalAlert(QMessageBox::Information, title, text);
            },
        .showWarningAlert =
            [](const QString& title, const QString& text) {
                showModalAlert(QMessageBox::Warning, title, text);
            },
        .chooseImageFile = chooseImageFileWithDialog,
        .askForURL = URLCaptureDialog::ask,
    };
}

void pasteFromClipboard(CaptureCoordinator& coordinator, const ImageSourceHooks& hooks) {
    auto image = ClipboardImageReader::imageFromMimeData(hooks.clipboardContents());
    if (!image) {
        hooks.showInformationalAlert(title(image.error()), message(image.error()));
        return;
    }
    coordinator.openImageInEditor(*image);
}

void importImage(CaptureCoordinator& coordinator, const ImageSourceHooks& hooks) {
    const std::optional<QString> path = hooks.chooseImageFile();
    if (!path) {
        return; // cancelled
    }
    auto image = ImageFileImporter::importImage(*path);
    if (!image) {
        hooks.showWarningAlert(
            QCoreApplication::translate("ImageSourceActions", "Cannot Import Image"),
            message(image.error()));
        return;
    }
    coordinator.openImageInEditor(*image);
}

void showURLCaptureDialog(CaptureCoordinator& coordinator, const ImageSourceHooks& hooks) {
    const std::optional<QString> text = hooks.askForURL();
    if (!text) {
        return;
    }
    QPointer<CaptureCoordinator> target(&coordinator);
    QMetaObject::invokeMethod(
        &coordinator,
        [target, address = *text] {
            if (target) {
                target->captureURL(address);
            }
        },
        Qt::QueuedConnection);
}

} // namespace lumadex

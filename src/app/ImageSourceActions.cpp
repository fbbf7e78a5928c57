#include "app/ImageSourceActions.h"

#include "app/URLCaptureDialog.h"
#include "capture/CaptureCoordinator.h"
#include "capture/ModalAlert.h"
#include "render/ClipboardImageReader.h"
#include "render/ImageFileImporter.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPointer>

namespace lumadex {

namespace {

std::optional<QString> chooseImageFileWithDialog() {
    QFileDialog panel;
    panel.setWindowTitle(
        QCoreApplication::translate("ImageSourceActions", "Select an image to beautify"));
    panel.setFileMode(QFileDialog::ExistingFile);
    panel.setNameFilters(ImageFileImporter::openPanelNameFilters());
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return panel.selectedFiles().first();
}

} // namespace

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

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QMimeData;

namespace lumadex {

class CaptureCoordinator;

// The dialogs and system services the image-source actions use; tests replace them.
struct ImageSourceHooks {
    std::function<const QMimeData*()> clipboardContents;
    // A modal alert with one "OK"; informational or warning style.
    std::function<void(const QString& title, const QString& text)> showInformationalAlert;
    std::function<void(const QString& title, const QString& text)> showWarningAlert;
    // The open panel: one image file, or nothing when cancelled.
    std::function<std::optional<QString>()> chooseImageFile;
    // The "Web Page Capture" dialog: the typed text, or nothing when cancelled.
    std::function<std::optional<QString>()> askForURL;

    // The real clipboard, message boxes, file dialog and URL dialog.
    static ImageSourceHooks system();
};

// The open panel of "Import Image...": one existing image file, starting in the user's Pictures
// folder (else the home folder).
std::unique_ptr<QFileDialog> makeImageImportPanel();

// "Paste from Clipboard": image data or a local image file on the clipboard opens in the
// editor; anything else (text, a web address) gets "No Image in Clipboard". Nothing is fetched.
void pasteFromClipboard(CaptureCoordinator& coordinator, const ImageSourceHooks& hooks);
// "Import Image...": one image file chosen in the open panel opens in the editor; a file that
// cannot be decoded gets a clear error.
void importImage(CaptureCoordinator& coordinator, const ImageSourceHooks& hooks);
// "Web Page Capture...": asks for an address and hands it, as typed, to the coordinator on a
// later turn of the event loop.
void showURLCaptureDialog(CaptureCoordinator& coordinator, const ImageSourceHooks& hooks);

} // namespace lumadex

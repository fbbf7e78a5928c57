#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace lumadex {

// "Web Page Capture": asks for the address of the page to capture. The field starts with
// "https://" and has the keyboard focus; Return chooses "Capture".
class URLCaptureDialog : public QDialog {
    Q_OBJECT

public:
    explicit URLCaptureDialog(QWidget* parent = nullptr);

    QLineEdit* urlField() const { return urlField_; }
    // The text exactly as typed (no trimming, no completion).
    QString enteredText() const;

    // Shows the dialog modally in front of other programs; the text when "Capture" was chosen.
    static std::optional<QString> ask();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* urlField_;
};

} // namespace lumadex

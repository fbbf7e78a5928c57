#include "app/URLCaptureDialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadex {

namespace {

// The first time the field gets the focus, the cursor goes after "https://" so typing continues
// the address instead of replacing it.
class URLField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (!focusedBefore_) {
            focusedBefore_ = true;
            deselect();
            end(false);
        }
    }

private:
    bool focusedBefore_ = false;
};

} // namespace

URLCaptureDialog::URLCaptureDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Web Page Capture"));

    auto* title = new QLabel(tr("Web Page Capture"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* prompt = new QLabel(tr("Enter the URL of the web page to capture:"), this);

    urlField_ = new URLField(QStringLiteral("https://"), this);
    urlField_->setPlaceholderText(QStringLiteral("https://example.com"));
    urlField_->setFixedSize(300, 24);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* capture = buttons->addButton(tr("Capture"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    capture->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(prompt);
    layout->addWidget(urlField_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void URLCaptureDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    urlField_->setFocus(Qt::OtherFocusReason);
}

QString URLCaptureDialog::enteredText() const {
    return urlField_->text();
}

std::optional<QString> URLCaptureDialog::ask() {
    URLCaptureDialog dialog;
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.enteredText();
}

} // namespace lumadex

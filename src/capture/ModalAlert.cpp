#include "capture/ModalAlert.h"

#include <QCoreApplication>

namespace lumadex {

void showModalAlert(QMessageBox::Icon style, const QString& title, const QString& informativeText) {
    QMessageBox alert;
    alert.setIcon(style);
    alert.setWindowTitle(title); // the title bar names the alert too, not only its text
    alert.setText(title);
    alert.setInformativeText(informativeText);
    alert.setTextFormat(Qt::PlainText);
    alert.setStandardButtons(QMessageBox::NoButton);
    alert.addButton(QCoreApplication::translate("ModalAlert", "OK"), QMessageBox::AcceptRole);
    alert.exec();
}

} // namespace lumadex

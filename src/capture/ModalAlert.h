#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

namespace lumadex {

// A modal alert with a title, an informative text (plain text, never markup) and one "OK".
void showModalAlert(QMessageBox::Icon style, const QString& title, const QString& informativeText);
// The same alert, built but not yet shown.
std::unique_ptr<QMessageBox> makeModalAlert(QMessageBox::Icon style, const QString& title,
                                            const QString& informativeText);

// Widens an alert so that its title (also in the window's title bar) and a sentence-long
// message each fit on one line: Qt sizes a message box to its shortest wrapping.
void fitAlertWidth(QMessageBox& alert);

} // namespace lumadex

#pragma once

#include <QMessageBox>
#include <QString>

namespace lumadex {

// A modal alert with a title, an informative text (plain text, never markup) and one "OK".
void showModalAlert(QMessageBox::Icon style, const QString& title, const QString& informativeText);

} // namespace lumadex

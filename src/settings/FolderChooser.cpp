#include "settings/FolderChooser.h"

#include <QFileDialog>

namespace lumadex {

std::optional<QString> chooseFolderWithPanel(const QString& message) {
    QFileDialog panel(nullptr, message);
    panel.setFileMode(QFileDialog::Directory);
    panel.setOption(QFileDialog::ShowDirsOnly, true);
    panel.setAcceptMode(QFileDialog::AcceptOpen);
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return panel.selectedFiles().first();
}

} // namespace lumadex

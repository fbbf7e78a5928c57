#pragma once

#include <QObject>
#include <QString>

namespace lumadex {

// Shows a written file to the user: the desktop's file manager opens its folder with the file
// selected (the freedesktop FileManager1 ShowItems call on the session bus); without a file
// manager on the bus, or when it refuses, the folder is opened with the desktop's handler. The
// call never blocks the GUI thread.
class FileRevealService : public QObject {
    Q_OBJECT

public:
    enum class Route { fileManager, folderOpened };
    Q_ENUM(Route)

    explicit FileRevealService(QObject* parent = nullptr);

    void reveal(const QString& filePath);

signals:
    // How the reveal of `filePath` ended.
    void revealed(const QString& filePath, FileRevealService::Route route);

private:
    void openFolder(const QString& filePath);
};

} // namespace lumadex

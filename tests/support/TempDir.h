#pragma once

#include <QString>
#include <QTemporaryDir>

namespace lumadex::test {

// A temporary folder that disappears with the test, with a helper to build paths inside it.
class TempDir {
public:
    TempDir();
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Creates an empty file (and its parent folders) inside the folder; returns its path.
    QString touch(const QString& name) const;

private:
    QTemporaryDir dir_;
};

} // namespace lumadex::test

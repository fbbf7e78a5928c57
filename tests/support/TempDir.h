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
    // Leaves the folder in place after the test (what a failed test wants looked at).
    void keep() { dir_.setAutoRemove(false); }

private:
    QTemporaryDir dir_;
};

} // namespace lumadex::test

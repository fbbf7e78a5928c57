#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumadex::test {

// A folder on PATH (alone) holding a script named apertium, or nothing at all.
class FakeApertium {
public:
    explicit FakeApertium(const QByteArray& script) : savedPath_(qgetenv("PATH")) {
        if (!script.isEmpty()) {
            QFile file(dir_.filePath("apertium"));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(
                "#!/bin/sh\nPATH=/usr/bin:/bin\necho \"$@\" >> \"$(dirname \"$0\")/arguments\"\n" +
                script);
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toUtf8());
    }
    ~FakeApertium() { qputenv("PATH", savedPath_); }
    QString file(const char* name) const {
        QFile f(dir_.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
};

// A script opening that lists one mode, eng-spa, for `apertium -l`.
inline const QByteArray listsEngSpa = "if [ \"$1\" = -l ]; then echo '  eng-spa'; exit 0; fi\n";

} // namespace lumadex::test

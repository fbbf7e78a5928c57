// Opening a module of ours by its full path and resolving its factory, and every way that fails.
#include "platform/ProgramModule.h"

#include "TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using lumadex::ProgramModule;
using Answer = int (*)();

const QString moduleFolder = QFileInfo(QStringLiteral(LUMADEX_TEST_MODULE)).absolutePath();
const QString moduleFile = QFileInfo(QStringLiteral(LUMADEX_TEST_MODULE)).fileName();

TEST(ProgramModuleTest, OpensTheModuleInItsFolderAndCallsItsFactory) {
    ProgramModule module(moduleFile, "lumadexTestModuleAnswer", moduleFolder);
    EXPECT_EQ(module.path(), QFileInfo(QStringLiteral(LUMADEX_TEST_MODULE)).absoluteFilePath());
    const auto factory = module.factory<Answer>();
    ASSERT_TRUE(factory.has_value()) << factory.error().toStdString();
    EXPECT_EQ((*factory)(), 42);
    // A second call finds the open library.
    ASSERT_TRUE(module.factory().has_value());
}

TEST(ProgramModuleTest, FailuresAreTextsThatNameTheModuleNeverCrashes) {
    lumadex::test::TempDir dir;
    QFile notALibrary(dir.filePath(QStringLiteral("notalibrary.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not an ELF file");
    notALibrary.close();

    struct Case {
        const char* name;
        QString folder;
        QString fileName;
        const char* symbol;
        QString expectedInError;
    };
    const Case cases[] = {
        {"missing file", dir.path(), QStringLiteral("absent.so"), "lumadexTestModuleAnswer",
         dir.filePath(QStringLiteral("absent.so"))},
        {"not a library", dir.path(), QStringLiteral("notalibrary.so"), "lumadexTestModuleAnswer",
         dir.filePath(QStringLiteral("notalibrary.so"))},
        {"no such factory", moduleFolder, moduleFile, "lumadexNoSuchFunction",
         QStringLiteral("lumadexNoSuchFunction")},
        // A library on the system's search path is never taken for a module missing from the
        // program's folder.
        {"system library name", dir.path(), QStringLiteral("libc.so.6"), "malloc",
         dir.filePath(QStringLiteral("libc.so.6"))},
    };
    for (const Case& c : cases) {
        ProgramModule module(c.fileName, c.symbol, c.folder);
        const auto factory = module.factory();
        ASSERT_FALSE(factory.has_value()) << c.name;
        EXPECT_TRUE(factory.error().contains(c.expectedInError))
            << c.name << ": " << factory.error().toStdString();
    }
}

} // namespace

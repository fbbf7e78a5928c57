#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>

namespace lumadex {

QString ProgramModule::installedFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/lumadex"));
}

ProgramModule::ProgramModule(const QString& fileName, QByteArray factorySymbol,
                             const QString& folder)
    : factorySymbol_(std::move(factorySymbol)) {
    const QDir dir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
    // An absolute path: QLibrary then opens exactly this file and searches nowhere else.
    library_.setFileName(dir.absoluteFilePath(fileName));
}

std::expected<QFunctionPointer, QString> ProgramModule::factory() {
    if (!library_.isLoaded() && !library_.load()) {
        return std::unexpected(library_.errorString());
    }
    if (QFunctionPointer function = library_.resolve(factorySymbol_.constData())) {
        return function;
    }
    return std::unexpected(QStringLiteral("%1 has no function %2")
                               .arg(library_.fileName(), QString::fromLatin1(factorySymbol_)));
}

} // namespace lumadex

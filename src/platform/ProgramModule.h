#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <expected>

namespace lumadex {

// A shared library of ours that the program opens on first use instead of linking it, so that
// what it pulls in (a network stack, an encoder, a recogniser) costs nothing at start-up. It
// sits in the program's own folder and is opened by its full path, never looked up along the
// library search path. It exports one factory function; the library stays loaded until the
// process ends, because objects it made may live that long.
class ProgramModule {
public:
    // `fileName` in `folder` (by default the folder of the running executable).
    ProgramModule(const QString& fileName, QByteArray factorySymbol, const QString& folder = {});

    // Where the installed program keeps its modules: lib/lumadex beside its bin folder.
    static QString installedFolder();

    // The full path the module is opened from.
    QString path() const { return library_.fileName(); }

    // The factory function, opening the library on the first call. On failure, a text that
    // names the module and the loader's reason; each call tries again.
    std::expected<QFunctionPointer, QString> factory();

    // The factory as its own function type.
    template <typename Function> std::expected<Function, QString> factory() {
        const auto function = factory();
        if (!function) {
            return std::unexpected(function.error());
        }
        return reinterpret_cast<Function>(*function);
    }

private:
    QLibrary library_;
    QByteArray factorySymbol_;
};

} // namespace lumadex

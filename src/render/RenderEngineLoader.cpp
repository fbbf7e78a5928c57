#include "render/RenderEngineLoader.h"

#include "platform/ProgramModule.h"

#include <cstdio>
#include <cstdlib>

namespace lumadex {

std::expected<const RenderEngineFunctions*, QString> openRenderEngine(const QString& folder) {
    // The library stays loaded when the module object goes: the table lives in it.
    ProgramModule module(QString::fromLatin1(renderEngineModuleFileName),
                         QByteArray(renderEngineFactorySymbol), folder);
    const auto factory = module.factory<RenderEngineFactory>();
    if (!factory) {
        return std::unexpected(factory.error());
    }
    const RenderEngineFunctions* functions = (*factory)();
    if (functions == nullptr || functions->size != sizeof(RenderEngineFunctions)) {
        return std::unexpected(
            QStringLiteral("%1 was built for another version of the program").arg(module.path()));
    }
    return functions;
}

const RenderEngineFunctions& renderEngine() {
    static const RenderEngineFunctions* const functions = [] {
        const auto opened = openRenderEngine(ProgramModule::installedFolder());
        if (!opened) {
            std::fprintf(stderr, "[RenderEngineLoader] The render module could not be opened: %s\n",
                         qPrintable(opened.error()));
            std::abort();
        }
        return *opened;
    }();
    return *functions;
}

} // namespace lumadex

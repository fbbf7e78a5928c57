// A module for the loader's tests: one factory function with a known answer.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int lumadexTestModuleAnswer() {
    return 42;
}

#include "editor/core/EditorSharingError.h"

#include <QCoreApplication>

namespace lumadex {

QString message(EditorSharingError error) {
    switch (error) {
    case EditorSharingError::operationInProgress:
        return QCoreApplication::translate("EditorSharingError",
                                           "Another sharing operation is already in progress.");
    }
    return {};
}

} // namespace lumadex

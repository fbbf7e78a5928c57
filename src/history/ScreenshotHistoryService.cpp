#include "history/ScreenshotHistoryService.h"

namespace lumadex {

ScreenshotHistoryService& ScreenshotHistoryService::shared() {
    static ScreenshotHistoryService service;
    return service;
}

} // namespace lumadex

#include "app/SharedScreenshotHistory.h"

#include "app/AppSettingsService.h"
#include "history/ScreenshotHistoryService.h"

namespace lumadex {

ScreenshotHistoryService& sharedScreenshotHistory() {
    static ScreenshotHistoryService service(AppSettingsService::shared());
    return service;
}

} // namespace lumadex

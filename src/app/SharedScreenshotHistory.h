#pragma once

namespace lumadex {

class ScreenshotHistoryService;

// The process-wide history store on the shared app settings, created on first use.
ScreenshotHistoryService& sharedScreenshotHistory();

} // namespace lumadex

// lumadex for the end-to-end test of a long wait at the capture toolbar: the real program with
// a capture time-out of 1.5 seconds instead of 30, so that a test can outwait it. Never installed.
#include "app/LumadexMain.h"
#include "capture/ScreenCaptureService.h"

int main(int argc, char** argv) {
    lumadex::ScreenCaptureService::setDefaultCaptureTimeout(std::chrono::milliseconds(1500));
    return lumadex::runLumadex(argc, argv, QStringLiteral("1.0.0"));
}

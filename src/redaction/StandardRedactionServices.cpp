#include "redaction/StandardRedactionServices.h"

#include "redaction/LineRecognizer.h"
#include "redaction/PatternMatcher.h"
#include "redaction/PatternStorageService.h"
#include "redaction/RedactionServiceProtocol.h"
#include "redaction/SensitiveInfoDetector.h"

namespace lumadex {

std::shared_ptr<SensitiveInfoDetectorProtocol>
makeStandardSensitiveInfoDetector(std::shared_ptr<OCRServiceProtocol> ocrService,
                                  UserDefaults& userDefaults) {
    return std::make_shared<SensitiveInfoDetector>(
        std::make_shared<OCRServiceLineRecognizer>(std::move(ocrService)),
        std::make_shared<PatternMatcher>(std::make_shared<PatternStorageService>(userDefaults)));
}

std::shared_ptr<RedactionServiceProtocol> makeStandardRedactionService() {
    return std::make_shared<RedactionService>(15);
}

} // namespace lumadex

#pragma once

#include <memory>

namespace lumadex {

class OCRServiceProtocol;
class RedactionServiceProtocol;
class SensitiveInfoDetectorProtocol;
class UserDefaults;

// The detector the editor builds on its first auto-redaction: text from the OCR service and a
// pattern matcher holding the custom patterns stored at that moment in `userDefaults`.
std::shared_ptr<SensitiveInfoDetectorProtocol>
makeStandardSensitiveInfoDetector(std::shared_ptr<OCRServiceProtocol> ocrService,
                                  UserDefaults& userDefaults);

// The redaction service of the editor: blur radius 15.
std::shared_ptr<RedactionServiceProtocol> makeStandardRedactionService();

} // namespace lumadex

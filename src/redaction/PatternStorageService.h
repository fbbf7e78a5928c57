#pragma once

#include "redaction/SensitivePattern.h"

#include <expected>
#include <vector>

namespace lumadex {

class UserDefaults;

// The user's custom sensitive patterns: read the list, add, replace, delete.
class PatternStorageServiceProtocol {
public:
    virtual ~PatternStorageServiceProtocol() = default;
    // The stored patterns in the order they were added; empty when none can be read.
    virtual std::vector<SensitivePattern> loadCustomPatterns() = 0;
    virtual std::expected<void, PatternStorageError>
    saveCustomPattern(const SensitivePattern& pattern) = 0;
    virtual std::expected<void, PatternStorageError>
    updateCustomPattern(const SensitivePattern& pattern) = 0;
    virtual std::expected<void, PatternStorageError> deleteCustomPattern(const QUuid& id) = 0;
};

// Keeps the custom patterns as one compact JSON array under "com.lumadex.customPatterns" in the
// user defaults. Holds no copy: every operation reads the document afresh and every change
// rewrites it whole. A document that cannot be read counts as an empty list and is kept aside
// (as "<key>.unreadable") before a later change replaces it. GUI thread only.
class PatternStorageService final : public PatternStorageServiceProtocol {
public:
    static constexpr const char* storageKey = "com.lumadex.customPatterns";

    explicit PatternStorageService(UserDefaults& userDefaults);

    std::vector<SensitivePattern> loadCustomPatterns() override;
    std::expected<void, PatternStorageError>
    saveCustomPattern(const SensitivePattern& pattern) override;
    std::expected<void, PatternStorageError>
    updateCustomPattern(const SensitivePattern& pattern) override;
    std::expected<void, PatternStorageError> deleteCustomPattern(const QUuid& id) override;

    // The document text of a list: compact JSON, every "/" written as "\/".
    static std::expected<QByteArray, PatternStorageError>
    encode(const std::vector<SensitivePattern>& patterns);

private:
    std::expected<void, PatternStorageError>
    persistCustomPatterns(const std::vector<SensitivePattern>& patterns);

    UserDefaults& userDefaults_;
};

} // namespace lumadex

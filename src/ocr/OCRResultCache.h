#pragma once

#include "ocr/OCRValues.h"

#include <QHash>
#include <QMutex>
#include <functional>

namespace lumadex {

// Recognised lines by image content. An entry is fresh for 300 seconds; a lookup removes a stale
// entry, and every store sweeps all stale ones. Each operation holds the lock throughout.
class OCRResultCache {
public:
    using Clock = std::function<QDateTime()>;
    static constexpr qint64 maxCacheAgeSeconds = 300;

    explicit OCRResultCache(Clock now) : now_(std::move(now)) {}

    std::optional<std::vector<OCRResultWithConfidence>> cachedResults(const QString& key);
    void storeInCache(std::vector<OCRResultWithConfidence> results, const QString& key,
                      QSizeF imageSize);
    int size();

private:
    bool isStale(const OCRCache& entry, const QDateTime& now) const;
    void removeExpiredCacheEntries(const QDateTime& now);

    Clock now_;
    QMutex mutex_;
    QHash<QString, OCRCache> entries_;
};

} // namespace lumadex

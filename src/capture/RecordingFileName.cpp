#include "capture/RecordingFileName.h"

#include <cstdlib>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace lumadex {

namespace {

// The locale's pattern for the fields asked for ("j" is the locale's preferred hour cycle).
QString formatted(const QDateTime& moment, const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    if (U_FAILURE(status)) {
        return {};
    }
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString(u"yMMMdjmm"), status);
    icu::SimpleDateFormat format(pattern, icuLocale, status);
    if (U_FAILURE(status)) {
        return {};
    }
    // The moment's own offset, so the text shows the wall-clock time the caller holds.
    const int offset = moment.offsetFromUtc();
    format.adoptTimeZone(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(QStringLiteral("GMT%1%2:%3")
                                         .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                         .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
                                         .arg(std::abs(offset) % 3600 / 60, 2, 10, QLatin1Char('0'))
                                         .toStdString())));
    icu::UnicodeString text;
    format.format(static_cast<UDate>(moment.toMSecsSinceEpoch()), text);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getBuffer()), text.length());
}

} // namespace

QString recordingFileName(const QDateTime& moment, const QLocale& locale) {
    QString stamp = formatted(moment, locale);
    if (stamp.isEmpty()) {
        stamp = locale.toString(moment, QLocale::ShortFormat);
    }
    stamp.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QStringLiteral("Lumadex_Recording_") + stamp;
}

} // namespace lumadex

// File names from the user's template: expansion, sanitising and the unique-name search.
#include "model/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cstdio>

namespace lumadex {

namespace {

constexpr std::int64_t maxSequence = 999'999;

QString formatSequence(std::int64_t sequence) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%03lld", static_cast<long long>(sequence));
    return QString::fromLatin1(buffer);
}

// Dates are formatted in the local time zone with fixed, locale-free patterns.
QString dateText(const QDateTime& date) {
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString timeText(const QDateTime& date) {
    return date.toLocalTime().toString(QStringLiteral("HH-mm-ss"));
}

bool isAllowedFileNameCharacter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') ||
           c == U'_' || c == U'-';
}

// Keeps only ASCII letters, digits, "_" and "-": every other Unicode scalar becomes one "_",
// so no path separator or dot can ever reach a file name.
QString sanitise(const QString& text) {
    static const QRegularExpression whitespace(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString s = text;
    s.replace(whitespace, QStringLiteral("_"));

    QString mapped;
    mapped.reserve(s.size());
    for (char32_t scalar : s.toUcs4()) {
        mapped +=
            isAllowedFileNameCharacter(scalar) ? QChar(static_cast<char16_t>(scalar)) : QChar(u'_');
    }
    while (mapped.contains(QStringLiteral("__"))) {
        mapped.replace(QStringLiteral("__"), QStringLiteral("_"));
    }
    qsizetype begin = 0;
    qsizetype end = mapped.size();
    auto trimmed = [](QChar c) { return c == u'_' || c == u'-'; };
    while (begin < end && trimmed(mapped[begin])) {
        ++begin;
    }
    while (end > begin && trimmed(mapped[end - 1])) {
        --end;
    }
    return mapped.mid(begin, end - begin);
}

QString candidatePath(const QString& folder, const QString& stem, const QString& extension) {
    QString name = stem;
    if (!extension.isEmpty()) {
        name += u'.' + extension;
    }
    return QDir(folder).filePath(name);
}

// Taken means anything is there, also a symbolic link whose target is missing: an exclusive
// create refuses those too.
bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString trimDots(const QString& extension) {
    qsizetype begin = 0;
    qsizetype end = extension.size();
    while (begin < end && extension[begin] == u'.') {
        ++begin;
    }
    while (end > begin && extension[end - 1] == u'.') {
        --end;
    }
    return extension.mid(begin, end - begin);
}

// Walks the candidate stems in order until `take` accepts one; falls back to a UUID suffix.
QString searchStems(const AppSettings& settings, const QString& folder, const QString& extension,
                    const QDateTime& date, const std::function<bool(const QString&)>& take) {
    const QString ext = trimDots(extension);
    const QString first = settings.expandFileNamingPattern(1, date);
    const bool hasSequence = settings.fileNamingPattern.contains(QStringLiteral("{sequence}"));
    for (std::int64_t n = 1; n <= maxSequence; ++n) {
        QString candidate;
        if (hasSequence) {
            candidate = settings.expandFileNamingPattern(n, date);
        } else {
            candidate = n == 1 ? first : first + u'_' + formatSequence(n);
        }
        if (take(candidatePath(folder, candidate, ext))) {
            return candidate;
        }
    }
    return first + u'_' + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

const std::vector<FileNamingPlaceholder>& AppSettings::fileNamingPlaceholders() {
    static const std::vector<FileNamingPlaceholder> placeholders{
        {QStringLiteral("{date}"), QCoreApplication::translate("AppSettings", "Date (yyyy-MM-dd)")},
        {QStringLiteral("{time}"), QCoreApplication::translate("AppSettings", "Time (HH-mm-ss)")},
        {QStringLiteral("{sequence}"), QCoreApplication::translate("AppSettings", "Sequence")},
    };
    return placeholders;
}

QString AppSettings::expandFileNamingPattern(std::int64_t sequence, const QDateTime& date) const {
    QString s = fileNamingPattern;
    s.replace(QStringLiteral("{date}"), dateText(date));
    s.replace(QStringLiteral("{time}"), timeText(date));
    s.replace(QStringLiteral("{sequence}"), formatSequence(sequence));
    const QString stem = sanitise(s);
    if (stem.isEmpty()) {
        return QStringLiteral("Lumadex_") + dateText(date) + u'_' + formatSequence(sequence);
    }
    return stem;
}

QString AppSettings::uniqueFileName(const QString& folder, const QString& extension,
                                    const QDateTime& date,
                                    const std::function<bool(const QString&)>& exists) const {
    return searchStems(*this, folder, extension, date,
                       [&](const QString& path) { return !exists(path); });
}

QString AppSettings::uniqueFileName(const QString& folder, const QString& extension,
                                    const QDateTime& date) const {
    return uniqueFileName(folder, extension, date,
                          [](const QString& path) { return QFileInfo::exists(path); });
}

std::expected<ClaimedFile, ClaimFileFailure>
AppSettings::claimUniqueFile(const QString& folder, const QString& extension,
                             const QDateTime& date) const {
    bool unwritable = false;
    QString reason;
    QString claimedPath;
    auto claim = [&](const QString& path) {
        if (unwritable) {
            return true; // stop searching: nothing can be created here
        }
        if (isTaken(path)) {
            return false;
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            claimedPath = path;
            return true;
        }
        // The name was taken between the check and the open: try the next one. Any other
        // failure (missing folder, no permission) ends the search.
        if (isTaken(path)) {
            return false;
        }
        unwritable = true;
        reason = file.errorString();
        return true;
    };
    const QString stem = searchStems(*this, folder, extension, date, claim);
    if (unwritable || claimedPath.isEmpty()) {
        return std::unexpected(ClaimFileFailure{ClaimFileError::folderUnwritable, reason});
    }
    return ClaimedFile{stem, claimedPath};
}

QString message(ClaimFileError error) {
    switch (error) {
    case ClaimFileError::folderUnwritable:
        return QCoreApplication::translate("AppSettings", "The folder cannot be written to.");
    }
    return {};
}

} // namespace lumadex

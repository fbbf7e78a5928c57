#pragma once

#include <QByteArray>
#include <QString>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace lumadex {

// Why a change did not reach the defaults file.
enum class UserDefaultsError {
    writeFailed,             // the file or its folder cannot be written (read-only, full, ...)
    damagedFileNotKeptAside, // the file could not be read in full and no copy of it could be made
};
QString message(UserDefaultsError error);

// The user's stored preferences: one JSON document per key, all kept in one INI file.
// Each document is stored as its UTF-8 text, so the file stays readable by hand.
// Writes reach the file at once, so another process sees them on its next read; a write that
// does not reach it is reported to the caller (and once per launch on stderr).
//
// A file that cannot be read in full (damaged bytes, a broken line or group header) is copied
// aside whole, beside it as "<file>.unreadable-<n>", before anything is written to it; then it
// is rewritten with every document that could still be read. Without that copy nothing is
// written to the file at all.
class UserDefaults {
public:
    explicit UserDefaults(const QString& filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The store of the running program: "lumadex/defaults.ini" in the user's config folder.
    static UserDefaults& standard();
    static QString standardFilePath();

    QString filePath() const;

    // The stored document under the key, or nothing when the key is absent.
    std::optional<QByteArray> data(const QString& key) const;
    std::expected<void, UserDefaultsError> setData(const QString& key, const QByteArray& document);

    // Convenience for documents that are a single JSON boolean or string.
    std::optional<bool> boolValue(const QString& key) const;
    std::expected<void, UserDefaultsError> setBool(const QString& key, bool value);
    std::optional<QString> stringValue(const QString& key) const;
    std::expected<void, UserDefaultsError> setString(const QString& key, const QString& value);

    bool contains(const QString& key) const;
    std::expected<void, UserDefaultsError> remove(const QString& key);

    // Copies an unreadable document to "<key>.unreadable" so that nothing the user had is lost
    // when the owner later writes a fresh document under the key. Gives the key of the copy, or
    // nothing when there was no document to keep.
    std::expected<std::optional<QString>, UserDefaultsError> keepAside(const QString& key);

    // The copy of a damaged file made when this store was opened, if one was made.
    std::optional<QString> damagedFileCopy() const { return damagedFileCopy_; }

private:
    void openSettings();
    void repairDamagedFile();
    std::expected<void, UserDefaultsError> write(const std::function<void(QSettings&)>& change);

    QString filePath_;
    std::unique_ptr<QSettings> settings_;
    std::optional<QString> damagedFileCopy_;
    // A damaged file that could not be copied aside is never written to.
    bool writesRefused_ = false;
};

} // namespace lumadex

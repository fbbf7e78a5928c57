#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace lumadex {

// The user's stored preferences: one JSON document per key, all kept in one INI file.
// Each document is stored as its UTF-8 text, so the file stays readable by hand.
// Writes reach the file at once, so another process sees them on its next read.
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
    void setData(const QString& key, const QByteArray& document);

    // Convenience for documents that are a single JSON boolean or string.
    std::optional<bool> boolValue(const QString& key) const;
    void setBool(const QString& key, bool value);
    std::optional<QString> stringValue(const QString& key) const;
    void setString(const QString& key, const QString& value);

    bool contains(const QString& key) const;
    void remove(const QString& key);

    // Copies an unreadable document to "<key>.unreadable" so that nothing the user had is lost
    // when the owner later writes a fresh document under the key.
    void keepAside(const QString& key);

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace lumadex

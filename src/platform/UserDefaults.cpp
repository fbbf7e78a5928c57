#include "platform/UserDefaults.h"

#include "platform/Diagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <map>

namespace lumadex {

namespace {

const QString documentsGroup = QStringLiteral("documents/");

// QSettings treats "/" and "\" in keys as group separators; stored keys are reverse-domain
// names with dots, so they are used as they are inside one "documents" group.
QString storageKey(const QString& key) {
    return documentsGroup + key;
}

// The keys this program stores: reverse-domain names and plain identifiers. Anything else in a
// damaged file is debris (random bytes read as a key), not a document.
bool isDocumentKey(const QString& key) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    return pattern.match(key).hasMatch();
}

// The file as this store writes it: every key a document key in the "documents" group, and no
// line the reader had to skip.
bool readsInFull(QSettings& settings) {
    const QStringList keys = settings.allKeys();
    if (settings.status() == QSettings::FormatError) {
        return false;
    }
    for (const QString& key : keys) {
        if (!key.startsWith(documentsGroup) || !isDocumentKey(key.mid(documentsGroup.size()))) {
            return false;
        }
    }
    return true;
}

// The documents that could be read from a damaged file. A document under a misspelt or broken
// group header still counts; one in the proper group wins over a namesake elsewhere.
std::map<QString, QVariant> readableDocuments(QSettings& settings) {
    std::map<QString, QVariant> documents;
    for (const QString& key : settings.allKeys()) {
        const QString name = key.section(u'/', -1);
        const bool inGroup = key == storageKey(name);
        if (isDocumentKey(name) && (inGroup || !documents.contains(name))) {
            documents[name] = settings.value(key);
        }
    }
    return documents;
}

// Copies the file to "<file>.unreadable-<n>" with the first n not taken; never replaces a copy.
std::optional<QString> copyAside(const QString& filePath) {
    for (int n = 1; n < 1000; ++n) {
        const QString copy = filePath + QStringLiteral(".unreadable-%1").arg(n);
        if (QFileInfo::exists(copy)) {
            continue;
        }
        if (QFile::copy(filePath, copy)) {
            return copy;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QJsonValue> singleValue(const std::optional<QByteArray>& document) {
    if (!document) {
        return std::nullopt;
    }
    // Wrap the value in an array: QJsonDocument only parses objects and arrays.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + *document + "]");
    if (!wrapped.isArray() || wrapped.array().size() != 1) {
        return std::nullopt;
    }
    return wrapped.array().first();
}

QByteArray encodeSingleValue(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QString message(UserDefaultsError error) {
    switch (error) {
    case UserDefaultsError::writeFailed:
        return QCoreApplication::translate("UserDefaults", "The settings file cannot be written.");
    case UserDefaultsError::damagedFileNotKeptAside:
        return QCoreApplication::translate(
            "UserDefaults",
            "The settings file is damaged and could not be copied aside, so it is left as it is.");
    }
    return {};
}

UserDefaults::UserDefaults(const QString& filePath) : filePath_(filePath) {
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    openSettings();
    if (QFileInfo(filePath_).isFile() && !readsInFull(*settings_)) {
        repairDamagedFile();
    }
}

UserDefaults::~UserDefaults() = default;

void UserDefaults::openSettings() {
    settings_.reset(); // one reader of the file at a time
    settings_ = std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
}

void UserDefaults::repairDamagedFile() {
    // QSettings drops the lines it could not read when it next writes the file: keep the whole
    // file first, and never write without that copy.
    damagedFileCopy_ = copyAside(filePath_);
    if (!damagedFileCopy_) {
        writesRefused_ = true;
        warnOnce(QStringLiteral("[UserDefaults] %1 could not be read in full and no copy of it "
                                "could be made beside it; it is left as it is and no setting is "
                                "saved until it is repaired or removed.")
                     .arg(filePath_));
        return;
    }
    warnOnce(QStringLiteral("[UserDefaults] %1 could not be read in full; it was kept as %2, and "
                            "the settings that could be read are kept.")
                 .arg(filePath_, *damagedFileCopy_));

    // Rewrite the file with what could be read: a fresh file beside it, then put in its place.
    const auto documents = readableDocuments(*settings_);
    const QString fresh = filePath_ + QStringLiteral(".repaired");
    QFile::remove(fresh);
    // Created first: QSettings writes no file at all when nothing could be read.
    bool written = QFile(fresh).open(QIODevice::WriteOnly);
    if (written) {
        QSettings repaired(fresh, QSettings::IniFormat);
        for (const auto& [name, value] : documents) {
            repaired.setValue(storageKey(name), value);
        }
        repaired.sync();
        written = repaired.status() == QSettings::NoError;
    }
    if (written && std::rename(QFile::encodeName(fresh).constData(),
                               QFile::encodeName(filePath_).constData()) == 0) {
        openSettings();
        return;
    }
    // The file cannot be replaced (read-only): the copy is made; writes go on failing visibly.
    QFile::remove(fresh);
}

UserDefaults& UserDefaults::standard() {
    static UserDefaults instance(standardFilePath());
    return instance;
}

QString UserDefaults::standardFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumadex/defaults.ini");
}

QString UserDefaults::filePath() const {
    return filePath_;
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const {
    settings_->sync();
    const QVariant value = settings_->value(storageKey(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toUtf8();
}

std::expected<void, UserDefaultsError>
UserDefaults::write(const std::function<void(QSettings&)>& change) {
    if (writesRefused_) {
        return std::unexpected(UserDefaultsError::damagedFileNotKeptAside);
    }
    // QSettings keeps its first error for good: after a failed write, start from the file again
    // so that this write's own outcome is seen.
    if (settings_->status() != QSettings::NoError) {
        openSettings();
    }
    change(*settings_);
    settings_->sync();
    if (settings_->status() != QSettings::NoError) {
        warnOnce(QStringLiteral("[UserDefaults] Cannot write %1; settings changed now are lost "
                                "when Lumadex quits.")
                     .arg(filePath_));
        return std::unexpected(UserDefaultsError::writeFailed);
    }
    return {};
}

std::expected<void, UserDefaultsError> UserDefaults::setData(const QString& key,
                                                             const QByteArray& document) {
    return write([&](QSettings& settings) {
        settings.setValue(storageKey(key), QString::fromUtf8(document));
    });
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const {
    const auto value = singleValue(data(key));
    if (!value || !value->isBool()) {
        return std::nullopt;
    }
    return value->toBool();
}

std::expected<void, UserDefaultsError> UserDefaults::setBool(const QString& key, bool value) {
    return setData(key, encodeSingleValue(QJsonValue(value)));
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const {
    const auto value = singleValue(data(key));
    if (!value || !value->isString()) {
        return std::nullopt;
    }
    return value->toString();
}

std::expected<void, UserDefaultsError> UserDefaults::setString(const QString& key,
                                                               const QString& value) {
    return setData(key, encodeSingleValue(QJsonValue(value)));
}

bool UserDefaults::contains(const QString& key) const {
    settings_->sync();
    return settings_->contains(storageKey(key));
}

std::expected<void, UserDefaultsError> UserDefaults::remove(const QString& key) {
    return write([&](QSettings& settings) { settings.remove(storageKey(key)); });
}

std::expected<std::optional<QString>, UserDefaultsError>
UserDefaults::keepAside(const QString& key) {
    const auto document = data(key);
    if (!document) {
        return std::nullopt;
    }
    const QString copyKey = key + QStringLiteral(".unreadable");
    if (auto written = setData(copyKey, *document); !written) {
        return std::unexpected(written.error());
    }
    return copyKey;
}

} // namespace lumadex

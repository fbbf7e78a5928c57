#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSettings>
#include <QStandardPaths>

namespace lumadex {

namespace {

// QSettings treats "/" and "\" in keys as group separators; stored keys are reverse-domain
// names with dots, so they are used as they are inside one "documents" group.
QString storageKey(const QString& key) {
    return QStringLiteral("documents/") + key;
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

UserDefaults::UserDefaults(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {
    QDir().mkpath(QFileInfo(filePath).absolutePath());
}

UserDefaults::~UserDefaults() = default;

QString UserDefaults::standardFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumadex/defaults.ini");
}

UserDefaults& UserDefaults::standard() {
    static UserDefaults instance(standardFilePath());
    return instance;
}

QString UserDefaults::filePath() const {
    return settings_->fileName();
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const {
    settings_->sync();
    const QVariant value = settings_->value(storageKey(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toUtf8();
}

void UserDefaults::setData(const QString& key, const QByteArray& document) {
    settings_->setValue(storageKey(key), QString::fromUtf8(document));
    settings_->sync();
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const {
    const auto value = singleValue(data(key));
    if (!value || !value->isBool()) {
        return std::nullopt;
    }
    return value->toBool();
}

void UserDefaults::setBool(const QString& key, bool value) {
    setData(key, encodeSingleValue(QJsonValue(value)));
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const {
    const auto value = singleValue(data(key));
    if (!value || !value->isString()) {
        return std::nullopt;
    }
    return value->toString();
}

void UserDefaults::setString(const QString& key, const QString& value) {
    setData(key, encodeSingleValue(QJsonValue(value)));
}

bool UserDefaults::contains(const QString& key) const {
    settings_->sync();
    return settings_->contains(storageKey(key));
}

void UserDefaults::remove(const QString& key) {
    settings_->remove(storageKey(key));
    settings_->sync();
}

void UserDefaults::keepAside(const QString& key) {
    if (const auto document = data(key)) {
        setData(key + QStringLiteral(".unreadable"), *document);
    }
}

} // namespace lumadex

#include "settings/InterfaceLanguage.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTranslator>

namespace lumadex::InterfaceLanguage {

std::expected<void, QString> store(UserDefaults& defaults, AppLanguage language) {
    const QString key = QString::fromLatin1(storageKey);
    const std::optional<QString> identifier = localeIdentifier(language);
    const auto written =
        identifier ? defaults.setData(
                         key, QJsonDocument(QJsonArray{*identifier}).toJson(QJsonDocument::Compact))
                   : defaults.remove(key);
    if (!written) {
        return std::unexpected(message(written.error()));
    }
    return {};
}

std::optional<QString> storedIdentifier(const UserDefaults& defaults) {
    const std::optional<QByteArray> document = defaults.data(QString::fromLatin1(storageKey));
    if (!document) {
        return std::nullopt;
    }
    const QJsonDocument json = QJsonDocument::fromJson(*document);
    if (!json.isArray() || json.array().isEmpty() || !json.array().first().isString()) {
        return std::nullopt;
    }
    return json.array().first().toString();
}

void installTranslations(QCoreApplication& application, const UserDefaults& defaults) {
    const std::optional<QString> identifier = storedIdentifier(defaults);
    const QLocale locale = identifier ? QLocale(*identifier) : QLocale::system();
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, QStringLiteral("lumadex"), QStringLiteral("_"),
                         QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator; // the English texts stay
    }
}

} // namespace lumadex::InterfaceLanguage

// A second process for the settings tests: saves or loads the app settings in a given store.
//   settings_probe save <ini> <historyRetentionLimit> <fileNamingPattern>
//   settings_probe load <ini>       prints the loaded settings as their JSON document
#include "app/AppSettingsService.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        return 2;
    }
    lumadex::UserDefaults defaults(QString::fromLocal8Bit(argv[2]));
    lumadex::AppSettingsService service(defaults);
    if (std::strcmp(argv[1], "save") == 0 && argc == 5) {
        lumadex::AppSettings settings = service.loadSettings();
        settings.historyRetentionLimit = std::stoll(argv[3]);
        settings.fileNamingPattern = QString::fromLocal8Bit(argv[4]);
        service.saveSettings(settings);
        return 0;
    }
    if (std::strcmp(argv[1], "load") == 0) {
        std::puts(service.loadSettings().encode()->constData());
        return 0;
    }
    return 2;
}

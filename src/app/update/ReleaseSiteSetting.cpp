#include "app/update/ReleaseSiteSetting.h"

#include "platform/UserDefaults.h"

namespace lumadex {

QString storedReleaseSite(const UserDefaults& defaults) {
    return defaults.stringValue(QString::fromLatin1(kReleaseSiteDefaultsKey)).value_or(QString());
}

} // namespace lumadex

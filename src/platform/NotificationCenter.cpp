#include "platform/NotificationCenter.h"

namespace lumadex {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

} // namespace lumadex

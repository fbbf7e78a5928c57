#pragma once

#include <QStringView>

namespace lumadex {

// Whether version `a` is at least version `b`. Each text is split at ".", empty pieces and
// pieces that are not a base-10 64-bit integer (optional single sign, digits only) are
// dropped, and the numbers are compared in order, a missing number counting as 0. So 1.2 is
// at least 1.2.0, 1.10 is above 1.9, 2.0-beta equals 2, and two texts without numbers are
// equal.
bool versionIsAtLeast(QStringView a, QStringView b);

} // namespace lumadex

#include "app/ActivationPolicy.h"

#include <QGuiApplication>

namespace lumadex {

namespace {
ActivationPolicy currentPolicy = ActivationPolicy::accessory;
}

void setActivationPolicy(ActivationPolicy policy) {
    currentPolicy = policy;
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

ActivationPolicy activationPolicy() {
    return currentPolicy;
}

} // namespace lumadex

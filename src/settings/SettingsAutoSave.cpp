#include "settings/SettingsAutoSave.h"

namespace lumadex {

SettingsAutoSave::SettingsAutoSave(QuietPeriodTimer& timer, Deliver deliver)
    : timer_(timer), deliver_(std::move(deliver)) {}

void SettingsAutoSave::valueChanged(const AppSettings& value) {
    pending_ = value;
    timer_.start(quietPeriod, [this] { deliverPending(); });
}

void SettingsAutoSave::flush() {
    if (pending_) {
        timer_.stop();
        deliverPending();
    }
}

void SettingsAutoSave::deliverPending() {
    if (!pending_) {
        return;
    }
    AppSettings value = std::move(*pending_);
    pending_.reset();
    if (lastDelivered_ && *lastDelivered_ == value) {
        return;
    }
    lastDelivered_ = value;
    deliver_(value);
}

} // namespace lumadex

#include "editor/core/EditorStylePersistence.h"

#include "editor/core/EditorEdit.h"
#include "editor/core/EditorStylePersistenceService.h"

#include <algorithm>

namespace lumadex {

namespace {
constexpr double maxCornerRadius = 48;
}

EditorStylePersistence::EditorStylePersistence(
    EditorEdit& edit, std::shared_ptr<EditorStylePersistenceServiceProtocol> service)
    : edit_(edit), service_(std::move(service)) {
    debounce_.setSingleShot(true);
    debounce_.setInterval(debounceInterval);
    QObject::connect(&debounce_, &QTimer::timeout, [this] { save(); });
}

void EditorStylePersistence::styleChanged() {
    if (started_ && !cancelled_) {
        debounce_.start();
    }
}

void EditorStylePersistence::start() {
    started_ = true;
    styleChanged();
}

void EditorStylePersistence::cancel() {
    cancelled_ = true;
    debounce_.stop();
}

void EditorStylePersistence::save() {
    if (cancelled_ || edit_.isCleanedUp) {
        return;
    }
    service_->saveStyleSettings(
        EditorStyleSettings{edit_.backdrop.get(), edit_.mockup.get(), edit_.frameStyle.get()});
}

void EditorStylePersistence::applyPersistedStyle() {
    const std::optional<EditorStyleSettings> remembered = service_->loadStyleSettings();
    if (!remembered) {
        applyDefaultStyle();
        return;
    }
    edit_.backdrop.set(remembered->backdrop.clamped());
    MockupSettings mockup = remembered->mockup;
    mockup.cornerRadius = std::clamp(mockup.cornerRadius, 0.0, maxCornerRadius);
    edit_.mockup.set(mockup);
    edit_.frameStyle.set(remembered->frameStyle);
}

void EditorStylePersistence::applyDefaultStyle() {
    const std::vector<Theme>& themes = Theme::builtInThemes();
    if (!themes.empty()) {
        edit_.backdrop.set(themes.front().backdrop);
        edit_.mockup.set(themes.front().mockup);
        edit_.frameStyle.set(themes.front().frameStyle);
    }
    if (!edit_.currentPresetThemeId.get()) {
        edit_.currentPresetThemeId.set(QStringLiteral("clean"));
    }
}

} // namespace lumadex

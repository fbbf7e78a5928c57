#include "editor/frames-themes/ThemeViewModel.h"

#include "editor/frames-themes/ThemeNames.h"

namespace lumadex {

ThemeViewModel::ThemeViewModel(std::shared_ptr<ThemeStorageServiceProtocol> storage,
                               QObject* parent)
    : QObject(parent), storage_(std::move(storage)) {
    loadThemes();
}

void ThemeViewModel::loadThemes() {
    userThemes_ = storage_->loadThemes();
    emit userThemesChanged();
    allThemes_ = Theme::builtInThemes();
    allThemes_.insert(allThemes_.end(), userThemes_.begin(), userThemes_.end());
    emit allThemesChanged();
}

bool ThemeViewModel::saveTheme(const Theme& theme) {
    const auto saved = storage_->saveTheme(theme);
    if (!saved) {
        errorMessage_ = saved.error().message();
        emit errorMessageChanged();
        return false;
    }
    loadThemes();
    return true;
}

bool ThemeViewModel::isNameAvailable(const QString& name) const {
    const QString proposed = themes::canonicalForm(themes::lowerCased(themes::trimmedName(name)));
    for (const Theme& theme : allThemes_) {
        if (themes::canonicalForm(themes::lowerCased(theme.name)) == proposed) {
            return false;
        }
    }
    return true;
}

} // namespace lumadex

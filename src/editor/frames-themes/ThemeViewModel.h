#pragma once

#include "editor/frames-themes/ThemeStorageServiceProtocol.h"

#include <QObject>
#include <memory>
#include <optional>

namespace lumadex {

// The model behind the save-theme sheet: every theme the user can see by name (the four
// built-in themes, then the saved ones), whether a proposed name is still free, and saving a
// new theme with the store's message kept when it fails.
class ThemeViewModel : public QObject {
    Q_OBJECT

public:
    explicit ThemeViewModel(std::shared_ptr<ThemeStorageServiceProtocol> storage,
                            QObject* parent = nullptr);

    const std::vector<Theme>& allThemes() const { return allThemes_; }
    const std::vector<Theme>& userThemes() const { return userThemes_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    // Reads the saved themes again.
    void loadThemes();
    // Stores the theme; on failure keeps the store's message and answers false.
    bool saveTheme(const Theme& theme);
    // Whether no theme carries the name, trimmed of spaces and tabs, ignoring case, comparing
    // canonical forms.
    bool isNameAvailable(const QString& name) const;

signals:
    void userThemesChanged();
    void allThemesChanged();
    void errorMessageChanged();

private:
    std::shared_ptr<ThemeStorageServiceProtocol> storage_;
    std::vector<Theme> allThemes_;
    std::vector<Theme> userThemes_;
    std::optional<QString> errorMessage_;
};

} // namespace lumadex

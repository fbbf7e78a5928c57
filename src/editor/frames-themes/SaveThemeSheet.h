#pragma once

#include "model/Theme.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumadex {

class ThemeViewModel;

// The editor's current style as the sheet reads it, and how a saved theme is applied.
struct SaveThemeBindings {
    std::function<BackdropSettings()> backdrop;
    std::function<MockupSettings()> mockup;
    std::function<FrameStyle()> frameStyle;
    std::function<void(const Theme&)> applyTheme;
};

// The window-modal sheet that saves the editor's current backdrop, frame and mockup as a named
// theme: the name field (checked as the user types: taken names, ignoring case and the spaces
// around them, built-in names included, are refused), the three settings' previews, Cancel and
// Save Theme. A saved theme is applied to the editor at once and the sheet closes; a save the
// store refuses keeps the sheet open with the store's message and the typed name.
class SaveThemeSheet : public QDialog {
    Q_OBJECT

public:
    SaveThemeSheet(ThemeViewModel& themes, SaveThemeBindings bindings, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    QLabel* takenWarning() const { return taken_; }
    QLabel* errorLabel() const { return error_; }
    QPushButton* saveButton() const { return save_; }

    // The symbol of a frame style in the current-settings box.
    static QString frameSymbolName(FrameStyle style);
    // The colour of the backdrop swatch: clear, the solid colour (grey without one), or a
    // half-opaque blue or purple for gradients and images.
    static QColor backdropSwatchColor(const BackdropSettings& backdrop);

private:
    void updateState();
    void save();
    QWidget* makeCurrentSettings();

    ThemeViewModel& themes_;
    SaveThemeBindings bindings_;
    QLineEdit* name_;
    QLabel* taken_;
    QLabel* error_;
    QPushButton* save_;
};

} // namespace lumadex

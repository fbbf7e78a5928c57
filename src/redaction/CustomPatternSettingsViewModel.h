#pragma once

#include "redaction/ExamplePattern.h"
#include "redaction/SensitivePattern.h"

#include <QHash>
#include <QObject>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

namespace lumadex {

class PatternStorageServiceProtocol;

// The state and the rules of the sensitive-pattern editor in the settings: the built-in patterns
// with switches that live only as long as this model (detection always uses all of them), the
// user's custom patterns kept in step with the store, the add/edit sheet's fields, the error
// alert and five example patterns. The custom patterns are read once, at construction. An
// expression is checked, compiled and stored as the same text: the field trimmed of spaces and
// tabs. Every assignment publishes. GUI thread only.
class CustomPatternSettingsViewModel final : public QObject {
    Q_OBJECT

public:
    // Without a store the model uses the custom-pattern store of the standard user defaults.
    explicit CustomPatternSettingsViewModel(
        std::shared_ptr<PatternStorageServiceProtocol> patternStorage = nullptr,
        QObject* parent = nullptr);
    ~CustomPatternSettingsViewModel() override;

    const std::vector<SensitivePattern>& builtInPatterns() const { return builtInPatterns_; }
    const std::vector<SensitivePattern>& customPatterns() const { return customPatterns_; }
    const QHash<QUuid, bool>& builtInEnabledStates() const { return builtInEnabledStates_; }
    // The switch of a built-in pattern: on when the map has no entry for it.
    bool isBuiltInEnabled(const QUuid& id) const { return builtInEnabledStates_.value(id, true); }
    const std::vector<ExamplePattern>& examplePatterns() const { return examplePatterns_; }

    bool showAddEditSheet() const { return showAddEditSheet_; }
    void setShowAddEditSheet(bool shown);
    bool isEditing() const { return isEditing_; }
    const std::optional<QUuid>& editingPatternId() const { return editingPatternId_; }

    const QString& editingName() const { return editingName_; }
    void setEditingName(const QString& name);
    const QString& editingRegex() const { return editingRegex_; }
    void setEditingRegex(const QString& regex);
    const QString& editingDescription() const { return editingDescription_; }
    void setEditingDescription(const QString& description);

    bool showError() const { return showError_; }
    void setShowError(bool shown);
    const QString& errorMessage() const { return errorMessage_; }

    // The sheet's fields would pass the checks of savePattern.
    bool canSavePattern() const;
    // The verdict on the expression field shown under it.
    QString regexValidationMessage() const;

    void loadPatterns();
    void startAddingPattern();
    void startEditingPattern(const SensitivePattern& pattern);
    void useExamplePattern(const ExamplePattern& example);
    // Adds a new pattern, or replaces the one being edited keeping its switch. Leaves the fields
    // and the sheet as they are; a failure shows the alert.
    void savePattern();
    void deletePattern(const QUuid& id);
    // Flips the switch at once; it stays flipped when the store fails (the alert says so).
    void toggleCustomPattern(const QUuid& id);
    void toggleBuiltInPattern(const QUuid& id);

signals:
    void builtInPatternsChanged();
    void customPatternsChanged();
    void builtInEnabledStatesChanged();
    void showAddEditSheetChanged(bool shown);
    void isEditingChanged();
    void editingPatternIdChanged();
    void editingNameChanged();
    void editingRegexChanged();
    void editingDescriptionChanged();
    void showErrorChanged(bool shown);
    void errorMessageChanged();

private:
    void openSheet(bool editing, std::optional<QUuid> id, const QString& name, const QString& regex,
                   const QString& description);
    void setCustomPatterns(std::vector<SensitivePattern> patterns);
    void fail(const QString& message);
    void fail(const char* format, const PatternStorageError& error);

    std::vector<SensitivePattern> builtInPatterns_;
    std::vector<SensitivePattern> customPatterns_;
    QHash<QUuid, bool> builtInEnabledStates_;
    bool showAddEditSheet_ = false;
    bool isEditing_ = false;
    std::optional<QUuid> editingPatternId_;
    QString editingName_;
    QString editingRegex_;
    QString editingDescription_;
    bool showError_ = false;
    QString errorMessage_;
    std::shared_ptr<PatternStorageServiceProtocol> patternStorage_;
    std::vector<ExamplePattern> examplePatterns_;
};

// What the alert shows after its fixed prefix for a store failure: the store's errors carry no
// text meant for the user, so a generic sentence naming the failure family and case.
QString genericDescription(const PatternStorageError& error);

} // namespace lumadex

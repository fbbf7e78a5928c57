#include "redaction/CustomPatternSettingsViewModel.h"

#include "platform/UserDefaults.h"
#include "redaction/PatternStorageService.h"
#include "redaction/PatternValidation.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumadex {

namespace {

using pattern_validation::trimmedOfBlanks;

auto patternWithId(std::vector<SensitivePattern>& patterns, const QUuid& id) {
    return std::ranges::find(patterns, id, &SensitivePattern::id);
}

} // namespace

QString genericDescription(const PatternStorageError& error) {
    return QCoreApplication::translate("CustomPatternSettingsViewModel",
                                       "The operation couldn’t be completed. (%1 error %2.)")
        .arg(QStringLiteral("PatternStorageError"))
        .arg(int(error.kind));
}

CustomPatternSettingsViewModel::CustomPatternSettingsViewModel(
    std::shared_ptr<PatternStorageServiceProtocol> patternStorage, QObject* parent)
    : QObject(parent), builtInPatterns_(SensitivePattern::builtInPatterns()),
      patternStorage_(std::move(patternStorage)), examplePatterns_(makeExamplePatterns()) {
    if (!patternStorage_) {
        patternStorage_ = std::make_shared<PatternStorageService>(UserDefaults::standard());
    }
    loadPatterns();
}

CustomPatternSettingsViewModel::~CustomPatternSettingsViewModel() = default;

void CustomPatternSettingsViewModel::setShowAddEditSheet(bool shown) {
    showAddEditSheet_ = shown;
    emit showAddEditSheetChanged(shown);
}

void CustomPatternSettingsViewModel::setEditingName(const QString& name) {
    editingName_ = name;
    emit editingNameChanged();
}

void CustomPatternSettingsViewModel::setEditingRegex(const QString& regex) {
    editingRegex_ = regex;
    emit editingRegexChanged();
}

void CustomPatternSettingsViewModel::setEditingDescription(const QString& description) {
    editingDescription_ = description;
    emit editingDescriptionChanged();
}

void CustomPatternSettingsViewModel::setShowError(bool shown) {
    showError_ = shown;
    emit showErrorChanged(shown);
}

bool CustomPatternSettingsViewModel::canSavePattern() const {
    return pattern_validation::canSave(editingName_, editingRegex_);
}

QString CustomPatternSettingsViewModel::regexValidationMessage() const {
    return pattern_validation::message(pattern_validation::verdictOn(editingRegex_));
}

void CustomPatternSettingsViewModel::loadPatterns() {
    setCustomPatterns(patternStorage_->loadCustomPatterns());
    for (const SensitivePattern& pattern : builtInPatterns_) {
        builtInEnabledStates_.insert(pattern.id, pattern.isEnabled);
    }
    emit builtInEnabledStatesChanged();
}

void CustomPatternSettingsViewModel::startAddingPattern() {
    openSheet(false, std::nullopt, {}, {}, {});
}

void CustomPatternSettingsViewModel::startEditingPattern(const SensitivePattern& pattern) {
    openSheet(true, pattern.id, pattern.name, pattern.regex, pattern.description);
}

void CustomPatternSettingsViewModel::useExamplePattern(const ExamplePattern& example) {
    openSheet(false, std::nullopt, example.name, example.regex, example.description);
}

void CustomPatternSettingsViewModel::openSheet(bool editing, std::optional<QUuid> id,
                                               const QString& name, const QString& regex,
                                               const QString& description) {
    isEditing_ = editing;
    emit isEditingChanged();
    editingPatternId_ = id;
    emit editingPatternIdChanged();
    setEditingName(name);
    setEditingRegex(regex);
    setEditingDescription(description);
    setShowAddEditSheet(true);
}

void CustomPatternSettingsViewModel::savePattern() {
    if (!canSavePattern()) {
        fail(tr("Please provide a valid and safe regex pattern"));
        return;
    }
    SensitivePattern pattern{QUuid::createUuid(),
                             SensitiveInfoType::custom,
                             trimmedOfBlanks(editingName_),
                             trimmedOfBlanks(editingRegex_),
                             trimmedOfBlanks(editingDescription_),
                             true,
                             false};
    if (isEditing_ && editingPatternId_) {
        pattern.id = *editingPatternId_;
        const auto edited = patternWithId(customPatterns_, pattern.id);
        pattern.isEnabled = edited == customPatterns_.end() || edited->isEnabled;
        if (auto updated = patternStorage_->updateCustomPattern(pattern); !updated) {
            fail(QT_TR_NOOP("Failed to update pattern: %1"), updated.error());
            return;
        }
        std::vector<SensitivePattern> patterns = customPatterns_;
        if (const auto slot = patternWithId(patterns, pattern.id); slot != patterns.end()) {
            *slot = pattern;
        }
        setCustomPatterns(std::move(patterns));
        return;
    }
    if (auto saved = patternStorage_->saveCustomPattern(pattern); !saved) {
        fail(QT_TR_NOOP("Failed to save pattern: %1"), saved.error());
        return;
    }
    std::vector<SensitivePattern> patterns = customPatterns_;
    patterns.push_back(pattern);
    setCustomPatterns(std::move(patterns));
}

void CustomPatternSettingsViewModel::deletePattern(const QUuid& id) {
    if (auto deleted = patternStorage_->deleteCustomPattern(id); !deleted) {
        fail(QT_TR_NOOP("Failed to delete pattern: %1"), deleted.error());
        return;
    }
    std::vector<SensitivePattern> patterns = customPatterns_;
    std::erase_if(patterns, [&](const SensitivePattern& pattern) { return pattern.id == id; });
    setCustomPatterns(std::move(patterns));
}

void CustomPatternSettingsViewModel::toggleCustomPattern(const QUuid& id) {
    std::vector<SensitivePattern> patterns = customPatterns_;
    const auto toggled = patternWithId(patterns, id);
    if (toggled == patterns.end()) {
        return;
    }
    toggled->isEnabled = !toggled->isEnabled;
    const SensitivePattern flipped = *toggled;
    // The row shows the new state at once, whatever the store answers.
    setCustomPatterns(std::move(patterns));
    if (auto updated = patternStorage_->updateCustomPattern(flipped); !updated) {
        fail(QT_TR_NOOP("Failed to update pattern: %1"), updated.error());
    }
}

void CustomPatternSettingsViewModel::toggleBuiltInPattern(const QUuid& id) {
    const bool enabled = !isBuiltInEnabled(id);
    builtInEnabledStates_.insert(id, enabled);
    emit builtInEnabledStatesChanged();
    if (const auto pattern = patternWithId(builtInPatterns_, id);
        pattern != builtInPatterns_.end()) {
        pattern->isEnabled = enabled;
        emit builtInPatternsChanged();
    }
}

void CustomPatternSettingsViewModel::setCustomPatterns(std::vector<SensitivePattern> patterns) {
    customPatterns_ = std::move(patterns);
    emit customPatternsChanged();
}

void CustomPatternSettingsViewModel::fail(const QString& message) {
    errorMessage_ = message;
    emit errorMessageChanged();
    setShowError(true);
}

void CustomPatternSettingsViewModel::fail(const char* format, const PatternStorageError& error) {
    fail(tr(format).arg(genericDescription(error)));
}

} // namespace lumadex

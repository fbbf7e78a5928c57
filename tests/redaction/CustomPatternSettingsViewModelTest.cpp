// The sensitive-pattern settings model over an in-memory store that can fail: what a save checks
// and stores, how edits, switches and deletions reach the store, and the alert on failures.
#include "redaction/CustomPatternSettingsViewModel.h"

#include "QtPrinters.h"
#include "RedactionTestDoubles.h"

#include <gtest/gtest.h>

namespace lumadex {
namespace {

using test::MemoryPatternStorage;

const QString refusal = QStringLiteral("Please provide a valid and safe regex pattern");

class CustomPatternSettingsViewModelTest : public testing::Test {
protected:
    std::shared_ptr<MemoryPatternStorage> store = std::make_shared<MemoryPatternStorage>();

    std::unique_ptr<CustomPatternSettingsViewModel> model() {
        return std::make_unique<CustomPatternSettingsViewModel>(store);
    }

    static void fill(CustomPatternSettingsViewModel& vm, const QString& name, const QString& regex,
                     const QString& description = {}) {
        vm.startAddingPattern();
        vm.setEditingName(name);
        vm.setEditingRegex(regex);
        vm.setEditingDescription(description);
    }

    SensitivePattern stored(const QString& name, const QString& regex, bool enabled = true) {
        SensitivePattern pattern = test::customPattern(regex, enabled);
        pattern.name = name;
        store->patterns.push_back(pattern);
        return pattern;
    }
};

struct VerdictCase {
    const char* regex;
    const char* message;
    bool canSave;
};

TEST_F(CustomPatternSettingsViewModelTest, TheVerdictJudgesTheTextThatWouldBeStored) {
    const VerdictCase cases[] = {
        {"", "", false},
        {" ", "Pattern is unsafe or too complex", false},
        {"\t\t", "Pattern is unsafe or too complex", false},
        {"(a+)+", "Pattern is unsafe or too complex", false},
        // Unsafe and malformed at once: the safety check speaks first.
        {"((a+)+", "Pattern is unsafe or too complex", false},
        {"(ab", "Invalid regex pattern", false},
        // The field compiles, but the trimmed text ends in a lone backslash: it would store an
        // expression that never compiles.
        {"x\\ ", "Invalid regex pattern", false},
        {" \\d{3}-\\d{4} ", "Valid regex pattern", true},
        {"TCK-\\d{6}", "Valid regex pattern", true},
    };
    auto vm = model();
    vm->setEditingName(QStringLiteral("Name"));
    for (const VerdictCase& c : cases) {
        vm->setEditingRegex(QString::fromUtf8(c.regex));
        EXPECT_EQ(vm->regexValidationMessage(), QString::fromUtf8(c.message)) << c.regex;
        EXPECT_EQ(vm->canSavePattern(), c.canSave) << c.regex;
    }
}

struct SaveCase {
    const char* name;
    const char* regex;
    const char* description;
    // Null when the save is refused.
    const char* storedName;
    const char* storedRegex;
    const char* storedDescription;
};

TEST_F(CustomPatternSettingsViewModelTest, SavingTrimsBlanksOnlyAndRefusesWhatFailsTheChecks) {
    const SaveCase cases[] = {
        {"   ", "\\d+", "", nullptr, nullptr, nullptr},
        {"Ticket", "(a+)+", "", nullptr, nullptr, nullptr},
        {"Ticket", "(ab", "", nullptr, nullptr, nullptr},
        {"Ticket", "x\\ ", "", nullptr, nullptr, nullptr},
        {"Ticket", " \\d{3}-\\d{4} ", "  \t ", "Ticket", "\\d{3}-\\d{4}", ""},
        {"\tTicket\n", "\\d+", " nine digits ", "Ticket\n", "\\d+", "nine digits"},
    };
    for (const SaveCase& c : cases) {
        store->patterns.clear();
        auto vm = model();
        fill(*vm, c.name, c.regex, c.description);
        vm->savePattern();
        if (c.storedName == nullptr) {
            EXPECT_TRUE(vm->showError()) << c.name << " / " << c.regex;
            EXPECT_EQ(vm->errorMessage(), refusal);
            EXPECT_EQ(store->changes, 0) << "the store is not called";
            EXPECT_EQ(vm->editingRegex(), QString::fromUtf8(c.regex)) << "the input stays";
            continue;
        }
        ASSERT_FALSE(vm->showError()) << c.regex;
        ASSERT_EQ(store->patterns.size(), 1u);
        const SensitivePattern& saved = store->patterns[0];
        EXPECT_EQ(saved.name, QString::fromUtf8(c.storedName));
        EXPECT_EQ(saved.regex, QString::fromUtf8(c.storedRegex));
        EXPECT_EQ(saved.description, QString::fromUtf8(c.storedDescription));
        EXPECT_EQ(saved.type, SensitiveInfoType::custom);
        EXPECT_TRUE(saved.isEnabled);
        EXPECT_FALSE(saved.isBuiltIn);
        EXPECT_EQ(vm->customPatterns(), store->patterns);
    }
}

TEST_F(CustomPatternSettingsViewModelTest, EditingReplacesInPlaceKeepingIdAndSwitch) {
    const SensitivePattern first = stored("First", "A\\d");
    const SensitivePattern edited = stored("Room", "R\\d{3}", false);
    const SensitivePattern last = stored("Last", "Z\\d");
    auto vm = model();
    vm->startEditingPattern(edited);
    EXPECT_TRUE(vm->isEditing());
    EXPECT_EQ(vm->editingPatternId(), edited.id);
    EXPECT_EQ(vm->editingName(), "Room");
    vm->setEditingName(QStringLiteral("Office"));
    vm->savePattern();

    ASSERT_FALSE(vm->showError());
    SensitivePattern expected = edited;
    expected.name = QStringLiteral("Office");
    EXPECT_EQ(store->patterns, (std::vector{first, expected, last}));
    EXPECT_EQ(vm->customPatterns(), store->patterns);
}

TEST_F(CustomPatternSettingsViewModelTest, StoreFailuresShowTheAlertAndKeepTheLists) {
    const SensitivePattern kept = stored("Room", "R\\d{3}");
    auto vm = model();
    store->failing = true;
    const QString description = genericDescription({PatternStorageError::Kind::saveFailed, {}, {}});

    fill(*vm, QStringLiteral("New"), QStringLiteral("N\\d"));
    vm->savePattern();
    EXPECT_EQ(vm->errorMessage(), "Failed to save pattern: " + description);
    EXPECT_TRUE(vm->showError());
    EXPECT_EQ(vm->editingName(), "New") << "the sheet keeps the input";

    vm->setShowError(false);
    vm->startEditingPattern(kept);
    vm->setEditingName(QStringLiteral("Renamed"));
    vm->savePattern();
    EXPECT_EQ(vm->errorMessage(), "Failed to update pattern: " + description);
    EXPECT_TRUE(vm->showError());

    vm->setShowError(false);
    vm->deletePattern(kept.id);
    EXPECT_EQ(vm->errorMessage(), "Failed to delete pattern: " + description);
    EXPECT_TRUE(vm->showError());
    EXPECT_EQ(vm->customPatterns(), (std::vector{kept}));
}

TEST_F(CustomPatternSettingsViewModelTest, ASwitchFlipsAtOnceAndStaysFlippedWhenTheStoreFails) {
    const SensitivePattern pattern = stored("Room", "R\\d{3}");
    auto vm = model();
    vm->toggleCustomPattern(pattern.id);
    EXPECT_FALSE(vm->customPatterns()[0].isEnabled);
    EXPECT_FALSE(store->patterns[0].isEnabled);
    EXPECT_FALSE(vm->showError());

    store->failing = true;
    vm->toggleCustomPattern(pattern.id);
    EXPECT_TRUE(vm->customPatterns()[0].isEnabled) << "the row shows the new state";
    EXPECT_FALSE(store->patterns[0].isEnabled);
    EXPECT_TRUE(vm->showError());
    EXPECT_TRUE(vm->errorMessage().startsWith("Failed to update pattern: "));

    const int changes = store->changes;
    vm->toggleCustomPattern(QUuid::createUuid());
    EXPECT_EQ(store->changes, changes) << "an unknown id does nothing";
}

TEST_F(CustomPatternSettingsViewModelTest, DeletingRemovesTheRowAndTheStoredCopy) {
    const SensitivePattern first = stored("First", "A\\d");
    const SensitivePattern second = stored("Second", "B\\d");
    auto vm = model();
    vm->deletePattern(first.id);
    EXPECT_EQ(vm->customPatterns(), (std::vector{second}));
    EXPECT_EQ(store->patterns, (std::vector{second}));
}

TEST_F(CustomPatternSettingsViewModelTest, BuiltInSwitchesLiveInTheModelOnly) {
    auto vm = model();
    const QUuid phone = SensitivePattern::builtInPatterns().back().id;
    EXPECT_EQ(vm->builtInEnabledStates().size(), 6);
    vm->toggleBuiltInPattern(phone);
    EXPECT_FALSE(vm->isBuiltInEnabled(phone));
    EXPECT_FALSE(vm->builtInPatterns().back().isEnabled);
    EXPECT_EQ(store->changes, 0);
    EXPECT_TRUE(SensitivePattern::builtInPatterns().back().isEnabled) << "the table is untouched";

    // An id without an entry counts as on: its first flip turns it off.
    const QUuid unknown = QUuid::createUuid();
    vm->toggleBuiltInPattern(unknown);
    EXPECT_FALSE(vm->isBuiltInEnabled(unknown));

    EXPECT_TRUE(model()->isBuiltInEnabled(phone)) << "a new model starts from the table";
}

TEST_F(CustomPatternSettingsViewModelTest, ExamplesStartANewPatternWithFreshIds) {
    auto vm = model();
    const std::vector<ExamplePattern>& examples = vm->examplePatterns();
    ASSERT_EQ(examples.size(), 5u);
    QStringList names;
    for (const ExamplePattern& example : examples) {
        names.append(example.name);
        vm->useExamplePattern(example);
        EXPECT_TRUE(vm->canSavePattern()) << example.name << " " << example.regex;
    }
    EXPECT_EQ(names, (QStringList{"AWS Access Key", "GitHub Token", "Social Security Number",
                                  "MAC Address", "JWT Token"}));
    EXPECT_NE(model()->examplePatterns()[0].id, examples[0].id);

    const SensitivePattern existing = stored("Room", "R\\d{3}");
    vm->startEditingPattern(existing);
    const ExamplePattern& mac = examples[3];
    vm->useExamplePattern(mac);
    EXPECT_TRUE(vm->showAddEditSheet());
    EXPECT_FALSE(vm->isEditing());
    EXPECT_FALSE(vm->editingPatternId());
    EXPECT_EQ(vm->editingRegex(), "([0-9A-Fa-f]{2}[:-]){5}([0-9A-Fa-f]{2})");
    vm->savePattern();
    ASSERT_EQ(store->patterns.size(), 2u);
    const SensitivePattern& added = store->patterns[1];
    EXPECT_EQ(added.name, "MAC Address");
    EXPECT_NE(added.id, mac.id);
    EXPECT_NE(added.id, existing.id);
    EXPECT_TRUE(added.isEnabled);
}

TEST_F(CustomPatternSettingsViewModelTest, ASuccessfulSaveLeavesTheAlertFlagAndTheFields) {
    auto vm = model();
    fill(*vm, QStringLiteral(" "), QStringLiteral("\\d"));
    vm->savePattern();
    ASSERT_TRUE(vm->showError());
    vm->setEditingName(QStringLiteral("Digits"));
    vm->savePattern();
    EXPECT_EQ(store->patterns.size(), 1u);
    EXPECT_TRUE(vm->showError()) << "only dismissing the alert clears it";
    EXPECT_EQ(vm->editingName(), "Digits");
    EXPECT_TRUE(vm->showAddEditSheet()) << "the sheet closes itself";

    vm->startAddingPattern();
    EXPECT_EQ(vm->editingName(), "");
    EXPECT_EQ(vm->editingRegex(), "");
}

} // namespace
} // namespace lumadex

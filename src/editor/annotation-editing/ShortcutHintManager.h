#pragma once

#include "editor/annotation-editing/AnnotationTool.h"
#include "model/ShortcutInfo.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <map>
#include <vector>

namespace lumadex {

class UserDefaults;

class ShortcutHintManagerProtocol {
public:
    virtual ~ShortcutHintManagerProtocol() = default;

    virtual const QSet<QString>& usedShortcuts() const = 0;
    virtual bool hintsEnabled() const = 0;
    virtual void setHintsEnabled(bool value) = 0;
    virtual void recordShortcutUsage(const QString& shortcut) = 0;
    virtual std::vector<ShortcutInfo> allShortcuts() const = 0;
    virtual QString shortcutForAction(const QString& action) const = 0;
    virtual QString hintForAction(const QString& action) const = 0;
    virtual QString toolDescription(AnnotationTool tool) const = 0;
    virtual bool isHintDismissed(const QString& hintId) const = 0;
};

// What the editor knows of the user's keyboard-shortcut habits: the tool letters already used,
// whether tips are switched on and which tips were dismissed, all kept in the user defaults;
// the fixed tip and tool-description texts; and the rows of the keyboard-shortcut cheat sheet.
// GUI thread only.
class ShortcutHintManager : public QObject, public ShortcutHintManagerProtocol {
    Q_OBJECT
    Q_PROPERTY(QSet<QString> usedShortcuts READ usedShortcuts NOTIFY usedShortcutsChanged)
    Q_PROPERTY(bool hintsEnabled READ hintsEnabled WRITE setHintsEnabled NOTIFY hintsEnabledChanged)

public:
    static inline const QString usedShortcutsKey = QStringLiteral("com.lumadex.usedShortcuts");
    static inline const QString hintsEnabledKey = QStringLiteral("com.lumadex.hintsEnabled");
    static inline const QString dismissedHintsKey = QStringLiteral("com.lumadex.dismissedHints");

    // Reads the stored state from `userDefaults`, which must outlive the manager.
    explicit ShortcutHintManager(UserDefaults& userDefaults, QObject* parent = nullptr);

    // The shortcut texts used so far (a tool's upper-case letter such as "V"); it only grows.
    const QSet<QString>& usedShortcuts() const override { return usedShortcuts_; }
    bool hintsEnabled() const override { return hintsEnabled_; }
    // Publishes and stores the value at once, also when it does not change.
    void setHintsEnabled(bool value) override;
    const QSet<QString>& dismissedHints() const { return dismissedHints_; }

    // Remembers a used shortcut; a new one is stored at once, a known one changes nothing.
    void recordShortcutUsage(const QString& shortcut) override;
    // The cheat sheet: the eleven tool rows in tool order, then editing, selection and view.
    std::vector<ShortcutInfo> allShortcuts() const override;

    // The shortcut text ("⌘Z") and tip of an action ("undo"); empty for an unknown action.
    QString shortcutForAction(const QString& action) const override;
    QString hintForAction(const QString& action) const override;
    QString toolDescription(AnnotationTool tool) const override;
    bool isHintDismissed(const QString& hintId) const override;
    // The seventeen actions that have a shortcut and a tip, in table order.
    static const std::vector<QString>& actions();

signals:
    void usedShortcutsChanged();
    void hintsEnabledChanged();

private:
    void loadSavedState();
    void saveUsedShortcuts();

    QSet<QString> usedShortcuts_;
    bool hintsEnabled_ = true;
    QSet<QString> dismissedHints_;
    UserDefaults& userDefaults_;
};

} // namespace lumadex

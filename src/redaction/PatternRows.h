#pragma once

#include "redaction/ExamplePattern.h"
#include "redaction/SensitivePattern.h"

#include <QFrame>
#include <QLabel>
#include <functional>

class QCheckBox;
class QHBoxLayout;
class QToolButton;
class QPushButton;

namespace lumadex {

// A one-line label that elides its plain text to the width it gets.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    ElidedLabel(QString text, Qt::TextElideMode mode, QWidget* parent = nullptr);
    const QString& fullText() const { return fullText_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString fullText_;
    Qt::TextElideMode mode_;
};

// The card every pattern row shares: a symbol, a name over a one-line detail, and controls at
// the trailing edge. Rows hold copies of what they show and report clicks through actions.
class PatternRowFrame : public QFrame {
    Q_OBJECT
public:
    PatternRowFrame(const QString& symbol, const QColor& symbolColor, const QString& title,
                    const QString& detail, Qt::TextElideMode detailElision, QWidget* parent);
    const ElidedLabel* detailLabel() const { return detail_; }

protected:
    // An on/off switch whose click calls `onToggle` instead of flipping itself: the row shows
    // what the model holds after the call.
    QCheckBox* addSwitch(bool on, std::function<void()> onToggle);
    QHBoxLayout* controls() const { return controls_; }

private:
    ElidedLabel* detail_;
    QHBoxLayout* controls_;
};

using RowAction = std::function<void()>;

// The symbol of a built-in pattern's kind.
QString symbolForType(SensitiveInfoType type);

class BuiltInPatternRow : public PatternRowFrame {
    Q_OBJECT
public:
    BuiltInPatternRow(const SensitivePattern& pattern, bool isEnabled, RowAction onToggle,
                      QWidget* parent = nullptr);
    const SensitivePattern& pattern() const { return pattern_; }
    QCheckBox* toggle() const { return toggle_; }
    void setOn(bool on);

private:
    SensitivePattern pattern_;
    QCheckBox* toggle_;
};

class CustomPatternRow : public PatternRowFrame {
    Q_OBJECT
public:
    CustomPatternRow(const SensitivePattern& pattern, RowAction onEdit, RowAction onDelete,
                     RowAction onToggle, QWidget* parent = nullptr);
    const SensitivePattern& pattern() const { return pattern_; }
    QToolButton* editButton() const { return edit_; }
    QToolButton* deleteButton() const { return delete_; }
    QCheckBox* toggle() const { return toggle_; }

private:
    SensitivePattern pattern_;
    QToolButton* edit_;
    QToolButton* delete_;
    QCheckBox* toggle_;
};

class ExamplePatternRow : public PatternRowFrame {
    Q_OBJECT
public:
    ExamplePatternRow(const ExamplePattern& example, RowAction onUse, QWidget* parent = nullptr);
    const ExamplePattern& example() const { return example_; }
    QPushButton* useButton() const { return use_; }

private:
    ExamplePattern example_;
    QPushButton* use_;
};

} // namespace lumadex
